// What trying the branches of each prime has shown so far: how far the relaxation rose, per unit of the prime
// moved, when it was taken and when it was left out.
#pragma once

#include <array>
#include <vector>

namespace tessel {

/// Per-unit rises of the relaxation when a prime is taken (up) or left out (down), averaged over the trials of
/// each branch. A search learns them as it goes, and ranks the primes worth trying by them: a prime whose
/// branches raised the relaxation before will likely raise it again, and how nearly half of it a relaxation
/// takes says little about that.
class BranchHistory {
public:
    explicit BranchHistory(int columnCount);

    /// Records that moving \a column by \a moved (more than 0), up or down, raised the relaxation by \a rise.
    void record(int column, bool up, double moved, double rise);
    /// The rise expected from moving \a column by \a moved, up or down: from its own trials, or from the
    /// average of every column's when it has none.
    double expectedRise(int column, bool up, double moved) const;

private:
    struct Direction {
        std::vector<double> sum; ///< of the per-unit rises, by column
        std::vector<int> count; ///< of the trials, by column
        double total = 0.0; ///< over every column
        long trials = 0;
    };
    std::array<Direction, 2> m_directions; ///< left out, then taken
};

} // namespace tessel
