// A set of map cells, indexed by set number (0 to 255), as four 64-bit words.
#pragma once

#include <array>
#include <bit>
#include <compare>
#include <cstdint>

namespace tessel {

/// Bits set in a word. Built for the baseline x86-64 set, std::popcount becomes a library call that costs
/// more than these few inline steps; with the instruction available the compiler's own is used.
constexpr int bitCount(std::uint64_t x)
{
#if defined(__POPCNT__) || !(defined(__x86_64__) || defined(__i386__))
    return std::popcount(x);
#else
    x = x - ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
#endif
}

class CellSet {
public:
    static constexpr int kCapacity = 256;

    constexpr CellSet() = default;

    static constexpr CellSet single(int setNumber)
    {
        CellSet s;
        s.set(setNumber);
        return s;
    }
    /// The set whose word w holds the set numbers 64 w to 64 w + 63, lowest first.
    static constexpr CellSet fromWords(const std::array<std::uint64_t, 4>& words)
    {
        CellSet s;
        s.m_words = words;
        return s;
    }
    /// The first \a count set numbers.
    static constexpr CellSet firstN(int count)
    {
        CellSet s;
        for (int w = 0; w < 4; ++w) {
            const int bits = count - 64 * w;
            if (bits >= 64)
                s.m_words[w] = ~std::uint64_t { 0 };
            else if (bits > 0)
                s.m_words[w] = (std::uint64_t { 1 } << bits) - 1;
        }
        return s;
    }

    constexpr bool test(int i) const { return (m_words[i >> 6] >> (i & 63)) & 1U; }
    constexpr void set(int i) { m_words[i >> 6] |= std::uint64_t { 1 } << (i & 63); }
    constexpr void reset(int i) { m_words[i >> 6] &= ~(std::uint64_t { 1 } << (i & 63)); }

    constexpr int count() const
    {
        return bitCount(m_words[0]) + bitCount(m_words[1]) + bitCount(m_words[2]) + bitCount(m_words[3]);
    }
    constexpr bool none() const { return (m_words[0] | m_words[1] | m_words[2] | m_words[3]) == 0; }
    constexpr bool any() const { return !none(); }
    /// The lowest member, or -1 when there is none.
    constexpr int first() const
    {
        for (int w = 0; w < 4; ++w)
            if (m_words[w])
                return 64 * w + std::countr_zero(m_words[w]);
        return -1;
    }
    constexpr bool isSubsetOf(const CellSet& other) const { return (*this & ~other).none(); }
    constexpr bool intersects(const CellSet& other) const { return (*this & other).any(); }

    constexpr CellSet operator&(const CellSet& o) const
    {
        return combine(o, [](auto a, auto b) { return a & b; });
    }
    constexpr CellSet operator|(const CellSet& o) const
    {
        return combine(o, [](auto a, auto b) { return a | b; });
    }
    constexpr CellSet operator^(const CellSet& o) const
    {
        return combine(o, [](auto a, auto b) { return a ^ b; });
    }
    constexpr CellSet operator~() const
    {
        CellSet r;
        for (int w = 0; w < 4; ++w)
            r.m_words[w] = ~m_words[w];
        return r;
    }
    constexpr CellSet& operator&=(const CellSet& o) { return *this = *this & o; }
    constexpr CellSet& operator|=(const CellSet& o) { return *this = *this | o; }

    /// Calls \a f with every member, in ascending order.
    template <typename F> constexpr void forEach(F&& f) const
    {
        for (int w = 0; w < 4; ++w) {
            std::uint64_t bits = m_words[w];
            while (bits) {
                f(64 * w + std::countr_zero(bits));
                bits &= bits - 1;
            }
        }
    }

    constexpr const std::array<std::uint64_t, 4>& words() const { return m_words; }

    friend constexpr bool operator==(const CellSet&, const CellSet&) = default;
    friend constexpr auto operator<=>(const CellSet&, const CellSet&) = default;

private:
    template <typename Op> constexpr CellSet combine(const CellSet& o, Op op) const
    {
        CellSet r;
        for (int w = 0; w < 4; ++w)
            r.m_words[w] = op(m_words[w], o.m_words[w]);
        return r;
    }

    std::array<std::uint64_t, 4> m_words {};
};

} // namespace tessel
