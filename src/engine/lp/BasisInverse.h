// The inverse of the relaxation's working basis: k by k, in a store with room for more.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tessel {

/// A dense k by k matrix whose rows sit a stride apart, the stride the largest k it has room for. The search copies
/// its relaxations at every node and every trial of a branch; a copy takes the k by k part alone, which is under
/// half the store once the basis has grown past a doubling. Entries outside that part are never read.
class BasisInverse {
public:
    BasisInverse() = default;
    BasisInverse(const BasisInverse& other) { *this = other; }
    BasisInverse(BasisInverse&&) noexcept = default;
    BasisInverse& operator=(BasisInverse&&) noexcept = default;

    BasisInverse& operator=(const BasisInverse& other)
    {
        if (this == &other)
            return *this;
        m_size = other.m_size;
        if (m_stride < m_size) {
            m_stride = other.m_stride;
            m_entries.assign(static_cast<std::size_t>(m_stride) * m_stride, 0.0);
        }
        for (int t = 0; t < m_size; ++t)
            std::copy(other.row(t), other.row(t) + m_size, row(t));
        return *this;
    }

    int size() const { return m_size; }
    /// Makes it \a size by \a size, keeping the entries of the part the two sizes share; room grows by doubling.
    void resize(int size)
    {
        if (size > m_stride) {
            const int stride = std::max({ size, 2 * m_stride, 8 });
            std::vector<double> grown(static_cast<std::size_t>(stride) * stride, 0.0);
            for (int t = 0; t < m_size; ++t)
                std::copy(row(t), row(t) + m_size, &grown[static_cast<std::size_t>(t) * stride]);
            m_entries = std::move(grown);
            m_stride = stride;
        }
        m_size = size;
    }

    double* row(int t) { return &m_entries[static_cast<std::size_t>(t) * m_stride]; }
    const double* row(int t) const { return &m_entries[static_cast<std::size_t>(t) * m_stride]; }
    double& operator()(int t, int ri) { return row(t)[ri]; }
    double operator()(int t, int ri) const { return row(t)[ri]; }

private:
    int m_size = 0;
    int m_stride = 0;
    std::vector<double> m_entries;
};

} // namespace tessel
