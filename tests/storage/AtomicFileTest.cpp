// Saves onto whatever sits at the target path: links are written through,
// special files are refused, files the user could not write are refused, the
// new file's mode follows the umask and the old file's permission bits and
// owners, and a save killed at any step leaves nothing behind.
#include "storage/AtomicFile.h"
#include "storage/TempFolder.h"
#include "support/FifoWatchdog.h"
#include "support/KilledAtSystemCall.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace tessel::testing {
namespace {

struct stat statOf(const std::string& path)
{
    struct stat info { };
    ::lstat(path.c_str(), &info);
    return info;
}

mode_t modeOf(const std::string& path)
{
    return statOf(path).st_mode;
}

/// The message of a save, or "saved".
std::string saveMessage(const std::string& path, const std::string& bytes)
{
    const Status status = writeFileAtomically(path, bytes);
    return status ? "saved" : status.error();
}

/// Lets every user write in \a folder, as in a shared folder. (Not sticky as /tmp is: there only a file's owner
/// may rename over it.)
void shareWithEveryone(const TempFolder& folder)
{
    ::chmod(folder.folder().c_str(), 0777);
}

/// \a name in \a folder, holding "old", owned by \a owner and \a group and of \a mode.
void makeFile(const TempFolder& folder, const std::string& name, uid_t owner, gid_t group, mode_t mode)
{
    folder.write(name, "old");
    ASSERT_EQ(::chown(folder.path(name).c_str(), owner, group), 0) << std::strerror(errno);
    ASSERT_EQ(::chmod(folder.path(name).c_str(), mode), 0);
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

// A save renamed its temporary file over any file of a folder the user could write: another user's file of mode
// 0600, which the saver could not even read, or a file of mode 0444, and the file then belonged to the saver.
TEST(AtomicFile, RefusesAFileTheUserCouldNotWriteInPlace_BUG)
{
    TempFolder folder;
    shareWithEveryone(folder);
    struct Case {
        std::string_view name;
        bool othersFile; ///< owned by root, so that the saver is another user
        mode_t mode;
    };
    const Case cases[] = {
        { "OthersPrivateFile", true, 0600 },
        { "OthersReadOnlyFile", true, 0644 },
        { "OwnReadOnlyFile", false, 0444 },
        { "OwnFileWithoutAnyBits", false, 0000 },
    };
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.othersFile && !runsAsRoot())
            continue; // an ordinary user cannot make another user's file
        const uid_t saver = runsAsRoot() ? kNobody : ::getuid();
        const gid_t saverGroup = runsAsRoot() ? kNoGroup : ::getgid();
        const std::string name(c.name);
        makeFile(folder, name, c.othersFile ? 0 : saver, c.othersFile ? 0 : saverGroup, c.mode);
        ++made;
        EXPECT_EQ(unprivileged([&] { return saveMessage(folder.path(name), "new"); }),
            "Cannot write file \"" + folder.path(name) + "\": not writable.");
        if (runsAsRoot() || (c.mode & 0400)) {
            EXPECT_EQ(folder.read(name), "old");
        }
        EXPECT_EQ(statOf(folder.path(name)).st_uid, c.othersFile ? 0 : saver);
    }
    EXPECT_EQ(folder.fileCount(), made);
}

TEST(AtomicFile, WhoMayWriteAFileInPlaceMayReplaceIt)
{
    TempFolder folder;
    shareWithEveryone(folder);
    // Anyone may write this one.
    folder.write("open.tsm", "old");
    ::chmod(folder.path("open.tsm").c_str(), 0666);
    EXPECT_EQ(unprivileged([&] { return saveMessage(folder.path("open.tsm"), "new"); }), "saved");
    EXPECT_EQ(folder.read("open.tsm"), "new");
    // Root may write any file, whatever its bits say, and so replaces a read-only one.
    if (runsAsRoot()) {
        makeFile(folder, "read-only.tsm", kNobody, kNoGroup, 0444);
        EXPECT_EQ(saveMessage(folder.path("read-only.tsm"), "new"), "saved");
        EXPECT_EQ(folder.read("read-only.tsm"), "new");
        EXPECT_EQ(modeOf(folder.path("read-only.tsm")) & 07777, 0444U);
    }
}

// A save by root made a user's file root's own.
TEST(AtomicFile, AReplacedFileKeepsItsOwnerAndGroup_BUG)
{
    if (!runsAsRoot())
        GTEST_SKIP() << "only root can give a file to another user";
    TempFolder folder;
    shareWithEveryone(folder);
    makeFile(folder, "users.tsm", kNobody, kNoGroup, 0640);
    ASSERT_TRUE(writeFileAtomically(folder.path("users.tsm"), "new"));
    EXPECT_EQ(folder.read("users.tsm"), "new");
    EXPECT_EQ(statOf(folder.path("users.tsm")).st_uid, kNobody);
    EXPECT_EQ(statOf(folder.path("users.tsm")).st_gid, kNoGroup);
    EXPECT_EQ(modeOf(folder.path("users.tsm")) & 07777, 0640U);

    // An ordinary user may write root's file of mode 0662 but can give the new one neither root's user nor its
    // group; the members of the saver's group get no more than everyone had.
    makeFile(folder, "roots.tsm", 0, 0, 0662);
    EXPECT_EQ(unprivileged([&] { return saveMessage(folder.path("roots.tsm"), "new"); }), "saved");
    EXPECT_EQ(folder.read("roots.tsm"), "new");
    EXPECT_EQ(statOf(folder.path("roots.tsm")).st_uid, kNobody);
    EXPECT_EQ(modeOf(folder.path("roots.tsm")) & 07777, 0622U);
}

/// True when \a folder can hold files without a name, which a save then uses.
bool holdsUnnamedFiles(const TempFolder& folder)
{
    const int fd = ::open(folder.folder().c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// A save killed between writing its temporary file and renaming it left the temporary file beside the target,
// and nothing ever removed it.
TEST(AtomicFile, ASaveKilledAtAnyStepLeavesNothingBehind_BUG)
{
    if (!kCanKillAtSystemCall)
        GTEST_SKIP() << "no way here to stop a process at a system call";
    struct Case {
        std::string_view name;
        std::initializer_list<long> calls;
    };
    const Case cases[] = {
        { "AtTheSyncOfTheBytes", { SYS_fsync, SYS_fdatasync } },
        { "AtTheRename", { SYS_rename, SYS_renameat, SYS_renameat2 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.write("map.tsm", "old");
        const std::string target = folder.path("map.tsm");
        ASSERT_TRUE(killedAtSystemCall([&] { (void)writeFileAtomically(target, "new"); }, c.calls));
        EXPECT_EQ(folder.read("map.tsm"), "old");
        if (c.name == "AtTheSyncOfTheBytes" && holdsUnnamedFiles(folder)) {
            EXPECT_EQ(folder.fileCount(), 1) << "the bytes had a name before they were complete";
        }
        // The next save in the folder removes what the dead one left.
        ASSERT_TRUE(writeFileAtomically(folder.path("other.tsm"), "other"));
        EXPECT_EQ(folder.fileCount(), 2);
        EXPECT_EQ(folder.read("map.tsm"), "old");
    }
}

TEST(AtomicFile, TheTemporaryFileOfASaveThatRunsStays)
{
    TempFolder folder;
    // Named as a save of the init process would name it, which runs; and as one of a dead process whose file
    // another save still holds locked.
    folder.write(".tessel-1-0-7", "running");
    const pid_t dead = ::fork();
    if (dead == 0)
        ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    const std::string locked = ".tessel-" + std::to_string(dead) + "-0-7";
    folder.write(locked, "locked");
    const int fd = ::open(folder.path(locked).c_str(), O_RDONLY);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    // Not a name a save gives.
    folder.write(".tessel-x", "other");
    folder.write(".tessel-" + std::to_string(dead), "other");
    ASSERT_TRUE(writeFileAtomically(folder.path("map.tsm"), "new"));
    EXPECT_EQ(folder.fileCount(), 5);
    ::close(fd);
    ASSERT_TRUE(writeFileAtomically(folder.path("map.tsm"), "newer"));
    EXPECT_EQ(folder.fileCount(), 4) << "the file unlocked is a dead save's";
}

} // namespace
} // namespace tessel::testing
