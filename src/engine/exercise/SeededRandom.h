// The random numbers of the random functions: SplitMix64, a generator whose every output is defined by its seed
// alone, so that a seed makes the same map on every machine and with every compiler (the standard library's
// distributions are not specified bit for bit, and differ between libraries).
#pragma once

#include <cassert>
#include <cstdint>
#include <utility>
#include <vector>

namespace tessel {

class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed)
        : m_state(seed)
    {
    }

    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    /// A number from 0 to \a bound - 1, each as likely as the others: the outputs below the largest multiple
    /// of \a bound that fits are taken, the few above it drawn again.
    std::uint64_t below(std::uint64_t bound)
    {
        assert(bound > 0);
        const std::uint64_t rejected = (0 - bound) % bound; // 2^64 mod bound
        for (;;) {
            const std::uint64_t x = next();
            if (x >= rejected)
                return x % bound;
        }
    }

    /// \a items in a random order, every order as likely (Fisher and Yates).
    template <typename T> void shuffle(std::vector<T>& items)
    {
        for (std::size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[static_cast<std::size_t>(below(i))]);
    }

private:
    std::uint64_t m_state;
};

} // namespace tessel
