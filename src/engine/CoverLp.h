// The linear relaxation of a covering problem, for the bounds of the exact search: minimise
// the cost of the chosen columns, every row covered at least once, and, when a count is
// given, exactly that many columns, each taken between 0 and 1 times.
#pragma once

#include <memory>
#include <vector>

namespace tessel {

/// A bounded dual simplex on the relaxation. Changing the bounds of columns keeps its last
/// basis dual feasible, so a search node starts from its parent's basis and usually needs
/// only a few pivots. The prices it ends with are dual feasible even when it stops early.
class CoverLp {
public:
    enum class Status { Optimal, Infeasible, Stopped };

    /// \a columnRows lists the rows (0 to rowCount - 1) each column covers; a negative
    /// \a count leaves the number of columns free.
    CoverLp(int rowCount, const std::vector<std::vector<int>>& columnRows, const std::vector<double>& cost,
            int count);

    /// Holds a column between \a lower and \a upper, each 0 or 1.
    void setBounds(int column, double lower, double upper);

    /// Pivots until the basis is primal feasible (optimal), proven infeasible, or \a pivotLimit pivots.
    Status solve(int pivotLimit);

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

private:
    double value(int variable) const; ///< of a nonbasic variable: the bound it rests on
    double alpha(const std::vector<double>& rho, int variable) const; ///< rho times the variable's column
    void entering(int variable, std::vector<double>& w) const; ///< B^-1 times the variable's column
    std::vector<double> duals() const;
    bool provesInfeasible(const std::vector<double>& rho) const;
    void updateInverse(int p, const std::vector<double>& w);

    int m_rows; ///< cover rows; the count row comes after them
    int m_columns;
    int m_size; ///< rows of the basis: cover rows and the count row
    double m_countRight = 0.0; ///< the count row's right-hand side
    std::shared_ptr<const std::vector<std::vector<int>>> m_columnRows; ///< shared by copies: never changes
    std::shared_ptr<const std::vector<int>> m_coverings; ///< columns covering each row, shared likewise
    std::vector<double> m_cost; ///< of every variable: columns, then one slack per cover row, then the count's
    std::vector<double> m_lower;
    std::vector<double> m_upper;
    std::vector<char> m_atUpper; ///< nonbasic variables resting on their upper bound
    std::vector<int> m_basic; ///< the variable basic in each basis row
    std::vector<int> m_rowOf; ///< the basis row of each variable, -1 when nonbasic
    std::vector<double> m_inverse; ///< B^-1, row-major
    std::vector<double> m_basicValue;
    std::vector<double> m_reduced; ///< reduced costs of the nonbasic variables
    // Scratch space of a pivot, kept to spare an allocation per pivot.
    std::vector<int> m_nonzero; ///< the nonzero entries of the pivot row
    std::vector<double> m_pivotRow;
    std::vector<double> m_alphas;
    std::vector<double> m_column;
};

} // namespace tessel
