// The worksheet and its key: each exercise gives its function, its seed and an empty map; the key, after every
// exercise, the looped map, the minimum, the number of minimum covers and the essential primes; both writers say
// the same and escape what the names bring.
#include "sheet/ExerciseSheet.h"

#include "sheet/HtmlSheet.h"
#include "sheet/SheetFile.h"
#include "sheet/TexSheet.h"

#include <gtest/gtest.h>

namespace tessel::testing {
namespace {

/// A function of three variables with "1" on \a ones and "*" on \a dontCares, as a seed made it.
RandomFunction functionOf(const std::vector<int>& ones, const std::vector<int>& dontCares, std::uint64_t seed)
{
    RandomFunction f { 3, {}, {}, seed };
    for (int m : ones)
        f.ones.set(m);
    for (int m : dontCares)
        f.dontCares.set(m);
    return f;
}

/// Two exercises: the cyclic map (two minimum covers, no essential prime) and X3 with a don't care that matters.
ExerciseSheet twoExercises(SheetOptions options = {})
{
    const RandomRequest request = *parseRandomRequest("vars=3,ones=50%,dc=1,tries=20");
    return exerciseSheet(
        request, 10, { functionOf({ 0, 1, 2, 5, 6, 7 }, {}, 11), functionOf({ 1, 5, 7 }, { 3 }, 12) }, options);
}

std::size_t at(const std::string& text, std::string_view part)
{
    const std::size_t found = text.find(part);
    EXPECT_NE(found, std::string::npos) << "no \"" << part << "\" in\n" << text;
    return found;
}

TEST(ExerciseSheet, EachExerciseNamesTheRequestThatMakesItAgain)
{
    const ExerciseSheet sheet = twoExercises();
    EXPECT_EQ(sheet.request, "vars=3,ones=50%,dc=1,tries=20,seed=10");
    ASSERT_EQ(sheet.exercises.size(), 2U);
    EXPECT_EQ(sheet.exercises[0].request, "vars=3,ones=50%,dc=1,tries=20,seed=11");
    EXPECT_EQ(sheet.exercises[1].request, "vars=3,ones=50%,dc=1,tries=20,seed=12");
    EXPECT_EQ(sheet.exercises[0].key.coverCount, 2);
    EXPECT_TRUE(sheet.exercises[0].key.essentials.empty());
    EXPECT_EQ(sheet.exercises[1].key.essentials, (std::vector<Cube> { { 0b110, 0b001 } }));
}

TEST(ExerciseSheet, TheStudentsMapIsEmptyAndTheKeysMapHoldsTheValuesAndTheLoops)
{
    const ExerciseSheet sheet = twoExercises();
    for (const SheetExercise& exercise : sheet.exercises) {
        const MapPicture empty = exercisePicture(sheet, exercise);
        const MapPicture key = keyPicture(sheet, exercise);
        EXPECT_TRUE(empty.loops.empty());
        EXPECT_TRUE(empty.formula.empty());
        EXPECT_TRUE(key.formula.empty()); // the key writes its minimum apart, beside the number of covers
        EXPECT_EQ(key.loops.size(), exercise.key.minimum.terms.size());
        EXPECT_LT(key.width, 300); // no room kept for a formula beneath
        ASSERT_EQ(empty.cells.size(), key.cells.size());
        for (std::size_t i = 0; i < key.cells.size(); ++i) {
            if (key.cells[i].kind == PictureCell::Kind::Label)
                continue;
            EXPECT_EQ(empty.cells[i].text, "");
            EXPECT_NE(key.cells[i].text, "");
        }
    }
}

TEST(ExerciseSheet, LoopStylesAskedForReachTheKeysLoopsOnWhite)
{
    SheetOptions options;
    options.loopStyles = true;
    const ExerciseSheet styled = twoExercises(options);
    const MapPicture key = keyPicture(styled, styled.exercises[0]);
    ASSERT_GE(key.loops.size(), 2U);
    EXPECT_NE(key.loops[0].style, key.loops[1].style);
    EXPECT_EQ(key.theme, PictureTheme::Light);
    EXPECT_NE(sheetText(styled, SheetFormat::Html).find("stroke-dasharray"), std::string::npos);
    EXPECT_NE(sheetText(styled, SheetFormat::Tex).find("dash pattern"), std::string::npos);

    const ExerciseSheet plain = twoExercises();
    for (const PictureLoop& loop : keyPicture(plain, plain.exercises[0]).loops)
        EXPECT_EQ(loop.style, LoopLineStyle::Solid);
    EXPECT_EQ(sheetText(plain, SheetFormat::Html).find("stroke-dasharray"), std::string::npos);
}

TEST(ExerciseSheet, ThePageGivesTheExercisesAndThenTheKey)
{
    SheetOptions options;
    options.notation = FormulaNotation::Overbar;
    const std::string html = htmlSheetText(twoExercises(options));
    const std::size_t first = at(html, "<h2>Exercise 1</h2>");
    at(html, "Seed 11: the request vars=3,ones=50%,dc=1,tries=20,seed=11 makes this function again.");
    at(html, "f(X1, X2, X3) = &Sigma;m(0, 1, 2, 5, 6, 7)</p>");
    const std::size_t second = at(html, "<h2>Exercise 2</h2>");
    at(html, "f(X1, X2, X3) = &Sigma;m(1, 5, 7) + d(3)</p>");
    // The canonical formula, its negated literals under real bars.
    at(html,
        "<p class=\"formula\">f = <span class=\"bar\">X1</span>·<span class=\"bar\">X2</span>·<span "
        "class=\"bar\">X3</span> + <wbr><span class=\"bar\">X1</span>");
    const std::size_t key = at(html, "<section class=\"key\">");
    const std::size_t firstKey = at(html, "Minimum covers: 2</p>");
    at(html, "Essential prime implicants: none</p>");
    const std::size_t secondKey = at(html, "Minimum covers: 1 (the minimum is unique)</p>");
    at(html, "<p class=\"formula\">Minimum: F = <span style=\"color: #0072B2\">X3</span> (1 term, 1 literal)</p>");
    at(html, "Essential prime implicants: X3</p>");
    EXPECT_LT(first, second);
    EXPECT_LT(second, key);
    EXPECT_LT(key, firstKey);
    EXPECT_LT(firstKey, secondKey);

    // The system's own text draws its "|" as the bar on paper too, as the LaTeX sheet does.
    at(htmlSheetText(twoExercises()),
        "<p class=\"formula\">f = <span class=\"bar\">X1</span>*<span class=\"bar\">X2</span>*<span "
        "class=\"bar\">X3</span>+<wbr>");
}

TEST(ExerciseSheet, TheDocumentGivesTheExercisesAndThenTheKey)
{
    SheetOptions options;
    options.method = gmKNF;
    const std::string tex = texSheetText(twoExercises(options));
    const std::size_t first = at(tex, "\\subsection*{Exercise 1}");
    at(tex, "$f(\\mathit{X1}, \\mathit{X2}, \\mathit{X3}) = \\prod M(3, 4)$");
    at(tex, "write a minimal product of sums.");
    const std::size_t key = at(tex, "\\clearpage\n\\section*{Key}");
    at(tex, "Essential prime implicates: ");
    EXPECT_LT(first, key);
    EXPECT_EQ(tex.find("\\subsection*{Exercise 1}", first + 1) > key, true);
}

TEST(ExerciseSheet, NamesAreEscapedForEachFormat)
{
    SheetOptions options;
    options.names = { "", "<A>", "B&C", "X_1" };
    const ExerciseSheet sheet = twoExercises(options);
    const std::string html = htmlSheetText(sheet);
    at(html, "f(&lt;A&gt;, B&amp;C, X_1) = ");
    EXPECT_EQ(html.find("<A>"), std::string::npos);
    const std::string tex = texSheetText(sheet);
    at(tex, "$f(\\text{\\textless{}A\\textgreater{}}, \\mathit{B\\&C}, \\mathit{X\\_1}) = ");
    at(tex, "\\node[anchor=north east] at (");
    at(tex, "{B\\&C X\\_1};");
}

} // namespace
} // namespace tessel::testing
