// Saves onto whatever sits at the target path: links are written through,
// special files are refused, and the new file's mode follows the umask and
// the old file's permission bits.
#include "storage/AtomicFile.h"
#include "storage/TempFolder.h"
#include "support/FifoWatchdog.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace tessel::testing {
namespace {

mode_t modeOf(const std::string& path)
{
    struct stat info { };
    ::lstat(path.c_str(), &info);
    return info.st_mode;
}

/// Sets the process's umask while it lives.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask)
        : m_saved(::umask(mask))
    {
    }
    ~ScopedUmask() { ::umask(m_saved); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_saved;
};

TEST(AtomicFile, WritesAWholeFileAndLeavesNoTemporaryBehind)
{
    TempFolder folder;
    ASSERT_TRUE(writeFileAtomically(folder.path("a.txt"), "first"));
    ASSERT_TRUE(writeFileAtomically(folder.path("a.txt"), "second"));
    EXPECT_EQ(folder.read("a.txt"), "second");
    EXPECT_EQ(folder.fileCount(), 1);
}

// A save through a symbolic link replaced the link with a regular file and left the file it named unchanged.
TEST(AtomicFile, WritesThroughSymbolicLinksAndKeepsThem_BUG)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.path("real"));
    folder.write("real/map.tsm", "old");
    struct Case {
        std::string_view name;
        std::string link; ///< what the link holds
        std::string target; ///< the file that must receive the bytes, below the folder
    };
    const Case cases[] = {
        { "Absolute", folder.path("real/map.tsm"), "real/map.tsm" },
        { "Relative", "real/map.tsm", "real/map.tsm" },
        { "Dangling", "real/new.tsm", "real/new.tsm" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string link = folder.path("link.tsm");
        std::filesystem::remove(link);
        std::filesystem::create_symlink(c.link, link);
        ASSERT_TRUE(writeFileAtomically(link, std::string(c.name)));
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        EXPECT_EQ(folder.read(c.target), c.name);
    }
    // A chain of links ends at the same file; the temporary file was made beside it.
    std::filesystem::create_symlink("link.tsm", folder.path("chain.tsm"));
    ASSERT_TRUE(writeFileAtomically(folder.path("chain.tsm"), "chained"));
    EXPECT_EQ(folder.read("real/new.tsm"), "chained");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path("real")), {}), 2);
}

TEST(AtomicFile, ALinkThatLoopsIsAnErrorNamingTheFile)
{
    TempFolder folder;
    std::filesystem::create_symlink("b", folder.path("a"));
    std::filesystem::create_symlink("a", folder.path("b"));
    const Status status = writeFileAtomically(folder.path("a"), "x");
    ASSERT_FALSE(status);
    EXPECT_EQ(status.error(), "Cannot write file \"" + folder.path("a") + "\": " + std::strerror(ELOOP) + ".");
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path("a")));
}

// A FIFO (as a device node would) became a regular file.
TEST(AtomicFile, RefusesATargetThatIsNoRegularFile_BUG)
{
    TempFolder folder;
    FifoWatchdog fifo(folder.path("fifo"));
    ASSERT_TRUE(fifo.created());
    std::filesystem::create_directory(folder.path("folder"));
    std::filesystem::create_symlink("fifo", folder.path("to-fifo"));
    for (const std::string name : { "fifo", "folder", "to-fifo" }) {
        SCOPED_TRACE(name);
        const Status status = writeFileAtomically(folder.path(name), "x");
        ASSERT_FALSE(status);
        EXPECT_EQ(status.error(), "Cannot write file \"" + folder.path(name) + "\": not a regular file.");
    }
    EXPECT_TRUE(S_ISFIFO(modeOf(folder.path("fifo"))));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path("folder")));
    EXPECT_EQ(folder.fileCount(), 3);
    EXPECT_FALSE(fifo.fired());
}

// A new file was 0644 whatever the umask: world-readable under umask 077.
TEST(AtomicFile, ANewFileGetsTheModeTheUmaskAllows_BUG)
{
    TempFolder folder;
    for (const mode_t mask : { mode_t { 077 }, mode_t { 022 }, mode_t { 002 } }) {
        SCOPED_TRACE(mask);
        const std::string file = folder.path("new-" + std::to_string(mask));
        {
            const ScopedUmask umask(mask);
            ASSERT_TRUE(writeFileAtomically(file, "x"));
        }
        EXPECT_EQ(modeOf(file) & 07777, 0666 & ~mask);
    }
}

// An existing file's setuid and setgid bits were copied to the new content.
TEST(AtomicFile, AnExistingFileKeepsItsPermissionBitsButNotSetuidOrSetgid_BUG)
{
    TempFolder folder;
    const std::string file = folder.path("kept");
    struct Case {
        mode_t before;
        mode_t after;
    };
    for (const Case c : { Case { 0640, 0640 }, Case { 0604, 0604 }, Case { 06755, 0755 }, Case { 04700, 0700 } }) {
        SCOPED_TRACE(c.before);
        folder.write("kept", "old");
        ASSERT_EQ(::chmod(file.c_str(), c.before), 0);
        if ((modeOf(file) & 07777) != c.before)
            GTEST_SKIP() << "this file system does not keep mode " << c.before;
        const ScopedUmask umask(077);
        ASSERT_TRUE(writeFileAtomically(file, "new"));
        EXPECT_EQ(modeOf(file) & 07777, c.after);
        EXPECT_EQ(folder.read("kept"), "new");
    }
}

} // namespace
} // namespace tessel::testing
