#include "storage/AtomicFile.h"

#include "map/DisplayText.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <random>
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
    mode_t mode = 0; ///< the existing file's mode
};

Result<SaveTarget> saveTargetOf(const std::string& path)
{
    std::string current = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        struct stat info { };
        if (::lstat(current.c_str(), &info) != 0) {
            if (errno == ENOENT)
                return SaveTarget { current, false, 0 };
            return cannotWrite(path, errno);
        }
        if (S_ISREG(info.st_mode))
            return SaveTarget { current, true, info.st_mode };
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

std::string temporaryName(const std::string& folder)
{
    static std::atomic<unsigned> counter { 0 };
    thread_local std::mt19937_64 random { std::random_device {}() };
    return folder + ".tessel-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-"
        + std::to_string(random() % 1000000007ULL);
}

/// A new temporary file beside the target. It is created with 0666 less the umask, as any new file is;
/// one that replaces a file starts private and takes the old file's permission bits once it exists.
int createTemporary(const SaveTarget& target, std::string& name)
{
    const mode_t createMode = target.exists ? 0600 : 0666;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = temporaryName(folderPrefix(target.path));
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, createMode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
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

    std::string temp;
    const int fd = createTemporary(*target, temp);
    if (fd < 0)
        return cannotWrite(path, errno);
    // Permission bits only: setuid and setgid must not pass to a file whose content this program wrote.
    const bool permitted = !target->exists || ::fchmod(fd, target->mode & 0777) == 0;
    const bool written = permitted && writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        const int error = written ? errno : writeError;
        ::unlink(temp.c_str());
        return cannotWrite(path, error);
    }
    if (::rename(temp.c_str(), target->path.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temp.c_str());
        return cannotWrite(path, renameError);
    }
    syncFolder(target->path);
    return {};
}

void ignoreFileSizeLimitSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace tessel
