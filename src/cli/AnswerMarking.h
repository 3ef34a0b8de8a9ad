// Marking many answers for one map with tessel-cli check --answers FILE: one row per answer of the file, with its
// identifier, the verdict and the answer's cost, as tab-separated values or as one JSON object. The minimum is
// sought once, for all of them.
#pragma once

#include "cli/CliSession.h"

#include <string>

namespace tessel {

enum class MarkingFormat { Tsv, Json };

/// Marks every answer of the file \a fileName for the map of the session's grid, which has passed ValidateCard, and
/// prints the rows: kExitSuccess, or kExitRefused after the reason when the file cannot be read or holds no answer.
/// An answer that cannot be read has the verdict "unreadable", and a warning with its line and the reason.
int markAnswers(CliSession& session, const std::string& fileName, MarkingFormat format);

} // namespace tessel
