// The check of an answer given for a map: whether its terms give the map's function, with the "*" cells free; each
// term judged as an implicant, prime and redundant or not; and its cost against the proven minimum.
#pragma once

#include "engine/common/GlueInput.h"
#include "engine/exact/ExactMinimum.h"
#include "engine/teach/TermJudgement.h"
#include "map/Cube.h"

#include <compare>
#include <optional>
#include <vector>

namespace tessel {

/// A term of an answer: the cells where a product is true, or where a sum is false, as the map's target cells are
/// those that hold "1" for a sum of products and "0" for a product of sums.
struct AnswerTerm {
    std::optional<Cube> region; ///< none for a term naming a variable both plain and inverted: it holds no cell
    int literals = 0;
};

/// A cell where the function of the answer differs from the map's.
struct CellDifference {
    int setNumber = 0;
    int mapValue = 0; ///< 0 or 1, an empty cell reading as the method's other value
    int answerValue = 0;

    friend bool operator==(const CellDifference&, const CellDifference&) = default;
};

/// Terms first, then literals: the order in which the minimum is sought.
struct Cost {
    int terms = 0;
    int literals = 0;

    friend auto operator<=>(const Cost&, const Cost&) = default;
};

/// The cost of the terms of a minimum.
Cost costOf(const ExactResult& minimum, int variableCount);

struct AnswerJudgement {
    bool empty = false; ///< a term that holds no cell (a variable plain and inverted)
    TermJudgement judged; ///< when it holds cells
};

struct AnswerCheck {
    std::vector<CellDifference> differences; ///< every cell that differs, by ascending set number
    std::vector<AnswerJudgement> terms; ///< in the order of the answer
    Cost answer;
    Cost minimum;
    bool minimumProven = true; ///< false when the search for the minimum stopped at its limit
    /// The answer gives the map's function and costs no more than the minimum: it is one of the minimum covers.
    bool isMinimum = false;

    bool equivalent() const { return differences.empty(); }
};

/// \a answer checked against \a map, whose exact minimum is \a minimum.
AnswerCheck checkAnswer(const GlueInput& map, const std::vector<AnswerTerm>& answer, const ExactResult& minimum);

} // namespace tessel
