/*
 * Lays a map out as tab-separated lines, replacing tabs and line breaks in the corner names and
 * cell values so that the separators added here alone divide those texts.
 */
#include "storage/MapTsv.h"

#include "map/MapSnapshot.h"

namespace tessel {

namespace {

std::string field(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    }
    return out;
}

} // namespace

std::string tabSeparatedMap(const MapSnapshot& map)
{
    std::string corner = map.variablesText();
    // Only blanks at the end are dropped; those between names stay.
    while (!corner.empty() && corner.back() == ' ')
        corner.pop_back();
    std::string text = field(corner);
    for (int col = 1; col <= map.shape.width(); ++col)
        text += "\t" + map.columnLabel(col);
    text += "\n";
    for (int row = 1; row <= map.shape.height(); ++row) {
        text += map.rowLabel(row);
        for (int col = 1; col <= map.shape.width(); ++col)
            text += "\t" + field(map.cell(col, row));
        text += "\n";
    }
    return text;
}

} // namespace tessel
