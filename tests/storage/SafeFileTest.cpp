// Reading files from outside: regular files only, never more than a format can
// use, and errors that name the file and the reason.
#include "storage/SafeFile.h"
#include "storage/TempFolder.h"
#include "support/FifoWatchdog.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tessel::testing {
namespace {

TEST(SafeFile, ReadsARegularFileUpToItsLimit)
{
    TempFolder folder;
    folder.write("ten", "0123456789");
    // The link's target is relative and resolves from the link's own folder. A link to a regular
    // file is read like the file itself.
    std::filesystem::create_symlink("ten", folder.path("link"));
    for (const std::string name : { "ten", "link" }) {
        SCOPED_TRACE(name);
        // The limit equals the file's size: ten bytes pass at 10, while a limit of 9 is refused as
        // too large in the next test.
        const Result<std::string> whole = readRegularFile(folder.path(name), 10);
        ASSERT_TRUE(whole) << whole.error();
        EXPECT_EQ(*whole, "0123456789");
    }
    // Unlike readRegularFile(), a longer file is no error here: the first 4 bytes come back, and a
    // limit beyond the end gives the whole file.
    const Result<std::string> start = readRegularFileStart(folder.path("ten"), 4);
    ASSERT_TRUE(start) << start.error();
    EXPECT_EQ(*start, "0123");
    EXPECT_EQ(readRegularFileStart(folder.path("ten"), 40).value(), "0123456789");
}

TEST(SafeFile, RefusalsNameTheFileAndTheReason)
{
    TempFolder folder;
    folder.write("ten", "0123456789");
    // Opening a FIFO for reading normally blocks until a writer comes, so a reader that did not
    // look at the kind of file first could hang here.
    FifoWatchdog fifo(folder.path("fifo"));
    ASSERT_TRUE(fifo.created());
    struct Case {
        std::string_view name;
        std::string path;
        std::size_t limit;
        ErrorCode code;
        std::string reason;
    };
    const Case cases[] = {
        { "Missing", folder.path("none"), 10, ErrorCode::FileMissing, "it does not exist" },
        { "MissingFolder", folder.path("none/x"), 10, ErrorCode::FileMissing, "it does not exist" },
        { "Empty", "", 10, ErrorCode::FileMissing, "it does not exist" },
        { "Folder", folder.folder().string(), 10, ErrorCode::NotARegularFile, "not a regular file" },
        { "Fifo", folder.path("fifo"), 10, ErrorCode::NotARegularFile, "not a regular file" },
        { "Device", "/dev/zero", 10, ErrorCode::NotARegularFile, "not a regular file" },
        { "TooLarge", folder.path("ten"), 9, ErrorCode::FileTooLarge, "too large (more than 9 bytes)" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<std::string> read = readRegularFile(c.path, c.limit);
        ASSERT_FALSE(read);
        EXPECT_EQ(read.code(), c.code);
        EXPECT_EQ(read.error(), "Cannot open file \"" + c.path + "\": " + c.reason + ".");
    }
    EXPECT_FALSE(fifo.fired());
    EXPECT_EQ(readRegularFileStart("/dev/zero", 10).code(), ErrorCode::NotARegularFile);
}

TEST(SafeFile, AKernelFileWhoseSizeReadsAsZeroIsStillBounded)
{
    // Files under /proc can report a size of 0 and still deliver text. A limit checked against
    // st_size alone would let them through, so the bytes actually read must be counted as well.
    struct stat info { };
    if (::stat("/proc/self/status", &info) != 0 || info.st_size != 0)
        GTEST_SKIP() << "no /proc file with a size of 0 here";
    EXPECT_EQ(readRegularFile("/proc/self/status", 8).code(), ErrorCode::FileTooLarge);
    EXPECT_EQ(readRegularFileStart("/proc/self/status", 5).value(), "Name:");
}

TEST(SafeFile, ControlCharactersOfTheNameAreShownAsQuestionMarks)
{
    // The escape byte becomes "?", while the printable "[2J" behind it stays.
    const Result<std::string> read = readRegularFile("/nonexistent/\x1b[2J", 1);
    EXPECT_EQ(read.error(), "Cannot open file \"/nonexistent/?[2J\": it does not exist.");
}

} // namespace
} // namespace tessel::testing
