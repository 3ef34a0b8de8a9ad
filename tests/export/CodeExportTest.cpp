// The text of each export format: golden files of a small map, both forms,
// the constants, renamed variables in the code and in the comment, comments
// that stay comments, long formulas, the function LaTeX states, the unit's
// name, and the saved file.
#include "export/CodeExport.h"
#include "export/ExportWriters.h"
#include "export/ExportedMaps.h"
#include "storage/TempFolder.h"

#include <gtest/gtest.h>

namespace tessel::testing {
namespace {

// Turns lists of cell values into analysed functions, exports them and compares the resulting text
// with literals. One map is compared as a whole file per format; the other tests look for
// fragments, so they hold when unrelated lines change. Most go through a wrapper that reports a
// failed export and hands back its text alone, while tests that need the renamings or an error
// call the exporter directly. The last two tests go on to disk and to the grid, where a result
// must also still match the cells. The product label below is part of the expected opening
// comment, so a change of label needs no new golden text.
const std::string kLabel = TESSEL_PRODUCT_LABEL;

/// "1" on 0, 1, 2, 5, 6, 7 and "0" on 3 and 4: A*B+|B*C+|A*|C, or as a product of sums |A+B+C*A+|B+|C.
ExportedFunction smallMap(TGlueMethod method = gmDNF, std::vector<std::string> names = { "A", "B", "C" })
{
    // Cell numbers read A as the highest bit, so 6 and 7 come from A*B, 1 and 5 from |B*C, 0 and 2
    // from |A*|C. Another cover of three pairs exists (0 1, 2 6, 5 7), so the golden texts also
    // pin which of the two equal minima the analysis picks.
    return analysedFunction(cellsOf(3, { 0, 1, 2, 5, 6, 7 }), names, method);
}

// A failed export is recorded as a test failure with its error and yields an empty string. The
// caller can then go on comparing without reading a result that has no value.
std::string exported(const ExportedFunction& function, ExportFormat format, std::string unit = "f",
    FormulaNotation comment = FormulaNotation::System)
{
    const Result<ExportedCode> code = exportCode(function, { format, std::move(unit), comment });
    EXPECT_TRUE(code.ok()) << (code ? "" : code.error());
    return code ? code->text : std::string();
}

// Matches anywhere in the text, so callers put the indentation or the line break into the part
// when its place on the line matters.
bool holds(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

TEST(CodeExport, WritesEachFormatForASmallMap)
{
    const ExportedFunction function = smallMap();
    // The same sentence opens all four files; only the comment marker in front of it differs.
    const std::string comment
        = "f: the result of a Karnaugh map of 3 variables as a sum of products, written by " + kLabel + "\n";
    // In Verilog & binds tighter than |, so the products need no parentheses. Set 5 is A=1, B=0,
    // C=1 and gets its 1 from ~B & C; set 3 is 0, 1, 1, where no product holds.
    EXPECT_EQ(exported(function, ExportFormat::Verilog),
        "// " + comment
            + "// f = A*B+|B*C+|A*|C\n"
              "module f (\n"
              "    input wire A,\n"
              "    input wire B,\n"
              "    input wire C,\n"
              "    output wire y\n"
              ");\n"
              "    assign y = A & B | ~B & C | ~A & ~C;\n"
              "endmodule\n");
    // VHDL gives "and" and "or" the same precedence and rejects an unparenthesised mix, so each
    // product is bracketed here although Verilog and C leave it bare.
    EXPECT_EQ(exported(function, ExportFormat::Vhdl),
        "-- " + comment
            + "-- f = A*B+|B*C+|A*|C\n"
              "library ieee;\n"
              "use ieee.std_logic_1164.all;\n"
              "\n"
              "entity f is\n"
              "    port (\n"
              "        A : in std_logic;\n"
              "        B : in std_logic;\n"
              "        C : in std_logic;\n"
              "        y : out std_logic\n"
              "    );\n"
              "end entity f;\n"
              "\n"
              "architecture rtl of f is\n"
              "begin\n"
              "    y <= (A and B) or (not B and C) or (not A and not C);\n"
              "end architecture rtl;\n");
    // The guard carries the unit name in capitals, which lets headers of different units be
    // included together. An && inside || without parentheses sets off GCC's -Wparentheses; the
    // push and pop keep the silencing from leaking into the including file.
    EXPECT_EQ(exported(function, ExportFormat::C),
        "// " + comment
            + "// f = A*B+|B*C+|A*|C\n"
              "#ifndef TESSEL_F_EXPORT_H\n"
              "#define TESSEL_F_EXPORT_H\n"
              "\n"
              "#include <stdbool.h>\n"
              "\n"
              "#if defined(__GNUC__)\n"
              "#pragma GCC diagnostic push\n"
              "#pragma GCC diagnostic ignored \"-Wparentheses\"\n"
              "#endif\n"
              "\n"
              "static inline bool f(bool A, bool B, bool C)\n"
              "{\n"
              "    return A && B || !B && C || !A && !C;\n"
              "}\n"
              "\n"
              "#if defined(__GNUC__)\n"
              "#pragma GCC diagnostic pop\n"
              "#endif\n"
              "\n"
              "#endif\n");
    // The first row states the map by its set numbers, the second the minimised formula, so both
    // the question and the answer are in the fragment.
    EXPECT_EQ(exported(function, ExportFormat::Latex),
        "% " + comment
            + "% f = A*B+|B*C+|A*|C\n"
              "% A fragment for a document that loads amsmath; names beyond ASCII need a font that has them.\n"
              "\\begin{align*}\n"
              "  f(A, B, C) &= \\sum m(0, 1, 2, 5, 6, 7) \\\\\n"
              "  &= AB + \\overline{B}C + \\overline{A}\\overline{C}\n"
              "\\end{align*}\n");
}

// The product has one sum for each "0" cell: set 4 (1, 0, 0) makes ~A | B | C false and set 3 (0,
// 1, 1) makes A | ~B | ~C false.
TEST(CodeExport, AProductOfSumsInEachFormat)
{
    const ExportedFunction function = smallMap(gmKNF);
    // Each sum stands in parentheses, since "or" does not bind tighter than "and" in these
    // languages and the formula would otherwise mean something else.
    const struct {
        ExportFormat format;
        std::string line;
    } cases[] = {
        { ExportFormat::Verilog, "    assign y = (~A | B | C) & (A | ~B | ~C);\n" },
        { ExportFormat::Vhdl, "    y <= (not A or B or C) and (A or not B or not C);\n" },
        { ExportFormat::C, "    return (!A || B || C) && (A || !B || !C);\n" },
        { ExportFormat::Latex,
            "  f(A, B, C) &= \\prod M(3, 4) \\\\\n  &= (\\overline{A} + B + C)(A + \\overline{B} + \\overline{C})\n" },
    };
    for (const auto& c : cases) {
        const std::string text = exported(function, c.format);
        EXPECT_TRUE(holds(text, c.line)) << text;
        EXPECT_TRUE(holds(text, "as a product of sums, written by")) << text;
        // The system notation has no parentheses in a product of sums: |A+B+C*A+|B+|C reads as
        // (|A+B+C)*(A+|B+|C).
        EXPECT_TRUE(holds(text, "f = |A+B+C*A+|B+|C\n")) << text;
    }
}

TEST(CodeExport, EachLanguageNamesTheConstants)
{
    // Each constant arises in two ways. A sum without products is 0 and a product without sums is
    // 1; a product without literals is 1 and a sum without literals is 0.
    const struct {
        std::string_view name;
        std::vector<std::string> cells;
        TGlueMethod method;
        std::string verilog, vhdl, c, latex, comment;
    } cases[] = {
        { "NoOne", cellsOf(2, {}), gmDNF, "1'b0", "'0'", "false", "0", "f = 0" },
        { "AllOnes", cellsOf(2, { 0, 1, 2, 3 }), gmDNF, "1'b1", "'1'", "true", "1", "f = 1" },
        { "NoZero", cellsOf(2, { 0, 1, 2, 3 }), gmKNF, "1'b1", "'1'", "true", "1", "f = 1" },
        { "AllZeros", cellsOf(2, {}), gmKNF, "1'b0", "'0'", "false", "0", "f = 0" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ExportedFunction function = analysedFunction(c.cells, { "A", "B" }, c.method);
        EXPECT_TRUE(holds(exported(function, ExportFormat::Verilog), "assign y = " + c.verilog + ";\n"));
        EXPECT_TRUE(holds(exported(function, ExportFormat::Vhdl), "    y <= " + c.vhdl + ";\n"));
        const std::string header = exported(function, ExportFormat::C);
        // A function of no variable casts every parameter to void, so that no compiler warns of it.
        EXPECT_TRUE(holds(header, "{\n    (void)A;\n    (void)B;\n    return " + c.c + ";\n}\n")) << header;
        // The two leading spaces pick the second row, the formula; in the first row the parameter
        // list stands before the sign.
        EXPECT_TRUE(holds(exported(function, ExportFormat::Latex), "  &= " + c.latex + "\n"));
        EXPECT_TRUE(holds(header, "// " + c.comment + "\n")) << header;
    }
}

// The three names fail for different reasons: a character identifiers cannot hold, a letter beyond
// ASCII, and a clash with the output port y.
TEST(CodeExport, RenamedVariablesAreNamedInTheCommentAndInTheCode)
{
    const ExportedFunction function = smallMap(gmDNF, { "A-B", "Ж", "y" });
    const Result<ExportedCode> vhdl = exportCode(function, { ExportFormat::Vhdl, "f", FormulaNotation::System });
    ASSERT_TRUE(vhdl);
    // Variables are numbered from 1 here, in the order of the map, and each entry keeps the
    // original name beside the written one.
    EXPECT_EQ(vhdl->renamed, (std::vector<Renaming> { { 1, "A-B", "A_B" }, { 2, "Ж", "v" }, { 3, "y", "y_2" } }));
    // VHDL-93 reads comments of Latin-1 only: a character beyond ASCII is written by its code point.
    EXPECT_TRUE(holds(vhdl->text,
        "-- f = A-B*<U+0416>+|<U+0416>*y+|A-B*|y\n"
        "-- Variable 1 \"A-B\" is written A_B.\n"
        "-- Variable 2 \"<U+0416>\" is written v.\n"
        "-- Variable 3 \"y\" is written y_2.\n"))
        << vhdl->text;
    EXPECT_TRUE(
        holds(vhdl->text, "        A_B : in std_logic;\n        v : in std_logic;\n        y_2 : in std_logic;\n"));
    EXPECT_TRUE(holds(vhdl->text, "    y <= (A_B and v) or (not v and y_2) or (not A_B and not y_2);\n"));
    // The message, unlike the comment in the VHDL file, shows the name as the user typed it. Index
    // 1 is the second renaming.
    EXPECT_EQ(renamingMessage(vhdl->renamed[1], ExportFormat::Vhdl), "variable 2 \"Ж\" is written v in the VHDL file");

    const Result<ExportedCode> verilog = exportCode(function, { ExportFormat::Verilog, "f", FormulaNotation::System });
    ASSERT_TRUE(verilog);
    // A VHDL identifier may not end in an underscore but a Verilog one may, hence v_ here and v
    // above. The comment also keeps the letter itself.
    EXPECT_TRUE(holds(verilog->text, "// Variable 2 \"Ж\" is written v_.\n")) << verilog->text;
    // LaTeX writes every name as it is.
    const Result<ExportedCode> latex = exportCode(function, { ExportFormat::Latex, "f", FormulaNotation::System });
    ASSERT_TRUE(latex);
    EXPECT_TRUE(latex->renamed.empty());
    // Names such as A-B go into \text, as math mode would set the hyphen as a minus sign. The
    // formula has no output port, so y clashes with nothing.
    EXPECT_TRUE(holds(latex->text, "f(\\text{A-B}, \\text{Ж}, y) &= ")) << latex->text;
}

TEST(CodeExport, TheOpeningCommentIsInTheNotationAskedFor)
{
    const ExportedFunction function = smallMap();
    EXPECT_TRUE(holds(
        exported(function, ExportFormat::Verilog, "f", FormulaNotation::Logic), "// f = A ∧ B ∨ ¬B ∧ C ∨ ¬A ∧ ¬C\n"));
    // The overbar is a combining character after its letter, so in VHDL it too is written by code
    // point: B<U+0305> is B with a bar.
    EXPECT_TRUE(holds(exported(function, ExportFormat::Vhdl, "f", FormulaNotation::Overbar),
        "-- f = AB + B<U+0305>C + A<U+0305>C<U+0305>\n"));
    // The unit name, not a fixed f, stands to the left of the formula.
    EXPECT_TRUE(
        holds(exported(function, ExportFormat::C, "adder", FormulaNotation::Prime), "// adder = AB + B'C + A'C'\n"));
}

TEST(CodeExport, ACommentLineOfCNeverJoinsTheLineAfterIt)
{
    // A name that ends in a backslash, or in the trigraph of one, would make the line end "\" and the compiler
    // read the next line as part of the comment.
    const ExportedFunction function = analysedFunction(cellsOf(2, { 3 }), { "A", "B\\" }, gmDNF);
    const std::string header = exported(function, ExportFormat::C);
    // The added " ." makes the line end in a full stop. A space alone would not do, since GCC also
    // joins lines when blanks follow the backslash. The match runs on to #ifndef to show that the
    // guard still starts a line of its own.
    EXPECT_TRUE(holds(header, "// f = A*B\\ .\n// Variable 2 \"B\\\" is written B_.\n#ifndef TESSEL_F_EXPORT_H\n"))
        << header;
    // The \? in the literal keeps this source from containing the trigraph itself; the name holds
    // two question marks and a slash.
    const ExportedFunction trigraph = analysedFunction(cellsOf(2, { 3 }), { "A", "B?\?/" }, gmDNF);
    EXPECT_TRUE(holds(exported(trigraph, ExportFormat::C), "// f = A*B?\?/ .\n"));
}

TEST(CodeExport, LongFormulasBreakBetweenTerms)
{
    // The parity of 8 variables: 128 products of 8 literals.
    std::vector<int> odd;
    // Two numbers with an odd count of bits differ in at least two bits, so no two cells are
    // neighbours and nothing merges: half of the 256 cells give 128 full products.
    for (int m = 0; m < 256; ++m) {
        if (bitCount(static_cast<std::uint64_t>(m)) % 2 == 1)
            odd.push_back(m);
    }
    const ExportedFunction function = analysedFunction(cellsOf(8, odd), {}, gmDNF);
    ASSERT_EQ(function.result.terms.size(), 128U);
    const std::string verilog = exported(function, ExportFormat::Verilog);
    const std::size_t start = verilog.find("    assign y = ");
    // The search begins at the assignment, as the port list above it also ends in ";" and a line
    // break.
    const std::size_t end = verilog.find(";\n", start);
    const std::string assignment = verilog.substr(start, end - start);
    std::string joined;
    std::size_t lines = 0;
    for (std::size_t at = 0; at < assignment.size(); ++lines) {
        // The last line has no line break after it; the minimum turns "not found" into the end of
        // the text, and the step past it then ends the loop.
        const std::size_t lineEnd = std::min(assignment.find('\n', at), assignment.size());
        const std::string line = assignment.substr(at, lineEnd - at);
        EXPECT_LE(line.size(), 100U) << line;
        EXPECT_NE(line.back(), ' ');
        if (lines > 0) {
            // Continuation lines are indented by exactly eight spaces: the first eight are blank
            // and the ninth character is not.
            EXPECT_EQ(line.rfind("        ", 0), 0U) << line;
            EXPECT_NE(line[8], ' ') << line;
        }
        // Undoes the wrapping: a line break and its indentation become the one space that stood
        // there.
        joined += (lines > 0 ? " " : "") + (lines > 0 ? line.substr(8) : line);
        at = lineEnd + 1;
    }
    // Even with one-letter names a product takes 29 characters, so 128 of them need at least 38
    // lines of 100.
    EXPECT_GT(lines, 20U);
    // Equality with the unbroken formula shows that wrapping neither loses, repeats nor reorders a
    // term.
    EXPECT_EQ(joined, "    assign y = " + formulaText(function.result, FormulaNotation::Verilog));
}

TEST(CodeExport, LatexStatesTheFunctionOfTheMap)
{
    // Multiples of 3 from 0 to 117: 40 numbers, which fill two lines of sixteen and leave eight
    // for a third.
    std::vector<int> many;
    for (int m = 0; m < 40; ++m)
        many.push_back(m * 3);
    // A product of sums lists the "0" cells: with "1" on 1, 3, 5 and "*" on 7, these are 0, 2, 4,
    // 6. Without target cells the constant replaces the list, and don't-cares are still stated
    // after it.
    const struct {
        std::string_view name;
        std::vector<std::string> cells;
        TGlueMethod method;
        std::string function;
    } cases[] = {
        { "MintermsAndDontCares", cellsOf(3, { 1, 3, 5 }, { 7 }), gmDNF, "\\sum m(1, 3, 5) + d(7)" },
        { "MaxtermsAndDontCares", cellsOf(3, { 1, 3, 5 }, { 7 }), gmKNF, "\\prod M(0, 2, 4, 6) \\cdot D(7)" },
        { "NoTargetButDontCares", cellsOf(2, {}, { 2 }), gmDNF, "0 + d(2)" },
        { "NoZeroIsOne", cellsOf(2, { 0, 1, 2, 3 }), gmKNF, "1" },
        { "SixteenNumbersALine", cellsOf(8, many), gmDNF,
            "\\sum m(0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45, \\\\\n"
            "  &\\qquad 48, 51, 54, 57, 60, 63, 66, 69, 72, 75, 78, 81, 84, 87, 90, 93, \\\\\n"
            "  &\\qquad 96, 99, 102, 105, 108, 111, 114, 117)" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = exported(analysedFunction(c.cells, {}, c.method), ExportFormat::Latex);
        // Anchored at the end of the parameter list and at the start of the next row, the match
        // takes in the whole statement of the function, so an extra number or part would fail it.
        EXPECT_TRUE(holds(text, ") &= " + c.function + " \\\\\n  &= ")) << text;
    }
    const std::string named
        = exported(analysedFunction(cellsOf(2, { 3 }), { "A", "B" }, gmDNF), ExportFormat::Latex, "g_1");
    // A longer unit name is set as one word by \mathit, and its underscore is escaped because math
    // mode would read it as a subscript.
    EXPECT_TRUE(holds(named, "  \\mathit{g\\_1}(A, B) &= \\sum m(3) \\\\\n  &= AB\n")) << named;
}

// Unlike a variable, a unit is not renamed: the export fails, and the error gives the name, what
// it was to name and the reason.
TEST(CodeExport, AUnitNameTheLanguageCannotTakeIsRefused)
{
    const Result<ExportedCode> code = exportCode(smallMap(), { ExportFormat::Vhdl, "4bit", FormulaNotation::System });
    ASSERT_FALSE(code);
    EXPECT_EQ(code.error(), "the name \"4bit\" cannot name the VHDL entity: it does not start with a letter");
}

TEST(CodeExport, SavesTheFileWholeAndNamesTheOneItCannotWrite)
{
    TempFolder folder;
    const ExportedFunction function = smallMap();
    const ExportOptions options { ExportFormat::C, "f", FormulaNotation::System };
    // An existing file with other content shows that saving replaces it and does not append.
    folder.write("f.h", "old");
    const Result<ExportedCode> saved = saveExport(folder.path("f.h"), function, options);
    ASSERT_TRUE(saved) << saved.error();
    EXPECT_EQ(folder.read("f.h"), exportCode(function, options)->text);
    // One entry in the folder means that saving leaves no helper file beside the target.
    EXPECT_EQ(folder.fileCount(), 1);

    // The parent folder does not exist, so the write fails and the error must quote the full path.
    const Result<ExportedCode> lost = saveExport(folder.path("none/f.h"), function, options);
    ASSERT_FALSE(lost);
    EXPECT_TRUE(holds(lost.error(), "\"" + folder.path("none/f.h") + "\"")) << lost.error();
    std::filesystem::create_directory(folder.path("folder.h"));
    const Result<ExportedCode> folderTarget = saveExport(folder.path("folder.h"), function, options);
    ASSERT_FALSE(folderTarget);
    EXPECT_TRUE(holds(folderTarget.error(), "not a regular file")) << folderTarget.error();
    // A refused unit name writes nothing.
    EXPECT_FALSE(saveExport(folder.path("g.h"), function, { ExportFormat::C, "int", FormulaNotation::System }));
    // The two entries are f.h and the directory folder.h, so neither the failed saves nor the
    // refused keyword "int" left a file.
    EXPECT_EQ(folder.fileCount(), 2);
}

TEST(CodeExport, TheGridExportsOnlyTheResultOfTheMapAsItIs)
{
    TestMap map(3);
    map.fill("0").set({ 1, 3 }, "1");
    const ExportOptions options { ExportFormat::Verilog, "f", FormulaNotation::System };
    // Before an analysis there is no result to export, even though the cells are filled.
    EXPECT_FALSE(map.grid.ExportCode(options));
    map.grid.SetVarName(1, "A-1");
    map.analyze(gmDNF);
    const Result<ExportedCode> code = map.grid.ExportCode(options);
    ASSERT_TRUE(code);
    // Sets 1 and 3 are 001 and 011: the first variable is 0, the third is 1 and the second drops
    // out. The third keeps its default name X3.
    EXPECT_TRUE(holds(code->text, "    assign y = ~A_1 & X3;\n")) << code->text;

    TempFolder folder;
    // Drops what was shown so far, so that the comparison below sees only the messages of the
    // save.
    map.messages.shown.clear();
    ASSERT_TRUE(map.grid.SaveExport(folder.path("f.v"), options));
    EXPECT_EQ(folder.read("f.v"), code->text);
    // A renaming is a warning and does not stop the save.
    EXPECT_EQ(map.messages.shown,
        (std::vector<RecordedMessage> {
            { MessageKind::Warning, "variable 1 \"A-1\" is written A_1 in the Verilog file", MessageButtons::Ok } }));

    // Changing a cell after the analysis makes the result out of date, so the next save must be
    // refused with one error and write no g.v.
    map.set({ 5 }, "1");
    map.messages.shown.clear();
    EXPECT_FALSE(map.grid.SaveExport(folder.path("g.v"), options));
    ASSERT_EQ(map.messages.shown.size(), 1U);
    EXPECT_EQ(map.messages.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(folder.fileCount(), 1);
}

} // namespace
} // namespace tessel::testing
