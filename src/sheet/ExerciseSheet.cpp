/*
 * Builds the model of a worksheet and derives from it the pictures, formulas and phrases that the
 * writers set. exerciseSheet stores each function once, with its request and its key; the other
 * functions read that model and work out their result anew at each call. The sheet's method
 * decides which cells are the targets, so the key, the canonical formula and the loops fit
 * together as long as options.method stays as it was when the sheet was built.
 */
#include "sheet/ExerciseSheet.h"
#include "engine/common/TermText.h"
#include "engine/exact/ExactMinimum.h"

#include <cassert>

namespace tessel {

namespace {

/// The map of an exercise as a picture reads it: every cell empty, or holding its value.
MapSnapshot snapshotOf(const ExerciseSheet& sheet, const SheetExercise& exercise, bool withValues)
{
    const RandomFunction& f = exercise.function;
    MapSnapshot map { MapShape { f.variableCount }, {}, sheet.options.names };
    // Cells are appended by cell number, so the position in map.cells is the number m that
    // cellText takes.
    for (int m = 0; m < map.shape.cellCount(); ++m)
        map.cells.emplace_back(withValues ? f.cellText(m) : "");
    return map;
}

// The terms are taken by value: canonicalFormula moves in the list it has just built, while
// minimumFormula passes a copy and leaves the key as it is.
std::vector<FormulaPiece> piecesOf(const ExerciseSheet& sheet, const SheetExercise& exercise, std::vector<Cube> terms)
{
    const FormulaTerms formula { std::move(terms), sheet.options.method, exercise.function.variableCount,
        sheet.options.names };
    return formulaPieces(formula, sheet.options.notation);
}

} // namespace

ExerciseSheet exerciseSheet(const RandomRequest& request, std::uint64_t seed,
    const std::vector<RandomFunction>& functions, const SheetOptions& options)
{
    ExerciseSheet sheet;
    sheet.options = options;
    // One copy of the request serves for all the texts. It carries the sheet's seed first and
    // then, in the loop, each function's own, so every exercise can be made again by itself.
    RandomRequest seeded = request;
    seeded.seed = seed;
    sheet.request = randomRequestText(seeded);
    for (const RandomFunction& function : functions) {
        assert(function.variableCount == request.variables);
        seeded.seed = function.seed;
        sheet.exercises.push_back({ function, randomRequestText(seeded), exerciseKey(function.input(options.method)) });
    }
    return sheet;
}

MapPicture exercisePicture(const ExerciseSheet& sheet, const SheetExercise& exercise)
{
    // No cover is passed and the cells are blank, so neither loops nor values give the answer
    // away.
    return mapPicture(snapshotOf(sheet, exercise, false), std::nullopt);
}

MapPicture keyPicture(const ExerciseSheet& sheet, const SheetExercise& exercise)
{
    const GlueInput input = exercise.function.input(sheet.options.method);
    PictureCover cover;
    cover.method = sheet.options.method;
    cover.notation = sheet.options.notation;
    cover.formula = false;
    // Terms and texts are filled in step, so index i means the same term in both. The order is
    // that of key.minimum.terms, which minimumFormula uses too; sorting one of them alone would
    // break the match between loop and formula colours.
    for (const Cube& term : exercise.key.minimum.terms) {
        cover.terms.push_back(cubeTerm(term, input));
        cover.texts.push_back(termText(term, input.shape.variableCount, cover.method, sheet.options.names));
    }
    // A sheet is printed: its key is drawn on white whatever the window's theme.
    return mapPicture(
        snapshotOf(sheet, exercise, true), cover, PictureLook { PictureTheme::Light, sheet.options.loopStyles });
}

std::vector<FormulaPiece> canonicalFormula(const ExerciseSheet& sheet, const SheetExercise& exercise)
{
    // A minterm (or a maxterm) is the cube of one cell: every variable fixed at its value there.
    std::vector<Cube> cells;
    // Just the targets are read, so don't cares stay out of the formula. Cell 5 becomes the cube {
    // 0, 5 }; the cast holds cell numbers up to 255.
    exercise.function.input(sheet.options.method).targets.forEach([&cells](int m) {
        cells.push_back({ 0, static_cast<std::uint8_t>(m) });
    });
    return piecesOf(sheet, exercise, std::move(cells));
}

std::vector<FormulaPiece> minimumFormula(const ExerciseSheet& sheet, const SheetExercise& exercise)
{
    return piecesOf(sheet, exercise, exercise.key.minimum.terms);
}

std::vector<FormulaPiece> primeFormula(const ExerciseSheet& sheet, const SheetExercise& exercise, const Cube& prime)
{
    return piecesOf(sheet, exercise, { prime });
}

std::string setNumberList(const CellSet& cells)
{
    std::string text;
    // A number's text is not empty, so an empty string can only mean the first number, which gets
    // no comma before it.
    cells.forEach([&text](int m) { text += (text.empty() ? "" : ", ") + std::to_string(m); });
    return text;
}

namespace sheet_text {

std::string instructions(TGlueMethod method)
{
    const std::string form = method == gmDNF ? "a minimal sum of products" : "a minimal product of sums";
    return "Enter each function into its Karnaugh map, loop the groups and write " + form
        + ". The cells listed under d are don't cares: take them as 0 or as 1, as suits the minimum.";
}

std::string exerciseTitle(std::size_t index)
{
    return "Exercise " + std::to_string(index + 1);
}

std::string seedLine(const SheetExercise& exercise)
{
    return "Seed " + std::to_string(exercise.function.seed) + ": the request " + exercise.request
        + " makes this function again.";
}

std::string costText(const ExerciseKey& key, int variableCount)
{
    int literals = 0;
    for (const Cube& term : key.minimum.terms)
        literals += literalCount(term, variableCount);
    // Adds an "s" for any number but 1, so a minimum without terms reads "0 terms, 0 literals".
    const auto count = [](int n, std::string_view word) {
        return std::to_string(n) + " " + std::string(word) + (n == 1 ? "" : "s");
    };
    return count(static_cast<int>(key.minimum.terms.size()), "term") + ", " + count(literals, "literal");
}

std::string coverCountText(const ExerciseKey& key)
{
    // The order of the tests matters. Past the limit the stored count is not used at all, and an
    // incomplete count is just a lower bound, so even a count of 1 must not be called unique
    // before both tests have passed.
    if (key.moreCovers)
        return "more than " + std::to_string(kKeyCoverLimit);
    if (!key.coversComplete)
        return "at least " + std::to_string(key.coverCount);
    return std::to_string(key.coverCount) + (key.coverCount == 1 ? " (the minimum is unique)" : "");
}

std::string essentialsLabel(TGlueMethod method)
{
    return method == gmDNF ? "Essential prime implicants" : "Essential prime implicates";
}

} // namespace sheet_text

} // namespace tessel
