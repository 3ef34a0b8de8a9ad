// tessel-cli check, explain and primes: the lines and statuses that scripts read, on small maps whose answers are
// worked out by hand.
#include "cli/CliRun.h"

#include <gtest/gtest.h>

namespace tessel::testing {
namespace {

/// "1" on the two diagonals of a 4-variable map: X2*X4 + |X2*|X4, or (X2 + |X4)(|X2 + X4).
const std::vector<std::string> kDiagonals
    = { "--vars", "4", "--ones", "0,2,5,7,8,10,13,15", "--zeros", "1,3,4,6,9,11,12,14" };

// Runs check on the two-diagonal map. The extra options go between the answer and the map, so a
// case can add --method or --format but always meets the same sixteen cells.
CliRun check(const std::string& answer, std::vector<std::string> extra = {})
{
    std::vector<std::string> args { "check", "--answer", answer };
    args.insert(args.end(), extra.begin(), extra.end());
    args.insert(args.end(), kDiagonals.begin(), kDiagonals.end());
    return CliRun(args);
}

// One answer with the exact output and status expected. The statuses tell scripts the verdict: 0
// for equivalent and minimum, 4 for equivalent but not minimum, 3 for not equivalent, and 1 for an
// answer that is refused, which prints nothing to the output.
struct CheckCase {
    std::string_view name;
    std::string answer;
    std::vector<std::string> options;
    int status;
    std::string out;
};

// In the missed wrap-around, |X1*|X2*|X4 covers only 0 and 2, so 8 and 10 differ; without |X1 it
// would cover 0, 2, 8 and 10, all "1". X3*X4 covers 3, 7, 11 and 15: 3 and 11 are "0", and X2*X4
// already holds 7 and 15, so it is redundant too. With knf and no parentheses, "+" binds tighter
// than "*". In the last case X1+|X1 excludes no set, and X2+|X4 is 0 only in 1, 3, 9 and 11, which
// leaves 4, 6, 12 and 14 wrong.
const CheckCase kChecks[] = {
    { "AMinimumAnswer", "X2*X4+|X2*|X4", {}, 0,
        "Verdict: equivalent, minimum\n"
        "\"X2*X4\": implicant, prime, not redundant\n"
        "\"|X2*|X4\": implicant, prime, not redundant\n"
        "Cost: answer 2 terms 4 literals; minimum 2 terms 4 literals\n" },
    { "AnEquivalentAnswerWithATermTooMany", "x2*x4 + |X2*|X4 + X1*X2*X4", {}, 4,
        "Verdict: equivalent, not minimum\n"
        "\"x2*x4\": implicant, prime, not redundant\n"
        "\"|X2*|X4\": implicant, prime, not redundant\n"
        "\"X1*X2*X4\": implicant, not prime (X1 can go: X2*X4), redundant\n"
        "Cost: answer 3 terms 7 literals; minimum 2 terms 4 literals\n" },
    { "AMissedWrapAroundAndATermOverAZero", "X2*X4+|X1*|X2*|X4+X3*X4", {}, 3,
        "Verdict: not equivalent\n"
        "Differs: set 3 (map 0, answer 1)\n"
        "Differs: set 8 (map 1, answer 0)\n"
        "Differs: set 10 (map 1, answer 0)\n"
        "Differs: set 11 (map 0, answer 1)\n"
        "\"X2*X4\": implicant, prime, not redundant\n"
        "\"|X1*|X2*|X4\": implicant, not prime (|X1 can go: |X2*|X4), not redundant\n"
        "\"X3*X4\": not an implicant (covers set 3, map 0), redundant\n"
        "Cost: answer 3 terms 7 literals; minimum 2 terms 4 literals\n" },
    // Sums side by side are a product whatever the names, as the prime and overbar notations write it.
    { "AProductOfSumsInTheUsualNotation", "(X2 + ~X4)(~X2 + X4)", { "--method", "knf" }, 0,
        "Verdict: equivalent, minimum\n"
        "\"(X2 + ~X4)\": implicate, prime, not redundant\n"
        "\"(~X2 + X4)\": implicate, prime, not redundant\n"
        "Cost: answer 2 terms 4 literals; minimum 2 terms 4 literals\n" },
    { "AProductOfSumsWithParentheses", "(X2+|X4)*(|X2+X4)", { "--method", "knf" }, 0,
        "Verdict: equivalent, minimum\n"
        "\"(X2+|X4)\": implicate, prime, not redundant\n"
        "\"(|X2+X4)\": implicate, prime, not redundant\n"
        "Cost: answer 2 terms 4 literals; minimum 2 terms 4 literals\n" },
    { "ASumOfProductsInTheUsualNotation", "x2 & x4 | !X2 & X4'", {}, 0,
        "Verdict: equivalent, minimum\n"
        "\"x2 & x4\": implicant, prime, not redundant\n"
        "\"!X2 & X4'\": implicant, prime, not redundant\n"
        "Cost: answer 2 terms 4 literals; minimum 2 terms 4 literals\n" },
    { "AnExpressionOfMoreThanTwoLevels", "X2 ^ X4", {}, 1, "" },
    { "AProductOfSumsWithoutParentheses", "X2+|X4*|X2+X4", { "--method", "knf" }, 0,
        "Verdict: equivalent, minimum\n"
        "\"X2+|X4\": implicate, prime, not redundant\n"
        "\"|X2+X4\": implicate, prime, not redundant\n"
        "Cost: answer 2 terms 4 literals; minimum 2 terms 4 literals\n" },
    { "ASumThatIsAlwaysTrue", "X2+|X4*X1+|X1", { "--method", "knf" }, 3,
        "Verdict: not equivalent\n"
        "Differs: set 4 (map 0, answer 1)\n"
        "Differs: set 6 (map 0, answer 1)\n"
        "Differs: set 12 (map 0, answer 1)\n"
        "Differs: set 14 (map 0, answer 1)\n"
        "\"X2+|X4\": implicate, prime, not redundant\n"
        "\"X1+|X1\": always true (it names a variable plain and inverted), redundant\n"
        "Cost: answer 2 terms 4 literals; minimum 2 terms 4 literals\n" },
};

// The output is compared whole, so the order of the lines is part of what scripts rely on: the
// verdict, the differing sets in ascending order, the terms in the order of the answer, and the
// cost last.
TEST(CheckCommand, PrintsTheVerdictTheCellsThatDifferEachTermAndTheCost)
{
    for (const CheckCase& c : kChecks) {
        SCOPED_TRACE(c.name);
        const CliRun run = check(c.answer, c.options);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.out, c.out);
    }
}

// A bad answer is refused with status 1, while a missing answer or an unknown format is a usage
// error with status 2. The position counts from 1, so the Y of "X2*X4+Y" stands at 7.
TEST(CheckCommand, RefusesABadAnswerAndAMissingOneAsTheFormulaOptionsDo)
{
    const CliRun unknown = check("X2*X4+Y");
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err, "error: --answer: unknown variable \"Y\" at position 7\n");
    // Calls CliRun directly, because the helper would add an --answer.
    const CliRun none({ "check", "--vars", "2" });
    EXPECT_EQ(none.status, 2);
    const CliRun format = check("X2*X4", { "--format", "xml" });
    EXPECT_EQ(format.status, 2);
    EXPECT_NE(format.err.find("--format takes text or json"), std::string::npos) << format.err;
}

// X1*|X1 covers no set, so it is an implicant with nothing to contradict it, yet it is neither
// prime nor needed. Its two literals still count in the cost, which makes 4. X2*X4 alone covers 5,
// 7, 13 and 15, so 0, 2, 8 and 10 differ. "minimum_proven" speaks of the minimum found for the map
// and "minimum" of the answer, so one can be true while the other is false. A null means there is
// no set or literal to name.
TEST(CheckCommand, PrintsTheSameFindingsAsOneJsonObject)
{
    const CliRun run = check("X2*X4+X1*|X1", { "--format", "json" });
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out,
        "{\n"
        "  \"verdict\": \"not equivalent\",\n"
        "  \"method\": \"dnf\",\n"
        "  \"equivalent\": false,\n"
        "  \"minimum\": false,\n"
        "  \"minimum_proven\": true,\n"
        "  \"differs\": [{\"set\": 0, \"map\": 1, \"answer\": 0}, {\"set\": 2, \"map\": 1, \"answer\": 0}, "
        "{\"set\": 8, \"map\": 1, \"answer\": 0}, {\"set\": 10, \"map\": 1, \"answer\": 0}],\n"
        "  \"terms\": [\n"
        "    {\"text\": \"X2*X4\", \"empty\": false, \"implicant\": true, \"covers_off_set\": null, \"prime\": true, "
        "\"droppable_literal\": null, \"redundant\": false},\n"
        "    {\"text\": \"X1*|X1\", \"empty\": true, \"implicant\": true, \"covers_off_set\": null, \"prime\": false, "
        "\"droppable_literal\": null, \"redundant\": true}\n"
        "  ],\n"
        "  \"cost\": {\"answer\": {\"terms\": 2, \"literals\": 4}, \"minimum\": {\"terms\": 2, \"literals\": 4}}\n"
        "}\n");
}

TEST(ExplainCommand, GivesEachTermABlockThatStartsWithItsResultLine)
{
    // "1" in 1, 3, 7, 11, 15 and "*" in 0, 2, 5: the map rule gives X3*X4 and |X1*X4.
    const CliRun run(
        { "explain", "--vars", "4", "--ones", "1,3,7,11,15", "--dc", "0,2,5", "--zeros", "4,6,8,9,10,12,13,14" });
    EXPECT_EQ(run.status, 0);
    // X3*X4 is essential because no other prime implicant reaches set 11. It takes 3, 7, 11 and
    // 15, which leaves only the "1" in set 1. Both |X1*X4 (1, 3, 5, 7) and |X1*|X2 (0 to 3) hold
    // that one, so the second block names a choice and its alternative. An empty line separates
    // the blocks, with none after the last.
    EXPECT_EQ(run.out,
        "Term (1)=\"X3*X4\"\n"
        "  cells: 3, 7, 11, 15\n"
        "  fixed: X3 = 1, X4 = 1 → \"X3*X4\"\n"
        "  don't cares taken in: none\n"
        "  essential: the only prime implicant covering set 11\n"
        "\n"
        "Term (2)=\"|X1*X4\"\n"
        "  cells: 1, 3, 5, 7\n"
        "  fixed: X1 = 0, X4 = 1 → \"|X1*X4\"\n"
        "  don't cares taken in: 5\n"
        "  chosen to cover set 1; \"|X1*|X2\" would cover it too\n");
}

// On a full map of 8 variables the map rule still gives terms with literals, although the product
// without literals, written "", covers everything. Such a term is correct but not prime, and
// explain has to say so.
TEST(ExplainCommand, SaysWhenATermOfTheMapRuleIsNotPrime)
{
    const CliRun run({ "explain", "--vars", "8", "--ones", "0-255" });
    EXPECT_EQ(run.status, 0);
    // X2 has the value 64 and X6 the value 4 in a set number, so the group starts at 68. X7 and X8
    // run through 68 to 71, and X5 adds 8 for 76 to 79.
    EXPECT_NE(run.out.find("Term (1)=\"X2*X6\"\n  cells: 68-71, 76-79,"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("  not prime: the prime implicant \"\" (the whole map) holds it\n"), std::string::npos);
}

// The set numbers include don't cares, as with 0, 2 and 5 here, but only required cells make a
// prime essential. |X1*|X2 and |X1*X4 share the "1" cells 1 and 3, so neither is essential, while
// X3*X4 alone holds 11 and 15.
TEST(PrimesCommand, ListsEveryPrimeWithItsSetNumbersAndMarksTheEssentialOnes)
{
    const CliRun dnf(
        { "primes", "--vars", "4", "--ones", "1,3,7,11,15", "--dc", "0,2,5", "--zeros", "4,6,8,9,10,12,13,14" });
    EXPECT_EQ(dnf.status, 0);
    EXPECT_EQ(dnf.out, "\"|X1*|X2\" 0-3\n\"|X1*X4\" 1,3,5,7\n\"X3*X4\" 3,7,11,15 essential\n");
    // The "0" cells of the same map: X4 alone holds 0, 2, 4, ...; |X1+X3 holds the "0" cells 8, 9, 12 and 13.
    const CliRun knf({ "primes", "--method", "knf", "--vars", "4", "--ones", "1,3,7,11,15", "--dc", "0,2,5", "--zeros",
        "4,6,8,9,10,12,13,14" });
    EXPECT_EQ(knf.status, 0);
    EXPECT_NE(knf.out.find("\"X4\" 0,2,4,6,8,10,12,14 essential\n"), std::string::npos) << knf.out;
    // A sum covers the sets where it is 0: |X1+X3 is 0 for X1 = 1 and X3 = 0. Set 9 makes it
    // essential, because the neighbours 1 and 11 are "1" and the group 8, 9, 12, 13 is the only
    // largest one around it.
    EXPECT_NE(knf.out.find("\"|X1+X3\" 8,9,12,13 essential\n"), std::string::npos) << knf.out;
}

} // namespace
} // namespace tessel::testing
