#include "engine/maprule/CoverSelection.h"

#include "engine/maprule/GlueCubes.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>

namespace tessel {

namespace {

/// A result term while the selection and the pruning work on it: the group it copies.
struct Taken {
    std::uint8_t list = 0;
    std::uint16_t index = 0;
};

/// Which sub-cubes of the map are (kept) result terms, and which lie strictly inside one. Every group is a
/// sub-cube, so a cube lies strictly inside a result term exactly when one of the cubes that free one
/// more of its fixed variables is a result term or lies strictly inside one. Answers are kept, so each
/// cube is worked out once, however many result terms lie below it.
class ResultCubes {
public:
    explicit ResultCubes(int variableCount)
        : m_allDigits(kDigits[(1U << variableCount) - 1])
    {
    }

    /// A group of list \a list, which has \a list free variables.
    void add(const Cube& cube, int list)
    {
        const unsigned key = cubeKey(cube.freeMask, cube.fixedValue);
        m_flags.set(key, m_flags[key] | kResult);
        m_largestFree = std::max(m_largestFree, list);
    }

    bool strictlyInside(const Cube& cube, int list)
    {
        return strictlyInside(cubeKey(cube.freeMask, cube.fixedValue), list);
    }

private:
    static constexpr std::uint8_t kResult = 1;
    static constexpr std::uint8_t kInside = 2;
    static constexpr std::uint8_t kOutside = 4;

    bool strictlyInside(unsigned key, int freeCount)
    {
        // Only a cube smaller than the largest result term can lie strictly inside one.
        if (freeCount >= m_largestFree)
            return false;
        if (m_flags[key] & (kInside | kOutside))
            return (m_flags[key] & kInside) != 0;
        // The cubes one size up: first whether one is a result term (the usual answer), then whether
        // one lies inside a result term.
        const unsigned fixedDigits = m_allDigits & ~(key >> 1U);
        bool inside = false;
        for (unsigned rest = fixedDigits; rest != 0 && !inside; rest &= rest - 1)
            inside = (m_flags[freedCube(key, rest & (~rest + 1))] & kResult) != 0;
        for (unsigned rest = fixedDigits; rest != 0 && !inside; rest &= rest - 1)
            inside = strictlyInside(freedCube(key, rest & (~rest + 1)), freeCount + 1);
        m_flags.set(key, m_flags[key] | (inside ? kInside : kOutside));
        return inside;
    }

    unsigned m_allDigits;
    int m_largestFree = 0;
    CubeTable<std::uint8_t, 0> m_flags;
};

class Selector {
public:
    Selector(const GlueInput& input, GroupSearch& search)
        : m_in(input)
        , m_chain(search.chain)
        , m_marks(search.marks.data())
        , m_targetCount(search.targetCount)
        , m_uncovered(input.targets)
        , m_kept(input.shape.variableCount)
    {
    }

    CoverSelection run()
    {
        m_coveredOrder.reserve(static_cast<std::size_t>(m_targetCount));
        select();
        pruneRedundant();
        return materialize();
    }

private:
    bool allCovered() const { return static_cast<int>(m_coveredOrder.size()) == m_targetCount; }
    const GroupTerm& group(const Taken& t) const { return m_chain.term(t.list, t.index); }
    CellSet cellsOf(const GroupTerm& g) const { return cubeCells(g.cube, m_in.shape.variableCount); }

    /// Takes the groups of each size in reverse list order, from the largest size down to the pairs,
    /// until every target cell is covered; groups of "*" cells only are never taken. Then the single
    /// cells. Each term goes to the results unless a larger result term contains it (the first pruning).
    void select()
    {
        const int lists = m_chain.listCount();
        assert(lists >= 2 && m_chain.count(lists - 1) == 0);
        for (int list = lists - 2; list > 0 && !allCovered(); --list) {
            const CellSet uncoveredBefore = m_uncovered;
            const int begin = m_chain.starts[static_cast<std::size_t>(list)];
            int i = m_chain.starts[static_cast<std::size_t>(list) + 1];
            // Below the first list taken, every group with a target cell was taken from the lists above;
            // a group glued into one of the next list lies inside a taken group, which covered its cells.
            const std::uint8_t passedOver = list < m_firstList ? kGrown : 0;
            while (i > begin) {
                --i;
                m_chain.terms[i].used = true;
                if ((m_marks[i] & (kHasTarget | passedOver)) != kHasTarget)
                    continue;
                if (m_firstList == 0)
                    m_firstList = list;
                take(list, i - begin, uncoveredBefore);
                if (allCovered())
                    break;
            }
            // The groups before the one that covered the last target cell stay unused, but for "*" groups.
            for (int j = begin; j < i; ++j) {
                if (!(m_marks[j] & kHasTarget))
                    m_chain.terms[j].used = true;
            }
        }
        for (int i = 0; i < m_chain.count(0); ++i)
            keepUnlessContained(0, i, cellsOf(m_chain.term(0, i)), m_uncovered);
    }

    /// Its target cells that are not covered yet join the covered cells, in the group's cell order.
    void take(int list, int index, const CellSet& uncoveredBefore)
    {
        const CellSet cells = cellsOf(m_chain.term(list, index));
        const CellSet fresh = cells & m_uncovered;
        if (fresh.any()) {
            m_uncovered = m_uncovered & ~fresh;
            appendOrderedCells(m_chain, list, index, fresh, m_coveredOrder);
        }
        keepUnlessContained(list, index, cells, uncoveredBefore);
    }

    /// The result terms are distinct groups (no list holds two equal groups, and lists hold groups of
    /// different sizes), so a term goes exactly when a larger result term contains it; then one of the
    /// largest terms above it contains it too, and those always stay. The larger terms come first, so
    /// each term is compared with the terms kept so far. A term inside a larger one has its target cells
    /// covered before its own list was reached (\a uncoveredBefore).
    void keepUnlessContained(int list, int index, const CellSet& cells, const CellSet& uncoveredBefore)
    {
        const Cube& cube = m_chain.term(list, index).cube;
        if (!cells.intersects(uncoveredBefore) && m_kept.strictlyInside(cube, list))
            return;
        m_kept.add(cube, list);
        m_results.push_back({ static_cast<std::uint8_t>(list), static_cast<std::uint16_t>(index) });
    }

    /// Removes a term whose target cells all lie in other terms (when it has no "*" cell), or whose
    /// target cells lie in a term with more target cells. Terms met first go first; a removed term
    /// no longer counts for the terms after it.
    void pruneRedundant()
    {
        const std::size_t n = m_results.size();
        std::vector<CellSet> cellSets(n);
        std::vector<CellSet> targetCells(n);
        std::vector<int> targetCounts(n);
        std::array<std::uint16_t, CellSet::kCapacity> coverCount {};
        // holders[start[m] .. start[m + 1]): the terms holding target cell m, in list order.
        std::array<std::uint32_t, CellSet::kCapacity + 1> start {};
        for (std::size_t i = 0; i < n; ++i) {
            cellSets[i] = cellsOf(group(m_results[i]));
            cellSets[i].forEach([&](int m) { ++coverCount[m]; });
            targetCells[i] = cellSets[i] & m_in.targets;
            targetCounts[i] = targetCells[i].count();
            targetCells[i].forEach([&](int m) { ++start[m + 1]; });
        }
        for (int m = 0; m < CellSet::kCapacity; ++m)
            start[m + 1] += start[m];
        std::vector<std::uint16_t> holders(start.back());
        std::array<std::uint32_t, CellSet::kCapacity> fill = {};
        for (std::size_t i = 0; i < n; ++i)
            targetCells[i].forEach([&](int m) { holders[start[m] + fill[m]++] = static_cast<std::uint16_t>(i); });

        std::vector<bool> removed(n, false);
        auto dominated = [&](std::size_t i) {
            // The dominating term holds every target cell of this one: look among the holders of the
            // target cell that the fewest terms hold.
            int pick = -1;
            targetCells[i].forEach([&](int m) {
                if (pick < 0 || coverCount[m] < coverCount[pick])
                    pick = m;
            });
            auto dominates = [&](std::size_t j) {
                return j != i && !removed[j] && targetCounts[j] > targetCounts[i]
                    && targetCells[i].isSubsetOf(cellSets[j]);
            };
            if (pick < 0) {
                for (std::size_t j = 0; j < n; ++j) {
                    if (dominates(j))
                        return true;
                }
                return false;
            }
            for (std::uint32_t h = start[pick]; h < start[pick + 1]; ++h) {
                if (dominates(holders[h]))
                    return true;
            }
            return false;
        };
        for (std::size_t i = 0; i < n; ++i) {
            const CellSet& cells = cellSets[i];
            bool redundant = targetCells[i] == cells;
            if (redundant)
                targetCells[i].forEach([&](int m) { redundant = redundant && coverCount[m] > 1; });
            if (redundant || dominated(i)) {
                removed[i] = true;
                cells.forEach([&](int m) { --coverCount[m]; });
            }
        }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (!removed[i])
                m_results[kept++] = m_results[i];
        }
        m_results.resize(kept);
    }

    CoverSelection materialize() const
    {
        // The cell records by set number, each worked out once.
        std::array<TTermCell, CellSet::kCapacity> cellOf;
        const MapShape& shape = m_in.shape;
        for (int c = 1; c <= shape.width(); ++c) {
            for (int r = 1; r <= shape.height(); ++r) {
                const int m = shape.setNumber(c, r);
                cellOf[m] = { static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(r),
                    m_in.targets.test(m) ? m_in.targetKind() : kKindDontCare };
            }
        }
        CoverSelection out;
        out.covered.reserve(m_coveredOrder.size());
        for (int m : m_coveredOrder)
            out.covered.push_back(cellOf[m]);
        out.results.reserve(m_results.size());
        std::vector<int> order;
        for (const Taken& t : m_results) {
            order.clear();
            appendOrderedCells(m_chain, t.list, t.index, order);
            TTerm term;
            term.Cells.reserve(order.size());
            for (int m : order)
                term.Cells.push_back(cellOf[m]);
            out.results.push_back(std::move(term));
        }
        return out;
    }

    const GlueInput& m_in;
    GroupChain& m_chain;
    const std::uint8_t* m_marks;
    int m_targetCount;
    int m_firstList = 0; ///< the list of the first group taken; 0 until one is
    CellSet m_uncovered; ///< the target cells not covered yet
    std::vector<int> m_coveredOrder;
    ResultCubes m_kept; ///< the result terms kept so far
    std::vector<Taken> m_results;
};

} // namespace

CoverSelection selectCover(const GlueInput& input, GroupSearch& search)
{
    return Selector(input, search).run();
}

} // namespace tessel
