// The temporary file of a save, beside its target, made so that a save killed
// at any moment leaves nothing behind for long. Where the file system allows,
// it is created without a name (O_TMPFILE) and gets one only when its bytes
// are complete, just before the rename over the target; elsewhere it is named
// ".tessel-<pid>-<n>-<random>" from the start. Either way it is locked
// (flock) while its save lives, so that the next save in the folder can tell
// the remains of a dead save from the file of one still running, and removes
// them.
#pragma once

#include <functional>
#include <string>
#include <sys/types.h>

namespace tessel {

class SaveTemporary {
public:
    /// Creates the temporary file in \a folder (ending in '/', or empty for the working folder) with \a mode
    /// less the umask. ok() tells whether that worked, error() why not.
    SaveTemporary(const std::string& folder, mode_t mode);
    ~SaveTemporary();
    SaveTemporary(const SaveTemporary&) = delete;
    SaveTemporary& operator=(const SaveTemporary&) = delete;

    bool ok() const { return m_fd >= 0; }
    /// The errno of the step that failed last.
    int error() const { return m_error; }
    int fd() const { return m_fd; }

    /// Puts the file, whose bytes must be complete and synced, in place of \a target: it gets a temporary name
    /// first when it has none yet, and that name is renamed over the target. False (with error()) when either
    /// step fails; the temporary file then goes.
    bool replace(const std::string& target);

private:
    bool createUnnamed(mode_t mode);
    bool createNamed(mode_t mode);
    bool linkName();
    /// Calls \a make with fresh temporary names in the folder until one it makes is free; \a make fails with errno.
    bool takeFreeName(const std::function<bool(const std::string& path)>& make);

    std::string m_folder;
    std::string m_name; ///< empty while the file has no name
    int m_fd = -1;
    int m_error = 0;
};

/// Removes from \a folder the temporary files that saves of this user left when they were killed: named as
/// SaveTemporary names them, after a process that no longer runs, and locked by none.
void removeStaleTemporaries(const std::string& folder);

} // namespace tessel
