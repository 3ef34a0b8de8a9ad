// The map as an HTML page: one table laid out like the map view, the variable
// names in the corner cell, the Gray-code labels in the first row and column
// and the cell texts in the body. The page is for viewing only.
#pragma once

#include <string>
#include <string_view>

namespace tessel {

struct MapSnapshot;

/// The UTF-8 byte-order mark that starts the file, so that a browser reads the names as UTF-8 without a
/// character-set declaration inside the page.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

/// The page text of \a map: 11 + R lines, each ending with CR LF.
std::string htmlPageText(const MapSnapshot& map);

/// \a text with the characters that HTML markup gives a meaning (< > & ") written as character references.
std::string escapeHtml(std::string_view text);

} // namespace tessel
