#include "engine/ExactMinimum.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <climits>
#include <cmath>

namespace tessel {

namespace {

/// A cover's cost: the number of terms first, then literals (no cover has 4096 literals).
constexpr int kTermWeight = 4096;

/// A set of prime-table columns.
class ColumnSet {
public:
    ColumnSet() = default;
    explicit ColumnSet(int size) : m_words((size + 63) / 64, 0) { }

    bool test(int i) const { return (m_words[i >> 6] >> (i & 63)) & 1U; }
    void set(int i) { m_words[i >> 6] |= std::uint64_t {1} << (i & 63); }
    void reset(int i) { m_words[i >> 6] &= ~(std::uint64_t {1} << (i & 63)); }
    int countAnd(const ColumnSet& o) const
    {
        int n = 0;
        for (std::size_t w = 0; w < m_words.size(); ++w)
            n += std::popcount(m_words[w] & o.m_words[w]);
        return n;
    }
    bool intersects(const ColumnSet& o) const
    {
        for (std::size_t w = 0; w < m_words.size(); ++w)
            if (m_words[w] & o.m_words[w])
                return true;
        return false;
    }
    /// (this & mask) is a subset of (other & mask).
    bool subsetWithin(const ColumnSet& other, const ColumnSet& mask) const
    {
        for (std::size_t w = 0; w < m_words.size(); ++w)
            if (m_words[w] & mask.m_words[w] & ~other.m_words[w])
                return false;
        return true;
    }
    void unite(const ColumnSet& o)
    {
        for (std::size_t w = 0; w < m_words.size(); ++w)
            m_words[w] |= o.m_words[w];
    }
    template <typename F> void forEachAnd(const ColumnSet& o, F&& f) const
    {
        for (std::size_t w = 0; w < m_words.size(); ++w) {
            std::uint64_t bits = m_words[w] & o.m_words[w];
            while (bits) {
                f(static_cast<int>(64 * w) + std::countr_zero(bits));
                bits &= bits - 1;
            }
        }
    }

private:
    std::vector<std::uint64_t> m_words;
};

/// The prime table: columns are primes, rows are target cells.
struct PrimeTable {
    std::vector<Cube> primes;
    std::vector<CellSet> covers; ///< target cells of each prime
    std::vector<int> cost;
    std::array<ColumnSet, 256> primesOf; ///< primes holding each target cell
};

/// With \a countLiterals false every prime costs the same: the search then minimises the terms alone.
PrimeTable buildTable(const GlueInput& input, std::vector<Cube> primes, bool countLiterals = true)
{
    PrimeTable t;
    const int n = input.shape.variableCount;
    t.primes = std::move(primes);
    const int columns = static_cast<int>(t.primes.size());
    for (auto& set : t.primesOf)
        set = ColumnSet(columns);
    for (int c = 0; c < columns; ++c) {
        t.covers.push_back(cubeCells(t.primes[c], n) & input.targets);
        t.cost.push_back(kTermWeight + (countLiterals ? literalCount(t.primes[c], n) : 0));
        t.covers.back().forEach([&](int m) { t.primesOf[m].set(c); });
    }
    return t;
}

/// Branch and bound over the prime table with essential primes, row and column dominance and a
/// lower bound from pairwise disjoint rows. In enumeration mode it keeps every cover of the known
/// optimum instead of one cover below the bound, and drops only columns that can never be optimal.
class CoverSearch {
public:
    CoverSearch(const PrimeTable& table, const CellSet& rows, int variables, long nodeLimit)
        : m_t(table), m_rows(rows), m_variables(variables), m_nodeLimit(nodeLimit)
    {
        for (int cost : m_t.cost)
            m_maxLiterals = std::max(m_maxLiterals, cost - kTermWeight);
    }

    /// Minimum mode: the cheapest cover, starting from a greedy one.
    void minimize()
    {
        m_enumerate = false;
        greedyBound();
        if (!m_incumbent.empty()) {
            int cost = 0;
            for (int c : m_incumbent)
                cost += m_t.cost[c];
            if (cost < m_best) {
                m_best = cost;
                m_bestCover = m_incumbent;
            }
        }
        solve(rootNode(), 0);
    }

    /// Enumeration mode: every cover costing exactly \a optimum, up to \a limit of them.
    void enumerate(int optimum, int limit)
    {
        m_enumerate = true;
        m_best = optimum;
        m_limit = limit;
        solve(rootNode(), 0);
    }

    /// A cover known beforehand, and the proven least number of terms: every cover worth finding then
    /// has exactly that many, which bounds the literals of the terms still to choose.
    void setKnownMinimum(std::vector<int> cover, int terms)
    {
        m_incumbent = std::move(cover);
        m_termCap = terms;
    }

    bool stopped() const { return m_stopped; }
    int best() const { return m_best; }
    const std::vector<int>& bestCover() const { return m_bestCover; }
    const std::vector<std::vector<int>>& covers() const { return m_covers; }
    bool more() const { return m_more; }

private:
    struct Node {
        CellSet active; ///< rows still to cover (dominated rows leave it too)
        ColumnSet available;
        std::vector<int> chosen;
        int cost = 0;
        std::array<double, 256> multipliers {}; ///< Lagrangian prices of the rows, handed down to children
        double countPrice = 0.0; ///< Lagrangian price of the number of terms, when that number is known
    };

    Node rootNode() const
    {
        Node node;
        node.active = m_rows;
        node.available = ColumnSet(static_cast<int>(m_t.primes.size()));
        for (std::size_t c = 0; c < m_t.primes.size(); ++c)
            node.available.set(static_cast<int>(c));
        return node;
    }

    void greedyBound()
    {
        CellSet open = m_rows;
        std::vector<int> chosen;
        int cost = 0;
        while (open.any()) {
            int pick = -1;
            long bestScore = -1;
            for (std::size_t c = 0; c < m_t.primes.size(); ++c) {
                const long gain = (m_t.covers[c] & open).count();
                const long score = gain * 100000L / m_t.cost[c];
                if (gain > 0 && score > bestScore) {
                    bestScore = score;
                    pick = static_cast<int>(c);
                }
            }
            assert(pick >= 0);
            open = open & ~m_t.covers[pick];
            chosen.push_back(pick);
            cost += m_t.cost[pick];
        }
        m_best = cost;
        m_bestCover = chosen;
    }

    static void take(Node& node, int column, const PrimeTable& t)
    {
        node.active = node.active & ~t.covers[column];
        node.available.reset(column);
        node.chosen.push_back(column);
        node.cost += t.cost[column];
    }

    /// Applies the reductions until none applies; false when a row can no longer be covered.
    bool reduce(Node& node, int dominancePasses) const
    {
        for (bool changed = true; changed;) {
            changed = false;
            bool infeasible = false;
            const CellSet active = node.active;
            active.forEach([&](int r) {
                if (infeasible || !node.active.test(r))
                    return;
                const int count = m_t.primesOf[r].countAnd(node.available);
                if (count == 0) {
                    infeasible = true;
                } else if (count == 1) {
                    m_t.primesOf[r].forEachAnd(node.available, [&](int c) { take(node, c, m_t); });
                    changed = true;
                }
            });
            if (infeasible)
                return false;
            if (changed || dominancePasses-- <= 0)
                continue;
            changed = dropDominatedRows(node) | dropDominatedColumns(node);
        }
        return true;
    }

    /// A row whose every prime also covers another row makes that other row free.
    bool dropDominatedRows(Node& node) const
    {
        bool changed = false;
        std::vector<int> rows;
        node.active.forEach([&](int r) { rows.push_back(r); });
        for (int r1 : rows) {
            if (!node.active.test(r1))
                continue;
            for (int r2 : rows) {
                if (r2 == r1 || !node.active.test(r2))
                    continue;
                if (m_t.primesOf[r1].subsetWithin(m_t.primesOf[r2], node.available)) {
                    // Equal rows: keep the first.
                    if (!m_t.primesOf[r2].subsetWithin(m_t.primesOf[r1], node.available) || r1 < r2) {
                        node.active.reset(r2);
                        changed = true;
                    }
                }
            }
        }
        return changed;
    }

    /// Drops primes that cover no open row, and primes another covers as well at no higher cost.
    bool dropDominatedColumns(Node& node) const
    {
        bool changed = false;
        std::vector<int> columns;
        std::vector<CellSet> rowsOf;
        node.available.forEachAnd(node.available, [&](int c) {
            const CellSet rows = m_t.covers[c] & node.active;
            if (rows.none()) {
                node.available.reset(c);
                changed = true;
            } else {
                columns.push_back(c);
                rowsOf.push_back(rows);
            }
        });
        std::vector<char> gone(columns.size(), 0);
        for (std::size_t j = 0; j < columns.size(); ++j) {
            for (std::size_t k = 0; k < columns.size() && !gone[j]; ++k) {
                if (k == j || gone[k] || !rowsOf[j].isSubsetOf(rowsOf[k]))
                    continue;
                const int cj = m_t.cost[columns[j]];
                const int ck = m_t.cost[columns[k]];
                const bool dominated = m_enumerate ? ck < cj : (ck < cj || (ck == cj && (rowsOf[j] != rowsOf[k] || k < j)));
                if (dominated) {
                    gone[j] = 1;
                    node.available.reset(columns[j]);
                    changed = true;
                }
            }
        }
        return changed;
    }

    /// Rows that share no prime need a term each: the cheapest prime of each bounds the rest. The rows
    /// are picked greedily, always the one that conflicts with the fewest rows still free.
    int lowerBound(const Node& node) const
    {
        std::vector<int> rows;
        std::vector<CellSet> conflicts;
        node.active.forEach([&](int r) {
            CellSet touched;
            m_t.primesOf[r].forEachAnd(node.available, [&](int c) { touched |= m_t.covers[c]; });
            rows.push_back(r);
            conflicts.push_back(touched & node.active);
        });
        CellSet free = node.active;
        int bound = 0;
        int independent = 0;
        while (free.any()) {
            int pick = -1;
            int fewest = INT_MAX;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (!free.test(rows[i]))
                    continue;
                const int degree = (conflicts[i] & free).count();
                if (degree < fewest) {
                    fewest = degree;
                    pick = static_cast<int>(i);
                }
            }
            int cheapest = INT_MAX;
            m_t.primesOf[rows[pick]].forEachAnd(node.available, [&](int c) { cheapest = std::min(cheapest, m_t.cost[c]); });
            bound += cheapest;
            ++independent;
            free = free & ~conflicts[pick];
            free.reset(rows[pick]);
        }
        if (m_termCap != INT_MAX) {
            const int remaining = m_termCap - static_cast<int>(node.chosen.size());
            if (independent > remaining)
                return INT_MAX / 2;
            int cheapestColumn = INT_MAX;
            node.available.forEachAnd(node.available, [&](int c) { cheapestColumn = std::min(cheapestColumn, m_t.cost[c]); });
            if (remaining > independent && cheapestColumn != INT_MAX)
                bound += (remaining - independent) * cheapestColumn;
        }
        return bound;
    }

    /// The Lagrangian bound of the covering problem: rows get prices, every prime whose cost is below the
    /// price of its rows is taken for free, and subgradient steps raise the prices towards the LP bound.
    /// With the best prices it then fixes primes by their reduced cost: a prime whose use (or whose absence)
    /// alone lifts the bound to the incumbent is dropped (or taken). \a fixed tells whether any was.
    int lagrangianBound(Node& node, int iterations, bool& fixed)
    {
        // The open rows of each available prime, flattened once for all iterations.
        std::vector<int> columns;
        std::vector<int> start;
        std::vector<std::uint8_t> rowsOf;
        std::vector<double> baseCost;
        std::vector<int> rows;
        const bool counted = m_termCap != INT_MAX;
        node.available.forEachAnd(node.available, [&](int c) {
            columns.push_back(c);
            start.push_back(static_cast<int>(rowsOf.size()));
            (m_t.covers[c] & node.active).forEach([&](int r) { rowsOf.push_back(static_cast<std::uint8_t>(r)); });
            baseCost.push_back(m_t.cost[c] - (counted ? kTermWeight : 0));
        });
        start.push_back(static_cast<int>(rowsOf.size()));
        node.active.forEach([&](int r) { rows.push_back(r); });
        const int columnCount = static_cast<int>(columns.size());
        // With the number of terms known, the terms still to choose are fixed: price only their literals and
        // add a price for the count, which binds far tighter than the term weight does.
        const int remaining = counted ? m_termCap - static_cast<int>(node.chosen.size()) : 0;
        const int fixedPart = counted ? remaining * kTermWeight : 0;
        auto& price = node.multipliers;
        double& countPrice = node.countPrice;
        double best = -1e18;
        std::array<double, 256> bestPrice = price;
        double bestCountPrice = countPrice;
        double step = 1.0;
        int stale = 0;
        const double target = static_cast<double>(m_best - node.cost - fixedPart);
        std::array<int, 256> coverage {};
        for (int it = 0; it < iterations; ++it) {
            double value = counted ? countPrice * remaining : 0.0;
            int taken = 0;
            for (int r : rows) {
                value += price[r];
                coverage[r] = 0;
            }
            for (int j = 0; j < columnCount; ++j) {
                double reduced = baseCost[j] - countPrice;
                for (int k = start[j]; k < start[j + 1]; ++k)
                    reduced -= price[rowsOf[k]];
                if (reduced < 0) {
                    value += reduced;
                    ++taken;
                    for (int k = start[j]; k < start[j + 1]; ++k)
                        ++coverage[rowsOf[k]];
                }
            }
            if (value > best + 1e-6) {
                best = value;
                bestPrice = price;
                bestCountPrice = countPrice;
                stale = 0;
            } else if (++stale >= 4) {
                step /= 2;
                stale = 0;
            }
            double norm = 0.0;
            for (int r : rows)
                norm += (1 - coverage[r]) * (1 - coverage[r]);
            const int countGap = remaining - taken;
            if (counted)
                norm += static_cast<double>(countGap) * countGap;
            if (norm == 0.0 || best >= target)
                break;
            const double t = step * std::max(1.0, target - value) / norm;
            for (int r : rows)
                price[r] = std::max(0.0, price[r] + t * (1 - coverage[r]));
            if (counted)
                countPrice += t * countGap;
        }
        const auto boundOf = [&](double value) {
            if (counted)
                return fixedPart + std::max(0, static_cast<int>(std::ceil(value - 1e-6)));
            // A cover of t terms costs at most t * (kTermWeight + m_maxLiterals): round up to whole terms.
            const double perTerm = kTermWeight + m_maxLiterals;
            const int terms = std::max(0, static_cast<int>(std::ceil(value / perTerm - 1e-9)));
            return std::max(static_cast<int>(std::ceil(value - 1e-6)), terms * kTermWeight);
        };
        const int bound = boundOf(best);
        // Taking a prime below raises node.cost, but the bound already counts that prime: use the cost before.
        const int costBefore = node.cost;
        if (costBefore + bound >= m_best)
            return bound;
        std::vector<double> reduced(columnCount);
        for (int j = 0; j < columnCount; ++j) {
            reduced[j] = baseCost[j] - (counted ? bestCountPrice : 0.0);
            for (int k = start[j]; k < start[j + 1]; ++k)
                reduced[j] -= bestPrice[rowsOf[k]];
        }
        lagrangianCover(node, columns, reduced);
        m_reduced.resize(m_t.primes.size());
        for (int j = 0; j < columnCount; ++j)
            m_reduced[columns[j]] = reduced[j];
        m_reducedKnown = true;
        for (int j = 0; j < columnCount; ++j) {
            if (costBefore + boundOf(best + std::abs(reduced[j])) < m_best)
                continue;
            if (reduced[j] > 0) {
                node.available.reset(columns[j]);
                fixed = true;
            } else if (reduced[j] < 0 && node.available.test(columns[j])) {
                take(node, columns[j], m_t);
                fixed = true;
            }
        }
        return bound;
    }

    /// A cover built from the Lagrangian solution: the primes it takes, then the best value for money
    /// until every row is covered, then without the costliest primes the others make redundant.
    void lagrangianCover(const Node& node, const std::vector<int>& columns, const std::vector<double>& reduced)
    {
        std::vector<int> added;
        CellSet open = node.active;
        for (std::size_t j = 0; j < columns.size(); ++j) {
            if (reduced[j] < 0) {
                added.push_back(columns[j]);
                open = open & ~m_t.covers[columns[j]];
            }
        }
        while (open.any()) {
            int pick = -1;
            long pickGain = 0;
            for (int c : columns) {
                const long gain = (m_t.covers[c] & open).count();
                if (gain > 0 && (pick < 0 || gain * m_t.cost[pick] > pickGain * m_t.cost[c])) {
                    pick = c;
                    pickGain = gain;
                }
            }
            if (pick < 0)
                return;
            added.push_back(pick);
            open = open & ~m_t.covers[pick];
        }
        std::sort(added.begin(), added.end(), [&](int a, int b) { return m_t.cost[a] > m_t.cost[b]; });
        std::array<int, 256> coverCount {};
        for (int c : added)
            (m_t.covers[c] & node.active).forEach([&](int r) { ++coverCount[r]; });
        std::vector<int> cover = node.chosen;
        int cost = node.cost;
        for (int c : added) {
            const CellSet rows = m_t.covers[c] & node.active;
            bool redundant = true;
            rows.forEach([&](int r) { redundant = redundant && coverCount[r] > 1; });
            if (redundant) {
                rows.forEach([&](int r) { --coverCount[r]; });
            } else {
                cover.push_back(c);
                cost += m_t.cost[c];
            }
        }
        if (cost >= m_best)
            return;
        CellSet covered;
        for (int c : cover)
            covered |= m_t.covers[c];
        if (!m_rows.isSubsetOf(covered))
            return;
        m_best = cost;
        m_bestCover = std::move(cover);
    }

    void record(const Node& node)
    {
        if (!m_enumerate) {
            if (node.cost < m_best) {
                m_best = node.cost;
                m_bestCover = node.chosen;
            }
            return;
        }
        if (node.cost != m_best)
            return;
        if (static_cast<int>(m_covers.size()) >= m_limit) {
            m_more = true;
            m_stopped = true; // nothing more is needed
            return;
        }
        m_covers.push_back(node.chosen);
    }

    /// \a floor is the best bound of the node's ancestors: no cover below them is cheaper.
    void solve(Node node, int floor)
    {
        if (m_stopped)
            return;
        if (++m_nodes > m_nodeLimit) {
            m_stopped = true;
            m_hitLimit = true;
            return;
        }
        if (!reduce(node, m_nodes == 1 ? INT_MAX : 1))
            return;
        if (node.active.none()) {
            record(node);
            return;
        }
        int bound = 0;
        m_reducedKnown = false;
        for (int round = 0;; ++round) {
            bound = std::max(floor, node.cost + lowerBound(node));
            bool fixed = false;
            if (bound < m_best && !m_enumerate)
                bound = std::max(bound, node.cost + lagrangianBound(node, m_nodes == 1 ? 300 : 25, fixed));
            if (!fixed || bound >= m_best)
                break;
            if (!reduce(node, 1))
                return;
            if (node.active.none()) {
                record(node);
                return;
            }
        }
        if (m_enumerate ? bound > m_best : bound >= m_best)
            return;
        int row = -1;
        int fewest = INT_MAX;
        node.active.forEach([&](int r) {
            const int count = m_t.primesOf[r].countAnd(node.available);
            if (count < fewest) {
                fewest = count;
                row = r;
            }
        });
        std::vector<std::pair<std::pair<double, int>, int>> order; // (reduced cost, cost), column
        m_t.primesOf[row].forEachAnd(node.available, [&](int c) {
            order.push_back({{m_reducedKnown ? m_reduced[c] : 0.0, m_t.cost[c] * 256 - (m_t.covers[c] & node.active).count()}, c});
        });
        std::sort(order.begin(), order.end());
        for (const auto& entry : order) {
            Node child = node;
            take(child, entry.second, m_t);
            solve(std::move(child), bound);
            // A cover found below may have met this node's bound: then no sibling can do better.
            if (m_stopped || (!m_enumerate && bound >= m_best))
                return;
            node.available.reset(entry.second); // later branches do without it
        }
    }

public:
    bool hitLimit() const { return m_hitLimit; }

private:
    const PrimeTable& m_t;
    CellSet m_rows;
    int m_variables;
    int m_maxLiterals = 0;
    std::vector<double> m_reduced;
    bool m_reducedKnown = false;
    long m_nodeLimit;
    long m_nodes = 0;
    bool m_enumerate = false;
    bool m_stopped = false;
    bool m_hitLimit = false;
    bool m_more = false;
    int m_limit = 0;
    int m_best = INT_MAX;
    std::vector<int> m_bestCover;
    std::vector<int> m_incumbent;
    int m_termCap = INT_MAX;
    std::vector<std::vector<int>> m_covers;
};

/// Larger terms first, then by their cube, so that equal inputs give equal orders.
std::vector<Cube> sortedCubes(const PrimeTable& table, const std::vector<int>& columns, int variableCount)
{
    std::vector<Cube> cubes;
    for (int c : columns)
        cubes.push_back(table.primes[c]);
    std::sort(cubes.begin(), cubes.end(), [&](const Cube& a, const Cube& b) {
        const int la = literalCount(a, variableCount);
        const int lb = literalCount(b, variableCount);
        return la != lb ? la < lb : a < b;
    });
    return cubes;
}

} // namespace

int literalCount(const Cube& cube, int variableCount)
{
    return variableCount - std::popcount(static_cast<unsigned>(cube.freeMask));
}

CellSet cubeCells(const Cube& cube, int variableCount)
{
    (void)variableCount;
    CellSet cells;
    const unsigned free = cube.freeMask;
    unsigned sub = free;
    while (true) {
        cells.set(static_cast<int>(cube.fixedValue | sub));
        if (sub == 0)
            break;
        sub = (sub - 1) & free;
    }
    return cells;
}

TTerm cubeTerm(const Cube& cube, const GlueInput& input)
{
    TTerm term;
    cubeCells(cube, input.shape.variableCount).forEach([&](int m) {
        term.Cells.push_back({static_cast<std::uint8_t>(input.shape.columnOf(m)),
                              static_cast<std::uint8_t>(input.shape.rowOf(m)),
                              input.targets.test(m) ? input.targetKind() : kKindDontCare});
    });
    return term;
}

std::vector<Cube> primeImplicants(const GlueInput& input)
{
    const int n = input.shape.variableCount;
    const unsigned full = (1U << n) - 1;
    const CellSet allowed = input.targets | input.dontCares;
    auto key = [n](unsigned mask, unsigned value) { return (mask << n) | value; };
    std::vector<std::uint8_t> inside(std::size_t {1} << (2 * n), 0);
    std::vector<std::uint8_t> hasTarget(inside.size(), 0);
    for (unsigned mask = 0; mask <= full; ++mask) {
        const unsigned rest = full & ~mask;
        for (unsigned value = rest;; value = (value - 1) & rest) {
            const unsigned k = key(mask, value);
            if (mask == 0) {
                inside[k] = allowed.test(static_cast<int>(value));
                hasTarget[k] = input.targets.test(static_cast<int>(value));
            } else {
                const unsigned low = mask & (~mask + 1);
                const unsigned k1 = key(mask ^ low, value);
                const unsigned k2 = key(mask ^ low, value | low);
                inside[k] = inside[k1] && inside[k2];
                hasTarget[k] = hasTarget[k1] || hasTarget[k2];
            }
            if (value == 0)
                break;
        }
    }
    std::vector<Cube> primes;
    for (unsigned mask = 0; mask <= full; ++mask) {
        const unsigned rest = full & ~mask;
        for (unsigned value = rest;; value = (value - 1) & rest) {
            const unsigned k = key(mask, value);
            if (inside[k] && hasTarget[k]) {
                bool prime = true;
                for (unsigned bit = 1; bit <= full && prime; bit <<= 1)
                    if ((rest & bit) && inside[key(mask | bit, value & ~bit)])
                        prime = false;
                if (prime)
                    primes.push_back({static_cast<std::uint8_t>(mask), static_cast<std::uint8_t>(value)});
            }
            if (value == 0)
                break;
        }
    }
    std::sort(primes.begin(), primes.end());
    return primes;
}

ExactResult exactMinimum(const GlueInput& input, const ExactOptions& options)
{
    ExactResult result;
    const int n = input.shape.variableCount;
    std::vector<Cube> primes = primeImplicants(input);
    result.primeCount = static_cast<int>(primes.size());
    if (input.targets.none())
        return result;
    // First the fewest terms alone, which prunes far better; then the fewest literals among covers of
    // exactly that many terms.
    const PrimeTable termsOnly = buildTable(input, primes, false);
    CoverSearch fewestTerms(termsOnly, input.targets, n, options.nodeLimit);
    fewestTerms.minimize();
    const PrimeTable table = buildTable(input, std::move(primes));
    CoverSearch search(table, input.targets, n, options.nodeLimit);
    if (!fewestTerms.hitLimit())
        search.setKnownMinimum(fewestTerms.bestCover(), static_cast<int>(fewestTerms.bestCover().size()));
    search.minimize();
    result.proven = !fewestTerms.hitLimit() && !search.hitLimit();
    result.terms = sortedCubes(table, search.bestCover(), n);
    for (const Cube& c : result.terms)
        result.literals += literalCount(c, n);
    return result;
}

AllCovers allMinimumCovers(const GlueInput& input, int limit, const ExactOptions& options)
{
    AllCovers all;
    const int n = input.shape.variableCount;
    const PrimeTable table = buildTable(input, primeImplicants(input));
    if (input.targets.none()) {
        all.covers.push_back({});
        return all;
    }
    CoverSearch minimum(table, input.targets, n, options.nodeLimit);
    minimum.minimize();
    if (minimum.hitLimit()) {
        all.proven = false;
        all.covers.push_back(sortedCubes(table, minimum.bestCover(), n));
        return all;
    }
    CoverSearch search(table, input.targets, n, options.nodeLimit);
    search.enumerate(minimum.best(), limit);
    all.proven = !search.hitLimit();
    all.more = search.more();
    for (const auto& cover : search.covers())
        all.covers.push_back(sortedCubes(table, cover, n));
    return all;
}

} // namespace tessel
