#include "engine/maprule/Glue.h"

#include "engine/maprule/CoverSelection.h"
#include "engine/maprule/GlueCubes.h"
#include "engine/maprule/NeighbourRule.h"

#include <array>
#include <cassert>

namespace tessel {

namespace {

/// The set of the cells that differ from a cell of \a s in set-number bit \a bit only.
CellSet flippedAcross(const CellSet& s, int bit)
{
    // Masks of the set numbers within a word whose bit 0 to 5 is clear.
    static constexpr std::array<std::uint64_t, 6> kBitClear { 0x5555555555555555ULL, 0x3333333333333333ULL,
        0x0F0F0F0F0F0F0F0FULL, 0x00FF00FF00FF00FFULL, 0x0000FFFF0000FFFFULL, 0x00000000FFFFFFFFULL };
    const auto& w = s.words();
    std::array<std::uint64_t, 4> out {};
    for (unsigned i = 0; i < 4; ++i) {
        if (bit >= 6) {
            out[i] = w[i ^ (1U << (bit - 6))];
        } else {
            const unsigned shift = 1U << bit;
            out[i] = ((w[i] & kBitClear[bit]) << shift) | ((w[i] >> shift) & kBitClear[bit]);
        }
    }
    return CellSet::fromWords(out);
}

/// Builds the chain of group lists in one store sized to its bound. Besides the store, each group has its
/// cube key and the fixed variables whose flip the rule offers to every one of its cells (as the low digit
/// bits of the key): CanMerge needs a partner for every cell, which is the cell's flip across the variable
/// in which the two groups differ.
class GroupFinder {
public:
    GroupFinder(const GlueInput& input, ProgressIndicator* progress)
        : m_in(input)
        , m_rule(neighbourTable(input.shape.variableCount))
        , m_progress(progress)
    {
    }

    GroupSearch run()
    {
        // Every group is a sub-cube, and no two groups are the same one (lists hold groups of different sizes).
        const auto bound = static_cast<std::size_t>(cubeCountOf(m_in.shape.variableCount));
        m_out.chain.terms.resize(bound);
        m_out.marks.resize(bound);
        m_offered.resize(bound);
        m_met.resize(bound);
        m_terms = m_out.chain.terms.data();
        m_marks = m_out.marks.data();
        m_out.chain.starts.reserve(12);
        m_out.chain.starts.push_back(0);
        const int cells = m_in.shape.cellCount();
        if (m_progress)
            m_progress->setMaximum(cells);
        m_out.targetCount = m_in.targets.count();
        addSingles();
        m_out.chain.starts.push_back(static_cast<std::uint16_t>(m_count));
        addPairs();
        m_out.chain.starts.push_back(static_cast<std::uint16_t>(m_count));
        if (m_progress) {
            m_progress->stepBy(cells);
            m_progress->setMaximum(m_progress->maximum() + m_out.targetCount * m_out.targetCount);
        }
        grow();
        m_out.chain.terms.resize(static_cast<std::size_t>(m_count));
        m_out.marks.resize(static_cast<std::size_t>(m_count));
        return std::move(m_out);
    }

private:
    /// The target cells without any candidate that holds the target value or "*", in the order of the pair scan.
    void addSingles()
    {
        const CellSet joinable = m_in.targets | m_in.dontCares;
        CellSet partnered;
        for (int bit = 0; bit < m_in.shape.variableCount; ++bit)
            partnered |= m_rule.flipOffered[bit] & flippedAcross(joinable, bit);
        const CellSet singles = m_in.targets & ~partnered;
        int left = singles.count();
        for (int s = 0; left > 0; ++s) {
            const int m = m_rule.scanOrder[s];
            if (!singles.test(m))
                continue;
            --left;
            m_terms[m_count] = { { 0, static_cast<std::uint8_t>(m) }, static_cast<std::uint16_t>(m), 0, false };
            m_marks[m_count++] = kHasTarget;
        }
    }

    /// Visits the map column by column and stores each pair of a target or "*" cell and a candidate that
    /// can join it where the scan meets it first, with the cell visited first leading.
    void addPairs()
    {
        const CellSet joinable = m_in.targets | m_in.dontCares;
        const int cells = m_in.shape.cellCount();
        const PairOffer* const offers = m_rule.pairOffers.data();
        for (int s = 0; s < cells; ++s) {
            const int m = m_rule.scanOrder[s];
            if (!joinable.test(m))
                continue;
            const bool isTarget = m_in.targets.test(m);
            for (int o = m_rule.offerStarts[s]; o < m_rule.offerStarts[s + 1]; ++o) {
                const PairOffer& offer = offers[o];
                if (!joinable.test(offer.partner))
                    continue;
                const int i = m_count++;
                m_terms[i] = { { offer.freeBit, static_cast<std::uint8_t>(m & ~offer.freeBit) },
                    static_cast<std::uint16_t>(m), offer.partner, false };
                m_marks[i] = isTarget || m_in.targets.test(offer.partner) ? kHasTarget : 0;
                m_offered[i] = offer.offered;
                m_met[i] = 0;
                m_positions.setNew(offer.key, static_cast<std::uint16_t>(i + 1));
            }
        }
    }

    /// Each non-empty list of the current size yields the list of twice that size; the chain grows
    /// while it is walked and ends after the first list that stays empty.
    void grow()
    {
        for (int list = 1; m_out.chain.count(list) > 0; ++list) {
            growList(list);
            m_out.chain.starts.push_back(static_cast<std::uint16_t>(m_count));
        }
    }

    /// Tries every later group of the list that could glue with each group, in list order. Only the
    /// cube that differs in one fixed variable can, and only when the rule offers that flip to every
    /// cell of the earlier group (or the two groups are the two halves of the map).
    void growList(int list)
    {
        const int begin = m_out.chain.starts[static_cast<std::size_t>(list)];
        const int end = m_count;
        // The keys of the groups from the pairs on (the single cells have none), in store order.
        const std::uint16_t* const keys = m_positions.keys();
        const int pairsBegin = m_out.chain.starts[1];
        const std::uint16_t* const offered = m_offered.data();
        std::uint16_t* const met = m_met.data();
        const std::uint16_t* const positions = m_positions.data();
        const bool halves = 2 * GroupChain::sizeOf(list) == m_in.shape.cellCount();
        const unsigned allDigits = kDigits[static_cast<unsigned>(m_in.shape.cellCount() - 1)];
        for (int a = begin; a < end; ++a) {
            const unsigned key = keys[a - pairsBegin];
            // A variable across which an earlier group took this one as its partner needs no second look.
            const unsigned candidates = (halves ? allDigits & ~(key >> 1U) : offered[a]) & ~met[a];
            // The later partners, as position + 1 over the variable's digit, kept in list order by an
            // insertion sort (at most eight).
            std::array<std::uint32_t, 8> partners;
            int partnerCount = 0;
            for (unsigned rest = candidates; rest != 0; rest &= rest - 1) {
                const unsigned digit = rest & (~rest + 1);
                const unsigned b = positions[flippedCube(key, digit)];
                // No group there (0) or not a later one.
                if (b <= static_cast<unsigned>(a) + 1)
                    continue;
                const std::uint32_t partner = (b << 16U) | digit;
                int j = partnerCount++;
                for (; j > 0 && partners[j - 1] > partner; --j)
                    partners[j] = partners[j - 1];
                partners[j] = partner;
            }
            if (partnerCount == 0)
                continue;
            m_marks[a] |= kGrown;
            const Cube cube = m_terms[a].cube;
            for (int p = 0; p < partnerCount; ++p) {
                const int b = static_cast<int>(partners[p] >> 16U) - 1;
                const unsigned digit = partners[p] & 0xFFFFU;
                m_marks[b] |= kGrown;
                met[b] = static_cast<std::uint16_t>(met[b] | digit);
                const unsigned merged = freedCube(key, digit);
                if (positions[merged] != 0)
                    continue;
                const unsigned bit = digitBit(digit);
                const int i = m_count++;
                m_terms[i] = { { static_cast<std::uint8_t>(cube.freeMask | bit),
                                   static_cast<std::uint8_t>(cube.fixedValue & ~bit) },
                    static_cast<std::uint16_t>(a - begin), static_cast<std::uint16_t>(b - begin), false };
                m_marks[i] = (m_marks[a] | m_marks[b]) & kHasTarget;
                m_offered[i] = static_cast<std::uint16_t>(offered[a] & offered[b] & ~digit);
                met[i] = 0;
                m_positions.setNew(merged, static_cast<std::uint16_t>(i + 1));
            }
        }
        if (m_progress)
            m_progress->stepBy(end - begin);
    }

    const GlueInput& m_in;
    const NeighbourTable& m_rule;
    ProgressIndicator* m_progress;
    GroupSearch m_out;
    GroupTerm* m_terms = nullptr; ///< m_out's store, filled up to m_count
    std::uint8_t* m_marks = nullptr;
    int m_count = 0;
    std::vector<std::uint16_t, UninitializedAllocator<std::uint16_t>> m_offered; ///< digits offered to all its cells
    /// Digits of the variables across which an earlier group of its list took it as a partner.
    std::vector<std::uint16_t, UninitializedAllocator<std::uint16_t>> m_met;
    /// Position + 1 of each group in the store, by cube key: one table serves all lists, as the number of
    /// free variables tells the list.
    CubeTable<std::uint16_t, 0> m_positions;
};

/// The rank of cell \a m in the cell order of the group: the path from the group down to the cell, one
/// bit per level, 0 for the first source group.
unsigned rankInGroup(const GroupChain& chain, int list, int term, int m)
{
    unsigned rank = 0;
    for (; list > 1; --list) {
        const GroupTerm& t = chain.term(list, term);
        const bool inFirst = chain.term(list - 1, t.first).cube.contains(m);
        rank = 2 * rank + (inFirst ? 0U : 1U);
        term = inFirst ? t.first : t.second;
    }
    if (list == 1)
        rank = 2 * rank + (chain.term(1, term).first == m ? 0U : 1U);
    return rank;
}

} // namespace

GroupSearch findGroups(const GlueInput& input, ProgressIndicator* progress)
{
    return GroupFinder(input, progress).run();
}

bool CanMerge(const GlueInput& input, const CellSet& a, const CellSet& b)
{
    const NeighbourTable& rule = neighbourTable(input.shape.variableCount);
    int partners = 0;
    a.forEach([&](int x) {
        for (int y : rule.candidates[x]) {
            if (b.test(y) && !a.test(y)) {
                ++partners;
                return;
            }
        }
    });
    const int countA = a.count();
    const int countB = b.count();
    if (partners == countA && partners == countB)
        return true;
    return !a.intersects(b) && countA + countB == input.shape.cellCount();
}

void appendOrderedCells(const GroupChain& chain, int list, int term, const CellSet& within, std::vector<int>& out)
{
    const int count = within.count();
    // Few cells: each one's place from its path down the group; many: the whole order, filtered.
    if (count > 8) {
        const std::size_t from = out.size();
        appendOrderedCells(chain, list, term, out);
        std::size_t kept = from;
        for (std::size_t i = from; i < out.size(); ++i) {
            if (within.test(out[i]))
                out[kept++] = out[i];
        }
        out.resize(kept);
        return;
    }
    std::array<std::uint32_t, 8> ranked;
    int n = 0;
    within.forEach([&](int m) {
        const std::uint32_t key = (rankInGroup(chain, list, term, m) << 8U) | static_cast<unsigned>(m);
        int j = n++;
        for (; j > 0 && ranked[j - 1] > key; --j)
            ranked[j] = ranked[j - 1];
        ranked[j] = key;
    });
    for (int i = 0; i < n; ++i)
        out.push_back(static_cast<int>(ranked[i] & 0xFFU));
}

void appendOrderedCells(const GroupChain& chain, int list, int term, std::vector<int>& out)
{
    // Depth first through the two source groups of each group, the first one first.
    std::array<std::pair<int, int>, 16> pending;
    int top = 0;
    pending[top++] = { list, term };
    while (top > 0) {
        const auto [l, i] = pending[--top];
        const GroupTerm& t = chain.term(l, i);
        if (l <= 1) {
            out.push_back(t.first);
            if (l == 1)
                out.push_back(t.second);
        } else {
            pending[top++] = { l - 1, t.second };
            pending[top++] = { l - 1, t.first };
        }
    }
}

std::vector<int> orderedCells(const GroupChain& chain, int list, int term)
{
    std::vector<int> out;
    out.reserve(std::size_t { 1 } << list);
    appendOrderedCells(chain, list, term, out);
    return out;
}

AnalysisState glueMap(const GlueInput& input, ProgressIndicator* progress)
{
    GroupSearch search = findGroups(input, progress);
    AnalysisState state;
    CoverSelection cover = selectCover(input, search);
    state.groups = std::move(search.chain);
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
