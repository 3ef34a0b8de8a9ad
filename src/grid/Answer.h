// An answer given for the map, as the check reads it: each term as the user wrote it, and the cells it stands for.
#pragma once

#include "engine/teach/AnswerCheck.h"
#include "input/FormulaParser.h"

#include <vector>

namespace tessel {

struct Answer {
    std::vector<FormulaTerm> written; ///< the terms as written
    std::vector<AnswerTerm> terms; ///< the cells of each, in the same order
};

/// The answer of the terms \a written on a map of \a variableCount variables.
inline Answer answerOf(std::vector<FormulaTerm> written, int variableCount)
{
    Answer answer;
    const unsigned all = (1U << variableCount) - 1;
    for (const FormulaTerm& term : written) {
        AnswerTerm cells { std::nullopt, term.literals };
        if (!term.contradictory) {
            const TermRequirement& r = term.requirement;
            cells.region
                = Cube { static_cast<std::uint8_t>(all & ~(r.ones | r.zeros)), static_cast<std::uint8_t>(r.ones) };
        }
        answer.terms.push_back(cells);
    }
    answer.written = std::move(written);
    return answer;
}

} // namespace tessel
