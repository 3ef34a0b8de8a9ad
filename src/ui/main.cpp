// The desktop application's entry point: creates the windows and runs the event loop
// until the main window closes.
#include "storage/AtomicFile.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    tessel::ignoreFileSizeLimitSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral(TESSEL_PRODUCT_NAME));
    // Desktops match the window to its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tessel.Tessel"));
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    tessel::ui::Application tessel(QApplication::applicationFilePath(), arguments);
    tessel.Show();
    return QApplication::exec();
}
