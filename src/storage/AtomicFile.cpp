#include "storage/AtomicFile.h"

#include "map/DisplayText.h"
#include "storage/SaveTemporary.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessel {

namespace {

/// The links a path may pass through before the chain counts as a loop, as the kernel counts them.
constexpr int kMaxLinks = 40;

Error cannotWrite(const std::string& path, const std::string& reason)
{
    return Error { "Cannot write file " + quotedForDisplay(path) + ": " + reason + ".", ErrorCode::FileUnwritable };
}

Error cannotWrite(const std::string& path, int errorNumber)
{
    return cannotWrite(path, std::strerror(errorNumber));
}

/// The folder part of \a path with its trailing '/', empty for a bare file name.
std::string folderPrefix(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

/// The file a save to \a path replaces: symbolic links followed to their end, so that the link itself stays.
/// Either nothing exists there yet or a regular file does.
struct SaveTarget {
    std::string path;
    bool exists = false;
    struct stat info { }; ///< the existing file's mode and owners
};

Result<SaveTarget> saveTargetOf(const std::string& path)
{
    std::string current = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        struct stat info { };
        if (::lstat(current.c_str(), &info) != 0) {
            if (errno == ENOENT)
                return SaveTarget { current, false, {} };
            return cannotWrite(path, errno);
        }
        if (S_ISREG(info.st_mode))
            return SaveTarget { current, true, info };
        if (!S_ISLNK(info.st_mode))
            return cannotWrite(path, "not a regular file");
        std::string link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
        const ssize_t length = ::readlink(current.c_str(), link.data(), link.size());
        if (length < 0)
            return cannotWrite(path, errno);
        link.resize(static_cast<std::size_t>(length));
        current = !link.empty() && link.front() == '/' ? link : folderPrefix(current) + link;
    }
    return cannotWrite(path, ELOOP);
}

/// A save replaces the file by renaming, which asks only for the folder's permission; but the user means to
/// change that file, so it must be one the user could write in place. The kernel answers for the effective
/// user as it would for an open: the permission bits, so that root, who may write any file, passes; and an
/// immutable file or a read-only file system, which stop root too.
Status checkWritable(const std::string& path, const SaveTarget& target)
{
    if (!target.exists || ::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) == 0)
        return {};
    if (errno == EACCES || errno == EPERM || errno == EROFS)
        return cannotWrite(path, "not writable");
    return cannotWrite(path, errno);
}

/// Gives the new file the old one's owner and group where the saver may (root may always; anyone may choose a
/// group of their own), and its permission bits, never setuid or setgid. Where the group cannot be kept, the
/// new group gets no more than the old file gave everyone else: its members were nobody in particular to it.
bool takeOwnersAndMode(int fd, const struct stat& old)
{
    mode_t mode = old.st_mode & 0777;
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        struct stat now { };
        if (::fstat(fd, &now) == 0 && now.st_gid != old.st_gid)
            mode &= ~(070 & ~((mode & 07) << 3));
    }
    return ::fchmod(fd, mode) == 0;
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// Makes the rename itself durable. A file system that cannot sync folders still has the new file in place,
/// so a failure here is no reason to report the save as failed.
void syncFolder(const std::string& target)
{
    const std::string folder = folderPrefix(target);
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

Status writeFileAtomically(const std::string& path, std::string_view bytes)
{
    if (path.empty())
        return Error { "Cannot write a file without a name.", ErrorCode::FileUnwritable };
    const Result<SaveTarget> target = saveTargetOf(path);
    if (!target)
        return target.failure();
    if (const Status writable = checkWritable(path, *target); !writable)
        return writable;

    const std::string folder = folderPrefix(target->path);
    removeStaleTemporaries(folder);
    // A new file is created with 0666 less the umask, as any new file is; one that replaces a file starts
    // private and takes the old file's owners and permission bits once it exists.
    SaveTemporary temp(folder, target->exists ? 0600 : 0666);
    if (!temp.ok())
        return cannotWrite(path, temp.error());
    const bool prepared = !target->exists || takeOwnersAndMode(temp.fd(), target->info);
    if (!prepared || !writeAll(temp.fd(), bytes) || ::fsync(temp.fd()) != 0)
        return cannotWrite(path, errno);
    if (!temp.replace(target->path))
        return cannotWrite(path, temp.error());
    syncFolder(target->path);
    return {};
}

void ignoreFileSizeLimitSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace tessel
