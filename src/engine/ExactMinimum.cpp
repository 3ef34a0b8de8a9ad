#include "engine/ExactMinimum.h"

#include "engine/CoverLp.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <climits>
#include <cmath>

namespace tessel {

namespace {

/// A cover's cost: the number of terms first, then literals (no cover has 4096 literals).
constexpr int kTermWeight = 4096;

/// Nodes of the literal search priced by subgradient steps alone before the relaxation takes over.
constexpr long kQuickLiteralNodes = 20;

/// Pivots a node's relaxation may take; a relaxation stopped early still gives valid prices.
constexpr int kRelaxationPivots = 2000;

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
            n += bitCount(m_words[w] & o.m_words[w]);
        return n;
    }
    bool intersects(const ColumnSet& o) const
    {
        for (std::size_t w = 0; w < m_words.size(); ++w)
            if (m_words[w] & o.m_words[w])
                return true;
        return false;
    }
    void intersect(const ColumnSet& o)
    {
        for (std::size_t w = 0; w < m_words.size(); ++w)
            m_words[w] &= o.m_words[w];
    }
    bool isSubsetOf(const ColumnSet& o) const
    {
        for (std::size_t w = 0; w < m_words.size(); ++w)
            if (m_words[w] & ~o.m_words[w])
                return false;
        return true;
    }
    int count() const
    {
        int n = 0;
        for (std::uint64_t w : m_words)
            n += bitCount(w);
        return n;
    }
    /// The words ORed together: a subset's signature is a subset of the superset's.
    std::uint64_t signature() const
    {
        std::uint64_t folded = 0;
        for (std::uint64_t w : m_words)
            folded |= w;
        return folded;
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

/// The words of a cell set ORed together: a subset's result is a subset of the superset's.
std::uint64_t foldedWords(const CellSet& cells)
{
    const auto& w = cells.words();
    return w[0] | w[1] | w[2] | w[3];
}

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

/// Branch and bound over the prime table: essential primes, row and column dominance, a lower bound from
/// pairwise disjoint rows, and a Lagrangian bound whose prices come from subgradient steps or, when asked,
/// from the exact linear relaxation; primes are dropped or taken by their reduced costs. In enumeration
/// mode it keeps every cover of the known optimum instead of one cover below the bound, and drops only
/// columns that can never be in an optimal cover.
class CoverSearch {
public:
    /// \a progress, when set, is told the nodes spent every few nodes.
    CoverSearch(const PrimeTable& table, const CellSet& rows, long nodeLimit, std::function<void(long)> progress = {})
        : m_t(table), m_rows(rows), m_nodeLimit(nodeLimit), m_progress(std::move(progress))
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

    /// A cover known beforehand: the search only looks for cheaper ones.
    void startFrom(std::vector<int> cover) { m_incumbent = std::move(cover); }

    /// The proven least number of terms: every cover worth finding then has exactly that many, which
    /// bounds the literals of the terms still to choose.
    void knowTermCount(int terms) { m_termCap = terms; }

    /// Prices every node by the linear relaxation, solved exactly, instead of by subgradient steps alone:
    /// dearer nodes, but far fewer on the maps where the search is long.
    void useLinearRelaxation() { m_useRelaxation = true; }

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
        int depth = 0;
        bool hasRelaxation = false; ///< its relaxation is in place at m_relaxations[depth]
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
            const bool rowsDropped = dropDominatedRows(node);
            const bool columnsDropped = dropDominatedColumns(node);
            changed = rowsDropped || columnsDropped;
        }
        return true;
    }

    /// A row whose every prime also covers another row makes that other row free.
    bool dropDominatedRows(Node& node) const
    {
        struct Row {
            int row;
            int count;
            std::uint64_t signature; // the words folded together: a quick test that rules out most pairs
            ColumnSet primes;
        };
        std::vector<Row> rows;
        node.active.forEach([&](int r) {
            ColumnSet primes = m_t.primesOf[r];
            primes.intersect(node.available);
            rows.push_back({r, primes.count(), primes.signature(), std::move(primes)});
        });
        // A row can only be dominated by one with no more primes; among equal rows the first stays.
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.count < b.count; });
        bool changed = false;
        for (std::size_t j = 1; j < rows.size(); ++j) {
            for (std::size_t i = 0; i < j; ++i) {
                // A dominated dominator still has an active row below it whose primes are fewer still.
                if ((rows[i].signature & ~rows[j].signature) == 0 && rows[i].primes.isSubsetOf(rows[j].primes)) {
                    node.active.reset(rows[j].row);
                    changed = true;
                    break;
                }
            }
        }
        return changed;
    }

    /// Drops primes that cover no open row, and primes another covers as well at no higher cost.
    bool dropDominatedColumns(Node& node) const
    {
        struct Column {
            int column;
            int count;
            int cost;
            std::uint64_t signature; // the words folded together: a quick test that rules out most pairs
            CellSet rows;
        };
        bool changed = false;
        std::vector<Column> columns;
        node.available.forEachAnd(node.available, [&](int c) {
            const CellSet rows = m_t.covers[c] & node.active;
            if (rows.none()) {
                node.available.reset(c);
                changed = true;
            } else {
                columns.push_back({c, rows.count(), m_t.cost[c], foldedWords(rows), rows});
            }
        });
        // A prime can only be dominated by one with at least as many rows: those come first.
        std::stable_sort(columns.begin(), columns.end(), [](const Column& a, const Column& b) { return a.count > b.count; });
        std::vector<char> gone(columns.size(), 0);
        for (std::size_t j = 1; j < columns.size(); ++j) {
            for (std::size_t k = 0; k < j && columns[k].count >= columns[j].count; ++k) {
                if (gone[k] || columns[k].cost > columns[j].cost || (columns[j].signature & ~columns[k].signature) != 0
                    || !columns[j].rows.isSubsetOf(columns[k].rows))
                    continue;
                // At equal cost the first stays, unless every optimal cover is wanted.
                if (m_enumerate && columns[k].cost == columns[j].cost)
                    continue;
                gone[j] = 1;
                node.available.reset(columns[j].column);
                changed = true;
                break;
            }
        }
        return changed;
    }

    /// Rows that share no prime need a term each: the cheapest prime of each bounds the rest. The rows
    /// are picked greedily, always the one that conflicts with the fewest rows still free.
    ///
    /// Every cover needs a prime of its own for each of those rows, so a prime that touches none of them comes
    /// on top of them: when that alone reaches the incumbent, or the terms still allowed, it is dropped and
    /// \a fixed is set.
    int lowerBound(Node& node, bool& fixed) const
    {
        // Rows sharing a prime with each row, and how many of them are still free.
        std::array<CellSet, 256> conflicts;
        std::array<int, 256> degree {};
        node.active.forEach([&](int r) {
            CellSet touched;
            m_t.primesOf[r].forEachAnd(node.available, [&](int c) { touched |= m_t.covers[c]; });
            conflicts[r] = touched & node.active;
            degree[r] = conflicts[r].count();
        });
        CellSet free = node.active;
        ColumnSet touchingPicked(static_cast<int>(m_t.primes.size()));
        int bound = 0;
        int independent = 0;
        while (free.any()) {
            int pick = -1;
            int fewest = INT_MAX;
            free.forEach([&](int r) {
                if (degree[r] < fewest) {
                    fewest = degree[r];
                    pick = r;
                }
            });
            int cheapest = INT_MAX;
            m_t.primesOf[pick].forEachAnd(node.available, [&](int c) {
                cheapest = std::min(cheapest, m_t.cost[c]);
                touchingPicked.set(c);
            });
            bound += cheapest;
            ++independent;
            CellSet gone = conflicts[pick] & free;
            gone.set(pick);
            free = free & ~gone;
            gone.forEach([&](int q) { (conflicts[q] & free).forEach([&](int r) { --degree[r]; }); });
        }
        const bool counted = m_termCap != INT_MAX;
        const int remaining = counted ? m_termCap - static_cast<int>(node.chosen.size()) : INT_MAX;
        if (independent > remaining)
            return INT_MAX / 2;
        int cheapestColumn = INT_MAX;
        node.available.forEachAnd(node.available, [&](int c) { cheapestColumn = std::min(cheapestColumn, m_t.cost[c]); });
        const int filler = counted ? (remaining - independent) * cheapestColumn : 0;
        // A prime beside the picked rows' primes takes the place of one filler term.
        const int fillerWithExtra = counted && remaining > independent ? filler - cheapestColumn : 0;
        node.available.forEachAnd(node.available, [&](int c) {
            if (touchingPicked.test(c))
                return;
            const int withExtra = node.cost + bound + fillerWithExtra + m_t.cost[c];
            if (independent == remaining || settles(withExtra)) {
                node.available.reset(c);
                fixed = true;
            }
        });
        return bound + filler;
    }

    /// A bound at which a node holds nothing worth finding: a cheaper cover when minimising, one of the
    /// optimum's cost when enumerating.
    bool settles(int bound) const { return m_enumerate ? bound > m_best : bound >= m_best; }

    /// A Lagrangian value as a bound on the cost of the terms still to choose, rounded up to what a cover can
    /// cost: whole literals, and whole terms when their number is still open.
    int roundedBound(double value, int remaining) const
    {
        if (m_termCap != INT_MAX)
            return remaining * kTermWeight + std::max(0, static_cast<int>(std::ceil(value - 1e-6)));
        // A cover of t terms costs at most t * (kTermWeight + m_maxLiterals): round up to whole terms.
        const double perTerm = kTermWeight + m_maxLiterals;
        const int terms = std::max(0, static_cast<int>(std::ceil(value / perTerm - 1e-9)));
        return std::max(static_cast<int>(std::ceil(value - 1e-6)), terms * kTermWeight);
    }

    /// The price of the rows rows[begin..end): four sums side by side, as this is the search's innermost loop.
    static double priceSum(const std::array<double, 256>& price, const std::vector<std::uint8_t>& rows, int begin, int end)
    {
        double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
        int k = begin;
        for (; k + 4 <= end; k += 4) {
            s0 += price[rows[k]];
            s1 += price[rows[k + 1]];
            s2 += price[rows[k + 2]];
            s3 += price[rows[k + 3]];
        }
        for (; k < end; ++k)
            s0 += price[rows[k]];
        return (s0 + s1) + (s2 + s3);
    }

    /// The Lagrangian bound of the covering problem: rows get prices, every prime whose cost is below the
    /// price of its rows is taken for free, and subgradient steps raise the prices towards the LP bound.
    /// With the best prices it then fixes primes by their reduced cost: a prime whose use (or whose absence)
    /// alone lifts the bound to the incumbent is dropped (or taken). \a fixed tells whether any was.
    int lagrangianBound(Node& node, int iterations, bool& fixed)
    {
        // The open rows of each available prime, flattened once for all iterations into buffers kept
        // from node to node.
        auto& columns = m_flat.columns;
        auto& start = m_flat.start;
        auto& rowsOf = m_flat.rowsOf;
        auto& baseCost = m_flat.baseCost;
        auto& rows = m_flat.rows;
        auto& reduced = m_flat.reduced;
        columns.clear();
        start.clear();
        rowsOf.clear();
        baseCost.clear();
        rows.clear();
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
        // The root starts from zero prices and takes bold steps; children start from their parent's prices.
        double step = m_nodes == 1 ? 2.0 : 1.0;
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
                const double reduced = baseCost[j] - countPrice - priceSum(price, rowsOf, start[j], start[j + 1]);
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
            } else if (++stale >= 10) {
                step /= 2;
                stale = 0;
            }
            double norm = 0.0;
            for (int r : rows)
                norm += (1 - coverage[r]) * (1 - coverage[r]);
            const int countGap = remaining - taken;
            if (counted)
                norm += static_cast<double>(countGap) * countGap;
            // Costs are whole numbers: the node is settled once the rounded bound meets the incumbent.
            if (norm == 0.0 || settles(node.cost + roundedBound(best, remaining)))
                break;
            const double t = step * std::max(1.0, target - value) / norm;
            for (int r : rows)
                price[r] = std::max(0.0, price[r] + t * (1 - coverage[r]));
            if (counted)
                countPrice += t * countGap;
        }
        // Children start from the best prices found here.
        price = bestPrice;
        countPrice = bestCountPrice;
        const auto boundOf = [&](double value) { return roundedBound(value, remaining); };
        const int bound = boundOf(best);
        // Taking a prime below raises node.cost, but the bound already counts that prime: use the cost before.
        const int costBefore = node.cost;
        if (settles(costBefore + bound))
            return bound;
        reduced.resize(columnCount);
        for (int j = 0; j < columnCount; ++j)
            reduced[j] = baseCost[j] - (counted ? bestCountPrice : 0.0) - priceSum(bestPrice, rowsOf, start[j], start[j + 1]);
        if (!m_enumerate && (m_nodes < 64 || m_nodes % 8 == 0))
            lagrangianCover(node, columns, reduced);
        m_reduced.resize(m_t.primes.size());
        for (int j = 0; j < columnCount; ++j)
            m_reduced[columns[j]] = reduced[j];
        m_reducedKnown = true;
        m_lagrangeValue = best;
        m_lagrangeCost = costBefore;
        for (int j = 0; j < columnCount; ++j) {
            if (!settles(costBefore + boundOf(best + std::abs(reduced[j]))))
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

    /// Builds the relaxation at the root: its rows are the rows still active there, its columns all primes.
    CoverLp buildRelaxation(const Node& node)
    {
        const bool counted = m_termCap != INT_MAX;
        int rows = 0;
        node.active.forEach([&](int r) { m_relaxationRow[r] = rows++; });
        std::vector<std::vector<int>> columnRows(m_t.primes.size());
        std::vector<double> cost(m_t.primes.size());
        for (std::size_t c = 0; c < m_t.primes.size(); ++c) {
            (m_t.covers[c] & node.active).forEach([&](int r) { columnRows[c].push_back(m_relaxationRow[r]); });
            cost[c] = counted ? m_t.cost[c] - kTermWeight : static_cast<double>(m_t.cost[c]) / kTermWeight;
        }
        return CoverLp(rows, columnRows, cost, counted ? m_termCap : -1);
    }

    /// Solves the node's relaxation from its parent's basis and takes its prices as the Lagrangian prices;
    /// false when the relaxation, and so the node, has no cover.
    bool priceByRelaxation(Node& node)
    {
        // One relaxation per depth, its storage reused: a node starts from a copy of its parent's.
        if (!node.hasRelaxation) {
            if (node.depth == 0)
                m_relaxations.assign(1, buildRelaxation(node));
            else if (static_cast<int>(m_relaxations.size()) <= node.depth)
                m_relaxations.push_back(m_relaxations[node.depth - 1]);
            else
                m_relaxations[node.depth] = m_relaxations[node.depth - 1];
            node.hasRelaxation = true;
        }
        CoverLp& lp = m_relaxations[node.depth];
        ColumnSet chosen(static_cast<int>(m_t.primes.size()));
        for (int c : node.chosen)
            chosen.set(c);
        for (int c = 0; c < static_cast<int>(m_t.primes.size()); ++c) {
            if (chosen.test(c))
                lp.setBounds(c, 1.0, 1.0);
            else if (node.available.test(c))
                lp.setBounds(c, 0.0, 1.0);
            else
                lp.setBounds(c, 0.0, 0.0);
        }
        if (lp.solve(kRelaxationPivots) == CoverLp::Status::Infeasible)
            return false;
        const CoverLp::Prices prices = lp.prices();
        const double scale = m_termCap != INT_MAX ? 1.0 : kTermWeight;
        node.active.forEach([&](int r) { node.multipliers[r] = prices.rows[m_relaxationRow[r]] * scale; });
        if (m_termCap != INT_MAX)
            node.countPrice = prices.count;
        return true;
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
        if (m_progress && m_nodes % 16 == 0)
            m_progress(m_nodes);
        if (!reduce(node, m_nodes == 1 ? INT_MAX : 1))
            return;
        if (node.active.none()) {
            record(node);
            return;
        }
        int bound = 0;
        m_reducedKnown = false;
        for (int round = 0;; ++round) {
            bool fixed = false;
            bound = std::max(floor, node.cost + lowerBound(node, fixed));
            if (!settles(bound) && m_useRelaxation && !priceByRelaxation(node))
                return;
            if (!settles(bound))
                bound = std::max(bound, node.cost + lagrangianBound(node, m_useRelaxation ? 5 : m_nodes == 1 ? 300 : round == 0 ? 40 : 15, fixed));
            if (!fixed || settles(bound))
                break;
            if (!reduce(node, 0))
                return;
            if (node.active.none()) {
                record(node);
                return;
            }
        }
        if (settles(bound))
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
        // With the node's prices still valid, a branch costs at least their value plus the reduced cost of its
        // prime and of the cheaper siblings it does without; rising along the order, it ends the loop early.
        const bool pricesValid = m_reducedKnown && node.cost == m_lagrangeCost;
        const double lagrangeValue = m_lagrangeValue;
        const int remaining = m_termCap == INT_MAX ? 0 : m_termCap - static_cast<int>(node.chosen.size());
        double siblingsLeftOut = 0.0;
        for (const auto& entry : order) {
            int floor = bound;
            if (pricesValid) {
                const double reduced = entry.first.first;
                floor = std::max(floor, node.cost + roundedBound(lagrangeValue + std::max(0.0, reduced) + siblingsLeftOut, remaining));
                if (settles(floor))
                    return;
                siblingsLeftOut += std::max(0.0, -reduced);
            }
            Node child = node;
            child.depth = node.depth + 1;
            child.hasRelaxation = false;
            take(child, entry.second, m_t);
            solve(std::move(child), floor);
            // A cover found below may have met this node's bound: then no sibling can do better.
            if (m_stopped || (!m_enumerate && bound >= m_best))
                return;
            node.available.reset(entry.second); // later branches do without it
        }
    }

public:
    bool hitLimit() const { return m_hitLimit; }
    long nodes() const { return m_nodes; }

private:
    const PrimeTable& m_t;
    CellSet m_rows;
    int m_maxLiterals = 0;
    bool m_useRelaxation = false;
    std::array<int, 256> m_relaxationRow {}; ///< the relaxation's row of each row active at the root
    std::vector<CoverLp> m_relaxations; ///< the relaxation of the node at each depth of the current path
    struct FlatTable {
        std::vector<int> columns;
        std::vector<int> start; ///< each column's first entry in rowsOf, and one past the last column
        std::vector<std::uint8_t> rowsOf;
        std::vector<double> baseCost;
        std::vector<int> rows;
        std::vector<double> reduced;
    } m_flat;
    std::vector<double> m_reduced;
    bool m_reducedKnown = false;
    double m_lagrangeValue = 0.0; ///< the Lagrangian value that gave m_reduced
    int m_lagrangeCost = 0; ///< the node's cost when it was computed
    long m_nodeLimit;
    std::function<void(long)> m_progress;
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

namespace {

/// The least cover over \a table, the literal-costed table of \a primes: the two searches of exactMinimum.
ExactResult minimumOver(const GlueInput& input, const std::vector<Cube>& primes, const PrimeTable& table,
                        const ExactOptions& options)
{
    ExactResult result;
    const int n = input.shape.variableCount;
    result.primeCount = static_cast<int>(primes.size());
    if (input.targets.none())
        return result;
    // First the fewest terms alone, which prunes far better; then the fewest literals among covers of
    // exactly that many terms.
    // Progress counts against the most the searches may still spend, so it only moves forward.
    const auto progressFrom = [&options](long before, long most) -> std::function<void(long)> {
        if (!options.onProgress)
            return {};
        return [&options, before, most](long nodes) { options.onProgress(before + nodes, most); };
    };
    const PrimeTable termsOnly = buildTable(input, primes, false);
    CoverSearch fewestTerms(termsOnly, input.targets, options.nodeLimit, progressFrom(0, 2 * options.nodeLimit));
    fewestTerms.minimize();
    const long spent = std::min(fewestTerms.nodes(), options.nodeLimit);
    const long quickLimit = std::min(options.nodeLimit, kQuickLiteralNodes);
    const long most = spent + quickLimit + options.relaxedNodeLimit;
    const auto fewestLiterals = [&](long limit, long before, bool relaxed, std::vector<int> from) {
        CoverSearch search(table, input.targets, limit, progressFrom(before, most));
        search.startFrom(std::move(from));
        if (!fewestTerms.hitLimit())
            search.knowTermCount(static_cast<int>(fewestTerms.bestCover().size()));
        if (relaxed)
            search.useLinearRelaxation();
        search.minimize();
        return search;
    };
    // Subgradient prices settle most maps within a few hundred nodes; a longer search is worth the dearer
    // nodes of the exact relaxation, which are far fewer.
    const CoverSearch quick = fewestLiterals(quickLimit, spent, false, fewestTerms.bestCover());
    std::vector<int> best = quick.bestCover();
    bool literalsProven = !quick.hitLimit();
    result.literalNodes = quick.nodes();
    if (!literalsProven) {
        const CoverSearch thorough = fewestLiterals(options.relaxedNodeLimit, spent + quick.nodes(), true, best);
        best = thorough.bestCover();
        literalsProven = !thorough.hitLimit();
        result.literalNodes += thorough.nodes();
    }
    result.proven = !fewestTerms.hitLimit() && literalsProven;
    result.termNodes = fewestTerms.nodes();
    result.terms = sortedCubes(table, best, n);
    for (const Cube& c : result.terms)
        result.literals += literalCount(c, n);
    return result;
}

} // namespace

ExactResult exactMinimum(const GlueInput& input, const ExactOptions& options)
{
    const std::vector<Cube> primes = primeImplicants(input);
    return minimumOver(input, primes, buildTable(input, primes), options);
}

AllCovers allMinimumCovers(const GlueInput& input, int limit, const ExactOptions& options)
{
    AllCovers all;
    if (input.targets.none()) {
        all.covers.push_back({});
        return all;
    }
    // The two searches settle the least cost; the enumeration then only looks for covers of that cost.
    const std::vector<Cube> primes = primeImplicants(input);
    const PrimeTable table = buildTable(input, primes);
    const ExactResult minimum = minimumOver(input, primes, table, options);
    if (!minimum.proven) {
        all.proven = false;
        all.complete = false;
        all.covers.push_back(minimum.terms);
        return all;
    }
    const int n = input.shape.variableCount;
    const int terms = static_cast<int>(minimum.terms.size());
    CoverSearch search(table, input.targets, options.relaxedNodeLimit);
    search.knowTermCount(terms);
    search.useLinearRelaxation();
    search.enumerate(terms * kTermWeight + minimum.literals, limit);
    all.complete = !search.hitLimit();
    all.nodes = search.nodes();
    all.more = search.more();
    for (const auto& cover : search.covers())
        all.covers.push_back(sortedCubes(table, cover, n));
    // An enumeration cut short may not have come across a cover yet: the one already found is minimum.
    if (all.covers.empty())
        all.covers.push_back(minimum.terms);
    return all;
}

} // namespace tessel
