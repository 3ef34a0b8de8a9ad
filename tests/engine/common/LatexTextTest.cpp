// LaTeX's text: the escapes of text mode, and a variable's name in math mode.
#include "engine/common/LatexText.h"

#include <gtest/gtest.h>

namespace tessel::testing {
namespace {

TEST(LatexText, EscapesTheSpecialCharactersOfTextMode)
{
    EXPECT_EQ(escapeLatex("a\\b{c}#$%&_~^|<>"),
        "a\\textbackslash{}b\\{c\\}\\#\\$\\%\\&\\_\\textasciitilde{}\\textasciicircum{}\\textbar{}"
        "\\textless{}\\textgreater{}");
    EXPECT_EQ(escapeLatex(std::string("x\x01y", 3)), "x?y");
    // The signs of logic are math, which a document without a Unicode font can set.
    EXPECT_EQ(escapeLatex("¬A ∧ B ∨ C·D"),
        "\\ensuremath{\\neg}A \\ensuremath{\\wedge} B \\ensuremath{\\vee} C\\ensuremath{\\cdot}D");
    EXPECT_EQ(escapeLatex("Жук"), "Жук");
}

TEST(LatexText, NamesInMathModeReadAsOneSymbol)
{
    const struct {
        std::string_view name, expected;
    } cases[] = {
        { "A", "A" },
        { "X1", "\\mathit{X1}" },
        { "X_1", "\\mathit{X\\_1}" },
        { "%", "\\%" },
        { "a&b", "\\mathit{a\\&b}" },
        { "Ж", "\\text{Ж}" },
        { "A-B", "\\text{A-B}" },
        { "A'", "\\text{A'}" },
        { "^", "\\text{\\textasciicircum{}}" },
        { "a b", "\\text{a b}" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(latexMathName(c.name), c.expected) << c.name;
}

} // namespace
} // namespace tessel::testing
