/*
 * Turns the map-changing options into a MapEdits value and later writes that value into the
 * session's grid. The two halves run at different times: mapEditsFrom reads arguments alone, so
 * contradictory options are found before a map is loaded, while applyMapEdits needs a grid that
 * already has its variables. Edits go in one after another on the same cells, so a later one
 * overwrites an earlier one. Refusals go to the session as text and come back to the caller as
 * false.
 */
#include "cli/MapEdits.h"

#include "input/ExpressionError.h"
#include "input/SetList.h"
#include "map/DisplayText.h"

#include <string>

namespace tessel {

namespace {

constexpr std::string_view kOnes = "--ones";
constexpr std::string_view kZeros = "--zeros";
constexpr std::string_view kDontCares = "--dc";
constexpr std::string_view kDnf = "--dnf";
constexpr std::string_view kKnf = "--knf";
constexpr std::string_view kExpr = "--expr";

/// The formula check's report on one line: the dialog's two lines joined by a blank.
std::string formulaErrorLine(int position)
{
    std::string text = formulaErrorText(position);
    const std::size_t lineBreak = text.find("\r\n");
    // A text without a line break goes out unchanged.
    if (lineBreak != std::string::npos)
        text.replace(lineBreak, 2, " ");
    return text;
}

/// Warns of each item of \a list that the map leaves out because it names sets the map does not have: a typing
/// slip such as "0-16" on a map of 4 variables would otherwise quietly write nothing.
void warnOfItemsOutside(const MapEdits::SetList& list, CliSession& session)
{
    // With 4 variables, 1 << 4 is 16, so the warning names the sets 0 to 15 and an item "0-16" is
    // reported.
    const int variables = session.grid.VariableCount();
    for (const std::string& item : itemsOutsideMap(list.text, variables)) {
        session.messages.showMessage(MessageKind::Warning,
            std::string(list.option) + ": " + quotedForDisplay(item) + " names sets outside 0 to "
                + std::to_string((1 << variables) - 1) + " and is left out",
            MessageButtons::Ok);
    }
}

} // namespace

const std::vector<CliOption>& mapEditOptions()
{
    static const std::vector<CliOption> options = {
        { kOnes, "LIST", "write \"1\" into the sets of LIST, such as 0,3,5-7" },
        { kZeros, "LIST", "then write \"0\" into the sets of LIST" },
        { kDontCares, "LIST", "then write \"*\" (don't care) into the sets of LIST" },
        { kDnf, "FORMULA", "then write \"1\" where a term of a sum of products such as X1*|X3+X2 holds" },
        { kKnf, "FORMULA", "then write \"0\" where a term of a product of sums such as X1+|X2*X3 fails" },
        { kExpr, "EXPRESSION",
            "then write \"1\" where EXPRESSION holds and \"0\" in every other cell, such as\n"
            "!(X1 & X2) ^ X3 (NOT ! ~ ' not, AND & * and, XOR ^ xor, OR | + or);\n"
            "with names of one letter each, A(B+C)' is A and not (B or C)" },
    };
    return options;
}

Result<MapEdits> mapEditsFrom(const ParsedArguments& arguments)
{
    MapEdits edits;
    // The order here is the order of writing: a cell named by both --ones and --dc ends as "*".
    // The option names are views of constants, so they stay valid after the arguments are gone.
    const std::pair<std::string_view, char> lists[] = { { kOnes, '1' }, { kZeros, '0' }, { kDontCares, '*' } };
    for (const auto& [option, symbol] : lists) {
        if (std::optional<std::string> text = arguments.option(option))
            edits.lists.push_back({ option, symbol, std::move(*text) });
    }
    const std::optional<std::string> dnf = arguments.option(kDnf);
    const std::optional<std::string> knf = arguments.option(kKnf);
    if (dnf && knf)
        return Error { "give --dnf or --knf, not both" };
    if (dnf || knf) {
        edits.formula = dnf ? *dnf : *knf;
        edits.form = dnf ? FormulaForm::Dnf : FormulaForm::Knf;
    }
    edits.expression = arguments.option(kExpr);
    return edits;
}

bool applyMapEdits(const MapEdits& edits, CliSession& session)
{
    bool allApplied = true;
    for (const MapEdits::SetList& list : edits.lists) {
        // The terminal says "error:" where the dialog shows a plain notice.
        if (const Status applied = session.grid.ApplySetList(list.text, list.symbol); !applied) {
            session.reportError(applied.error());
            // The loop goes on with the other lists; the flag keeps the refusal for the return
            // value.
            allApplied = false;
        } else {
            warnOfItemsOutside(list, session);
        }
    }
    if (edits.formula) {
        // 0 means the formula passed; another value is the position that the error text is made
        // from.
        const int position = session.grid.ValidateFormulaString(*edits.formula);
        if (position != 0) {
            session.reportError(formulaErrorLine(position));
            // This also skips the expression. Lists written above stay in the grid.
            return false;
        }
        // AnalyzeFormulaString is handed just the text, so the form goes in beforehand: 1 for a
        // KNF, 0 for a DNF.
        session.grid.FormulaType = edits.form == FormulaForm::Knf ? 1 : 0;
        session.grid.AnalyzeFormulaString(*edits.formula);
    }
    if (edits.expression) {
        const ExpressionReading filled = session.grid.FillFromExpression(*edits.expression);
        if (!filled.ok()) {
            session.reportError(std::string(kExpr) + ": " + expressionErrorText(*filled.error));
            return false;
        }
    }
    // False after a refused list even when the formula and the expression went in.
    return allApplied;
}

} // namespace tessel
