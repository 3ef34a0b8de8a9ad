#include "input/ExpressionTokenizer.h"

#include "map/Utf8Text.h"

#include <array>
#include <cassert>
#include <optional>

namespace tessel {

namespace {

using Kind = ExpressionTokenKind;

/// U+0305 COMBINING OVERLINE: over every character of a name, or after a constant or ")", it negates.
constexpr std::string_view kOverline = "\xCC\x85";

struct Spelling {
    std::string_view text;
    Kind kind;
};

/// The NOTs written before an operand.
constexpr std::array<Spelling, 4> kPrefixSpellings = { {
    { "!", Kind::Not },
    { "~", Kind::Not },
    { "\xC2\xAC", Kind::Not }, // ¬
    { "|", Kind::Not },
} };

/// The symbols that follow an operand; a spelling stands before every shorter one it starts with.
constexpr std::array<Spelling, 15> kOperatorSpellings = { {
    { "'", Kind::PostfixNot }, { "\xE2\x80\x99", Kind::PostfixNot }, // ’
    { ")", Kind::Close }, { "&&", Kind::And }, { "&", Kind::And }, { "*", Kind::And }, { "\xC2\xB7", Kind::And }, // ·
    { "\xE2\x88\xA7", Kind::And }, // ∧
    { "||", Kind::Or }, { "|", Kind::Or }, { "+", Kind::Or }, { "\xE2\x88\xA8", Kind::Or }, // ∨
    { "^", Kind::Xor }, { "\xE2\x8A\x95", Kind::Xor }, // ⊕
    { "\xE2\x8A\x99", Kind::Xnor }, // ⊙
} };

/// The words that follow an operand, matched whole and without regard to case.
constexpr std::array<Spelling, 4> kOperatorWords = { {
    { "and", Kind::And },
    { "or", Kind::Or },
    { "xor", Kind::Xor },
    { "xnor", Kind::Xnor },
} };

constexpr std::string_view kNotWord = "not";

struct ConstantSpelling {
    std::string_view text;
    bool value;
};

/// The constants as the notations of C, Verilog and VHDL write them, beside the plain 0 and 1. The words
/// are matched whole and without regard to case, the others as written.
constexpr std::array<ConstantSpelling, 2> kConstantWords = { { { "false", false }, { "true", true } } };
constexpr std::array<ConstantSpelling, 4> kConstantSymbols = { {
    { "1'b0", false },
    { "1'b1", true },
    { "'0'", false },
    { "'1'", true },
} };

/// The characters beyond ASCII that are operators, not parts of words.
constexpr std::array<std::string_view, 8> kOperatorSymbols = {
    "\xC2\xAC",
    "\xC2\xB7",
    "\xE2\x80\x99",
    "\xE2\x88\xA7",
    "\xE2\x88\xA8",
    "\xE2\x8A\x95",
    "\xE2\x8A\x99",
    kOverline,
};

/// One past the last byte of the character that starts at \a pos.
std::size_t characterEnd(std::string_view text, std::size_t pos)
{
    ++pos;
    while (pos < text.size() && isUtf8Continuation(text[pos]))
        ++pos;
    return pos;
}

/// True when the character at \a pos continues an identifier: an ASCII letter, digit or "_", or any
/// character beyond ASCII that is no operator symbol (Cyrillic, Greek, a stray byte).
bool isWordCharacter(std::string_view text, std::size_t pos)
{
    if (pos >= text.size())
        return false;
    const auto c = static_cast<unsigned char>(text[pos]);
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    for (std::string_view symbol : kOperatorSymbols) {
        if (text.substr(pos).starts_with(symbol))
            return false;
    }
    return true;
}

/// The start of the last character of \a text, which is not empty.
std::size_t lastCharacterStart(std::string_view text)
{
    assert(!text.empty());
    std::size_t pos = text.size() - 1;
    while (pos > 0 && isUtf8Continuation(text[pos]))
        --pos;
    return pos;
}

/// True when \a text holds \a upper at \a pos, its ASCII letters in either case.
bool holdsAt(std::string_view text, std::size_t pos, std::string_view upper)
{
    if (text.size() - pos < upper.size())
        return false;
    for (std::size_t i = 0; i < upper.size(); ++i) {
        if (asciiUpper(text[pos + i]) != upper[i])
            return false;
    }
    return true;
}

/// The bytes that \a upper, a name, takes at \a pos when every one of its characters carries an overline;
/// 0 when it does not stand there so.
std::size_t overlinedLength(std::string_view text, std::size_t pos, std::string_view upper)
{
    std::size_t at = pos;
    for (std::size_t c = 0; c < upper.size();) {
        const std::size_t end = characterEnd(upper, c);
        if (!holdsAt(text, at, upper.substr(c, end - c)))
            return 0;
        at += end - c;
        if (!text.substr(at).starts_with(kOverline))
            return 0;
        at += kOverline.size();
        c = end;
    }
    return at - pos;
}

bool everyNameIsOneCharacter(const FormulaNames& names)
{
    for (const std::string& name : names) {
        if (utf8Length(name) != 1)
            return false;
    }
    return !names.empty();
}

bool isBinaryOperator(Kind kind)
{
    return kind == Kind::And || kind == Kind::Or || kind == Kind::Xor || kind == Kind::Xnor;
}

struct NameMatch {
    int variable = 0; ///< 1 to n; 0 when no name stands at the position
    std::size_t length = 0; ///< in bytes
    bool overlined = false;
};

/// Walks the text once, left to right, in two states: an operand is due (at the start, after an operator,
/// "(" or a prefix NOT) or an operator is (after a variable, a constant, ")" or a postfix NOT).
class ExpressionScanner {
public:
    ExpressionScanner(std::string_view text, const FormulaNames& names)
        : m_text(text)
        , m_juxtaposition(everyNameIsOneCharacter(names))
    {
        for (const std::string& name : names)
            m_names.push_back(asciiUpper(name));
    }

    std::vector<ExpressionToken> scan()
    {
        for (bool goOn = true; goOn;) {
            skipBlanks();
            if (m_pos >= m_text.size()) {
                m_tokens.push_back({ Kind::End, m_characters + 1, {} });
                break;
            }
            goOn = m_operandDue ? scanOperand() : scanOperator();
        }
        assert(!m_tokens.empty());
        return std::move(m_tokens);
    }

private:
    void skipBlanks()
    {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t')) {
            ++m_pos;
            ++m_characters;
        }
    }

    /// Reads a variable, a constant, "(" or a prefix NOT; false when none stands here.
    bool scanOperand()
    {
        const NameMatch name = longestName();
        const std::size_t notWord = wordLength(kNotWord);
        const std::optional<ConstantMatch> constant = constantHere();
        const std::size_t word = constant && constant->word ? constant->length : notWord;
        // A name that is the word itself, or longer, is the variable.
        if (name.variable != 0 && name.length >= word) {
            emit(Kind::Variable, name.length, name.variable, name.overlined);
            m_operandDue = false;
        } else if (notWord != 0) {
            emit(Kind::Not, notWord);
        } else if (constant) {
            emit(Kind::Constant, constant->length, 0, constant->value);
            m_operandDue = false;
        } else if (m_text[m_pos] == '0' || m_text[m_pos] == '1') {
            emit(Kind::Constant, 1, 0, m_text[m_pos] == '1');
            m_operandDue = false;
        } else if (m_text[m_pos] == '(') {
            emit(Kind::Open, 1);
        } else if (const Spelling* prefix = spellingHere(kPrefixSpellings)) {
            emit(prefix->kind, prefix->text.size());
        } else {
            emit(isWordCharacter(m_text, m_pos) ? Kind::Unknown : Kind::Unexpected, strayLength());
            return false;
        }
        return true;
    }

    /// Reads a binary operator, ")" or a postfix NOT, or joins the operand that follows by an AND; false
    /// when nothing of these stands here.
    bool scanOperator()
    {
        if (m_text.substr(m_pos).starts_with(kOverline)) {
            const bool mayNegate = overlineMayFollow();
            emit(mayNegate ? Kind::PostfixNot : Kind::Unexpected, kOverline.size());
            return mayNegate;
        }
        const Spelling* symbol = spellingHere(kOperatorSpellings);
        if (!symbol)
            symbol = wordHere(kOperatorWords);
        if (symbol) {
            emit(symbol->kind, symbol->text.size());
            m_operandDue = isBinaryOperator(symbol->kind);
            return true;
        }
        // Side by side is an AND where every name is one character, and wherever a parenthesis stands
        // between the two, as in the product of sums "(A + B)(C + D)" of any names.
        const bool beside = m_juxtaposition || m_tokens.back().kind == Kind::Close || m_text[m_pos] == '(';
        if (beside && operandStartsHere()) {
            m_tokens.push_back({ Kind::And, m_characters + 1, {} });
            m_operandDue = true;
            return true;
        }
        emit(Kind::Unexpected, strayLength());
        return false;
    }

    struct ConstantMatch {
        std::size_t length = 0; ///< in bytes
        bool value = false;
        bool word = false; ///< "true" or "false", which a variable of that name would stand for instead
    };

    /// The constant of a notation that stands here, other than a plain 0 or 1.
    std::optional<ConstantMatch> constantHere() const
    {
        for (const ConstantSpelling& symbol : kConstantSymbols) {
            if (m_text.substr(m_pos).starts_with(symbol.text))
                return ConstantMatch { symbol.text.size(), symbol.value, false };
        }
        for (const ConstantSpelling& word : kConstantWords) {
            if (const std::size_t length = wordLength(word.text))
                return ConstantMatch { length, word.value, true };
        }
        return std::nullopt;
    }

    /// The longest name at the position, plain or overlined; the first of equal names. Unless every name is
    /// one character, a name that ends inside an identifier ("X1" in "X12") does not stand there.
    NameMatch longestName() const
    {
        NameMatch best;
        for (std::size_t i = 0; i < m_names.size(); ++i) {
            const std::string& name = m_names[i];
            if (name.empty())
                continue;
            const bool wordEnd = isWordCharacter(name, lastCharacterStart(name));
            for (const bool overlined : { false, true }) {
                const std::size_t length = overlined ? overlinedLength(m_text, m_pos, name)
                                                     : (holdsAt(m_text, m_pos, name) ? name.size() : 0);
                const bool cutsIdentifier = !m_juxtaposition && wordEnd && isWordCharacter(m_text, m_pos + length);
                if (length > best.length && !cutsIdentifier)
                    best = { static_cast<int>(i) + 1, length, overlined };
            }
        }
        return best;
    }

    /// The length of \a word at the position when it stands there whole, in any case; 0 otherwise.
    std::size_t wordLength(std::string_view word) const
    {
        const std::string upper = asciiUpper(word);
        const bool whole = holdsAt(m_text, m_pos, upper) && !isWordCharacter(m_text, m_pos + word.size());
        return whole ? word.size() : 0;
    }

    template <std::size_t N> const Spelling* spellingHere(const std::array<Spelling, N>& spellings) const
    {
        for (const Spelling& spelling : spellings) {
            if (m_text.substr(m_pos).starts_with(spelling.text))
                return &spelling;
        }
        return nullptr;
    }

    template <std::size_t N> const Spelling* wordHere(const std::array<Spelling, N>& words) const
    {
        for (const Spelling& word : words) {
            if (wordLength(word.text) != 0)
                return &word;
        }
        return nullptr;
    }

    /// An overline after an operator's place negates what stands before it when that is a constant, a ")",
    /// a postfix NOT or an overlined name; after a plain name it would cover only its last character.
    bool overlineMayFollow() const
    {
        assert(!m_tokens.empty());
        const ExpressionToken& last = m_tokens.back();
        return last.kind == Kind::Constant || last.kind == Kind::Close || last.kind == Kind::PostfixNot
            || (last.kind == Kind::Variable && last.flag);
    }

    /// True when what stands here would start an operand (a known or unknown one).
    bool operandStartsHere() const
    {
        const char c = m_text[m_pos];
        return c == '0' || c == '1' || c == '(' || spellingHere(kPrefixSpellings) || wordLength(kNotWord) != 0
            || longestName().variable != 0 || isWordCharacter(m_text, m_pos);
    }

    /// The bytes of what the scan stops at: a whole identifier (one character with its overlines where
    /// every name is one character), otherwise one character.
    std::size_t strayLength() const
    {
        std::size_t end = characterEnd(m_text, m_pos);
        if (!isWordCharacter(m_text, m_pos))
            return end - m_pos;
        while (end < m_text.size()) {
            if (m_text.substr(end).starts_with(kOverline))
                end += kOverline.size();
            else if (!m_juxtaposition && isWordCharacter(m_text, end))
                end = characterEnd(m_text, end);
            else
                break;
        }
        return end - m_pos;
    }

    void emit(Kind kind, std::size_t bytes, int variable = 0, bool flag = false)
    {
        assert(bytes > 0 && m_pos + bytes <= m_text.size());
        m_tokens.push_back({ kind, m_characters + 1, std::string(m_text.substr(m_pos, bytes)), variable, flag });
        m_characters += utf8Length(m_text.substr(m_pos, bytes));
        m_pos += bytes;
    }

    std::string_view m_text;
    std::vector<std::string> m_names; ///< upper-cased
    bool m_juxtaposition;
    std::size_t m_pos = 0; ///< the byte the scan stands at
    int m_characters = 0; ///< the characters before it
    bool m_operandDue = true;
    std::vector<ExpressionToken> m_tokens;
};

} // namespace

std::vector<ExpressionToken> tokenizeExpression(std::string_view text, const FormulaNames& names)
{
    assert(names.size() <= 8);
    return ExpressionScanner(text, names).scan();
}

} // namespace tessel
