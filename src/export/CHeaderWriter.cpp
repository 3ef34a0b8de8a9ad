// The C export: a guarded header holding one static inline bool function of
// the variables, in variable order, that returns the C notation's expression.
#include "export/ExportWriters.h"
#include "export/ReservedWords.h"

namespace tessel {

namespace {

/// A line comment. A comment line that ends in a backslash (or in "??/", its trigraph) would join the line
/// after it: such a line ends in " ." instead.
std::string lineComment(const std::string& line)
{
    const bool joinsNext = !line.empty() && (line.back() == '\\' || line.back() == '/');
    return "// " + line + (joinsNext ? " ." : "") + "\n";
}

/// The variables the formula does not read: each is cast to void, so that no compiler warns of an unused
/// parameter.
std::vector<int> unusedVariables(const std::vector<FormulaPiece>& pieces, int variableCount)
{
    std::vector<bool> used(static_cast<std::size_t>(variableCount) + 1, false);
    for (const FormulaPiece& piece : pieces) {
        if (piece.kind == FormulaPiece::Kind::Literal)
            used[static_cast<std::size_t>(piece.variable)] = true;
    }
    std::vector<int> unused;
    for (int i = 1; i <= variableCount; ++i) {
        if (!used[static_cast<std::size_t>(i)])
            unused.push_back(i);
    }
    return unused;
}

/// Without parentheses around each && within ||, as the C notation writes a sum of products, GCC and Clang warn
/// under -Wall; the header keeps the notation and silences that one warning for its function.
constexpr std::string_view kQuietParenthesesOn = "#if defined(__GNUC__)\n"
                                                 "#pragma GCC diagnostic push\n"
                                                 "#pragma GCC diagnostic ignored \"-Wparentheses\"\n"
                                                 "#endif\n";
constexpr std::string_view kQuietParenthesesOff = "#if defined(__GNUC__)\n"
                                                  "#pragma GCC diagnostic pop\n"
                                                  "#endif\n";

} // namespace

std::string cHeaderText(const ExportDraft& draft)
{
    const std::string guard = cHeaderGuard(draft.unitName);
    std::string text;
    for (const std::string& line : draft.comment)
        text += lineComment(line);
    text += "#ifndef " + guard + "\n#define " + guard + "\n\n#include <stdbool.h>\n\n";
    text += kQuietParenthesesOn;
    text += "\nstatic inline bool " + draft.unitName + "(";
    for (int i = 1; i <= draft.legal.variableCount; ++i)
        text += (i > 1 ? ", bool " : "bool ") + draft.legal.names[static_cast<std::size_t>(i)];
    text += ")\n{\n";
    const std::vector<FormulaPiece> pieces = formulaPieces(draft.legal, FormulaNotation::C);
    for (int i : unusedVariables(pieces, draft.legal.variableCount))
        text += "    (void)" + draft.legal.names[static_cast<std::size_t>(i)] + ";\n";
    const std::string ret = "    return ";
    text += ret + wrappedFormula(pieces, ret.size(), "\n        ") + ";\n";
    text += "}\n\n";
    text += kQuietParenthesesOff;
    text += "\n#endif\n";
    return text;
}

} // namespace tessel
