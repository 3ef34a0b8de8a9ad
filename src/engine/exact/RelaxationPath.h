// The linear relaxations along the search path of the exact search, and the trial of a node's branches on them.
#pragma once

#include "engine/exact/BranchHistory.h"
#include "engine/exact/SearchNode.h"
#include "engine/lp/CoverLp.h"

#include <array>
#include <optional>
#include <vector>

namespace tessel {

/// The linear relaxation of each node on the current search path, one per depth, each a copy of its
/// parent's: the parent's basis stays dual feasible under the child's column bounds, so few pivots follow.
class RelaxationPath {
public:
    RelaxationPath(const PrimeTable& table, std::optional<int> termCount)
        : m_table(table)
        , m_termCount(termCount)
        , m_trial(0, {}, {}, -1)
        , m_history(table.columnCount())
    {
    }

    /// Solves the relaxation of \a node and takes its prices as the node's Lagrangian prices; false when the
    /// relaxation, and so the node, has no cover. The solve stops early once the cost of a cover of the node
    /// is proven to exceed \a settledAbove: the node is settled.
    bool price(SearchNode& node, int settledAbove);
    /// What trying both branches of a few fractional columns of a node found.
    struct Trials {
        bool settled = false; ///< some column settles both its branches: so is the node
        std::vector<int> taken; ///< columns whose leaving out settles the node
        std::vector<int> dropped; ///< columns whose taking settles the node
        std::optional<int> column; ///< the column whose weaker branch gains the most, when none was fixed
    };
    /// Solves the relaxation of \a node again with a few of the columns its solution takes in part taken and left
    /// out, each for a few pivots: those whose branches are expected to raise it the most, by what the trials
    /// before found. Nothing when the relaxation of \a node is not at its optimum or takes each available column
    /// wholly or not at all.
    std::optional<Trials> tryBranches(const SearchNode& node, int settledAbove);

    /// The relaxation \a node starts from: its own when in place, else its parent's. A copy, for a node whose search
    /// is put off while the path moves on.
    CoverLp startOf(const SearchNode& node) const { return m_relaxations[startDepth(node)]; }
    /// What the trials so far found, to start another path's trials from.
    const BranchHistory& history() const { return m_history; }
    void restoreHistory(const BranchHistory& history) { m_history = history; }
    /// Puts \a relaxation, the one \a node starts from, in its place on this path.
    void adopt(const SearchNode& node, CoverLp relaxation);

private:
    static int startDepth(const SearchNode& node) { return node.hasRelaxation ? node.depth : node.depth - 1; }
    double cutoff(int settledAbove) const;
    CoverLp build(const CellSet& active);
    void placeNode(SearchNode& node);

    const PrimeTable& m_table;
    std::optional<int> m_termCount;
    std::array<int, CellSet::kCapacity> m_lpRow {}; ///< the relaxation's row of each row active at the root
    CellSet m_rootRows; ///< the rows active at the root
    std::vector<CoverLp> m_relaxations; ///< by depth
    std::vector<char> m_optimal; ///< by depth: its last solve reached the optimum
    CoverLp m_trial; ///< where branches are tried, its storage reused
    BranchHistory m_history; ///< what the trials so far found
};

} // namespace tessel
