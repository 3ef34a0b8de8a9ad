// Every group of the gluing is a sub-cube of the map: the set-number bits in
// its free mask vary, the others hold its fixed value. As a 16-bit key, two
// bits per variable (00 for a fixed 0, 01 for a fixed 1, 10 when it varies),
// the cube one variable away is one exclusive-or off, and the cubes of up to
// 8 variables index a plain table instead of a hash.
#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <vector>

namespace tessel {

/// Number of cube keys.
constexpr int kCubeKeys = 1 << 16;

/// kDigits[x]: bit i of x moved to bit 2i, the low bit of variable i's two bits.
inline constexpr std::array<std::uint16_t, 256> kDigits = [] {
    std::array<std::uint16_t, 256> t {};
    for (unsigned x = 0; x < 256; ++x) {
        for (unsigned i = 0; i < 8; ++i)
            t[x] = static_cast<std::uint16_t>(t[x] | (((x >> i) & 1U) << (2 * i)));
    }
    return t;
}();

/// The key of the cube with free bits \a freeMask and fixed bits \a fixedValue (free bits zero).
constexpr unsigned cubeKey(unsigned freeMask, unsigned fixedValue)
{
    return kDigits[fixedValue] | (kDigits[freeMask] << 1U);
}

/// The set-number bit of the variable whose low digit bit is \a digit.
constexpr unsigned digitBit(unsigned digit)
{
    return 1U << (std::countr_zero(digit) >> 1);
}

/// The cube that differs from cube \a key in fixed variable \a digit only.
constexpr unsigned flippedCube(unsigned key, unsigned digit)
{
    return key ^ digit;
}

/// The cube that frees fixed variable \a digit of cube \a key.
constexpr unsigned freedCube(unsigned key, unsigned digit)
{
    return (key & ~(3U * digit)) | (digit << 1U);
}

/// Number of sub-cubes of a map of \a n variables: each variable is fixed at 0, fixed at 1 or free.
constexpr int cubeCountOf(int n)
{
    int count = 1;
    for (int i = 0; i < n; ++i)
        count *= 3;
    return count;
}

/// Number of sub-cubes of a map of 8 variables, which bounds the entries set in a table.
constexpr int kCubeCount = cubeCountOf(8);

/// A value for every cube key, \a Empty until set. The table is kept per thread between analyses and
/// only the entries set are put back, so a new one costs nothing however large the table. One table of a
/// kind is in use at a time on a thread.
template <typename Entry, Entry Empty> class CubeTable {
public:
    CubeTable()
    {
        thread_local std::vector<Entry> table(kCubeKeys, Empty);
        thread_local std::vector<std::uint16_t> touched(kCubeCount);
        m_table = table.data();
        m_touched = touched.data();
    }
    ~CubeTable()
    {
        for (int i = 0; i < m_touchedCount; ++i)
            m_table[m_touched[i]] = Empty;
    }
    CubeTable(const CubeTable&) = delete;
    CubeTable& operator=(const CubeTable&) = delete;

    Entry operator[](unsigned key) const { return m_table[key]; }
    /// The entries by key, for loops that read many of them.
    const Entry* data() const { return m_table; }
    /// Sets an entry that is still empty.
    void setNew(unsigned key, Entry value)
    {
        assert(m_table[key] == Empty && m_touchedCount < kCubeCount);
        m_touched[m_touchedCount++] = static_cast<std::uint16_t>(key);
        m_table[key] = value;
    }
    /// The keys set so far, each once, in the order they were first set.
    const std::uint16_t* keys() const { return m_touched; }
    void set(unsigned key, Entry value)
    {
        if (m_table[key] == Empty) {
            assert(m_touchedCount < kCubeCount);
            m_touched[m_touchedCount++] = static_cast<std::uint16_t>(key);
        }
        m_table[key] = value;
    }

private:
    Entry* m_table;
    std::uint16_t* m_touched; ///< the keys set, each once
    int m_touchedCount = 0;
};

} // namespace tessel
