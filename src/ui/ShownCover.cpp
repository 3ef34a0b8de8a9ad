/*
 * Puts the terms of a cover together with the analysed map, the input read from that map and a
 * text line for each term. resultCover uses the terms and lines the grid holds; coverOf gets its
 * terms from the caller and writes the lines itself.
 */
#include "ui/ShownCover.h"

#include "engine/common/TermText.h"
#include "grid/TesselGrid.h"

namespace tessel::ui {

namespace {

GlueInput inputOf(const MapSnapshot& map, TGlueMethod method)
{
    return GlueInput::fromCells(map.shape, method, [&map](int m) -> std::string_view { return map.cellOfSet(m); });
}

} // namespace

std::optional<ShownCover> resultCover(const TTesselGrid& grid)
{
    const std::optional<MapSnapshot>& analysed = grid.AnalysedMap();
    if (!analysed || grid.ResultsOutOfDate() || grid.Analysis().shape != analysed->shape)
        return std::nullopt;
    ShownCover cover { { *analysed, grid.GlueMethod }, inputOf(*analysed, grid.GlueMethod), {}, {} };
    for (const TTerm& term : grid.Results())
        cover.terms.push_back(termCube(term, analysed->shape));
    for (const std::string& line : grid.ResultLines())
        cover.lines.push_back(QString::fromStdString(line));
    return cover;
}

ShownCover coverOf(const TTesselGrid& grid, std::vector<Cube> terms)
{
    // AnalysedMap() is read without a check, so the grid must hold an analysed map when this is
    // called.
    const MapSnapshot& map = *grid.AnalysedMap();
    ShownCover cover { { map, grid.GlueMethod }, inputOf(map, grid.GlueMethod), std::move(terms), {} };
    for (std::size_t k = 0; k < cover.terms.size(); ++k)
        cover.lines.push_back(
            QString::fromStdString(resultLine(static_cast<int>(k) + 1, cover.writing.text(cover.terms[k]))));
    return cover;
}

} // namespace tessel::ui
