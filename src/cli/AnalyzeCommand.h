// tessel-cli analyze: minimizes a map and prints its result lines, or only
// the whole result formula.
#pragma once

#include "cli/CliCommand.h"
#include "map/GlueMethod.h"

#include <optional>
#include <string_view>

namespace tessel {

const CliCommand& analyzeCommand();

/// The gluing method that --method names: dnf or knf, in either letter case; nothing for any other text.
std::optional<TGlueMethod> methodNamed(std::string_view name);

} // namespace tessel
