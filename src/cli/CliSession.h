// One run of tessel-cli: its output streams, the terminal's ports and the map
// grid they are attached to, and the exit codes a run ends with.
#pragma once

#include "cli/CliPort.h"
#include "grid/TesselGrid.h"
#include "picture/PictureFile.h"

#include <ostream>
#include <string_view>

namespace tessel {

enum CliExit : int {
    kExitSuccess = 0,
    kExitRefused = 1, ///< the core or the file system refused: bad cells, a refused or missing file
    kExitUsage = 2, ///< the command line itself is wrong
};

/// Writes "error: TEXT" and a pointer to --help; returns kExitUsage. Here and in every line a run writes,
/// control characters of TEXT are shown as "?" (displayText).
int reportUsageError(std::ostream& err, std::string_view text);

/// The map grid of one run, with the terminal's ports attached and the default names X1 to X8.
class CliSession {
public:
    CliSession(std::ostream& out, std::ostream& err);
    CliSession(const CliSession&) = delete;
    CliSession& operator=(const CliSession&) = delete;

    std::ostream& out;
    std::ostream& err;
    CliMessages messages;
    TTesselGrid grid;
    PngEncoder png; ///< draws PNG pictures; empty in a build without the painter

    /// Writes "error: TEXT" for a failure the core did not report through its port.
    void reportError(std::string_view text) const;
    /// Writes "error: TEXT" and where to find the usage; returns kExitUsage.
    int usageError(std::string_view text) const { return reportUsageError(err, text); }
};

} // namespace tessel
