// Draws the map picture with Qt's painter, in the same places and colours as
// the SVG and TikZ pictures: for PNG files and for the clipboard.
#pragma once

#include <QImage>

class QPainter;

namespace tessel {

struct MapPicture;

/// Draws \a picture in the painter's coordinates, one unit a pixel of the picture.
void paintPicture(QPainter& painter, const MapPicture& picture);

/// \a picture on an image of its background colour \a scale times its size, marked with the resolution that shows it at
/// its own size.
QImage pictureImage(const MapPicture& picture, double scale);

} // namespace tessel
