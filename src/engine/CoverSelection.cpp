#include "engine/CoverSelection.h"

#include <array>
#include <cassert>

namespace tessel {

namespace {

/// A chosen term while the selection and the pruning work on it.
struct Chosen {
    CellSet cells;
    std::vector<int> order; ///< set numbers in the group's cell order
};

class Selector {
public:
    Selector(const GlueInput& input, std::vector<GroupList>& groups, int targetCount)
        : m_in(input), m_groups(groups), m_targetCount(targetCount)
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

    /// Takes the groups of each size in reverse list order, from the largest size down to the pairs,
    /// until every target cell is covered; groups of "*" cells only are never taken.
    void select()
    {
        assert(m_groups.size() >= 2 && m_groups.back().terms.empty());
        for (std::size_t li = m_groups.size() - 2; li != 0 && !allCovered(); --li) {
            std::vector<GroupTerm>& list = m_groups[li].terms;
            if (list.empty())
                continue;
            for (GroupTerm& t : list) {
                if (t.cells.isSubsetOf(m_in.dontCares))
                    t.used = true;
            }
            for (std::size_t i = list.size(); i-- > 0 && !allCovered();) {
                if (list[i].used)
                    continue;
                list[i].used = true;
                take(li, i);
            }
        }
        for (std::size_t i = 0; i < m_groups[0].terms.size(); ++i)
            m_results.push_back({m_groups[0].terms[i].cells, orderedCells(m_groups, 0, static_cast<int>(i))});
    }

    void take(std::size_t list, std::size_t term)
    {
        Chosen chosen {m_groups[list].terms[term].cells,
                       orderedCells(m_groups, static_cast<int>(list), static_cast<int>(term))};
        for (int m : chosen.order) {
            if (m_in.targets.test(m) && !m_coveredSet.test(m)) {
                m_coveredSet.set(m);
                m_coveredOrder.push_back(m);
            }
        }
        m_results.push_back(std::move(chosen));
    }

    /// Removes every result term that another one contains; of two equal terms the earlier goes.
    void pruneContained()
    {
        for (std::size_t i = 0; i < m_results.size();) {
            bool contained = false;
            for (std::size_t j = 0; j < m_results.size() && !contained; ++j)
                contained = j != i && m_results[i].cells.isSubsetOf(m_results[j].cells);
            if (contained)
                m_results.erase(m_results.begin() + static_cast<std::ptrdiff_t>(i));
            else
                ++i;
        }
    }

    /// Removes a term whose target cells all lie in other terms (when it has no "*" cell), or whose
    /// target cells lie in a term with more target cells. Terms met first go first.
    void pruneRedundant()
    {
        std::array<int, CellSet::kCapacity> coverCount {};
        for (const Chosen& c : m_results)
            c.cells.forEach([&](int m) { ++coverCount[m]; });
        for (std::size_t i = 0; i < m_results.size();) {
            const Chosen& t = m_results[i];
            const CellSet targetCells = t.cells & m_in.targets;
            int shared = 0;
            targetCells.forEach([&](int m) { shared += coverCount[m] > 1 ? 1 : 0; });
            const bool redundant = shared == t.cells.count() || isDominated(i, targetCells);
            if (redundant) {
                t.cells.forEach([&](int m) { --coverCount[m]; });
                m_results.erase(m_results.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }

    bool isDominated(std::size_t i, const CellSet& targetCells) const
    {
        const int a = targetCells.count();
        for (std::size_t j = 0; j < m_results.size(); ++j) {
            if (j == i)
                continue;
            const CellSet& s = m_results[j].cells;
            if ((s & m_in.targets).count() > a && targetCells.isSubsetOf(s))
                return true;
        }
        return false;
    }

    TTermCell termCell(int m) const
    {
        return {static_cast<std::uint8_t>(m_in.shape.columnOf(m)), static_cast<std::uint8_t>(m_in.shape.rowOf(m)),
                m_in.targets.test(m) ? m_in.targetKind() : kKindDontCare};
    }

    CoverSelection materialize() const
    {
        CoverSelection out;
        out.covered.reserve(m_coveredOrder.size());
        for (int m : m_coveredOrder)
            out.covered.push_back(termCell(m));
        out.results.reserve(m_results.size());
        for (const Chosen& c : m_results) {
            TTerm term;
            term.Cells.reserve(c.order.size());
            for (int m : c.order)
                term.Cells.push_back(termCell(m));
            out.results.push_back(std::move(term));
        }
        return out;
    }

    const GlueInput& m_in;
    std::vector<GroupList>& m_groups;
    int m_targetCount;
    CellSet m_coveredSet;
    std::vector<int> m_coveredOrder;
    std::vector<Chosen> m_results;
};

} // namespace

CoverSelection selectCover(const GlueInput& input, std::vector<GroupList>& groups, int targetCount)
{
    return Selector(input, groups, targetCount).run();
}

} // namespace tessel
