// Draws the map picture with Qt's painter, in the same places and colours as
// the SVG and TikZ pictures: for PNG files and for the clipboard.
#pragma once

#include "picture/LoopLineStyle.h"

#include <QImage>
#include <QPen>

class QPainter;

namespace tessel {

struct MapPicture;

/// The pen of a loop's outline: \a width wide, in \a style (its dashes in widths of the pen, flat-ended), for the
/// pictures and the map view alike.
QPen loopPen(const QColor& colour, double width, LoopLineStyle style);

/// Draws \a picture in the painter's coordinates, one unit a pixel of the picture.
void paintPicture(QPainter& painter, const MapPicture& picture);

/// \a picture on an image of its background colour \a scale times its size, marked with the resolution that shows it at
/// its own size.
QImage pictureImage(const MapPicture& picture, double scale);

} // namespace tessel
