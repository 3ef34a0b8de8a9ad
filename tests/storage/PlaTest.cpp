// PLA files: reading every type, errors with their line numbers, and result terms written back out.
#include "storage/Pla.h"
#include "support/MapBuilder.h"

#include <gtest/gtest.h>

#include <span>

namespace tessel::testing {
namespace {

// Joins the cells in order of set number. An empty cell is shown as "." so that it still takes a
// place; otherwise the positions after it would shift and no longer match their set numbers.
std::string cellsOf(const PlaFunction& f)
{
    std::string s;
    for (const auto& c : f.cells)
        s += c.empty() ? "." : c;
    return s;
}

struct TypeCase {
    std::string_view name;
    std::string_view text;
    std::string_view cells; // by set number, "." for a cell no cube names
};

// The type decides what a set named by no cube becomes: "0" for f, fd and no type at all, "*" for
// fr, "1" for r, and empty for fdr. A "-" among the inputs covers both values, so "1-" with two
// inputs is sets 2 and 3. The first input has the highest weight, which makes "100" set 4.
const TypeCase kTypes[] = {
    { "OnSetOnly", ".i 2\n.o 1\n01 1\n1- 1\n.e\n", "0111" },
    { "OnAndDontCare", ".i 2\n.o 1\n.type fd\n00 1\n11 -\n", "100*" },
    { "OnAndOff", ".i 2\n.o 1\n.type fr\n00 1\n01 0\n", "10**" },
    { "AllThree", ".i 2\n.o 1\n.type fdr\n00 1\n01 0\n10 -\n", "10*." },
    { "OffSetOnly", ".i 2\n.o 1\n.type r\n0- 0\n", "0011" },
    { "TypeFIgnoresOtherOutputs", ".i 2\n.o 1\n.type f\n00 1\n01 0\n10 -\n", "1000" },
    { "CommentsBlanksAndJoinedCubes", "# a comment\n\n.i 2 \n.o 1\n.p 1\n111 # set 3\n.e\n", "0001" },
    { "TextAfterTheEndIsIgnored", ".i 2\n.o 1\n11 1\n.e\nanything\n", "0001" },
    { "FirstInputIsTheMostSignificant", ".i 3\n.o 1\n100 1\n", "00001000" },
    { "CrLfLineEnds", ".i 2\r\n.o 1\r\n01 1\r\n.e\r\n", "0100" },
    // Files from other systems: these were refused with a message about ".i".
    { "ByteOrderMark_BUG", "\xEF\xBB\xBF.i 2\n.o 1\n01 1\n", "0100" },
    { "CrOnlyLineEnds_BUG", ".i 2\r.o 1\r01 1\r10 1\r.e\r", "0110" },
    { "MixedLineEnds", ".i 2\r\n.o 1\r01 1\n10 1\r\n", "0110" },
    { "LargeAnnouncedCount_BUG", ".i 2\n.o 1\n.p 1000000\n11 1\n", "0001" },
};

TEST(PlaRead, EachTypeFillsTheCellsItDescribes)
{
    for (const auto& c : kTypes) {
        SCOPED_TRACE(c.name);
        const auto parsed = parsePla(c.text);
        ASSERT_TRUE(parsed.ok()) << parsed.error();
        EXPECT_EQ(cellsOf(*parsed), c.cells);
    }
}

struct ErrorCase {
    std::string_view name;
    std::string_view text;
    std::string_view error;
};

const ErrorCase kErrors[] = {
    { "NoInputs", ".o 1\n", "the file has no \".i\" line" },
    { "CubeBeforeInputs", "01 1\n.i 2\n", "line 1: a cube before \".i\"" },
    { "TooManyInputs", ".i 9\n", "line 1: \".i\" needs a number of inputs from 2 to 8" },
    { "OneInput", ".i 1\n", "line 1: \".i\" needs a number of inputs from 2 to 8" },
    { "TwoOutputs", ".i 2\n.o 2\n", "line 2: only single-output files" },
    { "UnknownDirective", ".i 2\n.o 1\n.phase 1\n", "line 3: unknown directive \".phase\"" },
    { "AnnouncedCountNotANumber", ".i 2\n.p x\n", "line 2: \".p\" needs a number of cubes" },
    { "UnknownType", ".i 2\n.type x\n", "line 2: unknown \".type\"" },
    { "ShortCube", ".i 3\n.o 1\n01 1\n", "line 3: the input part must be 3 characters" },
    { "BadInputCharacter", ".i 2\n.o 1\n0x 1\n", "line 3: the input part must be" },
    { "BadOutput", ".i 2\n.o 1\n01 7\n", "line 3: the output must be" },
    { "CubeWithoutOutput", ".i 2\n.o 1\n0101 1 1\n", "line 3: a cube needs 2 inputs and one output" },
    { "OnAndOffOverlap", ".i 2\n.o 1\n.type fr\n0- 1\n00 0\n", "line 5: the cube puts a set both" },
    { "LabelsDoNotMatch", ".i 2\n.ilb a\n", "\".ilb\" names 1 inputs" },
    { "Empty", "", "the file has no \".i\" line" },
    { "Binary", std::string_view("\x01\x02\xff", 3), "line 1: a cube before" },
};

/// Each text is refused with an error that begins as its case says.
void expectRefusals(std::span<const ErrorCase> cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = parsePla(c.text);
        // A failed assertion leaves only this helper, so the first text that is wrongly accepted
        // ends the remaining cases of its table. The cells are printed to show what it was read
        // as.
        ASSERT_FALSE(parsed.ok()) << cellsOf(*parsed);
        // Searching backwards from position 0 can match only at the start, so a table may give
        // just the beginning of a long message.
        EXPECT_EQ(parsed.error().rfind(c.error, 0), 0U) << parsed.error();
    }
}

TEST(PlaRead, AnythingElseIsAnErrorWithItsLineNumber)
{
    expectRefusals(kErrors);
}

// A header directive after the cubes used to change what the cubes before it meant: ".i 2 / 00 1 / .i 8" read
// as an all-"0" map of 8 variables, and ".i 8 / 11111111 1 / .i 2" as the term X1*X2.
TEST(PlaRead, HeaderDirectivesComeOnceAndBeforeTheCubes_BUG)
{
    const ErrorCase cases[] = {
        { "InputsAfterACube", ".i 2\n00 1\n.i 8\n",
            "line 3: \".i\" after the first cube (line 2); it must come before" },
        { "FewerInputsAfterACube", ".i 8\n11111111 1\n.i 2\n", "line 3: \".i\" after the first cube (line 2)" },
        { "TypeAfterACube", ".i 2\n00 1\n.type fr\n", "line 3: \".type\" after the first cube (line 2)" },
        { "OutputsAfterACube", ".i 2\n00 1\n.o 1\n", "line 3: \".o\" after the first cube (line 2)" },
        { "LabelsAfterACube", ".i 2\n00 1\n.ilb a b\n", "line 3: \".ilb\" after the first cube (line 2)" },
        { "OutputLabelAfterACube", ".i 2\n00 1\n.ob f\n", "line 3: \".ob\" after the first cube (line 2)" },
        { "SecondInputs", ".i 2\n.o 1\n.i 3\n", "line 3: a second \".i\" (the first is on line 1)" },
        { "SecondType", ".i 2\n.type f\n# x\n.type r\n", "line 4: a second \".type\" (the first is on line 2)" },
        { "SecondLabels", ".ilb a b\n.i 2\n.ilb c d\n", "line 3: a second \".ilb\" (the first is on line 1)" },
    };
    expectRefusals(cases);
}

// Labels follow the rules of every variable name: ".ilb A A B" gave "|A*|A*|B", and ".ilb A*B C+D" a term that
// reads as another formula.
TEST(PlaRead, LabelsThatCannotNameDistinctVariablesAreRefused_BUG)
{
    // Labels are compared as the variable names they become: upper-cased and cut to 10 characters.
    // Both clock labels turn into "CLOCK_ENAB", so they clash although they differ in the file.
    // The message quotes the labels as written and the shared name as converted, with "?" in place
    // of a control character.
    const ErrorCase cases[] = {
        { "Twice", ".i 3\n.ilb A A B\n",
            "line 2: \".ilb\" labels 1 and 2 (\"A\" and \"A\") would both name the variable \"A\"" },
        { "EqualOnceUpperCased", ".i 2\n.ilb en EN\n",
            "line 2: \".ilb\" labels 1 and 2 (\"en\" and \"EN\") would both" },
        { "EqualOnceCut", ".i 2\n.ilb clock_enable_a clock_enable_b\n",
            "line 2: \".ilb\" labels 1 and 2 (\"clock_enable_a\" and \"clock_enable_b\") would both name the variable "
            "\"CLOCK_ENAB\"" },
        { "Product", ".i 2\n.ilb A*B C\n", "line 2: \".ilb\" label 1 (\"A*B\") holds \"*\", which formulas use" },
        { "Sum", ".i 2\n.ilb A C+D\n", "line 2: \".ilb\" label 2 (\"C+D\") holds \"+\"" },
        { "Inversion", ".i 2\n.ilb |A B\n", "line 2: \".ilb\" label 1 (\"|A\") holds \"|\"" },
        { "Escape", ".i 2\n.ilb A \x1b[2J\n", "line 2: \".ilb\" label 2 (\"?[2J\") holds a control character" },
    };
    expectRefusals(cases);

    // A long label is quoted by its start only.
    const std::string label = "*" + std::string(100000, 'x');
    const auto parsed = parsePla(".i 2\n.ilb A " + label + "\n");
    ASSERT_FALSE(parsed.ok());
    // The quote stops after 40 characters, here "*" and 39 times "x", and "..." marks the cut.
    EXPECT_EQ(parsed.error(),
        "line 2: \".ilb\" label 2 (\"*" + std::string(39, 'x')
            + "...\") holds \"*\", which formulas use as an operator");
}

// An unknown directive was echoed whole: a 10 MB one gave a 10 MB line, an escape sequence reached the screen.
TEST(PlaRead, AnUnknownDirectiveIsQuotedShortAndWithoutControlCharacters_BUG)
{
    const std::string longName = "." + std::string(100000, 'x');
    const auto parsed = parsePla(".i 2\n" + longName + "\n");
    ASSERT_FALSE(parsed.ok());
    // The leading dot counts towards the 40 quoted characters, which leaves 39 for the rest.
    EXPECT_EQ(parsed.error(), "line 2: unknown directive \"." + std::string(39, 'x') + "...\"");

    const auto escaped = parsePla(".i 2\n.\x1b[2J\x07\n");
    ASSERT_FALSE(escaped.ok());
    // Each control character becomes one "?"; the printable "[2J" after the escape character
    // stays.
    EXPECT_EQ(escaped.error(), "line 2: unknown directive \".?[2J?\"");
}

TEST(PlaRead, AnAnnouncedCountThatDiffersIsAWarning)
{
    const auto parsed = parsePla(".i 2\n.o 1\n.p 3\n11 1\n00 1\n.e\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    // The announced 3 doesn't affect the cells: the cubes 11 and 00 still set sets 3 and 0.
    EXPECT_EQ(cellsOf(*parsed), "1001");
    // The warning carries the line of ".p", although the mismatch can only be known once the cubes
    // have been counted.
    EXPECT_EQ(parsed->warnings, std::vector<std::string> { "line 3: \".p\" announces 3 cubes; the file holds 2" });
    EXPECT_TRUE(parsePla(".i 2\n.p 1\n11 1\n")->warnings.empty());
}

TEST(PlaRead, LabelsBecomeTheVariableNames)
{
    const auto parsed = parsePla(".i 3\n.o 1\n.ilb a bb clockenable_long\n.ob y\n1-- 1\n");
    ASSERT_TRUE(parsed.ok());
    TestMap map(4);
    // Loading replaces the size of the map too: it starts with 4 variables and must end with the 3
    // of the file.
    map.grid.LoadPla(*parsed);
    EXPECT_EQ(map.grid.VariableCount(), 3);
    EXPECT_EQ(map.grid.VarName(1), "A");
    EXPECT_EQ(map.grid.VarName(2), "BB");
    // "clockenable_long" is upper-cased and cut to its first 10 characters.
    EXPECT_EQ(map.grid.VarName(3), "CLOCKENABL");
    // The cube "1--" covers sets 4 to 7, that is, every set where the first variable is 1, so a
    // single one-letter term is left.
    EXPECT_EQ(map.analyze(gmDNF), (std::vector<std::string> { R"(Term (1)="A")" }));
}

/// Written results read back as the function the analysis was given.
TEST(PlaWrite, ResultsReadBackAsTheSameFunction)
{
    for (TGlueMethod method : { gmDNF, gmKNF }) {
        TestMap map(4);
        // The don't-cares leave the minimizer some freedom, while the other 13 sets fix what the
        // written file must say.
        map.fill("0").set({ 1, 3, 7, 11, 15 }, "1").set({ 0, 2, 5 }, "*");
        map.analyze(method);
        // The writer gets the method used for the analysis, because the results alone are passed
        // without it.
        const std::string text = writePla(map.grid.Shape(), map.grid.VarNames(), method, map.grid.Results()).value();
        const auto parsed = parsePla(text);
        ASSERT_TRUE(parsed.ok()) << parsed.error() << "\n" << text;
        for (int m = 0; m < 16; ++m) {
            const std::string& original = map.grid.CellOfSet(m);
            // A term may cover a don't-care or leave it out, so the file can give either value for
            // it.
            if (original == "*")
                continue;
            EXPECT_EQ(parsed->cells[m], original) << "set " << m << "\n" << text;
        }
    }
}

// A name with a blank, "#" or a line break broke the ".ilb" line, and the file was refused when read back.
TEST(PlaWrite, NamesThatALabelLineCannotCarryAreRefused_BUG)
{
    // The grid takes these names, and the refusal comes only when PLA text is wanted. The last
    // case clashes with variable 2, which still has its default name "X2". A tab is reported as a
    // control character, not as a blank.
    const std::pair<std::string_view, std::string_view> cases[] = {
        { "A B", "label 1 (\"A B\") holds a blank, which a \".ilb\" line cannot carry" },
        { "A#", "label 1 (\"A#\") holds \"#\", which starts a comment in a PLA file" },
        { "A\tB", "label 1 (\"A?B\") holds a control character" },
        { "A\nB", "label 1 (\"A?B\") holds a control character" },
        { "", "label 1 (\"\") is empty" },
        { "X2", "labels 1 and 2 (\"X2\" and \"X2\") would both name the variable \"X2\"" },
    };
    for (const auto& [name, error] : cases) {
        SCOPED_TRACE(std::string(name));
        TestMap map(2);
        map.fill("0").set({ 3 }, "1");
        map.grid.SetVarName(1, name);
        map.analyze(gmDNF);
        const auto text = writePla(map.grid.Shape(), map.grid.VarNames(), gmDNF, map.grid.Results());
        ASSERT_FALSE(text.ok()) << *text;
        // The whole message is compared here, not just its start, and it has no line number
        // because no file is being read.
        EXPECT_EQ(text.error(), error);
        // The labels can also be checked without writing anything, and that check must give the
        // same message as the writer.
        EXPECT_EQ(map.grid.CheckPlaLabels().error(), error);
    }
}

/// Every name a label may hold reads back as itself.
TEST(PlaWrite, NamesThatPassReadBackAsTheSameVariables)
{
    TestMap map(3);
    map.fill("0").set({ 5 }, "1");
    map.grid.SetVarName(1, "A.B");
    // These UTF-8 bytes are all above 0x7F and negative where char is signed, so a
    // control-character test that simply looks for values below 0x20 would refuse them.
    map.grid.SetVarName(2, "\xD0\x96\xD0\x90"); // Cyrillic
    map.grid.SetVarName(3, "Q_1-2");
    map.analyze(gmDNF);
    const auto text = writePla(map.grid.Shape(), map.grid.VarNames(), gmDNF, map.grid.Results());
    ASSERT_TRUE(text.ok()) << text.error();
    const auto parsed = parsePla(*text);
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    // The names are already upper case and shorter than the cut, so they must come back byte for
    // byte.
    EXPECT_EQ(parsed->inputLabels, (std::vector<std::string> { "A.B", "\xD0\x96\xD0\x90", "Q_1-2" }));
    // An empty list also shows that the written ".p" count agrees with the cubes that follow it.
    EXPECT_TRUE(parsed->warnings.empty());
}

TEST(PlaWrite, ProductsAreOnSetCubes)
{
    TestMap map(4);
    // Sets 5, 7, 13 and 15 share X2 = 1 and X4 = 1, which gives "-1-1"; sets 0, 2, 8 and 10 share
    // X2 = 0 and X4 = 0, which gives "-0-0".
    map.fill("0").set({ 0, 2, 5, 7, 8, 10, 13, 15 }, "1");
    map.analyze(gmDNF);
    // The full text is compared, so the order of the header lines and of the cubes is fixed as
    // well. With type f, each set outside the two cubes reads back as "0".
    EXPECT_EQ(writePla(map.grid.Shape(), map.grid.VarNames(), gmDNF, map.grid.Results()).value(),
        ".i 4\n.o 1\n.ilb X1 X2 X3 X4\n.ob F\n.type f\n.p 2\n-1-1 1\n-0-0 1\n.e\n");
}

} // namespace
} // namespace tessel::testing
