#include "storage/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace tessel {

namespace {

Error cannotWrite(const std::string& path, int errorNumber)
{
    return Error {"Cannot write file \"" + path + "\": " + std::strerror(errorNumber) + "."};
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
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

} // namespace

Status writeFileAtomically(const std::string& path, std::string_view bytes)
{
    if (path.empty())
        return Error {"Cannot write a file without a name."};
    std::string temp = folderOf(path) + ".tessel-XXXXXX";
    if (path.find('/') == std::string::npos)
        temp = ".tessel-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return cannotWrite(path, errno);
    // Keep the permissions an existing file had; a new file gets the usual ones.
    struct stat existing {};
    const mode_t mode = ::stat(path.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : 0644;
    ::fchmod(fd, mode);
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeError = errno;
    if (::close(fd) != 0 || !written) {
        ::unlink(temp.c_str());
        return cannotWrite(path, written ? errno : writeError);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temp.c_str());
        return cannotWrite(path, renameError);
    }
    return {};
}

Result<std::string> readWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Error {"Cannot open file \"" + path + "\"."};
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad())
        return Error {"Cannot read file \"" + path + "\"."};
    return content.str();
}

bool fileExists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace tessel
