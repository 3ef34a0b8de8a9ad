/*
 * Derives the look of the windows from a palette and builds the palettes for the dark and the
 * light look. The look is not stored here: themeOf reads it off the Base colour, and shownTheme
 * asks the application's palette at the moment of the call, so a new palette changes the answer by
 * itself. visibleOn adjusts a single colour that is too close to its background.
 */
#include "ui/ThemePalette.h"

#include <QApplication>
#include <QStyle>

namespace tessel::ui {

namespace {

std::uint32_t rgbOf(const QColor& colour)
{
    // Drops the alpha byte of 0xAARRGGBB: opaque black, 0xFF000000, becomes 0.
    return colour.rgb() & 0xFFFFFF;
}

} // namespace

PictureTheme themeOf(const QPalette& palette)
{
    // Lightness runs from 0 to 255, and exactly 128 counts as light.
    return palette.color(QPalette::Base).lightness() < 128 ? PictureTheme::Dark : PictureTheme::Light;
}

PictureTheme shownTheme()
{
    return themeOf(QGuiApplication::palette());
}

QPalette darkWindowPalette()
{
    const MapPalette& map = mapPalette(PictureTheme::Dark);
    const QColor window(0x2D, 0x2D, 0x2D);
    const QColor text = qColour(map.text);
    const QColor muted(0x8C, 0x8C, 0x8C);
    QPalette palette(text, window);
    palette.setColor(QPalette::Base, qColour(map.dataCell));
    palette.setColor(QPalette::AlternateBase, QColor(0x26, 0x26, 0x26));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Button, QColor(0x3A, 0x3A, 0x3A));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0x26, 0x5F, 0xA8));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(0x3A, 0x3A, 0x3A));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, muted);
    palette.setColor(QPalette::Link, QColor(0x6C, 0xB4, 0xFF));
    palette.setColor(QPalette::LinkVisited, QColor(0xB0, 0x9C, 0xFF));
    // setColor without a group writes the active, inactive and disabled groups alike, so the
    // disabled colours must come after the general ones or they would be overwritten.
    for (const QPalette::ColorRole role : { QPalette::Text, QPalette::WindowText, QPalette::ButtonText })
        palette.setColor(QPalette::Disabled, role, muted);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x4A, 0x4A, 0x4A));
    // The style etches disabled texts with a copy in the light colour: on dark that copy glares beside the text.
    palette.setColor(QPalette::Disabled, QPalette::Light, window);
    return palette;
}

QPalette lightWindowPalette()
{
    return QApplication::style()->standardPalette();
}

QColor visibleOn(const QColor& colour, const QColor& background, const QColor& towards)
{
    QColor shown = colour;
    // Each step mixes from the original colour, not from the last mixture: black towards white
    // gives 10 % white at step 1 and 30 % at step 3. Step 10 is the target colour itself, which is
    // returned even if its contrast is too low.
    for (int step = 1; step <= 10 && contrastRatio(rgbOf(shown), rgbOf(background)) < kMinGraphicsContrast; ++step) {
        const double share = step / 10.0;
        shown = QColor::fromRgbF(static_cast<float>(colour.redF() + (towards.redF() - colour.redF()) * share),
            static_cast<float>(colour.greenF() + (towards.greenF() - colour.greenF()) * share),
            static_cast<float>(colour.blueF() + (towards.blueF() - colour.blueF()) * share));
    }
    return shown;
}

} // namespace tessel::ui
