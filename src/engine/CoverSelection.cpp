#include "engine/CoverSelection.h"

#include "engine/GlueCubes.h"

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
    explicit ResultCubes(int variableCount) : m_allDigits(kDigits[(1U << variableCount) - 1]) { }

    /// A group of list \a list, which has \a list free variables.
    void add(const GroupTerm& term, int list)
    {
        const unsigned key = cubeKey(term.freeMask, term.fixedValue);
        m_flags.set(key, m_flags[key] | kResult);
        m_largestFree = std::max(m_largestFree, list);
    }

    bool strictlyInside(const GroupTerm& term, int list)
    {
        return strictlyInside(cubeKey(term.freeMask, term.fixedValue), list);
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
        : m_in(input), m_groups(search.groups), m_grown(search.grown), m_targetCount(search.targetCount)
    {
    }

    CoverSelection run()
    {
        select();
        pruneContained();
        pruneRedundant();
        return materialize();
    }

private:
    bool allCovered() const { return static_cast<int>(m_coveredOrder.size()) == m_targetCount; }
    const GroupTerm& group(const Taken& t) const { return m_groups[t.list].terms[t.index]; }

    /// Takes the groups of each size in reverse list order, from the largest size down to the pairs,
    /// until every target cell is covered; groups of "*" cells only are never taken.
    void select()
    {
        assert(m_groups.size() >= 2 && m_groups.back().terms.empty());
        m_coveredBefore.resize(m_groups.size());
        for (std::size_t li = m_groups.size() - 2; li != 0 && !allCovered(); --li) {
            m_coveredBefore[li] = m_coveredSet;
            std::vector<GroupTerm>& list = m_groups[li].terms;
            for (GroupTerm& t : list) {
                if (!t.cells.intersects(m_in.targets))
                    t.used = true;
            }
            for (std::size_t i = list.size(); i-- > 0 && !allCovered();) {
                if (list[i].used)
                    continue;
                list[i].used = true;
                take(li, i);
            }
        }
        m_coveredBefore[0] = m_coveredSet;
        for (std::size_t i = 0; i < m_groups[0].terms.size(); ++i)
            m_results.push_back({0, static_cast<std::uint16_t>(i)});
    }

    /// Its target cells that are not covered yet join the covered cells, in the group's cell order.
    void take(std::size_t list, std::size_t term)
    {
        m_results.push_back({static_cast<std::uint8_t>(list), static_cast<std::uint16_t>(term)});
        const CellSet fresh = m_groups[list].terms[term].cells & m_in.targets & ~m_coveredSet;
        if (fresh.none())
            return;
        m_coveredSet |= fresh;
        appendOrderedCells(m_groups, static_cast<int>(list), static_cast<int>(term), fresh, m_coveredOrder);
    }

    /// Removes every result term that another one contains. The result terms are distinct groups (no list
    /// holds two equal groups, and lists hold groups of different sizes), so a term goes exactly when a
    /// larger result term contains it; then one of the largest terms above it contains it too, and those
    /// always stay. The larger terms come first, so each term is compared with the terms kept so far.
    void pruneContained()
    {
        ResultCubes kept(m_in.shape.variableCount);
        const std::size_t firstList = m_results.empty() ? 0 : m_results.front().list;
        std::size_t keptCount = 0;
        for (const Taken t : m_results) {
            // Below the first list taken, every group with a target cell was taken from the lists above;
            // a group glued into one of the next list lies inside a group holding its target cells.
            if (t.list != 0 && t.list < firstList && m_grown[t.list][t.index])
                continue;
            // A term inside a larger one has its target cells covered before its own list was reached.
            const GroupTerm& g = group(t);
            if ((g.cells & m_in.targets).isSubsetOf(m_coveredBefore[t.list]) && kept.strictlyInside(g, t.list))
                continue;
            kept.add(g, t.list);
            m_results[keptCount++] = t;
        }
        m_results.resize(keptCount);
    }

    /// Removes a term whose target cells all lie in other terms (when it has no "*" cell), or whose
    /// target cells lie in a term with more target cells. Terms met first go first; a removed term
    /// no longer counts for the terms after it.
    void pruneRedundant()
    {
        const std::size_t n = m_results.size();
        std::vector<CellSet> targetCells(n);
        std::vector<int> targetCounts(n);
        std::array<std::uint16_t, CellSet::kCapacity> coverCount {};
        // holders[start[m] .. start[m + 1]): the terms holding target cell m, in list order.
        std::array<std::uint32_t, CellSet::kCapacity + 1> start {};
        for (std::size_t i = 0; i < n; ++i) {
            const CellSet& cells = group(m_results[i]).cells;
            cells.forEach([&](int m) { ++coverCount[m]; });
            targetCells[i] = cells & m_in.targets;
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
                    && targetCells[i].isSubsetOf(group(m_results[j]).cells);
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
            const CellSet& cells = group(m_results[i]).cells;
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
        for (int m = 0; m < m_in.shape.cellCount(); ++m) {
            cellOf[m] = m_in.cellOf(m);
        }
        CoverSelection out;
        out.covered.reserve(m_coveredOrder.size());
        for (int m : m_coveredOrder)
            out.covered.push_back(cellOf[m]);
        out.results.reserve(m_results.size());
        std::vector<int> order;
        for (const Taken& t : m_results) {
            order.clear();
            appendOrderedCells(m_groups, t.list, t.index, order);
            TTerm term;
            term.Cells.reserve(order.size());
            for (int m : order)
                term.Cells.push_back(cellOf[m]);
            out.results.push_back(std::move(term));
        }
        return out;
    }

    const GlueInput& m_in;
    std::vector<GroupList>& m_groups;
    const std::vector<std::vector<std::uint8_t>>& m_grown;
    int m_targetCount;
    CellSet m_coveredSet;
    std::vector<int> m_coveredOrder;
    std::vector<CellSet> m_coveredBefore; ///< by list: the cells covered when the selection reached it
    std::vector<Taken> m_results;
};

} // namespace

CoverSelection selectCover(const GlueInput& input, GroupSearch& search)
{
    return Selector(input, search).run();
}

} // namespace tessel
