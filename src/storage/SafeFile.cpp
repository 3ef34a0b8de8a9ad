/*
 * Reads a regular file into memory under a byte limit and turns each failure into an Error that
 * names the path. Both public readers go through readBounded and differ only in how they treat a
 * file longer than the limit. The path is checked, opened and checked again on the descriptor,
 * then read in chunks, so the size the file system reports is not the only bound.
 */
#include "storage/SafeFile.h"

#include "map/DisplayText.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessel {

namespace {

// Refuse makes a file longer than the limit an error; Ignore returns just its first bytes.
enum class Oversize { Refuse, Ignore };

Error cannotOpen(const std::string& path, const std::string& reason, ErrorCode code)
{
    return Error { "Cannot open file " + quotedForDisplay(path) + ": " + reason + ".", code };
}

Error notRegular(const std::string& path)
{
    return cannotOpen(path, "not a regular file", ErrorCode::NotARegularFile);
}

Error tooLarge(const std::string& path, std::size_t maxSize)
{
    return cannotOpen(path, "too large (more than " + std::to_string(maxSize) + " bytes)", ErrorCode::FileTooLarge);
}

Error openFailure(const std::string& path, int errorNumber)
{
    // ENOTDIR means that something used as a folder in the path is not one, so nothing can exist
    // below it.
    if (errorNumber == ENOENT || errorNumber == ENOTDIR)
        return cannotOpen(path, "it does not exist", ErrorCode::FileMissing);
    return cannotOpen(path, std::strerror(errorNumber), ErrorCode::FileUnreadable);
}

/// Closes the descriptor however the read ends.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : m_fd(fd)
    {
    }
    ~FileDescriptor()
    {
        // A failed open leaves a negative number here, which is no descriptor to close.
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

Result<std::string> readBounded(const std::string& path, std::size_t maxSize, Oversize oversize)
{
    if (path.empty())
        return openFailure(path, ENOENT);
    // Checked before opening, since opening a device can already do something; and again on the open
    // descriptor, in case the path was swapped in between. O_NONBLOCK keeps a FIFO from blocking the open.
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0)
        return openFailure(path, errno);
    if (!S_ISREG(info.st_mode))
        return notRegular(path);
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0)
        return openFailure(path, errno);
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return notRegular(path);
    // Turns a large file away before any byte is read. The size is that of the file really opened,
    // since fstat has refilled info.
    if (oversize == Oversize::Refuse && static_cast<unsigned long long>(info.st_size) > maxSize)
        return tooLarge(path, maxSize);

    // One byte more than allowed tells a file that grew (or a file of the kernel's, whose size reads as 0).
    const std::size_t wanted = oversize == Oversize::Refuse ? maxSize + 1 : maxSize;
    std::string bytes;
    char chunk[16384];
    while (bytes.size() < wanted) {
        // With a limit of 20000 under Refuse, wanted is 20001: the first read asks for 16384 bytes
        // and, if that is filled, the next for 3617.
        const ssize_t n = ::read(fd.get(), chunk, std::min(sizeof chunk, wanted - bytes.size()));
        // A signal came before any data did; nothing is lost, so the read is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Error { "Cannot read file " + quotedForDisplay(path) + ": " + std::strerror(errno) + ".",
                ErrorCode::FileUnreadable };
        if (n == 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    // Can only hold under Refuse, since Ignore stops at maxSize itself.
    if (bytes.size() > maxSize)
        return tooLarge(path, maxSize);
    return bytes;
}

} // namespace

Result<std::string> readRegularFile(const std::string& path, std::size_t maxSize)
{
    return readBounded(path, maxSize, Oversize::Refuse);
}

Result<std::string> readRegularFileStart(const std::string& path, std::size_t count)
{
    return readBounded(path, count, Oversize::Ignore);
}

bool fileExists(const std::string& path)
{
    struct stat info { };
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace tessel
