/*
 * Turns the text after --random into a parsed request, keeping an absent option apart from a
 * faulty one, and settles the seed a run uses.
 */
#include "cli/RandomOption.h"

#include <random>

namespace tessel {

CliOption randomOption(std::string_view help)
{
    return { kRandomOption, "SPEC", help };
}

Result<std::optional<RandomRequest>> randomRequestFrom(const ParsedArguments& arguments)
{
    const std::optional<std::string> text = arguments.option(kRandomOption);
    if (!text)
        return std::optional<RandomRequest> {};
    Result<RandomRequest> request = parseRandomRequest(*text);
    if (!request)
        return Error { std::string(kRandomOption) + ": " + request.error() };
    return std::optional<RandomRequest> { *request };
}

std::uint64_t seedOf(const RandomRequest& request)
{
    if (request.seed)
        return *request.seed;
    std::random_device device;
    // Two draws fill the high and the low 32 bits; the remainder then keeps the seed below
    // kFreshSeedLimit.
    return ((static_cast<std::uint64_t>(device()) << 32) ^ device()) % kFreshSeedLimit;
}

} // namespace tessel
