// Sheets written to files: the extension chooses the format, a name of another kind is refused before anything is
// written, and what is written is read by the tools it is for: pdflatex compiles the LaTeX document and headless
// Chromium prints the page, the key on pages after the exercises. A missing tool skips its test and names it.
#include "sheet/SheetFile.h"

#include "sheet/ExerciseSheet.h"
#include "storage/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace tessel::testing {
namespace {

bool installed(const std::string& tool)
{
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

/// Runs \a command in \a folder; its exit status, with what it printed in \a printed.
int run(const std::string& command, const TempFolder& folder, std::string& printed)
{
    const std::string output = folder.path("output.txt");
    const int status
        = std::system(("cd '" + folder.folder().string() + "' && " + command + " >'" + output + "' 2>&1").c_str());
    printed = readBytes(output);
    return status;
}

/// A small sheet of four variables, with don't cares and names that LaTeX and HTML must escape.
ExerciseSheet smallSheet()
{
    const RandomRequest request = *parseRandomRequest("vars=4,ones=40%,dc=10%,terms=2-4");
    const auto functions = randomFunctions(request, gmDNF, 3, 4);
    EXPECT_TRUE(functions) << functions.error();
    SheetOptions options;
    options.names = { "", "A_1", "B&C", "C#", "D%" };
    return exerciseSheet(request, 4, functions ? *functions : std::vector<RandomFunction> {}, options);
}

TEST(SheetFile, TheExtensionChoosesTheFormat)
{
    EXPECT_EQ(sheetFormatOf("sheet.tex"), SheetFormat::Tex);
    EXPECT_EQ(sheetFormatOf("a.b/SHEET.HTML"), SheetFormat::Html);
    EXPECT_EQ(sheetFormatOf("sheet.htm"), SheetFormat::Html);
    EXPECT_EQ(sheetFormatOf("sheet.pdf"), std::nullopt);
    EXPECT_EQ(sheetFormatOf("tex"), std::nullopt);
    EXPECT_EQ(sheetFormatOf("folder.tex/sheet"), std::nullopt);
}

TEST(SheetFile, ANameOfAnotherKindOrAFolderIsRefusedAndNothingIsWritten)
{
    TempFolder folder;
    const ExerciseSheet sheet = smallSheet();
    const Status pdf = writeSheetFile(folder.path("sheet.pdf"), sheet);
    ASSERT_FALSE(pdf);
    EXPECT_EQ(pdf.error(),
        "Cannot write file \"" + folder.path("sheet.pdf")
            + "\": the name of a sheet of exercises must end in .tex, .html or .htm.");
    std::filesystem::create_directory(folder.path("taken.tex"));
    const Status taken = writeSheetFile(folder.path("taken.tex"), sheet);
    ASSERT_FALSE(taken);
    EXPECT_NE(taken.error().find(folder.path("taken.tex")), std::string::npos) << taken.error();
    EXPECT_EQ(folder.fileCount(), 1);
    ASSERT_TRUE(writeSheetFile(folder.path("sheet.htm"), sheet));
    EXPECT_EQ(folder.read("sheet.htm"), sheetText(sheet, SheetFormat::Html));
}

TEST(SheetFile, TheDocumentCompilesWithPdflatex)
{
    if (!installed("pdflatex"))
        GTEST_SKIP() << "pdflatex is not installed (apt-get install texlive-latex-base texlive-pictures)";
    TempFolder folder;
    ASSERT_TRUE(writeSheetFile(folder.path("sheet.tex"), smallSheet()));
    std::string log;
    ASSERT_EQ(run("pdflatex -interaction=nonstopmode -halt-on-error -no-shell-escape sheet.tex", folder, log), 0)
        << log;
    EXPECT_EQ(folder.read("sheet.pdf").substr(0, 5), "%PDF-");
    // Every line fits the page: a request or a formula that ran into the margin would be said here.
    EXPECT_EQ(log.find("Overfull"), std::string::npos) << log;
}

TEST(SheetFile, ThePagePrintsInHeadlessChromiumWithTheKeyOnLaterPages)
{
    if (!installed("chromium"))
        GTEST_SKIP() << "chromium is not installed (apt-get install chromium)";
    TempFolder folder;
    ASSERT_TRUE(writeSheetFile(folder.path("sheet.html"), smallSheet()));
    std::string printed;
    const std::string chromium = "timeout 120 chromium --headless --no-sandbox --disable-gpu --no-first-run "
                                 "--disable-background-networking --disable-component-update --disable-sync "
                                 "--user-data-dir='"
        + folder.path("profile") + "' --no-pdf-header-footer --print-to-pdf=sheet.pdf 'file://"
        + folder.path("sheet.html") + "'";
    ASSERT_EQ(run(chromium, folder, printed), 0) << printed;
    const std::string pdf = folder.read("sheet.pdf");
    ASSERT_EQ(pdf.substr(0, 5), "%PDF-") << printed;
    // Three small exercises fit one page; the key starts on a page of its own.
    std::size_t pages = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        pages += pdf.compare(at, 12, "/Type /Pages") != 0 ? 1 : 0;
    EXPECT_GE(pages, 2U);
}

} // namespace
} // namespace tessel::testing
