// The records of an analysis: cells of terms, terms, group lists, and the
// state that one analysis leaves behind.
#pragma once

#include "map/CellSet.h"
#include "map/Cube.h"
#include "map/MapShape.h"

#include <cassert>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace tessel {

/// One cell of a term or of the covered-cells list.
struct TTermCell {
    std::uint8_t Col = 0; ///< data column, from 1
    std::uint8_t Row = 0; ///< data row, from 1
    std::uint8_t Kind = 0; ///< 0 for "1", 1 for "0", 2 for "*"

    friend bool operator==(const TTermCell&, const TTermCell&) = default;
};

/// Kind codes of the cells that an analysis takes.
constexpr std::uint8_t kKindOne = 0;
constexpr std::uint8_t kKindZero = 1;
constexpr std::uint8_t kKindDontCare = 2;

/// The record of the cell of set number \a m on a map of \a shape, holding a value of \a kind.
constexpr TTermCell cellRecord(const MapShape& shape, int m, std::uint8_t kind)
{
    return { static_cast<std::uint8_t>(shape.columnOf(m)), static_cast<std::uint8_t>(shape.rowOf(m)), kind };
}

/// A group of cells, in the order in which they were put together.
struct TTerm {
    std::vector<TTermCell> Cells;
    bool Used = false;
    std::string Text; ///< always empty in kept terms; TermText produces texts on demand

    int Count() const { return static_cast<int>(Cells.size()); }
    friend bool operator==(const TTerm&, const TTerm&) = default;
};

/// The sub-cube of a term on a map of \a shape: the smallest one holding all its cells, which every term's
/// cells fill. Every reader of a term's variables (its text, its literals, its formula cells) goes through it.
inline Cube termCube(const TTerm& term, const MapShape& shape)
{
    assert(!term.Cells.empty());
    const unsigned first = static_cast<unsigned>(shape.setNumber(term.Cells.front().Col, term.Cells.front().Row));
    unsigned freeMask = 0;
    for (const TTermCell& cell : term.Cells)
        freeMask |= first ^ static_cast<unsigned>(shape.setNumber(cell.Col, cell.Row));
    return { static_cast<std::uint8_t>(freeMask), static_cast<std::uint8_t>(first & ~freeMask) };
}

/// The groups of one size, in the order in which they were found.
struct TGroupList {
    int Size = 0;
    std::vector<TTerm> Terms;

    int Count() const { return static_cast<int>(Terms.size()); }
    friend bool operator==(const TGroupList&, const TGroupList&) = default;
};

/// An allocator that leaves new elements of a trivial type uninitialized: a store sized once to a bound
/// and then filled front to back costs nothing for the part it never fills (zeroing or copying a whole
/// store would cost more than filling it).
template <typename T> struct UninitializedAllocator : std::allocator<T> {
    template <typename U> struct rebind {
        using other = UninitializedAllocator<U>;
    };
    UninitializedAllocator() = default;
    template <typename U> UninitializedAllocator(const UninitializedAllocator<U>&) noexcept { }

    /// Not even default member initializers run: a trivially copyable type lives in the storage as soon as
    /// it is allocated, and the element is written before it is read.
    template <typename U> void construct(U*) noexcept
    {
        static_assert(std::is_trivially_copyable_v<U> && std::is_trivially_destructible_v<U>);
    }
    template <typename U, typename... Args> void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

/// A group as the gluing keeps it: a sub-cube of the map (every group is one) plus the two groups it
/// was glued from, which give its cell order. Trivial, so that a chain of thousands is cheap to fill.
struct GroupTerm {
    Cube cube;
    /// Size-1 list: first is the set number. Size-2 list: the set numbers of the two cells in order.
    /// Larger: positions of the two source groups in the previous list.
    std::uint16_t first;
    std::uint16_t second;
    bool used;
};

/// The chain of group lists in one store, list after list: list l holds the groups of 2^l cells.
struct GroupChain {
    std::vector<GroupTerm, UninitializedAllocator<GroupTerm>> terms;
    std::vector<std::uint16_t> starts; ///< list l is terms[starts[l] .. starts[l + 1]); one entry more than lists

    int listCount() const { return starts.empty() ? 0 : static_cast<int>(starts.size()) - 1; }
    int count(int list) const { return starts[list + 1] - starts[list]; }
    static int sizeOf(int list) { return 1 << list; }
    const GroupTerm& term(int list, int index) const { return terms[starts[list] + index]; }
    GroupTerm& term(int list, int index) { return terms[starts[list] + index]; }
};

/// Everything one analysis finds; replaced by the next one.
struct AnalysisState {
    GroupChain groups; ///< the chain of group lists: sizes 1, 2, 4, ...; the last is empty
    std::vector<TTermCell> covered; ///< covered target cells, in the order they were covered
    std::vector<TTerm> results; ///< the chosen terms, in order
    int targetCount = 0; ///< number of target cells in the map
    MapShape shape; ///< the shape the analysis ran on
    CellSet targets; ///< the target cells as the analysis read them
    std::uint8_t targetKind = kKindOne; ///< kind code of the target value

    /// The cell record of set number \a m as the analysis took it.
    TTermCell cellOf(int m) const { return cellRecord(shape, m, targets.test(m) ? targetKind : kKindDontCare); }
};

/// What an analysis found, in numbers: for the status bar and the command line.
struct AnalysisSummary {
    bool exact = false; ///< the exact analysis ran instead of the map rule
    int terms = 0;
    int literals = 0;
    int mapRuleTerms = 0; ///< what the map rule gives for the same map
    int mapRuleLiterals = 0;
    bool proven = true; ///< false when the exact search stopped at its limit
    bool checked = true; ///< the result formula reproduces the map
    /// A map-rule analysis asked to check its minimality found the proven minimum in time: the two counts below.
    bool minimumKnown = false;
    int minimumTerms = 0;
    int minimumLiterals = 0;

    /// The check found a formula with fewer terms, or as many terms with fewer literals.
    bool missedMinimum() const
    {
        return minimumKnown && (terms > minimumTerms || (terms == minimumTerms && literals > minimumLiterals));
    }
};

} // namespace tessel
