// The cover whose loops the map shows: the result terms of the last analysis, or another minimum cover that the
// solution browser shows; with the map it belongs to and how its terms are written.
#pragma once

#include "engine/common/GlueInput.h"
#include "ui/TeachTexts.h"

#include <QString>

#include <vector>

namespace tessel {
class TTesselGrid;
}

namespace tessel::ui {

struct ShownCover {
    TermWriting writing; ///< the map the cover was found for, with its names, and the form of its terms
    GlueInput input; ///< that map as the analysis read it
    std::vector<Cube> terms;
    std::vector<QString> lines; ///< a result line for each term
};

/// The cover of the last analysis of \a grid, when its result lines still describe the map on screen.
std::optional<ShownCover> resultCover(const TTesselGrid& grid);

/// The cover \a terms of the map \a grid analysed last, with result lines of its own.
ShownCover coverOf(const TTesselGrid& grid, std::vector<Cube> terms);

} // namespace tessel::ui
