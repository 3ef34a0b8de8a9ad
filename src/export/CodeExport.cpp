// The export of a result: the unit's name checked, the names made legal, the
// opening comment written, then the format's writer.
#include "export/CodeExport.h"

#include "export/ExportWriters.h"
#include "map/DisplayText.h"
#include "storage/AtomicFile.h"

namespace tessel {

namespace {

/// The formula in the comment's notation with the map's names. The system's own text writes a constant as
/// nothing, which a comment spells out.
std::string commentFormula(const FormulaTerms& result, FormulaNotation notation)
{
    // An empty text stands for a constant. Without terms a sum is 0 and a product is 1; with a
    // term that has no literals it is the reverse, 1 for a sum and 0 for a product.
    std::string text = formulaText(result, notation);
    if (text.empty())
        text = result.terms.empty() == (result.method == gmDNF) ? "0" : "1";
    return text;
}

// Writes the formula with the map's own names, then adds a line for each renamed variable, so that
// a reader can match the comment to the code below it.
std::vector<std::string> openingComment(
    const ExportedFunction& function, const ExportOptions& options, const std::vector<Renaming>& renamed)
{
    const FormulaTerms& result = function.result;
    const std::string form = result.method == gmDNF ? "a sum of products" : "a product of sums";
    std::vector<std::string> lines {
        displayText(options.unitName) + ": the result of a Karnaugh map of " + std::to_string(result.variableCount)
            + " variables as " + form + ", written by " TESSEL_PRODUCT_LABEL,
        displayText(options.unitName) + " = " + displayText(commentFormula(result, options.commentNotation)),
    };
    for (const Renaming& renaming : renamed) {
        lines.push_back("Variable " + std::to_string(renaming.variable) + " " + quotedForDisplay(renaming.from)
            + " is written " + renaming.to + ".");
    }
    return lines;
}

std::string rightTrimmed(std::string text)
{
    // For a text of spaces alone the search returns npos, which wraps to 0 when 1 is added, and
    // the whole text goes.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

} // namespace

// Fills lines greedily up to width, where column is the place at which the first line starts.
// Breaks fall only between terms, so a term wider than the line stands whole on its own line and
// runs over.
std::string wrappedFormula(
    const std::vector<FormulaPiece>& pieces, std::size_t column, std::string_view lineBreak, std::size_t width)
{
    // The formula in parts that are never broken: a term with the signs that follow it.
    std::vector<std::string> parts;
    int term = -1;
    for (const FormulaPiece& piece : pieces) {
        // Pieces with a negative term number, such as the signs between terms, stay with the part
        // before them, so a line ends with the sign rather than starting with it.
        if (parts.empty() || (piece.term >= 0 && piece.term != term))
            parts.emplace_back();
        if (piece.term >= 0)
            term = piece.term;
        parts.back() += piece.text;
    }
    // The characters after the last newline are the indent of the next line: a newline and 8
    // spaces give column 8. With no newline, npos wraps and the whole length counts.
    const std::size_t nextColumn = lineBreak.size() - lineBreak.rfind('\n') - 1;
    std::string text;
    std::string line;
    for (const std::string& part : parts) {
        // Measured without trailing spaces, since these are cut when the line is broken and should
        // not force a break.
        if (!line.empty() && column + line.size() + rightTrimmed(part).size() > width) {
            text += rightTrimmed(std::move(line)) + std::string(lineBreak);
            line.clear();
            column = nextColumn;
        }
        line += part;
    }
    return text + line;
}

// Refuses a bad unit name before anything is generated. The names are made legal next, because
// both the opening comment and the writer depend on them.
Result<ExportedCode> exportCode(const ExportedFunction& function, const ExportOptions& options)
{
    if (const std::optional<std::string> fault = unitNameFault(options.unitName, options.format))
        return Error { "the name " + quotedForDisplay(options.unitName) + " cannot name "
            + std::string(exportUnitKind(options.format)) + ": it " + *fault };
    const FormulaTerms& result = function.result;
    LegalNames legal = legalNames(result.names, result.variableCount, options.format, options.unitName);
    ExportDraft draft { result, function.targets, function.dontCares, options.unitName,
        openingComment(function, options, legal.renamed) };
    // Replaces the names only in the draft's formula; the opening comment was already written from
    // the result with the original ones.
    draft.legal.names = legal.names;
    std::string text;
    switch (options.format) {
    case ExportFormat::Verilog:
        text = verilogText(draft);
        break;
    case ExportFormat::Vhdl:
        text = vhdlText(draft);
        break;
    case ExportFormat::C:
        text = cHeaderText(draft);
        break;
    case ExportFormat::Latex:
        text = latexText(draft);
        break;
    }
    // The renamings are moved out only here, after the opening comment has used them.
    return ExportedCode { std::move(text), std::move(legal.renamed) };
}

// Generates the whole text before touching the file, so a refused name writes nothing. The code is
// returned as well, which gives the caller the renamings to report.
Result<ExportedCode> saveExport(
    const std::string& fileName, const ExportedFunction& function, const ExportOptions& options)
{
    Result<ExportedCode> code = exportCode(function, options);
    if (!code)
        return code;
    if (const Status written = writeFileAtomically(fileName, code->text); !written)
        return written.failure();
    return code;
}

std::string renamingMessage(const Renaming& renaming, ExportFormat format)
{
    return "variable " + std::to_string(renaming.variable) + " " + quotedForDisplay(renaming.from) + " is written "
        + renaming.to + " in the " + std::string(exportLanguageName(format)) + " file";
}

} // namespace tessel
