// Draws the options dialog (each tab), the about window and the help window,
// first in the built-in language and then after switching to English, together
// with the other windows in English (the prime implicant chart of a map among
// them), and saves each as a PNG for a look by eye.
// It also keeps the language template the program wrote, from which the
// shipped language files are made.
// Usage: tessel-dialog-screenshots OUTPUT_FOLDER (run by scripts/dialog-screenshots under xvfb).
#include "support/FakePorts.h"
#include "ui/AboutBox.h"
#include "ui/AnalysisRunner.h"
#include "ui/Application.h"
#include "ui/Form1.h"
#include "ui/Help.h"
#include "ui/InputForm.h"
#include "ui/InputFormula.h"
#include "ui/Marquee.h"
#include "ui/Options.h"
#include "ui/PrimeChartForm.h"
#include "ui/TruthTableForm.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include <cstdio>

namespace {

bool save(QWidget& window, const QString& folder, const QString& name)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::fprintf(stderr, "%s was not shown\n", qPrintable(name));
    QApplication::processEvents();
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    const bool saved = window.grab().save(path);
    std::printf("%s%s\n", saved ? "" : "cannot write ", qPrintable(path));
    window.hide();
    return saved;
}

/// Copies the shipped language files and help pages into the scratch program folder.
bool copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    bool ok = true;
    QDirIterator it(from, QDir::Files);
    while (it.hasNext()) {
        const QString file = it.next();
        ok &= QFile::copy(file, to + QLatin1Char('/') + it.fileName());
    }
    return ok;
}

bool saveDialogs(tessel::ui::Application& tessel, const QString& folder, const QString& language)
{
    bool ok = true;
    auto& options = tessel.Options();
    for (int tab = 0; tab < options.PageControl1->count(); ++tab) {
        options.PageControl1->setCurrentIndex(tab);
        ok &= save(options, folder, QStringLiteral("options-tab%1-%2").arg(tab + 1).arg(language));
    }
    auto& about = tessel.AboutBox();
    about.Timer1->stop();
    about.mrqMarquee1->SetScrolling(false);
    about.mrqMarquee1->SetScrolling(true);
    for (int i = 0; i < 170; ++i)
        about.mrqMarquee1->ScrollStep();
    ok &= save(about, folder, QStringLiteral("about-") + language);
    auto& help = tessel.Help();
    ok &= save(help, folder, QStringLiteral("help-") + language);
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tessel-dialog-screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    QTemporaryDir programFolder;
    const QString source = QStringLiteral(TESSEL_SOURCE_DIR);
    bool ok = copyFolder(source + QStringLiteral("/Languages"), programFolder.filePath(QStringLiteral("Languages")))
        && copyFolder(source + QStringLiteral("/help"), programFolder.filePath(QStringLiteral("help")));

    tessel::testing::FakeMessages messages;
    tessel::ui::Application tessel(programFolder.filePath(QStringLiteral("tessel")), {}, &messages);
    QFile::remove(folder + QStringLiteral("/Language.lng"));
    ok &= QFile::copy(programFolder.filePath(QStringLiteral("Language.lng")), folder + QStringLiteral("/Language.lng"));
    std::printf("%s/Language.lng\n", qPrintable(folder));
    ok &= saveDialogs(tessel, folder, QStringLiteral("ru"));

    auto& options = tessel.Options();
    options.Edit1->setText(QStringLiteral("English"));
    options.Button1Click();
    options.ComboBox1->setEditText(QStringLiteral("English"));
    options.ComboBox1Change();
    ok &= saveDialogs(tessel, folder, QStringLiteral("en"));

    // A few more help pages, for their tables and notes.
    auto& help = tessel.Help();
    for (const char* page : { "map", "methods", "shortcuts" }) {
        help.WebBrowser1->setSource(
            QUrl::fromLocalFile(programFolder.filePath(QStringLiteral("help/%1.htm").arg(QLatin1String(page)))));
        ok &= save(help, folder, QStringLiteral("help-%1").arg(QLatin1String(page)));
    }
    QUrl chartSection = QUrl::fromLocalFile(programFolder.filePath(QStringLiteral("help/results.htm")));
    chartSection.setFragment(QStringLiteral("chart"));
    help.WebBrowser1->setSource(chartSection);
    ok &= save(help, folder, QStringLiteral("help-results-chart"));

    auto& form = tessel.Form1();
    ok &= save(form, folder, QStringLiteral("main-en"));
    ok &= save(tessel.InputForm(), folder, QStringLiteral("sets-en"));
    ok &= save(tessel.InputFormula(), folder, QStringLiteral("formula-en"));
    ok &= save(tessel.TruthTableForm(), folder, QStringLiteral("truth-table-en"));
    // A map with one essential prime and a cyclic core, analysed, so that its cover is marked too.
    form.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("4"));
    for (int m = 0; m < 16; ++m)
        form.MapGrid().SetCellOfSet(m, m >= 1 && m <= 10 ? "1" : "0");
    form.MapGrid().Repaint();
    form.BitBtn3Click();
    ok &= QTest::qWaitFor([&form] { return !form.Analysis().Running(); }, 20000);
    form.findChild<QAction*>(QStringLiteral("MenuPrimeChart"))->trigger();
    ok &= save(tessel.PrimeChartForm(), folder, QStringLiteral("prime-chart-en"));
    for (const auto& message : messages.shown)
        std::printf("message: %s\n", message.text.c_str());
    return ok ? 0 : 1;
}
