// tessel-cli picture: the analysis it draws, the format its file name asks
// for, and how it refuses names it cannot write, with and without a painter.
#include "cli/CliRun.h"
#include "cli/PngLoader.h"
#include "picture/MapPicture.h"
#include "picture/SvgPicture.h"
#include "picture/TikzPicture.h"
#include "storage/TempFolder.h"
#include "support/MapBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tessel::testing {
namespace {

// Ends the expected text of every usage error below, which is compared whole.
const std::string kHint = "Run \"tessel-cli --help\" for the commands and options.\n";
// Names all 16 sets of four variables, half "1" and half "0". The cells must stay the same as
// those in expectedPicture(), or every comparison of pictures fails.
const std::vector<std::string> kDiagonals
    = { "--vars", "4", "--ones", "0,2,5,7,8,10,13,15", "--zeros", "1,3,4,6,9,11,12,14" };

// Places the test's options before the map and the output last. The extension of the output name
// decides the format, so the caller chooses it there and not through an option.
std::vector<std::string> pictureArgs(std::vector<std::string> extra, const std::string& output)
{
    std::vector<std::string> args = { "picture" };
    args.insert(args.end(), extra.begin(), extra.end());
    args.insert(args.end(), kDiagonals.begin(), kDiagonals.end());
    args.insert(args.end(), { "-o", output });
    return args;
}

/// The picture the desktop application draws of the same map after the same analysis, in \a look.
MapPicture expectedPicture(TGlueMethod method, bool exact, const PictureLook& look = {})
{
    // Takes the default size of TestMap, which has to be four variables to match kDiagonals.
    // fill("0") comes before set(), as it would otherwise wipe out the ones.
    TestMap map;
    map.fill("0").set({ 0, 2, 5, 7, 8, 10, 13, 15 }, "1");
    map.grid.ExactMinimum = exact;
    map.grid.Look = look;
    // The exact flag and the look are set first, and the picture is taken only after the analysis
    // so that it can show the result.
    map.analyze(method);
    return map.grid.Picture(true);
}

TEST(PictureCommand, WritesTheFormatItsNameAsksFor)
{
    TempFolder folder;
    const CliRun svg(pictureArgs({}, folder.path("map.svg")));
    ASSERT_EQ(svg.status, 0) << svg.err;
    EXPECT_EQ(svg.out, "");
    EXPECT_EQ(svg.err, "information: Analyze Complete.\n");
    EXPECT_EQ(folder.read("map.svg"), svgPictureText(expectedPicture(gmDNF, false)));

    // The extension is matched without regard to letter case, so ".TeX" asks for TikZ, while the
    // file keeps its name as typed. The run also shows that --method and --exact reach the
    // analysis.
    const CliRun tex(pictureArgs({ "--method", "knf", "--exact" }, folder.path("map.TeX")));
    ASSERT_EQ(tex.status, 0) << tex.err;
    EXPECT_EQ(folder.read("map.TeX"), tikzPictureText(expectedPicture(gmKNF, true)));
}

TEST(PictureCommand, StylesAndThemeGiveTheLookAsked)
{
    TempFolder folder;
    // The look holds the theme and then whether styles are on. An empty look has to equal light
    // without styles, since both the run without options and the one that asks for light expect
    // it. The theme's name is accepted in capitals.
    const struct {
        std::string_view name;
        std::vector<std::string> options;
        PictureLook look;
    } cases[] = {
        { "LightAndSolidByDefault", {}, {} },
        { "Styles", { "--styles" }, { PictureTheme::Light, true } },
        { "Dark", { "--theme", "dark" }, { PictureTheme::Dark, false } },
        { "DarkWithStylesInCapitals", { "--theme", "DARK", "--styles" }, { PictureTheme::Dark, true } },
        { "LightAsked", { "--theme", "light" }, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every round writes to the same file, so each run has to replace the picture of the one
        // before it.
        const CliRun run(pictureArgs(c.options, folder.path("map.svg")));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(folder.read("map.svg"), svgPictureText(expectedPicture(gmDNF, false, c.look)));
    }
}

TEST(PictureCommand, RefusesNamesItCannotWriteBeforeReadingTheMap)
{
    TempFolder folder;
    // Each row must fail with status 2. The PNG row names a map that does not exist, so its
    // message shows that the output name is judged before the map is opened. An option can lack
    // its value, like --theme at the end of the line, or have one it does not take, like
    // --styles=on.
    const struct {
        std::string_view name;
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        { "NoOutput", { "picture", "--vars", "3" }, "no picture file given (-o FILE.svg, FILE.png or FILE.tex)" },
        { "OtherExtension", { "picture", "--vars", "3", "-o", folder.path("map.jpg") },
            "Cannot write picture \"" + folder.path("map.jpg") + "\": the name must end in .svg, .png or .tex." },
        // In-process there is no painter, as in a build without the desktop application.
        { "PngWithoutPainter", { "picture", folder.path("missing.tsm"), "-o", folder.path("map.png") },
            "Cannot write picture \"" + folder.path("map.png")
                + "\": PNG pictures need the desktop build of the program; write .svg or .tex instead." },
        { "BadMethod", { "picture", "--method", "cnf", "--vars", "3", "-o", folder.path("map.svg") },
            "--method takes dnf or knf, not \"cnf\"" },
        { "BadTheme", { "picture", "--theme", "grey", "--vars", "3", "-o", folder.path("map.svg") },
            "--theme takes light or dark, not \"grey\"" },
        { "ThemeWithoutItsName", { "picture", "--vars", "3", "-o", folder.path("map.svg"), "--theme" },
            "picture: option --theme needs a value (light|dark)" },
        { "StylesWithAValue", { "picture", "--styles=on", "--vars", "3", "-o", folder.path("map.svg") },
            "picture: option --styles takes no value" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "error: " + c.error + "\n" + kHint);
    }
    EXPECT_EQ(folder.fileCount(), 0);
}

TEST(PictureCommand, RefusedCellsAndUnwritableFilesExitWithOne)
{
    TempFolder folder;
    TestMap map;
    // Saving accepts the odd cell, so the file is written; loading it warns and keeps "7", and
    // only the analysis refuses it. The expected text therefore has the warning first and the
    // error second, with status 1 because the fault is in the data.
    map.set({ 3 }, "7");
    ASSERT_TRUE(map.grid.SaveToFile(folder.path("bad.tsm")).ok());
    const CliRun badCell({ "picture", folder.path("bad.tsm"), "-o", folder.path("map.svg") });
    EXPECT_EQ(badCell.status, 1);
    EXPECT_EQ(badCell.err,
        "warning: Map file \"" + folder.path("bad.tsm")
            + "\": set 3 holds the byte 7, which the map file format does not define; the cell reads \"7\".\n"
              "error: Invalid data in cell.\n");

    // The folder is missing, so the picture is drawn and only the writing fails. The search leaves
    // room for the analysis message that comes first.
    const std::string lost = folder.path("no-such-folder/map.svg");
    const CliRun unwritable(pictureArgs({}, lost));
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.err.find("error: Cannot write file \"" + lost + "\""), std::string::npos) << unwritable.err;
    // The one file is bad.tsm, saved by the test itself; neither run may leave a picture behind.
    EXPECT_EQ(folder.fileCount(), 1);
}

TEST(PictureCommand, TheBuiltProgramDrawsPngWhenItHasThePainter)
{
    TempFolder folder;
    // Starts the built program instead of calling the command in-process, where no painter is
    // present. The path is in quotes because the arguments are passed as one command line.
    const CliRun run = runProgram("picture --vars 4 --ones 5,7,13,15 -o '" + folder.path("map.png") + "'", folder);
#if TESSEL_CLI_DRAWS_PNG
    ASSERT_EQ(run.status, 0) << run.err;
    // Only the program's own messages reach standard error, none of the toolkit's.
    EXPECT_EQ(run.err, "information: Analyze Complete.\n");
    // Compares the eight bytes of the PNG signature only, since the image data may differ between
    // toolkits. The hex escape ends at "P", which is not a hex digit.
    EXPECT_EQ(folder.read("map.png").substr(0, 8), "\x89PNG\r\n\x1a\n");
#else
    // A build without the painter must give the same refusal as the in-process run, so the test
    // checks something in either build.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("PNG pictures need the desktop build"), std::string::npos) << run.err;
#endif
}

TEST(PictureCommand, WithoutItsPngPartTheProgramRefusesPngBeforeReadingTheMap)
{
    // A copy of the program alone, its PNG part left behind: SVG and TikZ still work, PNG is refused up front.
    TempFolder folder;
    const std::string alone = folder.path("tessel-cli");
    std::filesystem::copy_file(TESSEL_CLI_PATH, alone);
    // Replaces the mode of the copy with read, write and execute for the owner, so that it can be
    // started.
    std::filesystem::permissions(alone, std::filesystem::perms::owner_all);
    const CliRun png = runProgram("picture --vars 4 --ones 5 -o '" + folder.path("map.png") + "'", folder, alone);
    EXPECT_EQ(png.status, 2);
    EXPECT_NE(png.err.find("PNG pictures need the desktop build"), std::string::npos) << png.err;
    // Looks for the picture by name, because the folder already holds the copied program and a
    // count of files would not be zero.
    EXPECT_FALSE(std::filesystem::exists(folder.path("map.png")));
    const CliRun svg = runProgram("picture --vars 4 --ones 5 -o '" + folder.path("map.svg") + "'", folder, alone);
    EXPECT_EQ(svg.status, 0) << svg.err;
}

TEST(PngPart, IsLookedForBesideTheProgramThenInItsLibraryFolderNeverInTheWorkingFolder)
{
    // The order of the list is the order of the search: the program's own folder first, then the
    // library folder, which is joined to the program's folder and not resolved.
    EXPECT_EQ(pngPartPlaces("/opt/t/bin/tessel-cli", "../lib/tessel"),
        (std::vector<std::string> { "/opt/t/bin/libtessel-png.so", "/opt/t/bin/../lib/tessel/libtessel-png.so" }));
    // A program path without a folder gives no place at all. A bare file name would be looked up
    // in the working folder, where anyone's file might lie.
    EXPECT_TRUE(pngPartPlaces("tessel-cli", "../lib/tessel").empty());
    EXPECT_TRUE(pngPartPlaces("", "../lib/tessel").empty());
}

TEST(PngPart, APartThatCannotBeLoadedIsNamedInTheError)
{
    TempFolder folder;
    EXPECT_FALSE(pngEncoderFromPart({ folder.path("libtessel-png.so") })); // no part there: PNG is refused up front
    folder.write("libtessel-png.so", "not a shared object");
    // The file exists, so an encoder is returned although nothing can be loaded from it; the
    // failure comes only when a picture is drawn.
    const PngEncoder png = pngEncoderFromPart({ folder.path("libtessel-png.so") });
    ASSERT_TRUE(png);
    TestMap map(2);
    const Result<std::string> drawn = png(map.grid.Picture(false));
    // Stops here if drawing succeeded, because the next check reads the error, which only a failed
    // result has.
    ASSERT_FALSE(drawn);
    EXPECT_NE(drawn.error().find("\"" + folder.path("libtessel-png.so") + "\" cannot be loaded"), std::string::npos)
        << drawn.error();
}

} // namespace
} // namespace tessel::testing
