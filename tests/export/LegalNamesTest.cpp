// The names of an export: each step of making a variable's name legal in each
// language, the renamings it reports, and the names a unit may have.
#include "export/LegalNames.h"
#include "export/ReservedWords.h"

#include <gtest/gtest.h>

namespace tessel::testing {
namespace {

// Puts the names at index 1 onwards, because variable numbers count from 1; slot 0 and the
// variables past the list keep their defaults. The list must be shorter than VarNames.
VarNames namesOf(std::vector<std::string> names)
{
    VarNames all = defaultVariableNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        all[i + 1] = names[i];
    return all;
}

// One set of variables and what the export must write for them. names and written run in parallel:
// the test reads written at each position of names, so both need the same length.
struct Case {
    std::string_view name;
    ExportFormat format;
    std::vector<std::string> names;
    std::vector<std::string> written;
};

// Each row works through a step, and the steps build on each other. In C "Ж1" first becomes "_1",
// one underscore for the whole character, and then "v_1", since a name may not start with "_". In
// VHDL "_" shrinks to nothing and becomes "v", so "Ж", which ends up as "v" too, gets "v_2". A
// number that is taken is passed over: in Verilog "y" is the output and "y_2" is already variable
// 1, which leaves "y_3". VHDL compares without letter case, so "Ab_2" clashes with the "AB_2" just
// made from "AB".
const Case kCases[] = {
    { "LegalNamesStay", ExportFormat::Verilog, { "A", "x_1", "CLK" }, { "A", "x_1", "CLK" } },
    { "OtherCharactersBecomeUnderscores", ExportFormat::C, { "A-B", "a b", "Ж1", "x.y" },
        { "A_B", "a_b", "v_1", "x_y" } },
    { "ALeadingDigitOrUnderscoreGetsALetter", ExportFormat::Verilog, { "1A", "_A", "$" }, { "v1A", "v_A", "v_" } },
    { "VhdlUnderscoresShrinkAndNoneEnds", ExportFormat::Vhdl, { "A__B_", "_", "Ж" }, { "A_B", "v", "v_2" } },
    { "KeywordsGetANumber", ExportFormat::Verilog, { "module", "wire", "MODULE", "logic" },
        { "module_2", "wire_2", "MODULE", "logic_2" } },
    { "VhdlKeywordsInAnyLetterCase", ExportFormat::Vhdl, { "AND", "Signal", "in" }, { "AND_2", "Signal_2", "in_2" } },
    { "CKeywordsAndIso646Names", ExportFormat::C, { "int", "bool", "and", "INT" },
        { "int_2", "bool_2", "and_2", "INT" } },
    { "TheOutputIsTaken", ExportFormat::Verilog, { "y", "Y" }, { "y_2", "Y" } },
    { "VhdlTheOutputInAnyCase", ExportFormat::Vhdl, { "Y", "STD_LOGIC", "RTL", "IEEE" },
        { "Y_2", "STD_LOGIC_2", "RTL_2", "IEEE_2" } },
    { "TheUnitAndTheGuardAreTaken", ExportFormat::C, { "f", "TESSEL_F_EXPORT_H", "F_H", "F" },
        { "f_2", "TESSEL_F_EXPORT_H_2", "F_H", "F" } },
    { "ClashesAfterTheSpellingGetNumbers", ExportFormat::Verilog, { "A-B", "A_B", "A.B" },
        { "A_B", "A_B_2", "A_B_3" } },
    { "VhdlClashesInAnyLetterCase", ExportFormat::Vhdl, { "ab", "AB", "Ab_2" }, { "ab", "AB_2", "Ab_2_2" } },
    { "ANumberThatIsTakenTooGoesOn", ExportFormat::Verilog, { "y_2", "y" }, { "y_2", "y_3" } },
    { "LatexRenamesNothing", ExportFormat::Latex, { "A-B", "y", "f" }, { "A-B", "y", "f" } },
};

// Derives the expected renamings from the same table as the names, so a new row needs no second
// list. The unit is "f" in every row, which is why a variable "f" clashes in C.
TEST(LegalNames, EachStepOfTheRuleInEachLanguage)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const int n = static_cast<int>(c.names.size());
        const LegalNames legal = legalNames(namesOf(c.names), n, c.format, "f");
        std::vector<Renaming> expected;
        // i is the variable's number and k its place in the row's lists, one lower.
        for (int i = 1; i <= n; ++i) {
            const std::size_t k = static_cast<std::size_t>(i - 1);
            EXPECT_EQ(legal.names[static_cast<std::size_t>(i)], c.written[k]);
            // Only a name that changed is reported, in the order of the variables; the LaTeX row
            // therefore expects an empty list.
            if (c.names[k] != c.written[k])
                expected.push_back({ i, c.names[k], c.written[k] });
        }
        EXPECT_EQ(legal.renamed, expected);
        // Names of variables the map does not have are no concern of the file.
        EXPECT_EQ(legal.names[static_cast<std::size_t>(n) + 1], defaultVariableName(n + 1));
    }
}

// A bad unit name is refused with a reason, not repaired as a variable's name is. The same name
// can pass in one language and fail in another: "a__b" is refused for VHDL only, and "Y" clashes
// with the output y in VHDL but not in Verilog.
TEST(LegalNames, TheUnitsNameIsCheckedNotChanged)
{
    const struct {
        std::string_view name;
        ExportFormat format;
        std::optional<std::string> fault;
    } cases[] = {
        { "f", ExportFormat::Verilog, std::nullopt },
        { "Adder_4", ExportFormat::Vhdl, std::nullopt },
        { "", ExportFormat::C, "is empty" },
        { "4bit", ExportFormat::Verilog, "does not start with a letter" },
        { "_f", ExportFormat::C, "does not start with a letter" },
        { "my-unit", ExportFormat::Vhdl, "holds \"-\", which a VHDL name cannot hold" },
        { "fЖ", ExportFormat::C, "holds \"Ж\", which a C name cannot hold" },
        { "a__b", ExportFormat::Vhdl, "holds two \"_\" in a row or ends in one, which VHDL does not allow" },
        { "ab_", ExportFormat::Vhdl, "holds two \"_\" in a row or ends in one, which VHDL does not allow" },
        { "a__b", ExportFormat::Verilog, std::nullopt },
        { "Process", ExportFormat::Vhdl, "is a keyword of VHDL" },
        { "always", ExportFormat::Verilog, "is a keyword of Verilog" },
        { "static", ExportFormat::C, "is a keyword of C" },
        { "y", ExportFormat::Verilog, "is the name of the output y" },
        { "Y", ExportFormat::Vhdl, "is the name of the output y" },
        { "Y", ExportFormat::Verilog, std::nullopt },
        { "y", ExportFormat::C, std::nullopt },
        { "Std_Logic", ExportFormat::Vhdl, "is a name the VHDL file gives to something else" },
        { "rtl", ExportFormat::Vhdl, "is a name the VHDL file gives to something else" },
        { "f(x)", ExportFormat::Latex, std::nullopt },
        { "f\n", ExportFormat::Latex, "holds a control character" },
    };
    // An empty optional equals only another empty one, so a legal name must give no fault at all,
    // not an empty text.
    for (const auto& c : cases)
        EXPECT_EQ(unitNameFault(c.name, c.format), c.fault) << c.name;
}

} // namespace
} // namespace tessel::testing
