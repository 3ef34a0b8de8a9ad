// Recursive descent over the tokens, one function per precedence level
// (or → xor → and → negation → primary), each level a fold of cell sets:
// a variable is the set of cells whose set number has its bit, and the
// operators are the set operations, so no cell is ever evaluated alone.
#include "input/Expression.h"

#include "input/ExpressionTokenizer.h"
#include "map/Utf8Text.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <vector>

namespace tessel {

namespace {

using Kind = ExpressionTokenKind;

/// The set numbers 0 to 255 whose bit \a bit (0 the least significant) is 1.
CellSet cellsWithBit(int bit)
{
    assert(bit >= 0 && bit < 8);
    // Inside one word of 64 set numbers the low six bits repeat in these patterns; bits 6 and 7 pick words.
    constexpr std::array<std::uint64_t, 6> kInWord = { 0xAAAAAAAAAAAAAAAAULL, 0xCCCCCCCCCCCCCCCCULL,
        0xF0F0F0F0F0F0F0F0ULL, 0xFF00FF00FF00FF00ULL, 0xFFFF0000FFFF0000ULL, 0xFFFFFFFF00000000ULL };
    std::array<std::uint64_t, 4> words {};
    for (int w = 0; w < 4; ++w) {
        if (bit < 6)
            words[w] = kInWord[bit];
        else
            words[w] = ((w >> (bit - 6)) & 1) != 0 ? ~std::uint64_t { 0 } : 0;
    }
    return CellSet::fromWords(words);
}

class ExpressionParser {
public:
    ExpressionParser(const std::vector<ExpressionToken>& tokens, int variableCount)
        : m_tokens(tokens)
        , m_variableCount(variableCount)
        , m_universe(CellSet::firstN(1 << variableCount))
    {
        assert(!m_tokens.empty());
    }

    ExpressionReading read()
    {
        const CellSet cells = readOr();
        if (!m_error && next().kind != Kind::End)
            fail(ExpressionErrorKind::ExpectedOperatorOrEnd);
        if (m_error)
            return { {}, m_error };
        assert(m_depth == 0 && cells.isSubsetOf(m_universe));
        return { cells, std::nullopt };
    }

private:
    CellSet readOr()
    {
        CellSet cells = readXor();
        while (!m_error && next().kind == Kind::Or) {
            ++m_next;
            cells |= readXor();
        }
        return cells;
    }

    CellSet readXor()
    {
        CellSet cells = readAnd();
        while (!m_error && (next().kind == Kind::Xor || next().kind == Kind::Xnor)) {
            const bool xnor = m_tokens[m_next++].kind == Kind::Xnor;
            const CellSet differ = cells ^ readAnd();
            cells = xnor ? complement(differ) : differ;
        }
        return cells;
    }

    CellSet readAnd()
    {
        CellSet cells = readNegation();
        while (!m_error && next().kind == Kind::And) {
            ++m_next;
            cells &= readNegation();
        }
        return cells;
    }

    /// Prefix and postfix NOTs are counted, not nested, so that no run of them deepens the recursion.
    CellSet readNegation()
    {
        bool negated = false;
        for (; next().kind == Kind::Not; ++m_next)
            negated = !negated;
        const CellSet cells = readPrimary();
        for (; !m_error && next().kind == Kind::PostfixNot; ++m_next)
            negated = !negated;
        return negated ? complement(cells) : cells;
    }

    CellSet readPrimary()
    {
        const ExpressionToken& token = next();
        switch (token.kind) {
        case Kind::Variable: {
            ++m_next;
            assert(token.variable >= 1 && token.variable <= m_variableCount);
            const CellSet cells = cellsWithBit(m_variableCount - token.variable) & m_universe;
            return token.flag ? complement(cells) : cells;
        }
        case Kind::Constant:
            ++m_next;
            return token.flag ? m_universe : CellSet {};
        case Kind::Open:
            return readParenthesis();
        case Kind::Unknown:
            fail(ExpressionErrorKind::UnknownVariable);
            return {};
        default:
            fail(ExpressionErrorKind::ExpectedOperand);
            return {};
        }
    }

    CellSet readParenthesis()
    {
        if (m_depth == kMaxExpressionDepth) {
            fail(ExpressionErrorKind::TooDeep);
            return {};
        }
        ++m_next;
        ++m_depth;
        const CellSet cells = readOr();
        if (m_error)
            return {};
        if (next().kind != Kind::Close) {
            fail(ExpressionErrorKind::ExpectedClose);
            return {};
        }
        ++m_next;
        --m_depth;
        return cells;
    }

    /// The token the reading stands at; the scan's last token (End or where it stopped) is never passed.
    const ExpressionToken& next() const
    {
        assert(m_next < m_tokens.size());
        return m_tokens[m_next];
    }

    CellSet complement(const CellSet& cells) const { return ~cells & m_universe; }

    void fail(ExpressionErrorKind kind)
    {
        assert(!m_error);
        m_error = ExpressionError { next().position, kind, next().text };
    }

    const std::vector<ExpressionToken>& m_tokens;
    int m_variableCount;
    CellSet m_universe;
    std::size_t m_next = 0;
    int m_depth = 0; ///< parentheses open around the reading
    std::optional<ExpressionError> m_error;
};

/// The error of a text too long to be read at all: its first character past the limit (a text of stray
/// bytes, long in bytes but short in characters, stops at its end).
std::optional<ExpressionError> lengthError(std::string_view text)
{
    const int characters = utf8Length(text);
    // A character takes at most 4 bytes; more bytes per character are stray continuation bytes.
    constexpr std::size_t kMaxBytes = 4 * static_cast<std::size_t>(kMaxExpressionLength);
    if (characters <= kMaxExpressionLength && text.size() <= kMaxBytes)
        return std::nullopt;
    const int position = std::min(characters, kMaxExpressionLength) + 1;
    return ExpressionError { position, ExpressionErrorKind::TooLong, {} };
}

} // namespace

ExpressionReading readExpression(std::string_view text, const FormulaNames& names)
{
    assert(!names.empty() && names.size() <= 8);
    if (std::optional<ExpressionError> tooLong = lengthError(text))
        return { {}, std::move(tooLong) };
    const std::vector<ExpressionToken> tokens = tokenizeExpression(text, names);
    return ExpressionParser(tokens, static_cast<int>(names.size())).read();
}

} // namespace tessel
