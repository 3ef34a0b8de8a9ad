#include "engine/exact/CoverLocalSearch.h"

#include <algorithm>
#include <cassert>
#include <random>

namespace tessel {

/// The search state over the part's open rows and available primes, in indices of their own. A prime's score
/// is what taking it gains (the weights of the open rows it covers) or, for a taken one, minus what dropping
/// it loses (the weights of the rows only it covers); every change of the cover keeps the scores current.
class RowWeighting {
public:
    RowWeighting(const PrimeTable& table, const PartialCover& part, unsigned seed)
        : m_rng(seed)
    {
        std::array<int, CellSet::kCapacity> local {};
        part.active.forEach([&](int r) {
            local[r] = static_cast<int>(m_rowsOf.size());
            m_rowsOf.emplace_back();
        });
        const int rows = static_cast<int>(m_rowsOf.size());
        part.available.forEach([&](int c) {
            const int j = static_cast<int>(m_table.size());
            m_table.push_back(c);
            m_columnsOf.emplace_back();
            (table.covers[c] & part.active).forEach([&](int r) {
                m_columnsOf[j].push_back(local[r]);
                m_rowsOf[local[r]].push_back(j);
            });
        });
        const int columns = static_cast<int>(m_table.size());
        m_local.assign(table.columnCount(), -1);
        for (int j = 0; j < columns; ++j)
            m_local[m_table[j]] = j;
        m_weight.assign(rows, 1);
        m_covered.assign(rows, 0);
        m_openAt.assign(rows, -1);
        m_score.assign(columns, 0);
        m_taken.assign(columns, 0);
        m_takenAt.assign(columns, -1);
        m_stamp.assign(columns, 0);
        m_free.assign(columns, 1);
        for (int r = 0; r < rows; ++r)
            open(r);
        for (int j = 0; j < columns; ++j)
            for (int r : m_columnsOf[j])
                m_score[j] += m_weight[r];
    }

    /// Starts from \a start, completed greedily and without redundant primes.
    void startFrom(const std::vector<int>& start)
    {
        while (!m_takenList.empty())
            drop(m_takenList.back());
        for (int c : start)
            if (m_local[c] >= 0 && !m_taken[m_local[c]])
                take(m_local[c]);
        while (!m_open.empty())
            take(bestToTake(m_open.front()));
        dropRedundant();
        m_best = takenColumns();
        m_tabu = -1;
    }

    /// Starts again from \a start when it has fewer primes than the best cover found, or when there is none yet.
    void offer(const std::vector<int>& start)
    {
        const auto inPart = std::count_if(start.begin(), start.end(), [&](int c) { return m_local[c] >= 0; });
        if (m_best.empty() || static_cast<std::size_t>(inPart) < m_best.size())
            startFrom(start);
    }

    /// Goes on for \a steps more steps, or until a cover of \a enough primes; the best cover found.
    const std::vector<int>& run(int steps, int enough)
    {
        for (int turnStep = 0; turnStep < steps; ++turnStep) {
            const int step = ++m_step;
            while (m_open.empty()) {
                if (m_takenList.size() < m_best.size())
                    m_best = takenColumns();
                if (static_cast<int>(m_takenList.size()) <= enough)
                    return m_best;
                drop(bestToDrop(-1));
            }
            // The step: drop the prime that loses least, then take primes for open rows picked at random.
            const int dropped = bestToDrop(m_tabu);
            if (dropped >= 0) {
                drop(dropped);
                m_stamp[dropped] = step;
                freeNeighbours(dropped);
                m_free[dropped] = 0;
            }
            do {
                const int row
                    = m_open[std::uniform_int_distribution<int>(0, static_cast<int>(m_open.size()) - 1)(m_rng)];
                m_tabu = bestToTake(row);
                take(m_tabu);
                m_stamp[m_tabu] = step;
                freeNeighbours(m_tabu);
            } while (!m_open.empty() && m_takenList.size() + 1 < m_best.size());
            for (int r : m_open) {
                ++m_weight[r];
                for (int j : m_rowsOf[r])
                    ++m_score[j];
            }
            dropRedundant();
        }
        return m_best;
    }

private:
    void open(int r)
    {
        m_openAt[r] = static_cast<int>(m_open.size());
        m_open.push_back(r);
    }
    void close(int r)
    {
        const int at = m_openAt[r];
        m_open[at] = m_open.back();
        m_openAt[m_open[at]] = at;
        m_open.pop_back();
        m_openAt[r] = -1;
    }
    /// The taken prime other than \a except covering \a r, which only one does.
    int onlyCoverOf(int r, int except) const
    {
        for (int j : m_rowsOf[r])
            if (m_taken[j] && j != except)
                return j;
        assert(false);
        return -1;
    }
    /// Primes that share a row with \a j may be taken again: their surroundings have changed.
    void freeNeighbours(int j)
    {
        for (int r : m_columnsOf[j])
            for (int k : m_rowsOf[r])
                m_free[k] = 1;
    }

    void take(int j)
    {
        assert(!m_taken[j]);
        m_taken[j] = 1;
        m_takenAt[j] = static_cast<int>(m_takenList.size());
        m_takenList.push_back(j);
        int score = 0;
        for (int r : m_columnsOf[j]) {
            if (m_covered[r] == 0) {
                close(r);
                for (int k : m_rowsOf[r])
                    if (k != j)
                        m_score[k] -= m_weight[r];
            } else if (m_covered[r] == 1) {
                m_score[onlyCoverOf(r, j)] += m_weight[r];
            }
            if (++m_covered[r] == 1)
                score -= m_weight[r];
        }
        m_score[j] = score;
    }

    void drop(int j)
    {
        assert(m_taken[j]);
        m_taken[j] = 0;
        const int at = m_takenAt[j];
        m_takenList[at] = m_takenList.back();
        m_takenAt[m_takenList[at]] = at;
        m_takenList.pop_back();
        int score = 0;
        for (int r : m_columnsOf[j]) {
            if (--m_covered[r] == 0) {
                open(r);
                for (int k : m_rowsOf[r])
                    if (k != j)
                        m_score[k] += m_weight[r];
                score += m_weight[r];
            } else if (m_covered[r] == 1) {
                m_score[onlyCoverOf(r, j)] -= m_weight[r];
            }
        }
        m_score[j] = score;
    }

    /// The taken prime whose loss is least, the longest untouched among equals; not \a tabu, just taken.
    int bestToDrop(int tabu) const
    {
        int best = -1;
        for (int j : m_takenList) {
            if (j == tabu)
                continue;
            if (best < 0 || m_score[j] > m_score[best] || (m_score[j] == m_score[best] && m_stamp[j] < m_stamp[best]))
                best = j;
        }
        return best;
    }

    /// The prime of the open row \a r that gains most, among those whose surroundings changed since they were
    /// dropped when there are any: that keeps the search from undoing its last steps.
    int bestToTake(int r) const
    {
        int best = -1;
        for (int pass = 0; pass < 2 && best < 0; ++pass) {
            for (int j : m_rowsOf[r]) {
                if (pass == 0 && !m_free[j])
                    continue;
                if (best < 0 || m_score[j] > m_score[best]
                    || (m_score[j] == m_score[best] && m_stamp[j] < m_stamp[best]))
                    best = j;
            }
        }
        return best;
    }

    /// Drops taken primes that cover no row alone.
    void dropRedundant()
    {
        for (std::size_t i = 0; i < m_takenList.size();) {
            if (m_score[m_takenList[i]] == 0)
                drop(m_takenList[i]); // the last taken prime moves into place i
            else
                ++i;
        }
    }

    std::vector<int> takenColumns() const
    {
        std::vector<int> columns;
        for (int j = 0; j < static_cast<int>(m_taken.size()); ++j)
            if (m_taken[j])
                columns.push_back(m_table[j]);
        return columns;
    }

    std::vector<int> m_table; ///< the table's column of each prime
    std::vector<int> m_local; ///< of each table column: its index here, or -1
    std::vector<std::vector<int>> m_columnsOf; ///< rows of each prime
    std::vector<std::vector<int>> m_rowsOf; ///< primes of each row
    std::vector<int> m_weight; ///< of each row
    std::vector<int> m_covered; ///< taken primes covering each row
    std::vector<int> m_open; ///< rows no taken prime covers
    std::vector<int> m_openAt; ///< each row's place in m_open, or -1
    std::vector<int> m_score;
    std::vector<char> m_taken;
    std::vector<int> m_stamp; ///< the step each prime was last taken or dropped in
    std::vector<char> m_free; ///< may be taken: not dropped since its neighbourhood last changed
    std::vector<int> m_takenList; ///< the taken primes
    std::vector<int> m_takenAt; ///< each taken prime's place in m_takenList
    std::vector<int> m_best; ///< the best cover found, in table columns
    std::mt19937 m_rng;
    int m_step = 0; ///< steps so far, over every turn
    int m_tabu = -1; ///< the prime the last step took: the next does not drop it
};

FewerPrimes::FewerPrimes(const PrimeTable& table, const PartialCover& part, unsigned seed)
    : m_search(std::make_unique<RowWeighting>(table, part, seed))
{
}

FewerPrimes::~FewerPrimes() = default;

std::vector<int> FewerPrimes::run(const std::vector<int>& start, int steps, int enough)
{
    m_search->offer(start);
    return m_search->run(steps, enough);
}

} // namespace tessel
