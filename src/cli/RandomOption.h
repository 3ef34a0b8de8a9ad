// "--random SPEC": a request for a random function of a chosen kind (RandomRequest), read by the map source of that
// name and by the exercises command; and the seed a run starts from when the request names none.
#pragma once

#include "cli/CliArguments.h"
#include "engine/exercise/RandomRequest.h"
#include "map/Result.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tessel {

inline constexpr std::string_view kRandomOption = "--random";

/// The usage line of --random, told what the function is for; the items follow on lines of their own.
CliOption randomOption(std::string_view help);

/// The request --random gives; nothing when the option is absent. The usage error text names the option.
Result<std::optional<RandomRequest>> randomRequestFrom(const ParsedArguments& arguments);

/// The seed of \a request, or a fresh one below kFreshSeedLimit from the system's source of randomness when it names
/// none.
std::uint64_t seedOf(const RandomRequest& request);

} // namespace tessel
