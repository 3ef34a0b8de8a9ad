#include "engine/Glue.h"

#include "engine/CoverSelection.h"
#include "engine/NeighbourRule.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace tessel {

namespace {

constexpr std::uint16_t kNone = 0xFFFF;

/// Finds a group by its cube (free bits, fixed bits). Every group is a sub-cube and the number of
/// free bits tells its list, so one table serves all lists. Entries are reset when the index goes.
class CubeIndex {
public:
    explicit CubeIndex(int variableCount) : m_bits(variableCount)
    {
        thread_local std::vector<std::uint16_t> table(1 << 16, kNone);
        m_table = &table;
    }
    ~CubeIndex()
    {
        for (unsigned key : m_touched)
            (*m_table)[key] = kNone;
    }
    CubeIndex(const CubeIndex&) = delete;
    CubeIndex& operator=(const CubeIndex&) = delete;

    std::uint16_t find(unsigned freeMask, unsigned fixedValue) const { return (*m_table)[key(freeMask, fixedValue)]; }
    void insert(unsigned freeMask, unsigned fixedValue, std::size_t position)
    {
        const unsigned k = key(freeMask, fixedValue);
        (*m_table)[k] = static_cast<std::uint16_t>(position);
        m_touched.push_back(k);
    }

private:
    unsigned key(unsigned freeMask, unsigned fixedValue) const { return (freeMask << m_bits) | fixedValue; }

    int m_bits;
    std::vector<std::uint16_t>* m_table;
    std::vector<unsigned> m_touched;
};

class GroupFinder {
public:
    GroupFinder(const GlueInput& input, ProgressIndicator* progress)
        : m_in(input), m_rule(neighbourTable(input.shape.variableCount)), m_index(input.shape.variableCount),
          m_progress(progress)
    {
    }

    GroupSearch run()
    {
        m_out.groups.push_back({1, {}});
        m_out.groups.push_back({2, {}});
        const int cells = m_in.shape.cellCount();
        if (m_progress)
            m_progress->setMaximum(cells);
        scanPairs();
        if (m_progress) {
            m_progress->stepBy(cells);
            m_progress->setMaximum(m_progress->maximum() + m_out.targetCount * m_out.targetCount);
        }
        grow();
        return std::move(m_out);
    }

private:
    /// Visits the map column by column and pairs each target or "*" cell with its candidates.
    void scanPairs()
    {
        const CellSet joinable = m_in.targets | m_in.dontCares;
        const MapShape& shape = m_in.shape;
        for (int c = 1; c <= shape.width(); ++c) {
            for (int r = 1; r <= shape.height(); ++r) {
                const int m = shape.setNumber(c, r);
                const bool isTarget = m_in.targets.test(m);
                if (!isTarget && !m_in.dontCares.test(m))
                    continue;
                bool hasPartner = false;
                for (int candidate : m_rule.candidates[m]) {
                    if (joinable.test(candidate)) {
                        addPair(m, candidate);
                        hasPartner = true;
                    }
                }
                if (isTarget) {
                    ++m_out.targetCount;
                    if (!hasPartner)
                        m_out.groups[0].terms.push_back(single(m));
                }
            }
        }
    }

    static GroupTerm single(int m)
    {
        GroupTerm t;
        t.cells = CellSet::single(m);
        t.fixedValue = static_cast<std::uint8_t>(m);
        t.first = static_cast<std::uint16_t>(m);
        return t;
    }

    /// Stores each pair once, in the order of its first discovery, the cell visited first leading.
    void addPair(int first, int second)
    {
        const unsigned freeMask = static_cast<unsigned>(first ^ second);
        const unsigned fixedValue = static_cast<unsigned>(first) & ~freeMask;
        if (m_index.find(freeMask, fixedValue) != kNone)
            return;
        auto& pairs = m_out.groups[1].terms;
        GroupTerm t;
        t.cells = CellSet::single(first) | CellSet::single(second);
        t.freeMask = static_cast<std::uint8_t>(freeMask);
        t.fixedValue = static_cast<std::uint8_t>(fixedValue);
        t.first = static_cast<std::uint16_t>(first);
        t.second = static_cast<std::uint16_t>(second);
        m_index.insert(freeMask, fixedValue, pairs.size());
        pairs.push_back(t);
    }

    /// Each non-empty list of the current size yields the list of twice that size; the chain grows
    /// while it is walked and ends after the first list that stays empty.
    void grow()
    {
        int size = 2;
        for (std::size_t li = 0; li < m_out.groups.size(); ++li) {
            if (m_out.groups[li].size != size || m_out.groups[li].terms.empty())
                continue;
            size *= 2;
            m_out.groups.push_back({size, {}});
            growList(li);
        }
    }

    /// Tries every later group of the list that could glue with each group, in list order. Only the
    /// cube that differs in one fixed variable can: CanMerge needs a partner for every cell.
    void growList(std::size_t li)
    {
        const std::vector<GroupTerm>& list = m_out.groups[li].terms;
        std::vector<GroupTerm>& next = m_out.groups[li + 1].terms;
        next.reserve(list.size() * 2);
        const int n = m_in.shape.variableCount;
        for (std::size_t a = 0; a < list.size(); ++a) {
            const GroupTerm& A = list[a];
            std::array<std::pair<std::uint16_t, int>, 8> partners {};
            int partnerCount = 0;
            for (int v = 0; v < n; ++v) {
                const unsigned bit = 1U << v;
                if (A.freeMask & bit)
                    continue;
                const std::uint16_t b = m_index.find(A.freeMask, A.fixedValue ^ bit);
                if (b != kNone && b > a)
                    partners[partnerCount++] = {b, v};
            }
            // At most eight entries: an insertion sort by list position.
            for (int i = 1; i < partnerCount; ++i) {
                for (int j = i; j > 0 && partners[j] < partners[j - 1]; --j)
                    std::swap(partners[j], partners[j - 1]);
            }
            for (int p = 0; p < partnerCount; ++p) {
                const auto [b, v] = partners[p];
                if (!canMergeFlip(A, v, m_out.groups[li].size))
                    continue;
                const unsigned freeMask = A.freeMask | (1U << v);
                const unsigned fixedValue = A.fixedValue & ~(1U << v);
                if (m_index.find(freeMask, fixedValue) != kNone)
                    continue;
                GroupTerm t;
                t.cells = A.cells | list[b].cells;
                t.freeMask = static_cast<std::uint8_t>(freeMask);
                t.fixedValue = static_cast<std::uint8_t>(fixedValue);
                t.first = static_cast<std::uint16_t>(a);
                t.second = b;
                m_index.insert(freeMask, fixedValue, next.size());
                next.push_back(t);
            }
        }
        if (m_progress)
            m_progress->stepBy(static_cast<int>(list.size()));
    }

    /// CanMerge for A and the group A flipped across bit v: every cell of A must be offered its flip, or the
    /// two groups are the two halves of the map.
    bool canMergeFlip(const GroupTerm& A, int v, int groupSize) const
    {
        if (2 * groupSize == m_in.shape.cellCount())
            return true;
        return (A.cells & ~m_rule.offeredFlip[v]).none();
    }

    const GlueInput& m_in;
    const NeighbourTable& m_rule;
    CubeIndex m_index;
    ProgressIndicator* m_progress;
    GroupSearch m_out;
};

void appendOrderedCells(const std::vector<GroupList>& groups, int list, int term, std::vector<int>& out)
{
    const GroupTerm& t = groups[list].terms[term];
    if (list == 0) {
        out.push_back(t.first);
    } else if (list == 1) {
        out.push_back(t.first);
        out.push_back(t.second);
    } else {
        appendOrderedCells(groups, list - 1, t.first, out);
        appendOrderedCells(groups, list - 1, t.second, out);
    }
}

} // namespace

GroupSearch findGroups(const GlueInput& input, ProgressIndicator* progress)
{
    return GroupFinder(input, progress).run();
}

bool CanMerge(const GlueInput& input, const GroupTerm& a, const GroupTerm& b)
{
    const NeighbourTable& rule = neighbourTable(input.shape.variableCount);
    int partners = 0;
    a.cells.forEach([&](int x) {
        for (int y : rule.candidates[x]) {
            if (b.cells.test(y) && !a.cells.test(y)) {
                ++partners;
                return;
            }
        }
    });
    const int countA = a.cells.count();
    const int countB = b.cells.count();
    if (partners == countA && partners == countB)
        return true;
    return !a.cells.intersects(b.cells) && countA + countB == input.shape.cellCount();
}

std::vector<int> orderedCells(const std::vector<GroupList>& groups, int list, int term)
{
    std::vector<int> out;
    out.reserve(groups[list].terms[term].cells.count());
    appendOrderedCells(groups, list, term, out);
    return out;
}

AnalysisState glueMap(const GlueInput& input, ProgressIndicator* progress)
{
    GroupSearch search = findGroups(input, progress);
    AnalysisState state;
    CoverSelection cover = selectCover(input, search.groups, search.targetCount);
    state.groups = std::move(search.groups);
    state.targetCount = search.targetCount;
    state.shape = input.shape;
    state.targets = input.targets;
    state.targetKind = input.targetKind();
    state.covered = std::move(cover.covered);
    state.results = std::move(cover.results);
    if (progress)
        progress->setPosition(progress->maximum());
    return state;
}

} // namespace tessel
