// Reading expressions into cells: every spelling of every operator, precedence
// and parentheses, operands side by side, the negations, constants, words
// against names, and where and why a text is refused.
#include "input/Expression.h"
#include "input/ExpressionError.h"

#include <gtest/gtest.h>

#include <string>

namespace tessel::testing {
namespace {

/// The cells of a truth-table column: character m is '1' when set number m holds.
CellSet cellsOf(std::string_view column)
{
    CellSet cells;
    for (std::size_t m = 0; m < column.size(); ++m) {
        // Any character other than '1' leaves its cell out, so a column needs no particular
        // character for the cells where it is 0.
        if (column[m] == '1')
            cells.set(static_cast<int>(m));
    }
    return cells;
}

/// The column of \a cells over 2^n cells, as cellsOf reads it.
std::string columnOf(const CellSet& cells, std::size_t variableCount)
{
    std::string column;
    // Looks at the first 2^n cells only, 8 for three variables. A cell set beyond them would not
    // show in the column, which is why CellsStayInsideTheMap compares whole sets.
    for (int m = 0; m < (1 << variableCount); ++m)
        column += cells.test(m) ? '1' : '0';
    return column;
}

const FormulaNames kAbc = { "A", "B", "C" };
const FormulaNames kX12 = { "X1", "X2" };
const FormulaNames kX1234 = { "X1", "X2", "X3", "X4" };

// With A, B, C: A is 00001111, B is 00110011, C is 01010101 (set number 0 first).
struct ReadCase {
    std::string_view name;
    // A reference to one of the name lists of this file, which live as long as the tables do. A
    // temporary list here would dangle by the time the test runs.
    const FormulaNames& names;
    std::string_view text;
    // One character per cell, so its length must be 2 to the number of names: 8 for kAbc, 4 for
    // kX12, 16 for kX1234.
    std::string_view column;
};

// Names equal to operator words, to show that a name wins where an operand is due and the word
// where an operator is due: "NOT or OR" is the first variable, the operator, then the second
// variable.
const FormulaNames kWordNames = { "NOT", "OR" };
const FormulaNames kNote = { "NOTE", "B" };
// Three one-letter names that together spell a word. "NOT" in one piece is still the operator and
// then lacks an operand, while "n o t" with blanks is the product of the three.
const FormulaNames kNot = { "N", "O", "T" };
// Unlike NOT, the word AND cannot begin an operand, so "AND" at the start falls apart into A, N
// and D side by side, while in "A AND D" it is the operator.
const FormulaNames kAnd = { "A", "N", "D" };
// A name that is also two other names side by side: "AB" must be the second variable, not A and B.
const FormulaNames kNested = { "A", "AB", "B" };
const FormulaNames kX10 = { "X1", "X10" };
// Each letter takes two bytes but is one character, so these names still count as one-character
// names and may stand side by side.
const FormulaNames kCyrillicLetters = { "Ж", "Щ" };
const FormulaNames kCyrillicWords = { "ДА", "НЕТ" };
const FormulaNames kMixedCase = { "Ab", "cD" };
const FormulaNames kDotted = { "X.1", "X.2" };
// The first name begins with the character that also means NOT. "|D" is the variable itself, and
// only a further bar in front, "||D", negates it.
const FormulaNames kBarred = { "|D", "E" };
const FormulaNames kTrue = { "TRUE", "B" };

// The columns can be worked out bit by bit. For "A+B*C", B and C give 00010001, and joining that
// with 00001111 gives 00011111; reading the "+" first would give 00010101, the column of
// "(A+B)*C". In "A|||B" the first two bars are one OR and the third is a NOT, so A is joined with
// 11001100 to give 11001111.
const std::vector<ReadCase> kReadCases = {
    { "Variable", kAbc, "A", "00001111" },
    { "LowerCaseVariable", kAbc, "b", "00110011" },
    { "ConstantZero", kAbc, "0", "00000000" },
    { "ConstantOne", kAbc, "1", "11111111" },
    { "NotBang", kAbc, "!A", "11110000" },
    { "NotTilde", kAbc, "~A", "11110000" },
    { "NotSign", kAbc, "¬A", "11110000" },
    { "NotBar", kAbc, "|A", "11110000" },
    { "NotWord", kAbc, "not A", "11110000" },
    { "NotWordUpperCase", kAbc, "NOT A", "11110000" },
    { "NotWordBeforeParenthesis", kAbc, "Not(A)", "11110000" },
    { "NotApostrophe", kAbc, "A'", "11110000" },
    { "NotRightQuote", kAbc, "A’", "11110000" },
    { "NotOverline", kAbc, "A̅", "11110000" },
    { "AndStar", kAbc, "A*B", "00000011" },
    { "AndAmpersand", kAbc, "A&B", "00000011" },
    { "AndDoubleAmpersand", kAbc, "A&&B", "00000011" },
    { "AndMiddleDot", kAbc, "A·B", "00000011" },
    { "AndWedge", kAbc, "A∧B", "00000011" },
    { "AndWord", kAbc, "A and B", "00000011" },
    { "AndWordUpperCase", kAbc, "A AND B", "00000011" },
    { "OrPlus", kAbc, "A+B", "00111111" },
    { "OrBar", kAbc, "A|B", "00111111" },
    { "OrDoubleBar", kAbc, "A||B", "00111111" },
    { "OrVee", kAbc, "A∨B", "00111111" },
    { "OrWord", kAbc, "A or B", "00111111" },
    { "XorCaret", kAbc, "A^B", "00111100" },
    { "XorCircledPlus", kAbc, "A⊕B", "00111100" },
    { "XorWord", kAbc, "A xor B", "00111100" },
    { "XnorWord", kAbc, "A XNOR B", "11000011" },
    { "XnorCircledDot", kAbc, "A⊙B", "11000011" },
    // A "|" is a NOT where an operand is due and an OR where an operator is.
    { "BarAfterOperatorIsNot", kAbc, "A|||B", "11001111" },
    { "DoubleNegations", kAbc, "!!A''", "00001111" },
    { "PrefixAndPostfixCancel", kAbc, "!A'", "00001111" },
    { "DoubleOverline", kAbc, "A̅̅", "00001111" },
    { "OverlineOfParenthesis", kAbc, "(A+B)̅", "11000000" },
    { "OverlineOfConstant", kAbc, "0̅", "11111111" },
    { "ApostropheOfConstant", kAbc, "1'", "00000000" },
    { "ConstantsAsOperands", kAbc, "A*1 + 0 ^ 0", "00001111" },
    { "XorWithOne", kAbc, "A^1", "11110000" },
    // The constants of the C, Verilog and VHDL notations.
    { "ConstantsOfC", kAbc, "A && true || false", "00001111" },
    { "ConstantWordsInAnyCase", kAbc, "TRUE & !False", "11111111" },
    { "ConstantsOfVerilog", kAbc, "A & 1'b1 | 1'b0", "00001111" },
    { "ConstantsOfVhdl", kAbc, "(A and '1') or '0'", "00001111" },
    { "NameThatIsAConstantWord", kTrue, "true", "0011" },
    { "AndBeforeOr", kAbc, "A+B*C", "00011111" },
    { "AndBeforeOrOnTheLeft", kAbc, "A*B+C", "01010111" },
    { "AndBeforeXor", kAbc, "A^B*C", "00011110" },
    { "XorBeforeOr", kAbc, "A+B^C", "01101111" },
    { "XorBeforeOrOnTheLeft", kAbc, "A^B+C", "01111101" },
    { "XnorBeforeOr", kAbc, "A⊙B+C", "11010111" },
    { "AndBeforeXnor", kAbc, "A*B⊙C", "10101001" },
    { "NotBeforeAnd", kAbc, "!A*B", "00110000" },
    { "NotWordBeforeOr", kAbc, "not A or B", "11110011" },
    { "ParenthesesFirst", kAbc, "(A+B)*C", "00010101" },
    { "ParenthesesOnTheRight", kAbc, "A*(B+C)", "00000111" },
    { "NotOfParentheses", kAbc, "¬(A∧B)", "11111100" },
    { "RedundantParentheses", kAbc, "((A))", "00001111" },
    { "BlanksAndTabs", kAbc, " \tA \t+\tB ", "00111111" },
    // Side by side is AND, as tight as "*", when every name is one character.
    { "SideBySide", kAbc, "AB'C", "00000100" },
    { "SideBySideWithBlank", kAbc, "A B", "00000011" },
    { "SideBySideLowerCase", kAbc, "abc", "00000001" },
    { "SideBySideParenthesis", kAbc, "A(B+C)'", "00001000" },
    { "SideBySideParentheses", kAbc, "(A+B)(A+C)", "00011111" },
    { "SideBySideBeforeOr", kAbc, "AB+C", "01010111" },
    { "SideBySidePrefixNot", kAbc, "A!B", "00001100" },
    { "SideBySideNotWord", kAbc, "A not B", "00001100" },
    { "SideBySideOverlines", kAbc, "A̅B̅", "11000000" },
    { "SideBySideConstant", kAbc, "A1 + B0", "00001111" },
    { "LongNames", kX12, "x1 & X2", "0001" },
    { "FormulaSyntaxReadsTheSame", kX1234, "X1*|X3+X2", "0000111111001111" },
    { "LongNameOverlined", kX12, "X̅1̅", "1100" },
    { "LongNameOverlinedLowerCase", kX12, "x̅1̅ + X2", "1101" },
    { "LongNameOverlinedParenthesis", kX12, "(X1)̅", "1100" },
    // A parenthesis between two operands makes them a product whatever the names.
    { "LongNamesSideBySideAcrossParentheses", kX12, "(X1 + X2)(X̅1̅ + X2)", "0101" },
    { "LongNameBeforeParenthesis", kX12, "X1 (X2)", "0001" },
    // A name equal to a word is the variable; the word is an operator only where an operator is due.
    { "NameThatIsAWord", kWordNames, "not", "0011" },
    { "NamesThatAreWordsJoinedByWords", kWordNames, "NOT or OR", "0111" },
    { "NameThatIsAWordNegated", kWordNames, "!NOT and OR", "0100" },
    { "NameStartingWithAWord", kNote, "note", "0011" },
    { "WordBeforeName", kNote, "not B * note", "0010" },
    { "WordLongerThanOneLetterNames", kNot, "not N", "11110000" },
    { "OneLetterNamesSpellingAWord", kNot, "n o t", "00000001" },
    { "OperatorWordBetweenOneLetterNames", kAnd, "A AND D", "00000101" },
    { "OneLetterNamesSpellingAnOperatorWord", kAnd, "AND", "00000001" },
    { "LongestNameWins", kNested, "AB", "00110011" },
    { "ShorterNamesApart", kNested, "A*B", "00000101" },
    { "LongestNameWinsOverAPrefixName", kX10, "X10 * X1", "0001" },
    { "CyrillicLettersSideBySide", kCyrillicLetters, "Ж'Щ", "0100" },
    { "CyrillicLettersWithOperators", kCyrillicLetters, "¬Ж∨Щ", "1101" },
    { "CyrillicWords", kCyrillicWords, "ДА ⊕ НЕТ", "0110" },
    { "NamesOfEitherCase", kMixedCase, "AB*cd", "0001" },
    { "NamesWithPunctuation", kDotted, "X.1 & !X.2", "0010" },
    { "NameBeforeNotBar", kBarred, "|D", "0011" },
    { "NotBarBeforeBarredName", kBarred, "||D", "1100" },
};

// Carries only the parameter. Its cases are registered with the prefix given at the instantiation,
// so the plain tests below can use the same suite name without sharing this fixture.
class ExpressionRead : public ::testing::TestWithParam<ReadCase> { };

TEST_P(ExpressionRead, GivesTheCellsWhereItHolds)
{
    const ReadCase& c = GetParam();
    const ExpressionReading reading = readExpression(c.text, c.names);
    // Ends the case on a refusal, and the message dereferences the error only then, when there is
    // one.
    ASSERT_TRUE(reading.ok()) << expressionErrorText(*reading.error);
    EXPECT_EQ(columnOf(reading.cells, c.names.size()), c.column);
}

// The row's name becomes the test's name, so googletest needs it to be unique in the table and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Spellings, ExpressionRead, ::testing::ValuesIn(kReadCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExpressionRead, EachOfEightVariablesIsItsBitOfTheSetNumber)
{
    const FormulaNames names = { "X1", "X2", "X3", "X4", "X5", "X6", "X7", "X8" };
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        CellSet expected;
        for (int m = 0; m < 256; ++m) {
            // The first name is the highest bit: X1 tests bit 7 and holds in sets 128 to 255, X8
            // tests bit 0 and holds in the odd sets.
            if ((m >> (8 - i)) & 1)
                expected.set(m);
        }
        const ExpressionReading reading = readExpression(names[i - 1], names);
        ASSERT_TRUE(reading.ok());
        EXPECT_EQ(reading.cells, expected);
        EXPECT_EQ(readExpression("!" + names[i - 1], names).cells, ~expected);
    }
}

TEST(ExpressionRead, CellsStayInsideTheMap)
{
    FormulaNames names = { "X1" };
    for (int n = 2; n <= 8; ++n) {
        SCOPED_TRACE(n);
        // Adds one name a pass, so that names holds exactly n entries and the map has 2^n cells,
        // from 4 up to 256.
        names.push_back("X" + std::to_string(n));
        EXPECT_EQ(readExpression("1", names).cells, CellSet::firstN(1 << n));
        // Both operands together cover the whole map. A NOT that also set cells past 2^n would
        // make the union larger than firstN.
        EXPECT_EQ(readExpression("!X1 + X1", names).cells, CellSet::firstN(1 << n));
        // A variable equals itself everywhere, so the inner part is the full map and its negation
        // must be empty, with nothing left over outside the map.
        EXPECT_EQ(readExpression("(X1 ⊙ X1)'", names).cells, CellSet {});
    }
}

struct ErrorCase {
    std::string_view name;
    const FormulaNames& names;
    std::string_view text;
    // Holds the position from 1, the kind, and the piece of text found there. That piece is empty
    // where the text ended too early, and the position is then one past the last character.
    ExpressionError error;
};

using Kind = ExpressionErrorKind;

// Blanks count towards a position, and so does a combining overline: in "X1̅" the overline is
// character 3. Being over the last character only, it does not negate the name and is left as a
// stray sign. "ДА ∧ (НЕТ" has 9 characters, so its missing parenthesis is due at 10, although the
// text is longer in bytes.
const std::vector<ErrorCase> kErrorCases = {
    { "Empty", kAbc, "", { 1, Kind::ExpectedOperand, "" } },
    { "BlanksOnly", kAbc, "   ", { 4, Kind::ExpectedOperand, "" } },
    { "OperatorAtTheEnd", kAbc, "A+", { 3, Kind::ExpectedOperand, "" } },
    { "TwoOperators", kAbc, "A + * B", { 5, Kind::ExpectedOperand, "*" } },
    { "OperatorSymbolTwice", kAbc, "A ⊕ ⊕ B", { 5, Kind::ExpectedOperand, "⊕" } },
    { "PostfixWithoutOperand", kAbc, "'A", { 1, Kind::ExpectedOperand, "'" } },
    { "EmptyParentheses", kAbc, "()", { 2, Kind::ExpectedOperand, ")" } },
    { "NotsWithoutOperand", kAbc, "¬¬", { 3, Kind::ExpectedOperand, "" } },
    { "OperatorWordAtTheEnd", kAbc, "A and", { 6, Kind::ExpectedOperand, "" } },
    { "UnclosedParenthesis", kAbc, "(A+B", { 5, Kind::ExpectedClose, "" } },
    { "UnclosedAfterBlanks", kAbc, "A * (B + C", { 11, Kind::ExpectedClose, "" } },
    { "StrayCharacterInParentheses", kAbc, "(A B #)", { 6, Kind::ExpectedClose, "#" } },
    { "ExtraClose", kAbc, "(A+B))", { 6, Kind::ExpectedOperatorOrEnd, ")" } },
    { "CloseWithoutOpen", kAbc, "A)", { 2, Kind::ExpectedOperatorOrEnd, ")" } },
    { "StrayCharacter", kAbc, "A # B", { 3, Kind::ExpectedOperatorOrEnd, "#" } },
    { "LineBreakIsNoBlank", kAbc, "A\nB", { 2, Kind::ExpectedOperatorOrEnd, "\n" } },
    { "UnknownLetterSideBySide", kAbc, "AXB", { 2, Kind::UnknownVariable, "X" } },
    { "WordGluedToName", kAbc, "AnotB", { 2, Kind::UnknownVariable, "n" } },
    { "NamesSideBySide", kX1234, "X1 X2", { 4, Kind::ExpectedOperatorOrEnd, "X2" } },
    { "NamesSideBySideInParentheses", kX1234, "(X1 X2)", { 5, Kind::ExpectedClose, "X2" } },
    { "UnknownName", kX1234, "X1 + Y", { 6, Kind::UnknownVariable, "Y" } },
    { "NameAboveTheCount", kX1234, "X1 + X5", { 6, Kind::UnknownVariable, "X5" } },
    { "NameInsideALongerIdentifier", kX1234, "X12", { 1, Kind::UnknownVariable, "X12" } },
    { "WordGluedToLongName", kX1234, "notX1", { 1, Kind::UnknownVariable, "notX1" } },
    { "OverlineOverLastCharacterOnly", kX1234, "X1̅", { 3, Kind::ExpectedOperatorOrEnd, "̅" } },
    { "OverlineOverFirstCharacterOnly", kX1234, "X̅1", { 1, Kind::UnknownVariable, "X̅1" } },
    { "WordThatIsANameIsNoOperator", kWordNames, "not NOT", { 5, Kind::ExpectedOperatorOrEnd, "NOT" } },
    { "WordAloneOverOneLetterNames", kNot, "NOT", { 4, Kind::ExpectedOperand, "" } },
    // Positions count characters, not bytes; only ASCII letters change case.
    { "CyrillicLowerCase", kCyrillicWords, "ДА + нет", { 6, Kind::UnknownVariable, "нет" } },
    { "CyrillicUnclosed", kCyrillicWords, "ДА ∧ (НЕТ", { 10, Kind::ExpectedClose, "" } },
};

TEST(ExpressionErrors, NameThePositionAndWhatWasExpected)
{
    for (const ErrorCase& c : kErrorCases) {
        SCOPED_TRACE(c.name);
        const ExpressionReading reading = readExpression(c.text, c.names);
        ASSERT_FALSE(reading.ok());
        // Compares position, kind and piece of text together, so a right kind at a wrong place
        // still fails.
        EXPECT_EQ(*reading.error, c.error) << expressionErrorText(*reading.error);
        // A refused text must hand out no cells, not even those of the part read before the error.
        EXPECT_EQ(reading.cells, CellSet {});
    }
}

TEST(ExpressionErrors, EnglishTexts)
{
    // The errors are built by hand, so only the wording is tested. The piece of text is quoted for
    // an unknown variable alone; "X2" and "(" are carried by their errors but do not appear in the
    // message. The last two rows spell out the limits as numbers, so changing a limit means
    // changing them too.
    const std::pair<ExpressionError, std::string_view> cases[] = {
        { { 1, Kind::ExpectedOperand, "" }, "expected a variable, a constant or '(' at position 1" },
        { { 9, Kind::ExpectedClose, "" }, "expected ')' at position 9" },
        { { 4, Kind::ExpectedOperatorOrEnd, "X2" }, "expected an operator or the end at position 4" },
        { { 5, Kind::UnknownVariable, "Y" }, "unknown variable \"Y\" at position 5" },
        { { 32769, Kind::TooLong, "" },
            "expected the end at position 32769: an expression holds at most 32768 characters" },
        { { 65, Kind::TooDeep, "(" }, "parentheses nested deeper than 64 at position 65" },
    };
    for (const auto& [error, text] : cases)
        EXPECT_EQ(expressionErrorText(error), text);
}

std::string repeated(std::string_view piece, int times)
{
    // Zero times gives an empty text.
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(ExpressionBounds, NestingIsReadUpToItsLimitAndRefusedPastIt)
{
    // Taken from the constant, so that this test follows the limit if it changes.
    const int limit = kMaxExpressionDepth;
    const ExpressionReading deepest = readExpression(repeated("(", limit) + "A" + repeated(")", limit), kAbc);
    ASSERT_TRUE(deepest.ok());
    EXPECT_EQ(deepest.cells, cellsOf("00001111"));

    const ExpressionReading deeper = readExpression(repeated("(", limit + 1) + "A" + repeated(")", limit + 1), kAbc);
    ASSERT_FALSE(deeper.ok());
    // Reported at the first parenthesis past the limit, not at the innermost operand or the end:
    // with limit n that is character n + 1.
    EXPECT_EQ(*deeper.error, (ExpressionError { limit + 1, Kind::TooDeep, "(" }));

    // Thousands of parentheses stop at the limit too, however they go on.
    const ExpressionReading endless = readExpression(repeated("(", 4000), kAbc);
    ASSERT_FALSE(endless.ok());
    // None of these parentheses is closed, yet the error is the depth and not the missing ")", so
    // reading stops before it gets to the end of the text.
    EXPECT_EQ(endless.error->kind, Kind::TooDeep);
}

TEST(ExpressionBounds, RunsOfNotsNeedNoDepth)
{
    // 3001 prefix and 1000 postfix negations make 4001, an odd number, so the result is the
    // negation of A. Both runs are far longer than the nesting limit, so a reader that went one
    // level deeper for each NOT would refuse this text.
    const ExpressionReading reading = readExpression(repeated("!", 3001) + "A" + repeated("'", 1000), kAbc);
    ASSERT_TRUE(reading.ok());
    EXPECT_EQ(reading.cells, cellsOf("11110000"));
}

TEST(ExpressionBounds, LengthCountsCharactersUpToItsLimit)
{
    const int limit = kMaxExpressionLength;
    // "A+" repeated and a last "A": exactly the limit.
    const std::string longest = repeated("A+", limit / 2 - 1) + "AA";
    // The repeated pairs take limit - 2 characters and "AA" the last two, which works out only for
    // an even limit. "AA" is a valid ending because one-letter names may stand side by side.
    ASSERT_EQ(longest.size(), static_cast<std::size_t>(limit));
    EXPECT_TRUE(readExpression(longest, kAbc).ok());

    // The added character is a blank, which would change nothing in a shorter text: blanks at the
    // end count towards the length too.
    const ExpressionReading tooLong = readExpression(longest + " ", kAbc);
    ASSERT_FALSE(tooLong.ok());
    EXPECT_EQ(*tooLong.error, (ExpressionError { limit + 1, Kind::TooLong, "" }));

    // Two bytes a character: the limit is in characters.
    const std::string cyrillic = repeated("Ж+", limit / 2 - 1) + "ЖЩ";
    // Nearly twice as many bytes as the limit has characters, since each of the letters takes two;
    // a limit on bytes would refuse it.
    EXPECT_TRUE(readExpression(cyrillic, kCyrillicLetters).ok());

    // Bytes that are no characters are bounded too, and the position stays inside the text.
    const ExpressionReading stray = readExpression(std::string(5 * limit, '\x80'), kAbc);
    ASSERT_FALSE(stray.ok());
    // A lone 0x80 is a UTF-8 continuation byte that begins no character, so counting characters
    // alone would not stop such a text. The position is 1 here rather than limit + 1, which would
    // point past anything that can be counted in it.
    EXPECT_EQ(*stray.error, (ExpressionError { 1, Kind::TooLong, "" }));
}

} // namespace
} // namespace tessel::testing
