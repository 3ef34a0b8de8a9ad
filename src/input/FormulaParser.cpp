/*
 * Turns a two-level formula into one bit-mask requirement per term. Operand names are checked
 * first, so the reader that then walks the tokens can assert that each literal names a variable.
 * The form decides which operator separates terms and whether a term's masks describe where it is
 * true or where it is false.
 */
#include "input/FormulaParser.h"

#include "input/FormulaTokenizer.h"
#include "map/CellSet.h"
#include "map/Utf8Text.h"

#include <cassert>

namespace tessel {

namespace {

/// Reads the token list of a checked formula, one function per level: terms joined by the
/// term separator, literals joined by the literal separator.
class FormulaReader {
public:
    FormulaReader(const std::vector<FormulaToken>& tokens, FormulaForm form, const FormulaNames& names)
        : m_tokens(tokens)
        , m_names(names)
        , m_form(form)
        , m_termSeparator(form == FormulaForm::Dnf ? FormulaTokenKind::Plus : FormulaTokenKind::Star)
    {
    }

    std::vector<FormulaTerm> readFormula()
    {
        std::vector<FormulaTerm> terms;
        terms.push_back(readTerm());
        while (m_next < m_tokens.size()) {
            assert(m_tokens[m_next].kind == m_termSeparator);
            ++m_next;
            terms.push_back(readTerm());
        }
        return terms;
    }

private:
    FormulaTerm readTerm()
    {
        FormulaTerm term;
        unsigned plain = 0; // the variables written without "|", and with it
        unsigned inverted = 0;
        readLiteral(term, plain, inverted);
        // Stops at the term separator, which readFormula consumes, and at an operand with no
        // operator before it.
        while (m_next < m_tokens.size() && m_tokens[m_next].kind != FormulaTokenKind::Operand
            && m_tokens[m_next].kind != m_termSeparator) {
            term.text += m_tokens[m_next].kind == FormulaTokenKind::Plus ? '+' : '*';
            ++m_next;
            readLiteral(term, plain, inverted);
        }
        term.contradictory = (plain & inverted) != 0;
        // Repeats count once but opposite literals count separately: A*A has one literal, A*|A has
        // two.
        term.literals = bitCount(plain) + bitCount(inverted);
        return term;
    }

    void readLiteral(FormulaTerm& term, unsigned& plain, unsigned& invertedOnes)
    {
        const FormulaToken& token = m_tokens.at(m_next++);
        assert(token.kind == FormulaTokenKind::Operand);
        term.text += token.text;
        bool inverted = false;
        const int variable = literalVariable(token.text, m_names, &inverted);
        assert(variable > 0);
        // Variable 1 gets the highest bit: with three names the bits are 4, 2 and 1.
        const unsigned bit = 1U << (m_names.size() - variable);
        (inverted ? invertedOnes : plain) |= bit;
        // A sum term is false where its plain literals are 0 and its inverted ones 1.
        TermRequirement& region = term.requirement;
        // With names A, B and C, A*|B as a Dnf term gives ones = 4 and zeros = 2; A+|B as a Knf
        // term gives ones = 2 and zeros = 4.
        const bool demandsOne = inverted == (m_form == FormulaForm::Knf);
        // Clearing the bit in the opposite mask keeps it out of both at once, so the later of two
        // opposite literals wins; term.contradictory records the clash.
        region.ones = demandsOne ? region.ones | bit : region.ones & ~bit;
        region.zeros = demandsOne ? region.zeros & ~bit : region.zeros | bit;
    }

    const std::vector<FormulaToken>& m_tokens;
    const FormulaNames& m_names;
    FormulaForm m_form;
    FormulaTokenKind m_termSeparator;
    std::size_t m_next = 0;
};

} // namespace

int literalVariable(std::string_view operand, const FormulaNames& names, bool* inverted)
{
    std::string name = asciiUpper(operand);
    const bool hasBar = !name.empty() && name.front() == '|';
    if (hasBar)
        name.erase(0, 1);
    // Written before the lookup, so it is set even when the result is 0.
    if (inverted)
        *inverted = hasBar;
    if (name.empty() || utf8Length(name) > kNameCapacity)
        return 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Only the operand was upper-cased, so the names must already be in upper case to match.
        if (names[i] == name)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

int formulaErrorPosition(std::string_view formula, const FormulaNames& names)
{
    if (formula.empty())
        return 0;
    // Only operands are checked here, not the order of operators.
    for (const FormulaToken& token : tokenizeFormula(formula)) {
        if (token.kind == FormulaTokenKind::Operand && literalVariable(token.text, names) == 0)
            return token.position;
    }
    return 0;
}

std::string formulaErrorText(int position)
{
    return "Unknown variable in line.\r\nPosition: " + std::to_string(position) + ".";
}

Result<std::vector<FormulaTerm>> readFormulaTerms(std::string_view formula, FormulaForm form, const FormulaNames& names)
{
    assert(names.size() <= 8);
    if (const int position = formulaErrorPosition(formula, names); position != 0)
        return Error { formulaErrorText(position), ErrorCode::InvalidFormula };
    // readFormula reads at least one term, so an empty formula must be answered before it.
    if (formula.empty())
        return std::vector<FormulaTerm> {};
    // The reader keeps only a reference to the token list, a temporary that lives until the end of
    // this statement, so the reading has to finish within it.
    return FormulaReader(tokenizeFormula(formula), form, names).readFormula();
}

Result<std::vector<TermRequirement>> parseFormula(std::string_view formula, FormulaForm form, const FormulaNames& names)
{
    const Result<std::vector<FormulaTerm>> terms = readFormulaTerms(formula, form, names);
    if (!terms)
        return terms.failure();
    std::vector<TermRequirement> requirements;
    requirements.reserve(terms.value().size());
    for (const FormulaTerm& term : terms.value())
        requirements.push_back(term.requirement);
    return requirements;
}

} // namespace tessel
