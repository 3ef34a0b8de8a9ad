#include "painter/PngPicture.h"

#include "painter/PicturePainter.h"

#include <QBuffer>
#include <QGuiApplication>

#include <memory>

namespace tessel {

namespace {

/// Qt's own notes (a missing runtime folder and the like) must not mix with the program's messages.
void quietly(QtMsgType, const QMessageLogContext&, const QString&) { }

/// A Qt application on the offscreen platform for a program that has none: fonts and painting need one.
std::unique_ptr<QGuiApplication> offscreenApplication()
{
    static char program[] = "tessel";
    static char platformOption[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = { program, platformOption, platform, nullptr };
    static int argc = 3;
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

Result<std::string> pngPicture(const MapPicture& picture, double scale)
{
    std::unique_ptr<QGuiApplication> own;
    QtMessageHandler previousHandler = nullptr;
    if (!QCoreApplication::instance()) {
        previousHandler = qInstallMessageHandler(quietly);
        own = offscreenApplication();
    } else if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return Error { "a program without a graphical application cannot draw PNG pictures." };
    const QImage image = pictureImage(picture, scale);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    const bool encoded = buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG");
    if (own) {
        own.reset();
        qInstallMessageHandler(previousHandler);
    }
    if (!encoded)
        return Error { "the PNG encoder failed." };
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace tessel
