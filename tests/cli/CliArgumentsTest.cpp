// The argument parser of tessel-cli: option forms, plain arguments and refusals.
#include "cli/CliArguments.h"

#include <gtest/gtest.h>

namespace tessel::testing {
namespace {

// The second field is the hint for the value, quoted in "needs a value (dnf|knf)". An empty hint
// marks a flag, which takes no value.
const std::vector<CliOption> kOptions = {
    { "--method", "dnf|knf", "" },
    { "--formula", "", "" },
    { "-o", "FILE", "" },
};

TEST(CliArguments, OptionFormsAndPlainArguments)
{
    // "-" alone is a plain argument. "--" ends the options and is dropped itself, so the
    // "--method" after it is plain text and not a repetition of the option given earlier.
    const auto parsed
        = parseArguments({ "a.tsm", "--method", "knf", "--formula", "-o=x.html", "-", "--", "--method" }, kOptions);
    ASSERT_TRUE(parsed) << parsed.error();
    EXPECT_EQ(parsed->option("--method"), "knf");
    // A flag that is present reads as an empty string, so its presence has to be asked with has().
    EXPECT_EQ(parsed->option("--formula"), "");
    EXPECT_EQ(parsed->option("-o"), "x.html");
    EXPECT_EQ(parsed->plain(), (std::vector<std::string> { "a.tsm", "-", "--method" }));
}

TEST(CliArguments, AbsentOptionHasNoValueAndAnEmptyValueIsAValue)
{
    // "--method=" gives the option with an empty value, which differs from leaving it out; the
    // parser accepts it and leaves the judgement to its caller.
    const auto parsed = parseArguments({ "--method=" }, kOptions);
    ASSERT_TRUE(parsed) << parsed.error();
    EXPECT_EQ(parsed->option("--method"), "");
    EXPECT_FALSE(parsed->has("--formula"));
    EXPECT_TRUE(parsed->plain().empty());
}

TEST(CliArguments, Refusals)
{
    struct Case {
        std::vector<std::string> args;
        std::string_view error;
    };
    // Option names are matched with their case, so "--Method" is unknown. Repetition is refused
    // for flags as well, for equal values, and across the two spellings "-o a" and "-o=a".
    const Case cases[] = {
        { { "--colour", "red" }, "unknown option \"--colour\"" },
        { { "--formula=yes" }, "option --formula takes no value" },
        { { "a.tsm", "--method" }, "option --method needs a value (dnf|knf)" },
        { { "-x" }, "unknown option \"-x\"" },
        { { "--Method", "dnf" }, "unknown option \"--Method\"" },
        // A second value used to replace the first without a word.
        { { "--method=dnf", "--method", "knf" }, "option --method is given more than once" },
        { { "--formula", "a.tsm", "--formula" }, "option --formula is given more than once" },
        { { "-o", "a", "-o=a" }, "option -o is given more than once" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        const auto parsed = parseArguments(c.args, kOptions);
        // An assertion rather than an expectation, because the error is read next and exists only
        // when parsing failed.
        ASSERT_FALSE(parsed);
        EXPECT_EQ(parsed.error(), c.error);
    }
}

} // namespace
} // namespace tessel::testing
