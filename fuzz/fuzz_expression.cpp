// Fuzz target of the expressions. The first byte picks the variable count and
// one of a few name sets. The bytes after it build an expression tree, which
// is written out with spellings chosen at random among all those the reader
// takes (blanks, case and redundant parentheses too), read back and compared
// with an evaluation of the tree cell by cell: the reader is not asked what
// the expression means. The same bytes, taken as a text, are filled into a
// map: an error must name a position inside the text and leave the map alone.
#include "FuzzCheck.h"
#include "grid/TesselGrid.h"
#include "input/Expression.h"
#include "map/Utf8Text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tessel;
using fuzz::require;

struct NameSet {
    std::array<const char*, 8> names;
    bool oneCharacterEach; ///< operands may stand side by side
    bool hasNameNot; ///< the word "not" is a variable, so it cannot be a NOT
};

const std::array<NameSet, 5> kNameSets = { {
    { { "X1", "X2", "X3", "X4", "X5", "X6", "X7", "X8" }, false, false },
    { { "A", "B", "C", "D", "E", "F", "G", "H" }, true, false },
    { { "Ж", "Щ", "Ю", "Я", "Ф", "Ц", "Ш", "Э" }, true, false },
    { { "NOT", "OR", "AND", "XOR", "XNOR", "ДА", "X.1", "Q_2" }, false, true },
    { { "A", "AB", "ABC", "B", "BA", "C", "X1", "X10" }, false, false },
} };

/// The bytes of the input one by one; past its end, a generator seeded by the input goes on.
class Choices {
public:
    Choices(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
        for (std::size_t i = 0; i < size; ++i)
            m_state = (m_state ^ data[i]) * 1099511628211ULL;
    }

    unsigned next()
    {
        if (m_pos < m_size)
            return m_data[m_pos++];
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return static_cast<unsigned>(m_state >> 24) & 0xFF;
    }
    unsigned below(unsigned count) { return next() % count; }
    bool exhausted() const { return m_pos >= m_size; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
    std::uint64_t m_state = 14695981039346656037ULL;
};

enum class Op { Variable, Constant, Not, And, Or, Xor, Xnor };

struct Node {
    Op op = Op::Constant;
    int value = 0; ///< the variable (1 to n) or the constant
    int left = -1;
    int right = -1;
};

constexpr int kMaxTreeDepth = 24;
constexpr std::size_t kMaxNodes = 400;

/// Builds a tree from the input bytes; once they run out, or the tree is deep or large enough, only leaves.
int buildTree(std::vector<Node>& nodes, Choices& choices, int n, int depth)
{
    const bool leafOnly = choices.exhausted() || depth >= kMaxTreeDepth || nodes.size() >= kMaxNodes;
    const unsigned pick = choices.next();
    const unsigned kind = leafOnly ? pick % 3 : pick % 9;
    Node node;
    if (kind <= 1) {
        node = { Op::Variable, 1 + static_cast<int>((pick / 9) % static_cast<unsigned>(n)) };
    } else if (kind == 2) {
        node = { Op::Constant, static_cast<int>((pick / 9) & 1) };
    } else if (kind <= 4) {
        node.op = Op::Not;
        node.left = buildTree(nodes, choices, n, depth + 1);
    } else {
        constexpr std::array<Op, 4> kBinary = { Op::And, Op::Or, Op::Xor, Op::Xnor };
        node.op = kBinary[kind - 5];
        node.left = buildTree(nodes, choices, n, depth + 1);
        node.right = buildTree(nodes, choices, n, depth + 1);
    }
    nodes.push_back(node);
    return static_cast<int>(nodes.size()) - 1;
}

/// The value of the tree in the cell of set number \a m: variable i is bit n - i of m.
bool holds(const std::vector<Node>& nodes, int index, int m, int n)
{
    const Node& node = nodes[static_cast<std::size_t>(index)];
    switch (node.op) {
    case Op::Variable:
        return ((m >> (n - node.value)) & 1) != 0;
    case Op::Constant:
        return node.value != 0;
    case Op::Not:
        return !holds(nodes, node.left, m, n);
    case Op::And:
        return holds(nodes, node.left, m, n) && holds(nodes, node.right, m, n);
    case Op::Or:
        return holds(nodes, node.left, m, n) || holds(nodes, node.right, m, n);
    case Op::Xor:
        return holds(nodes, node.left, m, n) != holds(nodes, node.right, m, n);
    case Op::Xnor:
        return holds(nodes, node.left, m, n) == holds(nodes, node.right, m, n);
    }
    return false;
}

constexpr std::string_view kOverline = "\xCC\x85";

// How tightly a written operator holds together: an operand of a level needs a piece of that level or above.
constexpr int kLevelOr = 1;
constexpr int kLevelXor = 2;
constexpr int kLevelAnd = 3;
constexpr int kLevelUnary = 4;

int levelOf(Op op)
{
    switch (op) {
    case Op::And:
        return kLevelAnd;
    case Op::Or:
        return kLevelOr;
    case Op::Xor:
    case Op::Xnor:
        return kLevelXor;
    default:
        return kLevelUnary;
    }
}

// Every spelling of each operator; the words are written with blanks around them.
constexpr std::array<std::string_view, 5> kPrefixNots = { "!", "~", "¬", "|", "not" }; // "not" last
constexpr std::array<std::string_view, 2> kPostfixNots = { "'", "’" };
constexpr std::array<std::string_view, 6> kAnds = { "*", "&", "&&", "·", "∧", "and" };
constexpr std::array<std::string_view, 5> kOrs = { "+", "|", "||", "∨", "or" };
constexpr std::array<std::string_view, 3> kXors = { "^", "⊕", "xor" };
constexpr std::array<std::string_view, 2> kXnors = { "⊙", "xnor" };
constexpr std::array<std::string_view, 6> kBlanks = { "", "", "", " ", "\t", "  " };

bool isWord(std::string_view spelling)
{
    return spelling.front() >= 'a' && spelling.front() <= 'z';
}

/// Writes a tree in the spellings the reader takes, each chosen at random, into one text. Everything is
/// appended to that text: allocations made deep in the recursion would each leave their own call stack
/// in the sanitizer's records.
class Writer {
public:
    Writer(const std::vector<Node>& nodes, const NameSet& names, Choices& choices)
        : m_nodes(nodes)
        , m_names(names)
        , m_choices(choices)
    {
    }

    std::string text(int root)
    {
        m_out.reserve(std::size_t { 1 } << 16);
        write(root);
        return std::move(m_out);
    }

private:
    void write(int index)
    {
        const Node& node = m_nodes[static_cast<std::size_t>(index)];
        switch (node.op) {
        case Op::Variable:
            appendAnyCase(nameOf(node));
            break;
        case Op::Constant:
            m_out += node.value != 0 ? '1' : '0';
            break;
        case Op::Not:
            writeNot(node.left);
            break;
        case Op::And:
            writeBinary(node, kAnds, m_names.oneCharacterEach);
            break;
        case Op::Or:
            writeBinary(node, kOrs, false);
            break;
        case Op::Xor:
            writeBinary(node, kXors, false);
            break;
        case Op::Xnor:
            writeBinary(node, kXnors, false);
            break;
        }
    }

    void writeNot(int child)
    {
        switch (m_choices.below(3)) {
        case 0: {
            // Where a variable is called "not", the word is that variable.
            const std::size_t count = kPrefixNots.size() - (m_names.hasNameNot ? 1 : 0);
            const std::string_view spelling = kPrefixNots[m_choices.below(static_cast<unsigned>(count))];
            if (isWord(spelling)) {
                appendAnyCase(spelling);
                m_out += ' ';
            } else {
                m_out += spelling;
            }
            m_out += blanks();
            operand(child, kLevelUnary);
            break;
        }
        case 1:
            operand(child, kLevelUnary);
            m_out += blanks();
            m_out += kPostfixNots[m_choices.below(kPostfixNots.size())];
            break;
        default:
            writeOverlined(child);
        }
    }

    /// An overline over every character of a name, after a constant or after a parenthesis.
    void writeOverlined(int child)
    {
        const Node& node = m_nodes[static_cast<std::size_t>(child)];
        if (node.op == Op::Variable) {
            const std::string_view name = nameOf(node);
            for (std::size_t c = 0; c < name.size();) {
                std::size_t end = c + 1;
                while (end < name.size() && isUtf8Continuation(name[end]))
                    ++end;
                appendAnyCase(name.substr(c, end - c));
                m_out += kOverline;
                c = end;
            }
            return;
        }
        if (node.op == Op::Constant) {
            write(child);
        } else {
            open();
            write(child);
            close();
        }
        m_out += kOverline;
    }

    /// One of \a spellings between the operands, or with \a sideBySide perhaps nothing.
    template <std::size_t N>
    void writeBinary(const Node& node, const std::array<std::string_view, N>& spellings, bool sideBySide)
    {
        const int level = levelOf(node.op);
        const unsigned choice = m_choices.below(static_cast<unsigned>(N + (sideBySide ? 1 : 0)));
        operand(node.left, level);
        if (choice == N) {
            const std::size_t start = m_out.size();
            operand(node.right, level + 1);
            // Where an operator is due, "|" is an OR, not the NOT that starts the right operand.
            if (m_out[start] == '|') {
                m_out.insert(start, 1, '(');
                m_out += ')';
            }
            return;
        }
        const std::string_view spelling = spellings[choice];
        if (isWord(spelling)) {
            m_out += ' ';
            m_out += blanks();
            appendAnyCase(spelling);
            m_out += ' ';
            m_out += blanks();
            operand(node.right, level + 1);
            return;
        }
        m_out += blanks();
        m_out += spelling;
        const std::string_view after = blanks();
        m_out += after;
        const std::size_t start = m_out.size();
        // Left to right: an operand of the same level on the right needs parentheses.
        operand(node.right, level + 1);
        // "|" and "|" would read as one "||".
        if (after.empty() && spelling.back() == '|' && m_out[start] == '|')
            m_out.insert(start, 1, ' ');
    }

    void operand(int child, int minimumLevel)
    {
        const bool parenthesized
            = levelOf(m_nodes[static_cast<std::size_t>(child)].op) < minimumLevel || m_choices.below(10) == 0;
        if (parenthesized)
            open();
        write(child);
        if (parenthesized)
            close();
    }

    void open()
    {
        m_out += '(';
        m_out += blanks();
    }

    void close()
    {
        m_out += blanks();
        m_out += ')';
    }

    std::string_view blanks() { return kBlanks[m_choices.below(kBlanks.size())]; }

    std::string_view nameOf(const Node& node) const { return m_names.names[static_cast<std::size_t>(node.value - 1)]; }

    /// Appends \a text with each ASCII letter in either case.
    void appendAnyCase(std::string_view text)
    {
        for (char c : text)
            m_out += m_choices.below(2) == 0 ? asciiLower(c) : asciiUpper(c);
    }

    const std::vector<Node>& m_nodes;
    const NameSet& m_names;
    Choices& m_choices;
    std::string m_out;
};

int deepestNesting(std::string_view text)
{
    int depth = 0;
    int deepest = 0;
    for (char c : text) {
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        deepest = std::max(deepest, depth);
    }
    return deepest;
}

/// The tree written out and read back must hold in exactly the cells where it evaluates to true.
void checkRoundTrip(const std::uint8_t* data, std::size_t size, const NameSet& set, int n)
{
    Choices choices(data, size);
    std::vector<Node> nodes;
    nodes.reserve(kMaxNodes + 2 * kMaxTreeDepth + 1);
    const int root = buildTree(nodes, choices, n, 0);
    const std::string text = Writer(nodes, set, choices).text(root);

    CellSet expected;
    for (int m = 0; m < (1 << n); ++m) {
        if (holds(nodes, root, m, n))
            expected.set(m);
    }
    const FormulaNames names(set.names.begin(), set.names.begin() + n);
    const ExpressionReading reading = readExpression(text, names);
    if (utf8Length(text) > kMaxExpressionLength)
        require(!reading.ok() && reading.error->kind == ExpressionErrorKind::TooLong);
    else if (deepestNesting(text) > kMaxExpressionDepth)
        require(!reading.ok() && reading.error->kind == ExpressionErrorKind::TooDeep);
    else
        require(reading.ok() && reading.cells == expected);
}

/// Any text at all: an error names a position from 1 to one past the end and writes nothing; a reading
/// writes "1" into its cells and "0" into the others.
void checkRawText(std::string_view text, const NameSet& set, int n)
{
    TTesselGrid grid;
    for (int i = 1; i <= 8; ++i)
        grid.SetVarName(i, set.names[static_cast<std::size_t>(i - 1)]);
    grid.SetVariableCount(n);
    const ExpressionReading reading = grid.FillFromExpression(text);
    if (!reading.ok()) {
        require(reading.error->position >= 1 && reading.error->position <= utf8Length(text) + 1);
        require(reading.cells.none());
    }
    require(reading.cells.isSubsetOf(CellSet::firstN(1 << n)));
    for (int m = 0; m < (1 << n); ++m)
        require(grid.CellOfSet(m) == (!reading.ok() ? "" : reading.cells.test(m) ? "1" : "0"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int n = 2 + data[0] % 7;
    const NameSet& set = kNameSets[(data[0] / 7) % kNameSets.size()];
    checkRoundTrip(data + 1, size - 1, set, n);
    checkRawText(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), set, n);
    return 0;
}
