// A worksheet of exercises on Karnaugh maps with its key: for each random function, what the student is given (the
// function by its set numbers and as a formula, and the empty map to enter it in) and what the teacher checks the
// work against (the map with the loops of a minimum cover, the minimum formula, how many minimum covers there are,
// the essential primes). The LaTeX and HTML writers draw this one model, in the same order and words.
#pragma once

#include "engine/common/Notation.h"
#include "engine/exercise/ExerciseKey.h"
#include "engine/exercise/RandomFunction.h"
#include "engine/exercise/RandomRequest.h"
#include "map/FormulaNotation.h"
#include "map/GlueMethod.h"
#include "map/VarNames.h"
#include "picture/MapPicture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessel {

struct SheetOptions {
    TGlueMethod method = gmDNF; ///< the form the exercises ask for: a sum of products or a product of sums
    FormulaNotation notation = FormulaNotation::System; ///< of every formula on the sheet
    VarNames names = defaultVariableNames();
    bool loopStyles = false; ///< the key's loops told apart by line styles too, for a grey-scale print
};

struct SheetExercise {
    RandomFunction function;
    std::string request; ///< the request that makes this function again: the sheet's, with the function's seed
    ExerciseKey key;
};

struct ExerciseSheet {
    SheetOptions options;
    std::string request; ///< the sheet's request, with the seed its search started from
    std::vector<SheetExercise> exercises;
};

/// The sheet of \a functions, found for \a request from \a seed, with the key of each.
ExerciseSheet exerciseSheet(const RandomRequest& request, std::uint64_t seed,
    const std::vector<RandomFunction>& functions, const SheetOptions& options);

/// The empty map of an exercise, with its axis labels and the variables' names.
MapPicture exercisePicture(const ExerciseSheet& sheet, const SheetExercise& exercise);

/// The map of an exercise with its values and the loops of its minimum cover; its formula stands apart.
MapPicture keyPicture(const ExerciseSheet& sheet, const SheetExercise& exercise);

/// The function of an exercise as a formula: the sum of its minterms, or the product of its maxterms.
std::vector<FormulaPiece> canonicalFormula(const ExerciseSheet& sheet, const SheetExercise& exercise);

/// The minimum of an exercise in the sheet's notation; each term's pieces know the term, as its loop's colour.
std::vector<FormulaPiece> minimumFormula(const ExerciseSheet& sheet, const SheetExercise& exercise);

/// One prime in the sheet's notation.
std::vector<FormulaPiece> primeFormula(const ExerciseSheet& sheet, const SheetExercise& exercise, const Cube& prime);

/// The set numbers of \a cells, ascending, joined by ", ".
std::string setNumberList(const CellSet& cells);

/// The English texts of the sheet, the same in both writers.
namespace sheet_text {
inline constexpr std::string_view kTitle = "Karnaugh map exercises";
inline constexpr std::string_view kKeyTitle = "Key";
/// What the student is asked to do.
std::string instructions(TGlueMethod method);
std::string exerciseTitle(std::size_t index);
/// "Seed 12: vars=4,...,seed=12 makes this function again."
std::string seedLine(const SheetExercise& exercise);
/// "2 terms, 5 literals"
std::string costText(const ExerciseKey& key, int variableCount);
/// "1 (the minimum is unique)", "3", "more than 20"
std::string coverCountText(const ExerciseKey& key);
/// "Essential prime implicants" or "Essential prime implicates"
std::string essentialsLabel(TGlueMethod method);
} // namespace sheet_text

} // namespace tessel
