// PLA files: reading every type, errors with their line numbers, and result terms written back out.
#include "storage/Pla.h"
#include "support/MapBuilder.h"

#include <gtest/gtest.h>

namespace tessel::testing {
namespace {

std::string cellsOf(const PlaFunction& f)
{
    std::string s;
    for (const auto& c : f.cells)
        s += c.empty() ? "." : c;
    return s;
}

struct TypeCase {
    std::string_view name;
    std::string_view text;
    std::string_view cells; // by set number, "." for a cell no cube names
};

const TypeCase kTypes[] = {
    {"OnSetOnly", ".i 2\n.o 1\n01 1\n1- 1\n.e\n", "0111"},
    {"OnAndDontCare", ".i 2\n.o 1\n.type fd\n00 1\n11 -\n", "100*"},
    {"OnAndOff", ".i 2\n.o 1\n.type fr\n00 1\n01 0\n", "10**"},
    {"AllThree", ".i 2\n.o 1\n.type fdr\n00 1\n01 0\n10 -\n", "10*."},
    {"OffSetOnly", ".i 2\n.o 1\n.type r\n0- 0\n", "0011"},
    {"TypeFIgnoresOtherOutputs", ".i 2\n.o 1\n.type f\n00 1\n01 0\n10 -\n", "1000"},
    {"CommentsBlanksAndJoinedCubes", "# a comment\n\n.i 2 \n.o 1\n.p 1\n111 # set 3\n.e\n", "0001"},
    {"TextAfterTheEndIsIgnored", ".i 2\n.o 1\n11 1\n.e\nanything\n", "0001"},
    {"FirstInputIsTheMostSignificant", ".i 3\n.o 1\n100 1\n", "00001000"},
};

TEST(PlaRead, EachTypeFillsTheCellsItDescribes)
{
    for (const auto& c : kTypes) {
        SCOPED_TRACE(c.name);
        const auto parsed = parsePla(c.text);
        ASSERT_TRUE(parsed.ok()) << parsed.error();
        EXPECT_EQ(cellsOf(*parsed), c.cells);
    }
}

struct ErrorCase {
    std::string_view name;
    std::string_view text;
    std::string_view error;
};

const ErrorCase kErrors[] = {
    {"NoInputs", ".o 1\n", "the file has no \".i\" line"},
    {"CubeBeforeInputs", "01 1\n.i 2\n", "line 1: a cube before \".i\""},
    {"TooManyInputs", ".i 9\n", "line 1: \".i\" needs a number of inputs from 2 to 8"},
    {"OneInput", ".i 1\n", "line 1: \".i\" needs a number of inputs from 2 to 8"},
    {"TwoOutputs", ".i 2\n.o 2\n", "line 2: only single-output files"},
    {"UnknownDirective", ".i 2\n.o 1\n.phase 1\n", "line 3: unknown directive \".phase\""},
    {"UnknownType", ".i 2\n.type x\n", "line 2: unknown \".type\""},
    {"ShortCube", ".i 3\n.o 1\n01 1\n", "line 3: the input part must be 3 characters"},
    {"BadInputCharacter", ".i 2\n.o 1\n0x 1\n", "line 3: the input part must be"},
    {"BadOutput", ".i 2\n.o 1\n01 7\n", "line 3: the output must be"},
    {"CubeWithoutOutput", ".i 2\n.o 1\n0101 1 1\n", "line 3: a cube needs 2 inputs and one output"},
    {"OnAndOffOverlap", ".i 2\n.o 1\n.type fr\n0- 1\n00 0\n", "line 5: the cube puts a set both"},
    {"LabelsDoNotMatch", ".i 2\n.ilb a\n", "\".ilb\" names 1 inputs"},
    {"Empty", "", "the file has no \".i\" line"},
    {"Binary", std::string_view("\x01\x02\xff", 3), "line 1: a cube before"},
};

TEST(PlaRead, AnythingElseIsAnErrorWithItsLineNumber)
{
    for (const auto& c : kErrors) {
        SCOPED_TRACE(c.name);
        const auto parsed = parsePla(c.text);
        ASSERT_FALSE(parsed.ok());
        EXPECT_EQ(parsed.error().rfind(c.error, 0), 0U) << parsed.error();
    }
}

TEST(PlaRead, LabelsBecomeTheVariableNames)
{
    const auto parsed = parsePla(".i 3\n.o 1\n.ilb a bb clockenable_long\n.ob y\n1-- 1\n");
    ASSERT_TRUE(parsed.ok());
    TestMap map(4);
    map.grid.LoadPla(*parsed);
    EXPECT_EQ(map.grid.VariableCount(), 3);
    EXPECT_EQ(map.grid.VarName(1), "A");
    EXPECT_EQ(map.grid.VarName(2), "BB");
    EXPECT_EQ(map.grid.VarName(3), "CLOCKENABL");
    EXPECT_EQ(map.analyze(gmDNF), (std::vector<std::string> {R"(Term (1)="A")"}));
}

/// Written results read back as the function the analysis was given.
TEST(PlaWrite, ResultsReadBackAsTheSameFunction)
{
    for (TGlueMethod method : {gmDNF, gmKNF}) {
        TestMap map(4);
        map.fill("0").set({1, 3, 7, 11, 15}, "1").set({0, 2, 5}, "*");
        map.analyze(method);
        const std::string text = writePla(map.grid.Shape(), map.grid.VarNames(), method, map.grid.Results());
        const auto parsed = parsePla(text);
        ASSERT_TRUE(parsed.ok()) << parsed.error() << "\n" << text;
        for (int m = 0; m < 16; ++m) {
            const std::string& original = map.grid.CellOfSet(m);
            if (original == "*")
                continue;
            EXPECT_EQ(parsed->cells[m], original) << "set " << m << "\n" << text;
        }
    }
}

TEST(PlaWrite, ProductsAreOnSetCubes)
{
    TestMap map(4);
    map.fill("0").set({0, 2, 5, 7, 8, 10, 13, 15}, "1");
    map.analyze(gmDNF);
    EXPECT_EQ(writePla(map.grid.Shape(), map.grid.VarNames(), gmDNF, map.grid.Results()),
              ".i 4\n.o 1\n.ilb X1 X2 X3 X4\n.ob F\n.type f\n.p 2\n-1-1 1\n-0-0 1\n.e\n");
}

} // namespace
} // namespace tessel::testing
