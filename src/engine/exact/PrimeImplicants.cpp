#include "engine/exact/PrimeImplicants.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace tessel {

namespace {

/// For every cube, by (free bits, fixed bits): whether it lies inside the allowed cells and whether it holds
/// a target. A cube is its two halves along its lowest free bit, so each is known from smaller ones.
struct CubeFacts {
    int variableCount;
    std::vector<std::uint8_t> inside;
    std::vector<std::uint8_t> hasTarget;

    unsigned key(unsigned mask, unsigned value) const { return (mask << variableCount) | value; }
};

CubeFacts cubeFacts(const GlueInput& input)
{
    const int n = input.shape.variableCount;
    const unsigned full = (1U << n) - 1;
    const CellSet allowed = input.targets | input.dontCares;
    CubeFacts facts { n, std::vector<std::uint8_t>(std::size_t { 1 } << (2 * n), 0), {} };
    facts.hasTarget.assign(facts.inside.size(), 0);
    for (unsigned mask = 0; mask <= full; ++mask) {
        const unsigned rest = full & ~mask;
        for (unsigned value = rest;; value = (value - 1) & rest) {
            const unsigned k = facts.key(mask, value);
            if (mask == 0) {
                facts.inside[k] = allowed.test(static_cast<int>(value));
                facts.hasTarget[k] = input.targets.test(static_cast<int>(value));
            } else {
                const unsigned low = mask & (~mask + 1);
                const unsigned k1 = facts.key(mask ^ low, value);
                const unsigned k2 = facts.key(mask ^ low, value | low);
                facts.inside[k] = facts.inside[k1] && facts.inside[k2];
                facts.hasTarget[k] = facts.hasTarget[k1] || facts.hasTarget[k2];
            }
            if (value == 0)
                break;
        }
    }
    return facts;
}

/// Every prime lies inside the target and don't-care cells and holds a target, and every target lies in one.
[[maybe_unused]] bool fitsTheMap(const std::vector<Cube>& primes, const GlueInput& input)
{
    const int n = input.shape.variableCount;
    CellSet covered;
    for (const Cube& prime : primes) {
        const CellSet cells = cubeCells(prime, n);
        if (!cells.isSubsetOf(input.targets | input.dontCares) || !cells.intersects(input.targets))
            return false;
        covered |= cells;
    }
    return input.targets.isSubsetOf(covered);
}

} // namespace

std::vector<Cube> primeImplicants(const GlueInput& input)
{
    const int n = input.shape.variableCount;
    const unsigned full = (1U << n) - 1;
    const CubeFacts facts = cubeFacts(input);
    std::vector<Cube> primes;
    for (unsigned mask = 0; mask <= full; ++mask) {
        const unsigned rest = full & ~mask;
        for (unsigned value = rest;; value = (value - 1) & rest) {
            const unsigned k = facts.key(mask, value);
            if (facts.inside[k] && facts.hasTarget[k]) {
                // Prime: no cube twice its size, along one of its fixed bits, is inside as well.
                bool prime = true;
                for (unsigned bit = 1; bit <= full && prime; bit <<= 1)
                    if ((rest & bit) && facts.inside[facts.key(mask | bit, value & ~bit)])
                        prime = false;
                if (prime)
                    primes.push_back({ static_cast<std::uint8_t>(mask), static_cast<std::uint8_t>(value) });
            }
            if (value == 0)
                break;
        }
    }
    std::sort(primes.begin(), primes.end());
    assert(fitsTheMap(primes, input));
    return primes;
}

} // namespace tessel
