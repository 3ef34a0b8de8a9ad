#include "cli/RandomOption.h"

#include <random>

namespace tessel {

CliOption randomOption(std::string_view help)
{
    return { kRandomOption, "SPEC", help };
}

Result<std::optional<RandomSpec>> randomSpecFrom(const ParsedArguments& arguments)
{
    const std::optional<std::string> text = arguments.option(kRandomOption);
    if (!text)
        return std::optional<RandomSpec> {};
    Result<RandomSpec> spec = parseRandomSpec(*text);
    if (!spec)
        return Error { std::string(kRandomOption) + ": " + spec.error() };
    return std::optional<RandomSpec> { *spec };
}

std::uint64_t seedOf(const RandomSpec& spec)
{
    if (spec.seed)
        return *spec.seed;
    std::random_device device;
    return ((static_cast<std::uint64_t>(device()) << 32) ^ device()) % kFreshSeedLimit;
}

} // namespace tessel
