// Each notation is a row of signs; one writer walks the terms and their
// literals in variable order, as the system's own term text does, and puts
// the signs of the row between them.
#include "engine/common/Notation.h"

#include "engine/common/LatexText.h"
#include "map/MapShape.h"
#include "map/Utf8Text.h"

#include <algorithm>
#include <cassert>

namespace tessel {

namespace {

/// How a notation writes the parts of a formula.
struct Signs {
    std::string_view andSign; ///< between the literals of a product and between the sums of a product
    std::string_view orSign; ///< between the literals of a sum and between the products of a sum
    /// The "and" of juxtaposition when every name is one character: nothing, or andSign otherwise.
    bool juxtaposes = false;
    bool parenthesizes = true; ///< a sum of several literals in a product stands in parentheses
    bool namesConstants = true; ///< the formula of no term and a term of no literal are written as constants
    std::string_view zero;
    std::string_view one;
};

Signs signsOf(FormulaNotation notation)
{
    switch (notation) {
    case FormulaNotation::System:
        return { "*", "+", false, false, false, {}, {} };
    case FormulaNotation::Overbar:
    case FormulaNotation::Prime:
        return { "\xC2\xB7", " + ", true, true, true, "0", "1" };
    case FormulaNotation::Logic:
        return { " \xE2\x88\xA7 ", " \xE2\x88\xA8 ", false, true, true, "0", "1" };
    case FormulaNotation::C:
        // The C notation writes the constants as <stdbool.h> names them, since its formulas are bool expressions.
        return { " && ", " || ", false, true, true, "false", "true" };
    case FormulaNotation::Verilog:
        return { " & ", " | ", false, true, true, "1'b0", "1'b1" };
    case FormulaNotation::Vhdl:
        return { " and ", " or ", false, true, true, "'0'", "'1'" };
    case FormulaNotation::Latex:
        return { " \\cdot ", " + ", true, true, true, "0", "1" };
    }
    return signsOf(FormulaNotation::System);
}

/// U+0305 COMBINING OVERLINE, which puts a bar over the character before it.
constexpr std::string_view kCombiningOverline = "\xCC\x85";

std::string overlined(std::string_view name)
{
    std::string text;
    for (std::size_t pos = 0; pos < name.size();) {
        std::size_t end = pos + 1;
        while (end < name.size() && isUtf8Continuation(name[end]))
            ++end;
        text += name.substr(pos, end - pos);
        text += kCombiningOverline;
        pos = end;
    }
    return text;
}

/// A variable's name as \a notation writes it.
std::string nameIn(FormulaNotation notation, const std::string& name)
{
    return notation == FormulaNotation::Latex ? latexMathName(name) : name;
}

/// The text of a literal of the variable called \a name (as nameIn writes it).
std::string literalText(FormulaNotation notation, const std::string& name, bool negated)
{
    if (!negated)
        return name;
    switch (notation) {
    case FormulaNotation::System:
        return "|" + name;
    case FormulaNotation::Overbar:
        return overlined(name);
    case FormulaNotation::Prime:
        return name + "'";
    case FormulaNotation::Logic:
        return "\xC2\xAC" + name;
    case FormulaNotation::C:
        return "!" + name;
    case FormulaNotation::Verilog:
        return "~" + name;
    case FormulaNotation::Vhdl:
        return "not " + name;
    case FormulaNotation::Latex:
        return "\\overline{" + name + "}";
    }
    return name;
}

/// True when every one of the map's names is one character and no digit, so that names side by side read apart.
bool singleLetterNames(const FormulaTerms& terms)
{
    for (int i = 1; i <= terms.variableCount; ++i) {
        const std::string& name = terms.names[static_cast<std::size_t>(i)];
        if (utf8Length(name) != 1 || (name[0] >= '0' && name[0] <= '9'))
            return false;
    }
    return true;
}

/// The literals of one term, in variable order.
std::vector<FormulaPiece> literalsOf(const FormulaTerms& terms, const Cube& cube, FormulaNotation notation, int term)
{
    // A product (DNF) names a variable that is 1 plainly; a sum (KNF) names a variable that is 0 plainly.
    const bool plainWhenSet = terms.method == gmDNF;
    const MapShape shape { terms.variableCount };
    std::vector<FormulaPiece> literals;
    for (int i = 1; i <= terms.variableCount; ++i) {
        const unsigned bit = shape.variableBit(i);
        if (cube.freeMask & bit)
            continue;
        const bool negated = ((cube.fixedValue & bit) != 0) != plainWhenSet;
        std::string name = nameIn(notation, terms.names[static_cast<std::size_t>(i)]);
        std::string text = literalText(notation, name, negated);
        literals.push_back({ FormulaPiece::Kind::Literal, std::move(text), term, i, negated, std::move(name) });
    }
    return literals;
}

class FormulaWriter {
public:
    FormulaWriter(const FormulaTerms& terms, FormulaNotation notation)
        : m_terms(terms)
        , m_notation(notation)
        , m_signs(signsOf(notation))
        , m_dnf(terms.method == gmDNF)
        , m_juxtaposed(m_signs.juxtaposes && singleLetterNames(terms))
    {
    }

    std::vector<FormulaPiece> pieces()
    {
        if (m_terms.terms.empty() && m_signs.namesConstants)
            constant(m_dnf ? m_signs.zero : m_signs.one, -1);
        bool lastParenthesized = false;
        for (std::size_t k = 0; k < m_terms.terms.size(); ++k) {
            const int term = static_cast<int>(k);
            std::vector<FormulaPiece> literals = literalsOf(m_terms, m_terms.terms[k], m_notation, term);
            const bool parenthesized = inParentheses(literals.size());
            if (k > 0)
                sign(m_dnf ? m_signs.orSign : andSign(lastParenthesized || parenthesized), -1);
            writeTerm(std::move(literals), parenthesized, term);
            lastParenthesized = parenthesized;
        }
        return std::move(m_pieces);
    }

private:
    /// A term of several literals stands in parentheses when it is a sum in a product, or a product among
    /// several in VHDL, where "and" does not bind more strongly than "or".
    bool inParentheses(std::size_t literals) const
    {
        if (literals < 2 || !m_signs.parenthesizes)
            return false;
        return !m_dnf || (m_notation == FormulaNotation::Vhdl && m_terms.terms.size() > 1);
    }

    /// The "and" between two literals, or between two sums, of which one stands in parentheses when \a beside.
    std::string_view andSign(bool beside) const
    {
        if (m_signs.juxtaposes && (m_juxtaposed || beside))
            return {};
        return m_signs.andSign;
    }

    void writeTerm(std::vector<FormulaPiece> literals, bool parenthesized, int term)
    {
        if (literals.empty()) {
            if (m_signs.namesConstants)
                constant(m_dnf ? m_signs.one : m_signs.zero, term);
            return;
        }
        if (parenthesized)
            sign("(", term);
        for (std::size_t i = 0; i < literals.size(); ++i) {
            if (i > 0)
                sign(m_dnf ? andSign(false) : m_signs.orSign, term);
            m_pieces.push_back(std::move(literals[i]));
        }
        if (parenthesized)
            sign(")", term);
    }

    void sign(std::string_view text, int term)
    {
        m_pieces.push_back({ FormulaPiece::Kind::Operator, std::string(text), term, 0, false, {} });
    }

    void constant(std::string_view text, int term)
    {
        m_pieces.push_back({ FormulaPiece::Kind::Constant, std::string(text), term, 0, false, {} });
    }

    const FormulaTerms& m_terms;
    FormulaNotation m_notation;
    Signs m_signs;
    bool m_dnf;
    bool m_juxtaposed; ///< products are written by juxtaposition
    std::vector<FormulaPiece> m_pieces;
};

} // namespace

std::vector<FormulaPiece> formulaPieces(const FormulaTerms& terms, FormulaNotation notation)
{
    assert(MapShape::isValidCount(terms.variableCount));
    return FormulaWriter(terms, notation).pieces();
}

std::string formulaText(const FormulaTerms& terms, FormulaNotation notation)
{
    std::string text;
    for (const FormulaPiece& piece : formulaPieces(terms, notation))
        text += piece.text;
    return text;
}

} // namespace tessel
