// The map picture as an SVG document: the grid with its labels and values,
// one group per result term whose first child is a <title> with the term's
// text (a browser shows it over the loop), and the formula beneath.
#pragma once

#include <string>

namespace tessel {

struct MapPicture;

/// The SVG text (UTF-8) of \a picture.
std::string svgPictureText(const MapPicture& picture);

/// The <svg> element of svgPictureText alone, without the XML declaration, for a page that holds it.
std::string svgPictureElement(const MapPicture& picture);

} // namespace tessel
