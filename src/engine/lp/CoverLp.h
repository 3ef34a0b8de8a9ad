// The linear relaxation of a covering problem, for the bounds of the exact search: minimise
// the cost of the chosen columns, every row covered at least once, and, when a count is
// given, exactly that many columns, each taken between 0 and 1 times.
#pragma once

#include "engine/lp/BasisInverse.h"

#include <limits>
#include <memory>
#include <vector>

namespace tessel {

/// A bounded dual simplex on the relaxation. Changing the bounds of columns keeps its last
/// basis dual feasible, so a search node starts from its parent's basis and usually needs
/// only a few pivots. The prices it ends with are dual feasible even when it stops early.
///
/// Each row reads "covers - slack = 1" (the count row "columns - slack = count", its slack
/// held at 0). Only the rows whose slack is not basic (the tight rows) and the basic columns
/// form the working basis W; its inverse is all the simplex keeps, k by k for k basic
/// columns, where the whole basis would be one row per row of the table.
class CoverLp {
public:
    enum class Status {
        Optimal,
        Infeasible,
        Stopped, ///< at the pivot limit
        CutOff, ///< the lower bound its prices prove passed the cutoff: the optimum lies above it
    };

    /// \a columnRows lists the rows (0 to rowCount - 1) each column covers; a negative
    /// \a count leaves the number of columns free.
    CoverLp(int rowCount, const std::vector<std::vector<int>>& columnRows, const std::vector<double>& cost, int count);

    /// Holds a column between \a lower and \a upper, each 0 or 1.
    void setBounds(int column, double lower, double upper);

    /// Pivots until the basis is primal feasible (optimal), proven infeasible, \a pivotLimit
    /// pivots, or until the objective of its basis (a lower bound on the optimum, as every basis
    /// is dual feasible) passes \a cutoff.
    Status solve(int pivotLimit, double cutoff = std::numeric_limits<double>::infinity());
    /// Solves as solve() does, for lowerBound() alone: after the last pivot the limit allows it says Stopped, whatever
    /// the basis reached, and lowerBound() tells whether that passed \a cutoff. That pivot moves the values but skips
    /// the work on the basis that only a later pivot would need: the relaxation is spent, fit for nothing but
    /// lowerBound() until another is assigned to it.
    Status probe(int pivotLimit, double cutoff);

    struct Prices {
        std::vector<double> rows; ///< of each row, never negative
        double count = 0.0;
    };
    /// The dual prices at the last basis.
    Prices prices() const;
    /// How much of a column the last basis takes.
    double columnValue(int column) const;
    /// The cost of the columns at the last basis: the relaxation's least cost once optimal.
    double objective() const;
    /// A lower bound on the relaxation's least cost from the last basis, which is dual feasible: its
    /// objective once optimal, and a valid bound too when the solve stopped early.
    double lowerBound() const { return basisObjective(); }

private:
    /// One step of the dual simplex: a basic column or a loose row's slack leaves, a nonbasic column or a tight
    /// row's slack enters.
    struct Pivot {
        bool leavingIsColumn = false;
        int leaving = -1; ///< the column, or the row whose slack leaves
        bool toLower = false; ///< the leaving variable goes to its lower bound, else to its upper one
        double leavingValue = 0.0;
        double target = 0.0; ///< the bound it goes to
        bool enteringIsColumn = false;
        int entering = -1; ///< the column, or the tight row whose slack enters
        double alpha = 0.0; ///< the pivot element
        double theta = 0.0; ///< the entering variable's reduced cost over the pivot element
    };

    /// The smallest pivot element taken.
    static constexpr double kPivot = 1e-9;

    Status runPivots(int pivotLimit, double cutoff, bool spendLast);

    int countRow() const { return m_hasCount ? m_rows : -1; }
    double rightSide(int row) const { return row == countRow() ? m_count : 1.0; }
    double slackUpper(int row) const { return row == countRow() ? 0.0 : std::numeric_limits<double>::infinity(); }
    double nonbasicValue(int column) const { return m_atUpper[column] ? m_upper[column] : m_lower[column]; }
    int basisSize() const { return static_cast<int>(m_basic.size()); }

    bool fixed(int column) const { return m_lower[column] == m_upper[column]; }
    double freshReduced(int column) const;
    bool choosePivotRow(Pivot& pivot) const;
    void fillPivotRow(Pivot& pivot);
    bool chooseEntering(Pivot& pivot);
    struct Candidate;
    bool enter(Pivot& pivot, const Candidate& entering) const;
    void flipColumns(Pivot& pivot);
    void enteringColumn(Pivot& pivot);
    void updateWeights(const Pivot& pivot);
    void moveValues(const Pivot& pivot);
    void movePrices(const Pivot& pivot);
    void changeBasis(const Pivot& pivot);
    void addToRows(int column, double delta);
    const std::vector<int>& freeColumns();
    void addFree(int column);
    void removeFree(int column);
    bool refactor();
    void resetToSlackBasis();
    void recomputeValues();
    void recomputePrices();
    double basisObjective() const; ///< at the lowered costs: a bound on the true optimum too
    bool provesInfeasible() const;

    int m_rows; ///< cover rows, then the count row when there is one
    int m_totalRows;
    int m_columns;
    bool m_hasCount;
    double m_count = 0.0;
    std::shared_ptr<const std::vector<std::vector<int>>> m_columnRows; ///< shared by copies: never changes
    std::shared_ptr<const std::vector<std::vector<int>>>
        m_rowColumns; ///< the columns covering each cover row, shared likewise
    std::vector<double> m_trueCost; ///< as given
    std::vector<double> m_cost; ///< as the simplex sees them: a little lower, against ties
    std::vector<double> m_lower;
    std::vector<double> m_upper;
    std::vector<char> m_atUpper; ///< nonbasic columns resting on their upper bound
    std::vector<double> m_value; ///< of every column: its bound when nonbasic
    std::vector<double> m_activity; ///< of every row: how much the columns cover it (for the count row, their sum)
    std::vector<double> m_reduced; ///< reduced cost of every nonbasic column
    std::vector<double> m_price; ///< of every row: nonzero only for tight rows
    // The working basis: basic column t and tight row ri meet in W at (ri, t); m_inverse holds W^-1 at (t, ri).
    std::vector<int> m_basic; ///< basic columns, by position t
    std::vector<int> m_tight; ///< tight rows, by position ri
    std::vector<int> m_positionOfColumn; ///< t of each basic column, -1 when nonbasic
    std::vector<int> m_positionOfRow; ///< ri of each tight row, -1 when its slack is basic
    BasisInverse m_inverse;
    // Dual steepest edge: the squared norm of each basic variable's row of B^-1, kept up to date by the pivots.
    std::vector<double> m_columnWeight; ///< of each basic column
    std::vector<double> m_rowWeight; ///< of each loose row's slack
    int m_pivotsSinceRefactor = 0;
    bool m_spent = false; ///< a probe left its basis behind
    // The nonbasic columns not fixed, which the pivots price and move: deep in the search most columns are fixed.
    std::vector<int> m_free;
    std::vector<int> m_freePosition; ///< of each column in m_free, -1 when not there
    bool m_freeStale = true; ///< bounds have changed, or the basis was reset, since m_free was built
    bool m_valuesStale = false; ///< bounds have changed since the values were last computed
    /// Working space of a pivot, kept to spare an allocation per pivot. Every pivot writes what it reads of it, so a
    /// copy of the relaxation leaves it behind: the search copies relaxations at every node and every trial.
    template <typename T> struct Scratch : std::vector<T> {
        Scratch() = default;
        Scratch(const Scratch&)
            : std::vector<T>()
        {
        }
        Scratch(Scratch&&) noexcept = default;
        Scratch& operator=(const Scratch&) { return *this; }
        Scratch& operator=(Scratch&&) noexcept = default;
        ~Scratch() = default;
    };
    Scratch<double> m_rho; ///< the pivot row of B^-1, by row
    Scratch<double> m_alpha; ///< the pivot row times each column
    Scratch<double> m_w; ///< B^-1 times the entering column, by basis position
    Scratch<double> m_v; ///< the pivot row at the tight rows, by position
    Scratch<double> m_row; ///< a row of W^-1 set apart while the others change
    struct Candidate {
        double ratio; ///< its reduced cost over its pivot row entry: where the dual step reaches it
        double absAlpha;
        bool isColumn;
        int index;
    };
    Scratch<Candidate> m_candidates; ///< of the ratio test
    Scratch<int> m_flips; ///< columns the ratio test passed, to go to their other bounds
    Scratch<double> m_tau; ///< B^-1 times the pivot row, at the basic columns
    Scratch<double> m_rowSumW; ///< of each row: m_w summed over the basic columns covering it
    Scratch<double> m_rowSumTau; ///< likewise m_tau
};

} // namespace tessel
