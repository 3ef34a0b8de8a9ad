// The palettes of the windows in each look, and the look a palette stands for.
// The map's colours (picture/MapPalette.h) follow the application's palette:
// a dark palette draws the map in its dark look, any other in the light one.
#pragma once

#include "picture/MapPalette.h"

#include <QColor>
#include <QPalette>

namespace tessel::ui {

/// The look of \a palette: dark when its cells (Base) are darker than the middle grey.
PictureTheme themeOf(const QPalette& palette);
/// The look of the application's palette, which every window and the map are drawn in now.
PictureTheme shownTheme();

/// The windows' palette of the dark look: light texts on dark grey, cells as dark as the map's.
QPalette darkWindowPalette();
/// The windows' palette of the light look when the desktop's is dark: the style's own light palette.
QPalette lightWindowPalette();

/// \a rgb (0xRRGGBB) as a colour.
inline QColor qColour(std::uint32_t rgb)
{
    return QColor(
        static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF));
}

/// \a colour, or when it keeps less than 3:1 against \a background, \a colour mixed step by step with \a towards
/// until it does: a term colour chosen for white (black, the default) still shows on dark cells.
QColor visibleOn(const QColor& colour, const QColor& background, const QColor& towards);

} // namespace tessel::ui
