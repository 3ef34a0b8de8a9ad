// Reading an answer into its terms. After the formula syntax, an expression that the expression reader accepts is
// walked token by token (recursive descent over the two levels): each literal sets its variable's requirement in
// the term's region (where a product is true, where a sum is false), and the first token that leaves the two
// levels names the position of the error.
#include "input/AnswerReader.h"

#include "input/Expression.h"
#include "input/ExpressionTokenizer.h"
#include "map/CellSet.h"
#include "map/Utf8Text.h"

namespace tessel {

namespace {

using Kind = ExpressionTokenKind;

class TwoLevelReader {
public:
    TwoLevelReader(std::string_view text, FormulaForm form, const FormulaNames& names)
        : m_text(text)
        , m_form(form)
        , m_variables(static_cast<int>(names.size()))
        , m_tokens(tokenizeExpression(text, names))
    {
    }

    AnswerReading read()
    {
        AnswerReading reading;
        if (peek().kind == Kind::End)
            return reading;
        if (m_form == FormulaForm::Dnf)
            readSumOfProducts(reading.terms);
        else
            readProductOfSums(reading.terms);
        if (m_failed)
            reading.error = ExpressionError { m_failedAt,
                m_form == FormulaForm::Dnf ? ExpressionErrorKind::NotSumOfProducts
                                           : ExpressionErrorKind::NotProductOfSums,
                {} };
        return reading;
    }

private:
    /// A term as it is being read: the variables written plain and inverted, and what a constant did to it.
    struct Term {
        unsigned plain = 0;
        unsigned inverted = 0;
        bool noCell = false; ///< a constant made it hold no cell
        bool joined = false; ///< it holds more than one literal, joined by the inner operator
        std::size_t first = 0; ///< its first and last token
        std::size_t last = 0;
    };

    const ExpressionToken& peek() const { return m_tokens[m_next]; }
    void fail()
    {
        if (!m_failed)
            m_failedAt = peek().position;
        m_failed = true;
    }

    /// The operator that joins the literals of a term, and the one that joins the terms.
    Kind inner() const { return m_form == FormulaForm::Dnf ? Kind::And : Kind::Or; }
    Kind outer() const { return m_form == FormulaForm::Dnf ? Kind::Or : Kind::And; }

    void readSumOfProducts(std::vector<FormulaTerm>& terms)
    {
        for (;;) {
            terms.push_back(written(readTerm(false)));
            if (m_failed || peek().kind != outer())
                break;
            ++m_next;
        }
        if (!m_failed && peek().kind != Kind::End)
            fail();
    }

    void readProductOfSums(std::vector<FormulaTerm>& terms)
    {
        // One sum alone needs no parentheses: "A + B" is a product of one sum.
        for (;;) {
            const bool opened = peek().kind == Kind::Open;
            Term term = readTerm(opened);
            terms.push_back(written(term));
            if (m_failed)
                return;
            if (!opened && term.joined && (terms.size() > 1 || peek().kind != Kind::End)) {
                m_failedAt = m_tokens[term.first].position; // a sum beside other sums needs its parentheses
                m_failed = true;
                return;
            }
            if (peek().kind != outer())
                break;
            ++m_next;
        }
        if (peek().kind != Kind::End)
            fail();
    }

    /// Literals joined by the inner operator, in parentheses when \a bracketed; a product of a sum of products may
    /// hold parenthesized groups of literals too.
    Term readTerm(bool bracketed)
    {
        Term term;
        term.first = m_next;
        if (bracketed)
            ++m_next;
        for (;;) {
            readFactor(term);
            if (m_failed || peek().kind != inner())
                break;
            term.joined = true;
            ++m_next;
        }
        if (bracketed && !m_failed) {
            if (peek().kind != Kind::Close) {
                fail();
                return term;
            }
            ++m_next;
            if (peek().kind == Kind::PostfixNot) {
                fail(); // a NOT over the whole group is no literal
                return term;
            }
        }
        term.last = m_next - 1;
        return term;
    }

    void readFactor(Term& term)
    {
        if (peek().kind == Kind::Open && m_form == FormulaForm::Dnf) {
            // A group of literals inside a product: (A*B)*C.
            ++m_next;
            for (;;) {
                readFactor(term);
                if (m_failed || peek().kind != inner())
                    break;
                ++m_next;
            }
            if (m_failed || peek().kind != Kind::Close)
                return fail();
            ++m_next;
            if (peek().kind == Kind::PostfixNot)
                return fail();
            return;
        }
        readLiteral(term);
    }

    void readLiteral(Term& term)
    {
        bool negated = false;
        while (peek().kind == Kind::Not) {
            negated = !negated;
            ++m_next;
        }
        const ExpressionToken& operand = peek();
        if (operand.kind != Kind::Variable && operand.kind != Kind::Constant)
            return fail();
        ++m_next;
        while (peek().kind == Kind::PostfixNot) {
            negated = !negated;
            ++m_next;
        }
        if (operand.kind == Kind::Constant) {
            // 1 in a product and 0 in a sum change nothing; the other constant leaves no cell to the term.
            const bool value = operand.flag != negated;
            term.noCell = term.noCell || value == (m_form == FormulaForm::Knf);
            return;
        }
        negated = negated != operand.flag; // a name written with overlines is its complement
        const unsigned bit = 1U << (m_variables - operand.variable);
        (negated ? term.inverted : term.plain) |= bit;
    }

    FormulaTerm written(const Term& term) const
    {
        FormulaTerm out;
        out.literals = bitCount(term.plain) + bitCount(term.inverted);
        out.contradictory = term.noCell || (term.plain & term.inverted) != 0;
        // A product is true where its plain literals are 1; a sum is false where they are 0.
        const bool sum = m_form == FormulaForm::Knf;
        out.requirement.ones = sum ? term.inverted : term.plain;
        out.requirement.zeros = sum ? term.plain : term.inverted;
        out.text = textOf(term);
        return out;
    }

    /// The characters from the term's first token to the end of its last, as typed.
    std::string textOf(const Term& term) const
    {
        if (m_failed || term.last < term.first)
            return {};
        const ExpressionToken& first = m_tokens[term.first];
        const ExpressionToken& last = m_tokens[term.last];
        const int from = first.position;
        const int to = last.position + static_cast<int>(utf8Length(last.text));
        const std::string_view rest = m_text.substr(utf8Prefix(m_text, from - 1).size());
        return std::string(utf8Prefix(rest, to - from));
    }

    std::string_view m_text;
    FormulaForm m_form;
    int m_variables;
    std::vector<ExpressionToken> m_tokens;
    std::size_t m_next = 0;
    bool m_failed = false;
    int m_failedAt = 1;
};

} // namespace

AnswerReading readAnswer(std::string_view text, FormulaForm form, const FormulaNames& names)
{
    if (Result<std::vector<FormulaTerm>> system = readFormulaTerms(text, form, names))
        return { std::move(system.value()), std::nullopt };
    // Not the formula syntax: an expression, if it reads as one, of two levels.
    const ExpressionReading expression = readExpression(text, names);
    if (expression.error)
        return { {}, expression.error };
    return TwoLevelReader(text, form, names).read();
}

} // namespace tessel
