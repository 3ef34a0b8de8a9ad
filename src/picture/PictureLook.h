// How a picture of the map is drawn: in the light look (white, as a printed
// page) unless asked otherwise, and with the loops told apart by line styles
// beside their colours when asked.
#pragma once

#include "picture/MapPalette.h"

namespace tessel {

struct PictureLook {
    PictureTheme theme = PictureTheme::Light;
    bool loopStyles = false; ///< each loop's outline in the line style of its term

    friend bool operator==(const PictureLook&, const PictureLook&) = default;
};

} // namespace tessel
