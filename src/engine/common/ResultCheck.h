// The check every analysis passes before its lines are shown: the result
// formula, evaluated on every cell of the map, must give the target value on
// every target cell and the other value on every cell that holds it.
#pragma once

#include "engine/common/GlueInput.h"
#include "map/TermLists.h"

#include <vector>

namespace tessel {

/// The cells on which a term's formula holds: those matching every variable that is constant over its cells.
CellSet termFormulaCells(const TTerm& term, const MapShape& shape);

/// True when the terms reproduce the map: every target cell lies in some term and no opposite cell does.
bool resultReproducesMap(const GlueInput& input, const std::vector<TTerm>& results);

/// The literals of all the terms and whether they reproduce the map, from one reading of each term.
struct ResultFigures {
    int literals = 0;
    bool reproducesMap = false;
};
ResultFigures resultFigures(const GlueInput& input, const std::vector<TTerm>& results);

} // namespace tessel
