#include "engine/exact/PrimeTable.h"

#include <algorithm>
#include <cassert>

namespace tessel {

namespace {

/// The words of a cell set ORed together: a subset's result is a subset of the superset's.
std::uint64_t foldedWords(const CellSet& cells)
{
    const auto& w = cells.words();
    return w[0] | w[1] | w[2] | w[3];
}

/// Takes the prime of every row that has one left; \a infeasible when a row has none. True when any was taken.
bool takeEssentialPrimes(const PrimeTable& table, PartialCover& cover, bool& infeasible)
{
    bool changed = false;
    const CellSet active = cover.active;
    active.forEach([&](int r) {
        if (infeasible || !cover.active.test(r))
            return;
        const int count = table.primesOf[r].countAnd(cover.available);
        if (count == 0) {
            infeasible = true;
        } else if (count == 1) {
            table.primesOf[r].forEachAnd(cover.available, [&](int c) { cover.take(table, c); });
            changed = true;
        }
    });
    return changed;
}

/// A row whose every prime also covers another row makes that other row free. The rows every prime of a row
/// covers are the ones its primes' rows have in common: one pass over the primes of each row finds them, where
/// comparing the rows pairwise would take a pass over the primes for each pair.
bool dropDominatedRows(const PrimeTable& table, PartialCover& cover)
{
    const CellSet active = cover.active;
    std::array<CellSet, CellSet::kCapacity> dominated; // by each row: itself, and the rows it makes free
    active.forEach([&](int r) {
        CellSet common = active;
        table.primesOf[r].forEachAnd(cover.available, [&](int c) { common &= table.covers[c]; });
        dominated[r] = common;
    });
    bool changed = false;
    active.forEach([&](int r) {
        dominated[r].reset(r);
        // Of two rows with the same primes, the lower stays.
        dominated[r].forEach([&](int q) {
            if (q < r && dominated[q].test(r))
                return;
            cover.active.reset(q);
            changed = true;
        });
    });
    return changed;
}

/// Drops primes that cover no open row, and primes another covers as well at no higher cost.
bool dropDominatedColumns(const PrimeTable& table, PartialCover& cover, EqualPrimes equalPrimes)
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
    cover.available.forEach([&](int c) {
        const CellSet rows = table.covers[c] & cover.active;
        if (rows.none()) {
            cover.available.reset(c);
            changed = true;
        } else {
            columns.push_back({ c, rows.count(), table.cost[c], foldedWords(rows), rows });
        }
    });
    // A prime can only be dominated by one with at least as many rows: those come first.
    std::stable_sort(
        columns.begin(), columns.end(), [](const Column& a, const Column& b) { return a.count > b.count; });
    std::vector<char> gone(columns.size(), 0);
    for (std::size_t j = 1; j < columns.size(); ++j) {
        for (std::size_t k = 0; k < j && columns[k].count >= columns[j].count; ++k) {
            if (gone[k] || columns[k].cost > columns[j].cost || (columns[j].signature & ~columns[k].signature) != 0
                || !columns[j].rows.isSubsetOf(columns[k].rows))
                continue;
            if (equalPrimes == EqualPrimes::KeepBoth && columns[k].cost == columns[j].cost)
                continue;
            gone[j] = 1;
            cover.available.reset(columns[j].column);
            changed = true;
            break;
        }
    }
    return changed;
}

/// Every active row has at least two primes left: the one-prime rows have been taken care of.
[[maybe_unused]] bool everyRowHasAChoice(const PrimeTable& table, const PartialCover& cover)
{
    bool choice = true;
    cover.active.forEach([&](int r) { choice = choice && table.primesOf[r].countAnd(cover.available) >= 2; });
    return choice;
}

} // namespace

PrimeTable buildTable(const GlueInput& input, std::vector<Cube> primes, PrimeCost pricing)
{
    PrimeTable t;
    const int n = input.shape.variableCount;
    t.primes = std::move(primes);
    const int columns = t.columnCount();
    for (auto& set : t.primesOf)
        set = ColumnSet(columns);
    for (int c = 0; c < columns; ++c) {
        const int literals = pricing == PrimeCost::TermAndLiterals ? literalCount(t.primes[c], n) : 0;
        t.covers.push_back(cubeCells(t.primes[c], n) & input.targets);
        t.cost.push_back(kTermWeight + literals);
        t.maxLiterals = std::max(t.maxLiterals, literals);
        t.covers.back().forEach([&](int m) { t.primesOf[m].set(c); });
    }
    return t;
}

CellSet coveredRows(const PrimeTable& table, const std::vector<int>& columns)
{
    CellSet covered;
    for (int c : columns)
        covered |= table.covers[c];
    return covered;
}

PartialCover PartialCover::whole(const PrimeTable& table, const CellSet& rows)
{
    PartialCover cover;
    cover.active = rows;
    cover.open = rows;
    cover.available = ColumnSet(table.columnCount());
    for (int c = 0; c < table.columnCount(); ++c)
        cover.available.set(c);
    return cover;
}

void PartialCover::take(const PrimeTable& table, int column)
{
    assert(available.test(column));
    active = active & ~table.covers[column];
    open = open & ~table.covers[column];
    available.reset(column);
    chosen.push_back(column);
    cost += table.cost[column];
}

int costOf(const PrimeTable& table, const std::vector<int>& columns)
{
    int cost = 0;
    for (int c : columns)
        cost += table.cost[c];
    return cost;
}

bool isConsistent(const PrimeTable& table, const PartialCover& cover)
{
    const bool noneAvailable
        = std::none_of(cover.chosen.begin(), cover.chosen.end(), [&](int c) { return cover.available.test(c); });
    return noneAvailable && costOf(table, cover.chosen) == cover.cost
        && !coveredRows(table, cover.chosen).intersects(cover.active);
}

bool reduce(const PrimeTable& table, PartialCover& cover, DominancePasses passes, EqualPrimes equalPrimes)
{
    assert(isConsistent(table, cover));
    bool dominanceDone = passes == DominancePasses::None;
    for (bool changed = true; changed;) {
        bool infeasible = false;
        changed = takeEssentialPrimes(table, cover, infeasible);
        if (infeasible)
            return false;
        if (changed || dominanceDone)
            continue;
        dominanceDone = passes == DominancePasses::One;
        const bool rowsDropped = dropDominatedRows(table, cover);
        const bool columnsDropped = dropDominatedColumns(table, cover, equalPrimes);
        changed = rowsDropped || columnsDropped;
    }
    assert(isConsistent(table, cover) && everyRowHasAChoice(table, cover));
    return true;
}

} // namespace tessel
