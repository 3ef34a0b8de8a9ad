/*
 * Builds the groups of a map by pairing and repeated doubling, then picks terms from them that
 * cover the target cells. One Port holds a whole run: the scan fills the lists of one and two
 * cells, growth appends a list of double size as long as the newest one has terms, selection walks
 * these lists from large to small, and two pruning passes thin out the chosen terms. Each step
 * reads what the one before left in the shared lists, so their order is fixed. Positions are
 * 1-based, and the order in which terms are found decides which are chosen.
 */
#include "ReferenceGlue.h"

namespace tessel::reference {
namespace {

constexpr int kBlock = 4;

class Port {
public:
    Port(int w, int h, TGlueMethod method, const std::function<std::string(int, int)>& cell)
        : W(w)
        , H(h)
        , cell(cell)
        , targetValue(1, method == gmDNF ? '1' : '0')
        , targetKind(method == gmDNF ? 0 : 1)
    {
    }

    Outcome run()
    {
        // The scan indexes groups[0] and groups[1], so both lists must exist before it runs;
        // selection() also needs at least two lists when it subtracts 2.
        groups.push_back({ 1, {} });
        groups.push_back({ 2, {} });
        pairScan();
        growth();
        selection();
        pruneFirst();
        pruneSecond();
        return { groups, covered, results, targetCount };
    }

private:
    // --- neighbour rule, straight from the description ----------------------------
    int blockPos(int p) const
    {
        while (p > kBlock)
            p -= kBlock;
        return p;
    }
    std::vector<int> forward(int p, int len) const
    {
        std::vector<int> out;
        // A position that opens a block of four leads to p+1, p+3, p+7 and so on up to len: with
        // len 8, 1 gives 2, 4, 8 and 5 gives 6, 8. Other positions lead to the next one and to
        // their mirror image, so 3 gives 4 and 6.
        if (blockPos(p) == 1) {
            int k = 1;
            while (p + (1 << k) - 1 <= len) {
                out.push_back(p + (1 << k) - 1);
                ++k;
            }
        } else {
            out.push_back(p + 1);
            out.push_back(len - p + 1);
        }
        return out;
    }
    // The step back gives 0 for position 1, which inside() rejects; the second entry is the mirror
    // position, 8 for 1 when len is 8.
    std::vector<int> backward(int p, int len) const { return { p - 1, len - p + 1 }; }

    /// The four directions of cell (c, r), each a list of (col, row); cells outside are kept and never match.
    std::vector<std::vector<std::pair<int, int>>> directions(int c, int r) const
    {
        std::vector<std::vector<std::pair<int, int>>> d(4);
        for (int x : forward(c, W))
            d[0].push_back({ x, r });
        for (int x : backward(c, W))
            d[1].push_back({ x, r });
        for (int y : backward(r, H))
            d[2].push_back({ c, y });
        for (int y : forward(r, H))
            d[3].push_back({ c, y });
        return d;
    }
    bool inside(int c, int r) const { return c >= 1 && c <= W && r >= 1 && r <= H; }
    std::string text(int c, int r) const { return inside(c, r) ? cell(c, r) : std::string(); }
    // Kind 2 takes in "*" and also empty or other texts. Kinds 0 and 1 must agree with targetKind,
    // since pruning compares Kind where the earlier steps compare texts.
    static int cellKind(const std::string& t) { return t == "0" ? 1 : t == "1" ? 0 : 2; }

    // --- list operations ------------------------------------------------------------
    static bool hasCell(const TTerm& t, int c, int r)
    {
        for (const auto& x : t.Cells)
            if (x.Col == c && x.Row == r)
                return true;
        return false;
    }
    // The number of matching pairs equals the count of a only when all its cells occur in b,
    // provided neither term lists a cell twice.
    static bool isSubset(const TTerm& a, const TTerm& b)
    {
        int pairs = 0;
        for (const auto& x : a.Cells)
            for (const auto& y : b.Cells)
                if (x.Col == y.Col && x.Row == y.Row)
                    ++pairs;
        return pairs == a.Count();
    }
    // Ignores the order of cells, so a pair found again from its other cell is turned away and the
    // first order stays.
    static bool isNewTerm(const TGroupList& g, const TTerm& t)
    {
        for (const auto& x : g.Terms)
            if (isSubset(x, t))
                return false;
        return true;
    }
    static void addCell(TTerm& t, int c, int r, int kind)
    {
        t.Cells.push_back(
            { static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(kind) });
    }
    // Carries over the cells only; a Used mark on the source does not travel into the copy.
    static TTerm copyOf(const TTerm& t)
    {
        TTerm n;
        n.Cells = t.Cells;
        return n;
    }

    // --- first half ------------------------------------------------------------------
    void addPair(int c, int r, int c2, int r2)
    {
        TTerm t;
        addCell(t, c, r, cellKind(text(c, r)));
        addCell(t, c2, r2, cellKind(text(c2, r2)));
        if (isNewTerm(groups[1], t))
            groups[1].Terms.push_back(copyOf(t));
    }

    // Columns run outside and rows inside, which fixes the order of all later lists. A target cell
    // without a partner becomes a single. A "*" cell is never listed alone, but two of them do
    // form a pair, as that pair may grow into a group with targets.
    void pairScan()
    {
        for (int c = 1; c <= W; ++c) {
            for (int r = 1; r <= H; ++r) {
                const std::string t = text(c, r);
                if (t == targetValue) {
                    ++targetCount;
                    bool partner = false;
                    for (const auto& dir : directions(c, r))
                        for (auto [x, y] : dir)
                            if (inside(x, y) && (text(x, y) == targetValue || text(x, y) == "*")) {
                                addPair(c, r, x, y);
                                partner = true;
                            }
                    if (!partner) {
                        TTerm single;
                        addCell(single, c, r, targetKind);
                        if (isNewTerm(groups[0], single))
                            groups[0].Terms.push_back(copyOf(single));
                    }
                }
                if (t == "*") {
                    for (const auto& dir : directions(c, r))
                        for (auto [x, y] : dir)
                            if (inside(x, y) && (text(x, y) == "*" || text(x, y) == targetValue))
                                addPair(c, r, x, y);
                }
            }
        }
    }

    // Each cell of a needs a neighbour that is in b and not in a, and the sizes must match.
    // Neighbours are looked up from a only, so the order of the arguments can matter. The other
    // way in needs no neighbours: two disjoint terms that fill the map, such as two of 8 cells on
    // a 4 x 4 map.
    bool canMerge(const TTerm& a, const TTerm& b) const
    {
        int partners = 0;
        for (const auto& x : a.Cells) {
            bool found = false;
            for (const auto& dir : directions(x.Col, x.Row)) {
                for (auto [c, r] : dir)
                    if (hasCell(b, c, r) && !hasCell(a, c, r))
                        found = true;
                if (found)
                    break;
            }
            if (found)
                ++partners;
        }
        int overlap = 0;
        for (const auto& x : a.Cells)
            for (const auto& y : b.Cells)
                if (x.Col == y.Col && x.Row == y.Row)
                    ++overlap;
        return (partners == a.Count() && partners == b.Count()) || (overlap == 0 && a.Count() + b.Count() == W * H);
    }

    void growth()
    {
        int size = 2;
        // The size is read anew on each pass because the body appends lists. The loop ends at a
        // list that stayed empty, so the last list is empty after every run.
        for (std::size_t li = 0; li < groups.size(); ++li) {
            if (groups[li].Size == size && !groups[li].Terms.empty()) {
                size *= 2;
                groups.push_back({ size, {} });
                // Both references are taken after push_back, which may move the lists and leave
                // older references dangling.
                const TGroupList& L = groups[li];
                TGroupList& N = groups.back();
                for (std::size_t a = 0; a < L.Terms.size(); ++a)
                    for (std::size_t b = a + 1; b < L.Terms.size(); ++b)
                        if (canMerge(L.Terms[a], L.Terms[b]) && L.Terms[a].Count() == L.Terms[b].Count()) {
                            TTerm t = copyOf(L.Terms[a]);
                            for (const auto& x : L.Terms[b].Cells)
                                t.Cells.push_back(x);
                            if (isNewTerm(N, t))
                                N.Terms.push_back(copyOf(t));
                        }
            }
        }
    }

    // --- second half -----------------------------------------------------------------
    int countValue(const TTerm& t, const std::string& v) const
    {
        int n = 0;
        for (const auto& x : t.Cells)
            if (text(x.Col, x.Row) == v)
                ++n;
        return n;
    }
    // Comparing counts is enough only because selection() enters nothing but target cells, each of
    // them once.
    bool allCovered() const { return static_cast<int>(covered.size()) == targetCount; }
    bool isUncovered(const TTermCell& x) const
    {
        if (text(x.Col, x.Row) == "*")
            return false;
        for (const auto& y : covered)
            if (y.Col == x.Col && y.Row == x.Row)
                return false;
        return true;
    }
    static bool hasUnused(const TGroupList& g)
    {
        for (const auto& t : g.Terms)
            if (!t.Used)
                return true;
        return false;
    }

    void selection()
    {
        // Skips the empty last list. Without pairs this gives index 0, and only the singles below
        // are taken.
        std::size_t li = groups.size() - 2;
        while (li != 0 && !allCovered()) {
            TGroupList& L = groups[li];
            while (hasUnused(L) && !allCovered()) {
                TTerm* candidate = nullptr;
                for (auto& t : L.Terms) {
                    if (countValue(t, "*") == t.Count())
                        t.Used = true;
                    // There is no break, so the last unused term wins and a list is used up from
                    // back to front. Terms made of "*" alone are marked used without being chosen.
                    if (!t.Used)
                        candidate = &t;
                }
                if (candidate) {
                    results.push_back(copyOf(*candidate));
                    candidate->Used = true;
                    for (const auto& x : candidate->Cells)
                        if (text(x.Col, x.Row) == targetValue && isUncovered(x))
                            covered.push_back(x);
                }
            }
            --li;
        }
        // Singles join unconditionally and are not entered in covered. A target that no larger
        // term holds keeps allCovered() false, so the loop above takes every term with a target
        // and leaves the thinning to the pruning.
        for (const auto& t : groups[0].Terms)
            results.push_back(copyOf(t));
    }

    void pruneFirst()
    {
        // The index stays put after an erase because the next term moves into the gap. Of two
        // terms with the same cells the earlier goes and the later stays.
        for (std::size_t i = 0; i < results.size();) {
            bool contained = false;
            for (std::size_t j = 0; j < results.size(); ++j)
                if (j != i && isSubset(results[i], results[j]))
                    contained = true;
            if (contained)
                results.erase(results.begin() + static_cast<long>(i));
            else
                ++i;
        }
    }

    // Here s must hold all target cells of t and strictly more, so two terms cannot dominate each
    // other. For targets {1, 2} against {1, 2, 3}, a is 2, b is 3 and pairs is 2, so t is
    // dominated.
    bool isDominated(const TTerm& t, const TTerm& s) const
    {
        const int a = countValue(t, targetValue);
        const int b = countValue(s, targetValue);
        if (b <= a)
            return false;
        int pairs = 0;
        for (const auto& x : t.Cells)
            if (x.Kind == targetKind)
                for (const auto& y : s.Cells)
                    if (x.Col == y.Col && x.Row == y.Row)
                        ++pairs;
        return pairs == a;
    }

    // Each term is tested against the results still left, so an erase never uncovers a target cell
    // that was covered.
    void pruneSecond()
    {
        for (std::size_t i = 0; i < results.size();) {
            const TTerm& t = results[i];
            int shared = 0;
            for (const auto& x : t.Cells) {
                if (x.Kind != targetKind)
                    continue;
                bool elsewhere = false;
                for (std::size_t j = 0; j < results.size(); ++j)
                    if (j != i && hasCell(results[j], x.Col, x.Row))
                        elsewhere = true;
                if (elsewhere)
                    ++shared;
            }
            bool dominated = false;
            for (std::size_t j = 0; j < results.size(); ++j)
                if (j != i && isDominated(t, results[j]))
                    dominated = true;
            // The shared count takes target cells only but is held against all cells, so a term
            // with a "*" cell can leave only by being dominated. Since t refers into results, it
            // must not be read after the erase.
            if (shared == t.Count() || dominated)
                results.erase(results.begin() + static_cast<long>(i));
            else
                ++i;
        }
    }

    int W, H;
    // Held by reference, so the function must outlive the Port; glue() finishes the run while its
    // own parameter is still in scope.
    const std::function<std::string(int, int)>& cell;
    std::string targetValue;
    int targetKind;
    int targetCount = 0;
    std::vector<TGroupList> groups;
    std::vector<TTermCell> covered;
    std::vector<TTerm> results;
};

} // namespace

Outcome glue(int width, int height, TGlueMethod method, const std::function<std::string(int, int)>& cell)
{
    return Port(width, height, method, cell).run();
}

} // namespace tessel::reference
