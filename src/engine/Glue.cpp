#include "engine/Glue.h"

#include "engine/CoverSelection.h"
#include "engine/GlueCubes.h"
#include "engine/NeighbourRule.h"

#include <array>
#include <cassert>

namespace tessel {

namespace {

constexpr std::uint16_t kNone = 0xFFFF;

/// What the growth needs of a group besides its cells: its cube key, and the fixed variables whose flip
/// the rule offers to every cell of the group (as the low digit bits of the key). CanMerge needs a
/// partner for every cell, which is the cell's flip across the variable in which the groups differ.
struct Growth {
    std::uint16_t key = 0;
    std::uint16_t offered = 0;
};

class GroupFinder {
public:
    GroupFinder(const GlueInput& input, ProgressIndicator* progress)
        : m_in(input), m_rule(neighbourTable(input.shape.variableCount)), m_progress(progress)
    {
    }

    GroupSearch run()
    {
        m_out.groups.push_back({1, {}});
        m_out.groups.push_back({2, {}});
        m_growth.resize(2);
        const int cells = m_in.shape.cellCount();
        if (m_progress)
            m_progress->setMaximum(cells);
        scanPairs();
        if (m_progress) {
            m_progress->stepBy(cells);
            m_progress->setMaximum(m_progress->maximum() + m_out.targetCount * m_out.targetCount);
        }
        grow();
        m_out.grown.resize(m_out.groups.size());
        return std::move(m_out);
    }

private:
    /// Visits the map column by column and pairs each target or "*" cell with its candidates.
    void scanPairs()
    {
        const CellSet joinable = m_in.targets | m_in.dontCares;
        const MapShape& shape = m_in.shape;
        // Each cell has at most one pair per variable.
        const std::size_t mostPairs = static_cast<std::size_t>(shape.cellCount() * shape.variableCount / 2);
        m_out.groups[1].terms.reserve(mostPairs);
        m_growth[1].reserve(mostPairs);
        for (int c = 1; c <= shape.width(); ++c) {
            for (int r = 1; r <= shape.height(); ++r) {
                const int m = shape.setNumber(c, r);
                const bool isTarget = m_in.targets.test(m);
                if (!isTarget && !m_in.dontCares.test(m))
                    continue;
                bool hasPartner = false;
                const std::vector<std::uint8_t>& candidates = m_rule.candidates[m];
                for (std::size_t j = 0; j < candidates.size(); ++j) {
                    if (joinable.test(candidates[j])) {
                        // A pair met before is stored already, with the cell visited first leading.
                        if (m_rule.firstOffers[m] & (1U << j))
                            addPair(m, candidates[j]);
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

    /// Stores a pair met for the first time.
    void addPair(int first, int second)
    {
        const unsigned freeMask = static_cast<unsigned>(first ^ second);
        const unsigned fixedValue = static_cast<unsigned>(first) & ~freeMask;
        const unsigned key = cubeKey(freeMask, fixedValue);
        assert(m_positions[key] == kNone);
        auto& pairs = m_out.groups[1].terms;
        GroupTerm t;
        t.cells = CellSet::single(first) | CellSet::single(second);
        t.freeMask = static_cast<std::uint8_t>(freeMask);
        t.fixedValue = static_cast<std::uint8_t>(fixedValue);
        t.first = static_cast<std::uint16_t>(first);
        t.second = static_cast<std::uint16_t>(second);
        m_positions.set(key, static_cast<std::uint16_t>(pairs.size()));
        pairs.push_back(t);
        m_growth[1].push_back({static_cast<std::uint16_t>(key),
                               kDigits[m_rule.flips[first] & m_rule.flips[second] & ~freeMask]});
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
            m_growth.emplace_back();
            growList(li);
        }
    }

    /// Tries every later group of the list that could glue with each group, in list order. Only the
    /// cube that differs in one fixed variable can, and only when the rule offers that flip to every
    /// cell of the earlier group (or the two groups are the two halves of the map).
    void growList(std::size_t li)
    {
        std::vector<GroupTerm>& next = m_out.groups[li + 1].terms;
        std::vector<Growth>& nextGrowth = m_growth[li + 1];
        m_out.grown.resize(li + 1);
        std::vector<std::uint8_t>& grown = m_out.grown[li];
        // The list is read through plain pointers, which the stores below cannot move.
        const GroupTerm* const list = m_out.groups[li].terms.data();
        const Growth* const growth = m_growth[li].data();
        const std::uint16_t* const positions = m_positions.data();
        const std::size_t count = m_out.groups[li].terms.size();
        grown.assign(count, 0);
        next.reserve(count * 2);
        nextGrowth.reserve(count * 2);
        const bool halves = 2 * m_out.groups[li].size == m_in.shape.cellCount();
        const unsigned allDigits = kDigits[static_cast<unsigned>(m_in.shape.cellCount() - 1)];
        for (std::size_t a = 0; a < count; ++a) {
            const unsigned key = growth[a].key;
            const unsigned candidates = halves ? allDigits & ~(key >> 1U) : growth[a].offered;
            // The later partners and their variables, kept in list order by an insertion sort (at most eight).
            std::array<std::uint16_t, 8> partnerAt;
            std::array<std::uint16_t, 8> partnerDigit;
            int partnerCount = 0;
            for (unsigned rest = candidates; rest != 0; rest &= rest - 1) {
                const unsigned digit = rest & (~rest + 1);
                const unsigned b = positions[flippedCube(key, digit)];
                // No group there (kNone wraps to 0) or an earlier one.
                if (static_cast<std::uint16_t>(b + 1) <= a + 1)
                    continue;
                int j = partnerCount++;
                for (; j > 0 && partnerAt[j - 1] > b; --j) {
                    partnerAt[j] = partnerAt[j - 1];
                    partnerDigit[j] = partnerDigit[j - 1];
                }
                partnerAt[j] = static_cast<std::uint16_t>(b);
                partnerDigit[j] = static_cast<std::uint16_t>(digit);
            }
            if (partnerCount == 0)
                continue;
            grown[a] = 1;
            const GroupTerm& A = list[a];
            for (int p = 0; p < partnerCount; ++p) {
                const std::uint16_t b = partnerAt[p];
                const unsigned digit = partnerDigit[p];
                grown[b] = 1;
                const unsigned merged = freedCube(key, digit);
                if (positions[merged] != kNone)
                    continue;
                const unsigned bit = digitBit(digit);
                m_positions.set(merged, static_cast<std::uint16_t>(next.size()));
                next.push_back({A.cells | list[b].cells, static_cast<std::uint8_t>(A.freeMask | bit),
                                static_cast<std::uint8_t>(A.fixedValue & ~bit), static_cast<std::uint16_t>(a), b, false});
                nextGrowth.push_back({static_cast<std::uint16_t>(merged),
                                      static_cast<std::uint16_t>(growth[a].offered & growth[b].offered & ~digit)});
            }
        }
        if (m_progress)
            m_progress->stepBy(static_cast<int>(count));
    }

    const GlueInput& m_in;
    const NeighbourTable& m_rule;
    ProgressIndicator* m_progress;
    GroupSearch m_out;
    std::vector<std::vector<Growth>> m_growth; ///< by list and position
    /// Position of each group in its list, by cube key: one table serves all lists, as the number of
    /// free variables tells the list.
    CubeTable<std::uint16_t, kNone> m_positions;
};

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

void appendOrderedCells(const std::vector<GroupList>& groups, int list, int term, const CellSet& within,
                        std::vector<int>& out)
{
    const GroupTerm& t = groups[list].terms[term];
    if (list <= 1) {
        if (within.test(t.first))
            out.push_back(t.first);
        if (list == 1 && within.test(t.second))
            out.push_back(t.second);
        return;
    }
    // A source group without a cell of interest is passed over whole.
    for (int source : {t.first, t.second}) {
        if (groups[list - 1].terms[source].cells.intersects(within))
            appendOrderedCells(groups, list - 1, source, within, out);
    }
}

void appendOrderedCells(const std::vector<GroupList>& groups, int list, int term, std::vector<int>& out)
{
    // Depth first through the two source groups of each group, the first one first.
    std::array<std::pair<int, int>, 16> pending;
    int top = 0;
    pending[top++] = {list, term};
    while (top > 0) {
        const auto [l, i] = pending[--top];
        const GroupTerm& t = groups[l].terms[i];
        if (l <= 1) {
            out.push_back(t.first);
            if (l == 1)
                out.push_back(t.second);
        } else {
            pending[top++] = {l - 1, t.second};
            pending[top++] = {l - 1, t.first};
        }
    }
}

std::vector<int> orderedCells(const std::vector<GroupList>& groups, int list, int term)
{
    std::vector<int> out;
    out.reserve(std::size_t {1} << list);
    appendOrderedCells(groups, list, term, out);
    return out;
}

AnalysisState glueMap(const GlueInput& input, ProgressIndicator* progress)
{
    GroupSearch search = findGroups(input, progress);
    AnalysisState state;
    CoverSelection cover = selectCover(input, search);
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
