// Not a test of its own: the program that the recovery test kills. It starts
// the application in the folder it is given, changes the map, waits until the
// recovery copy holds that change, changes the map again and kills itself
// with SIGKILL before the second change is copied, as a crash would.
// Usage: tessel-recovery-crash FOLDER
#include "support/FakePorts.h"
#include "ui/Application.h"
#include "ui/Form1.h"
#include "ui/RecoveryCopy.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <csignal>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tessel-recovery-crash FOLDER\n");
        return 2;
    }
    tessel::testing::FakeMessages messages;
    tessel::ui::Application tessel(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/tessel"), {}, &messages);
    tessel::ui::TForm1& form = tessel.Form1();
    tessel::TTesselGrid& grid = form.MapGrid();
    form.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("5"));
    grid.CommitTypedCell(grid.Shape().columnOf(31), grid.Shape().rowOf(31), "1", "");
    const tessel::ui::RecoveryCopy& recovery = form.Recovery();
    if (!QTest::qWaitFor([&recovery] { return !recovery.Pending() && QFile::exists(recovery.CopyPath()); }, 10000))
        return 1;
    grid.CommitTypedCell(grid.Shape().columnOf(0), grid.Shape().rowOf(0), "1", "");
    std::printf("second change\n");
    std::fflush(stdout);
    std::raise(SIGKILL);
    return 1;
}
