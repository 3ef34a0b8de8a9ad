// Writes a whole file or nothing: the bytes go to a temporary file in the
// target's folder, which is then renamed over the target. A symbolic link is
// written through to the file it names and stays a link; anything but a
// regular file (a folder, a FIFO, a device) is refused rather than replaced,
// and so is a file the user could not write in place. A save that is killed
// leaves no temporary file behind for longer than the next save in its folder.
#pragma once

#include "map/Result.h"

#include <string>
#include <string_view>

namespace tessel {

/// Replaces (or creates) \a path with \a bytes. A new file gets the mode that the umask allows. An existing
/// file is replaced only when the saving user may write it in place (its own permission bits as the kernel
/// reads them for that user, so root passes), else the error says "not writable"; the new file keeps its
/// owner and group where the saver may set them (root always), and its permission bits, but never setuid or
/// setgid. The folder is synced after the rename. On failure the file of that name is left as it was and the
/// error names the file and the reason.
Status writeFileAtomically(const std::string& path, std::string_view bytes);

/// Ignores SIGXFSZ for the process, so that a write beyond the file-size limit fails with an error that
/// names the file instead of killing the program. Each program's main calls it first.
void ignoreFileSizeLimitSignal();

} // namespace tessel
