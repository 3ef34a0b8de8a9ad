// The LaTeX export: a fragment with one align* that states the function of
// the map by its set numbers and then its minimal form in the LaTeX notation.
#include "export/ExportWriters.h"

#include "engine/common/LatexText.h"

namespace tessel {

namespace {

/// Set numbers in one line of the align* at most.
constexpr int kNumbersPerLine = 16;

/// What continues a long line of the align* on the next.
constexpr std::string_view kContinuation = " \\\\\n  &\\qquad ";

/// The set numbers of \a cells, comma-separated, kNumbersPerLine to a line.
std::string setNumbers(const CellSet& cells, int cellCount)
{
    std::string text;
    int written = 0;
    for (int m = 0; m < cellCount; ++m) {
        if (!cells.test(m))
            continue;
        if (written > 0)
            text += written % kNumbersPerLine == 0 ? "," + std::string(kContinuation) : ", ";
        text += std::to_string(m);
        ++written;
    }
    return text;
}

/// "f(A, B, C)": the function's name and its variables, written for math mode.
std::string functionHead(const ExportDraft& draft)
{
    std::string head = latexMathName(draft.unitName) + "(";
    for (int i = 1; i <= draft.legal.variableCount; ++i)
        head += (i > 1 ? ", " : "") + latexMathName(draft.legal.names[static_cast<std::size_t>(i)]);
    return head + ")";
}

/// The function by its set numbers: the minterms and don't cares of a sum of products ("\sum m(1, 3) + d(7)"),
/// the maxterms and don't cares of a product of sums ("\prod M(0, 2) \cdot D(7)"); with no target cell the
/// constant it is apart from the don't cares.
std::string functionOfTheMap(const ExportDraft& draft)
{
    const bool dnf = draft.legal.method == gmDNF;
    const int cells = 1 << draft.legal.variableCount;
    std::string text;
    if (draft.targets.count() == 0)
        text = dnf ? "0" : "1";
    else
        text = std::string(dnf ? "\\sum m(" : "\\prod M(") + setNumbers(draft.targets, cells) + ")";
    if (draft.dontCares.count() > 0)
        text += std::string(dnf ? " + d(" : " \\cdot D(") + setNumbers(draft.dontCares, cells) + ")";
    return text;
}

} // namespace

std::string latexText(const ExportDraft& draft)
{
    std::string text;
    for (const std::string& line : draft.comment)
        text += "% " + line + "\n";
    text += "% A fragment for a document that loads amsmath; names beyond ASCII need a font that has them.\n";
    text += "\\begin{align*}\n";
    text += "  " + functionHead(draft) + " &= " + functionOfTheMap(draft) + " \\\\\n";
    const std::string minimal = "  &= ";
    text += minimal + wrappedFormula(formulaPieces(draft.legal, FormulaNotation::Latex), minimal.size(), kContinuation)
        + "\n";
    text += "\\end{align*}\n";
    return text;
}

} // namespace tessel
