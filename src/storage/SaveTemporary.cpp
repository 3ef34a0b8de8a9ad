#include "storage/SaveTemporary.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <random>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessel {

namespace {

constexpr std::string_view kPrefix = ".tessel-";

std::string temporaryName()
{
    static std::atomic<unsigned> counter { 0 };
    thread_local std::mt19937_64 random { std::random_device {}() };
    return std::string(kPrefix) + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-"
        + std::to_string(random() % 1000000007ULL);
}

const char* folderOrDot(const std::string& folder)
{
    return folder.empty() ? "." : folder.c_str();
}

/// An errno by which a file system says that it cannot make unnamed files.
bool meansNoUnnamedFiles(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL || error == ENOENT || error == ENOTSUP;
}

/// The process whose id a temporary file's name carries; 0 when the name is none of ours.
pid_t ownerProcess(std::string_view name)
{
    if (name.substr(0, kPrefix.size()) != kPrefix)
        return 0;
    name.remove_prefix(kPrefix.size());
    pid_t pid = 0;
    std::size_t digits = 0;
    for (; digits < name.size() && digits < 9 && name[digits] >= '0' && name[digits] <= '9'; ++digits)
        pid = pid * 10 + (name[digits] - '0');
    return digits > 0 && digits < name.size() && name[digits] == '-' ? pid : 0;
}

bool processRuns(pid_t pid)
{
    // EPERM: it runs, under another user.
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

/// Removes the temporary file \a name of \a folder if it is this user's regular file and no save holds its lock.
void removeIfStale(int folder, const char* name)
{
    const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info { };
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()
        && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlinkat(folder, name, 0);
    ::close(fd);
}

} // namespace

SaveTemporary::SaveTemporary(const std::string& folder, mode_t mode)
    : m_folder(folder)
{
    // An unnamed file gets its name through its entry in /proc, which needs no privilege (AT_EMPTY_PATH would).
    const bool canName = ::access("/proc/self/fd", X_OK) == 0;
    if (!canName || (!createUnnamed(mode) && meansNoUnnamedFiles(m_error)))
        createNamed(mode);
    // Held until the file is closed: the mark of a save that still runs.
    if (m_fd >= 0)
        ::flock(m_fd, LOCK_EX);
}

SaveTemporary::~SaveTemporary()
{
    if (!m_name.empty())
        ::unlink((m_folder + m_name).c_str());
    if (m_fd >= 0)
        ::close(m_fd);
}

bool SaveTemporary::createUnnamed(mode_t mode)
{
    m_fd = ::open(folderOrDot(m_folder), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    m_error = m_fd < 0 ? errno : 0;
    return m_fd >= 0;
}

bool SaveTemporary::takeFreeName(const std::function<bool(const std::string& path)>& make)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = temporaryName();
        if (make(m_folder + name)) {
            m_name = name;
            m_error = 0;
            return true;
        }
        if (errno != EEXIST) {
            m_error = errno;
            return false;
        }
    }
    m_error = EEXIST;
    return false;
}

bool SaveTemporary::createNamed(mode_t mode)
{
    return takeFreeName([&](const std::string& path) {
        m_fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        return m_fd >= 0;
    });
}

bool SaveTemporary::linkName()
{
    const std::string self = "/proc/self/fd/" + std::to_string(m_fd);
    return takeFreeName([&](const std::string& path) {
        return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
    });
}

bool SaveTemporary::replace(const std::string& target)
{
    if (m_name.empty() && !linkName())
        return false;
    if (::rename((m_folder + m_name).c_str(), target.c_str()) != 0) {
        m_error = errno;
        return false;
    }
    m_name.clear();
    return true;
}

void removeStaleTemporaries(const std::string& folder)
{
    DIR* entries = ::opendir(folderOrDot(folder));
    if (entries == nullptr)
        return;
    const pid_t self = ::getpid();
    while (const dirent* entry = ::readdir(entries)) {
        const pid_t pid = ownerProcess(entry->d_name);
        // This process's own saves may run on other threads.
        if (pid > 0 && pid != self && !processRuns(pid))
            removeIfStale(::dirfd(entries), entry->d_name);
    }
    ::closedir(entries);
}

} // namespace tessel
