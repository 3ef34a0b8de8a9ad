// The working basis of the relaxation's dual simplex: its inverse updated by each pivot, inverted afresh now
// and then, and the values and prices recomputed from it.
#include "engine/lp/CoverLp.h"

#include "engine/lp/VectorKernels.h"

#include <algorithm>
#include <cmath>

namespace tessel {

using detail::dot;
using detail::subtractScaled;

/// W^-1 of the new basis, by the case: a column for a column replaces a column of W, a slack for a column
/// removes a row and a column, a column for a slack adds both, a slack for a slack replaces a row.
void CoverLp::changeBasis(const Pivot& pivot)
{
    if (pivot.enteringIsColumn && !m_freeStale)
        removeFree(pivot.entering);
    const int k = basisSize();
    const auto rowOf = [&](int t) { return m_inverse.row(t); };
    if (pivot.leavingIsColumn) {
        const int tp = m_positionOfColumn[pivot.leaving];
        m_positionOfColumn[pivot.leaving] = -1;
        m_atUpper[pivot.leaving] = !fixed(pivot.leaving) && !pivot.toLower;
        if (!fixed(pivot.leaving) && !m_freeStale)
            addFree(pivot.leaving);
        double* pivotRow = rowOf(tp);
        if (pivot.enteringIsColumn) {
            const double w = m_w[tp];
            for (int ri = 0; ri < k; ++ri)
                pivotRow[ri] /= w;
            m_row.assign(pivotRow, pivotRow + k);
            for (int t = 0; t < k; ++t)
                if (t != tp && m_w[t] != 0.0)
                    subtractScaled(rowOf(t), m_row.data(), m_w[t], k);
            m_basic[tp] = pivot.entering;
            m_positionOfColumn[pivot.entering] = tp;
            return;
        }
        // The entering slack's row leaves W with the leaving column: the Schur complement of their entry.
        const int rr = m_positionOfRow[pivot.entering];
        m_row.assign(pivotRow, pivotRow + k);
        const double p = m_row[rr];
        for (int t = 0; t < k; ++t) {
            const double f = rowOf(t)[rr] / p;
            if (t != tp && f != 0.0)
                subtractScaled(rowOf(t), m_row.data(), f, k);
        }
        // Move the last row and column of W^-1 into the gaps.
        const int last = k - 1;
        std::copy(rowOf(last), rowOf(last) + k, pivotRow);
        for (int t = 0; t < k; ++t)
            rowOf(t)[rr] = rowOf(t)[last];
        m_basic[tp] = m_basic[last];
        m_basic.pop_back();
        m_inverse.resize(last);
        if (tp < last)
            m_positionOfColumn[m_basic[tp]] = tp;
        m_tight[rr] = m_tight[last];
        m_tight.pop_back();
        if (rr < last)
            m_positionOfRow[m_tight[rr]] = rr;
        m_positionOfRow[pivot.entering] = -1;
        return;
    }
    // A loose row becomes tight; m_v is its pivot row at the tight rows.
    if (pivot.enteringIsColumn) {
        // W grows by the row and the column: the bordered inverse, sigma its Schur complement.
        const double sigma = -pivot.alpha;
        m_inverse.resize(k + 1);
        for (int t = 0; t < k; ++t) {
            const double f = m_w[t] / sigma;
            double* row = rowOf(t);
            if (f != 0.0)
                subtractScaled(row, m_v.data(), -f, k);
            row[k] = -f;
        }
        double* added = rowOf(k);
        for (int ri = 0; ri < k; ++ri)
            added[ri] = -m_v[ri] / sigma;
        added[k] = 1.0 / sigma;
        m_basic.push_back(pivot.entering);
        m_positionOfColumn[pivot.entering] = k;
        m_tight.push_back(pivot.leaving);
        m_positionOfRow[pivot.leaving] = k;
        return;
    }
    // The leaving slack's row takes the place of the entering slack's row in W: a rank-one change.
    const int rr = m_positionOfRow[pivot.entering];
    const double vr = m_v[rr];
    m_v[rr] -= 1.0;
    for (int t = 0; t < k; ++t) {
        const double f = rowOf(t)[rr] / vr;
        if (f != 0.0)
            subtractScaled(rowOf(t), m_v.data(), f, k);
    }
    m_positionOfRow[pivot.entering] = -1;
    m_tight[rr] = pivot.leaving;
    m_positionOfRow[pivot.leaving] = rr;
}

/// W^-1 inverted afresh from the table, and the values and prices recomputed from it; a basis found singular
/// gives way to the slack basis.
bool CoverLp::refactor()
{
    m_pivotsSinceRefactor = 0;
    const int k = basisSize();
    // Gauss-Jordan with partial pivoting on [W | I], W at (ri, t).
    std::vector<double> w(static_cast<std::size_t>(k) * k, 0.0);
    std::vector<double> inv(static_cast<std::size_t>(k) * k, 0.0);
    for (int t = 0; t < k; ++t) {
        const int j = m_basic[t];
        for (int r : (*m_columnRows)[j])
            if (m_positionOfRow[r] >= 0)
                w[static_cast<std::size_t>(m_positionOfRow[r]) * k + t] = 1.0;
        if (m_hasCount && m_positionOfRow[m_rows] >= 0)
            w[static_cast<std::size_t>(m_positionOfRow[m_rows]) * k + t] = 1.0;
    }
    for (int ri = 0; ri < k; ++ri)
        inv[static_cast<std::size_t>(ri) * k + ri] = 1.0;
    std::vector<double> wRow;
    std::vector<double> invRow;
    wRow.reserve(k);
    invRow.reserve(k);
    const auto at = [k](std::vector<double>& m, int row, int col) -> double& {
        return m[static_cast<std::size_t>(row) * k + col];
    };
    for (int col = 0; col < k; ++col) {
        int best = col;
        for (int row = col + 1; row < k; ++row)
            if (std::abs(at(w, row, col)) > std::abs(at(w, best, col)))
                best = row;
        if (std::abs(at(w, best, col)) < kPivot) {
            resetToSlackBasis();
            return false;
        }
        // The columns of W before this one are eliminated already: its work starts at this column.
        if (best != col) {
            std::swap_ranges(&at(w, best, col), &at(w, best, 0) + k, &at(w, col, col));
            std::swap_ranges(&at(inv, best, 0), &at(inv, best, 0) + k, &at(inv, col, 0));
        }
        const double p = at(w, col, col);
        for (int c = col; c < k; ++c)
            at(w, col, c) /= p;
        for (int c = 0; c < k; ++c)
            at(inv, col, c) /= p;
        wRow.assign(&at(w, col, col + 1), &at(w, col, 0) + k);
        invRow.assign(&at(inv, col, 0), &at(inv, col, 0) + k);
        for (int row = 0; row < k; ++row) {
            const double f = at(w, row, col);
            if (row == col || f == 0.0)
                continue;
            at(w, row, col) = 0.0;
            subtractScaled(&at(w, row, col + 1), wRow.data(), f, k - col - 1);
            subtractScaled(&at(inv, row, 0), invRow.data(), f, k);
        }
    }
    // The eliminations turned [W | I] into [I | W^-1] with W^-1 at (t, ri).
    m_inverse.resize(k);
    for (int t = 0; t < k; ++t)
        for (int ri = 0; ri < k; ++ri)
            m_inverse(t, ri) = at(inv, t, ri);
    recomputeValues();
    recomputePrices();
    return true;
}

void CoverLp::resetToSlackBasis()
{
    m_freeStale = true;
    for (int j : m_basic)
        m_positionOfColumn[j] = -1;
    for (int r : m_tight)
        m_positionOfRow[r] = -1;
    m_basic.clear();
    m_tight.clear();
    m_inverse.resize(0);
    std::fill(m_price.begin(), m_price.end(), 0.0);
    m_reduced = m_cost;
    for (int j = 0; j < m_columns; ++j) {
        m_atUpper[j] = m_lower[j] != m_upper[j] && m_cost[j] < 0;
        m_value[j] = nonbasicValue(j);
    }
    recomputeValues();
}

/// The basic columns from the nonbasic ones: W x_S = the right-hand sides of the tight rows less what the
/// nonbasic columns cover of them; then every row's activity.
void CoverLp::recomputeValues()
{
    m_valuesStale = false;
    std::fill(m_activity.begin(), m_activity.end(), 0.0);
    for (int j = 0; j < m_columns; ++j) {
        if (m_positionOfColumn[j] >= 0)
            continue;
        m_value[j] = nonbasicValue(j);
        if (m_value[j] != 0.0)
            addToRows(j, m_value[j]);
    }
    const int k = basisSize();
    std::vector<double> residual(k);
    for (int ri = 0; ri < k; ++ri)
        residual[ri] = rightSide(m_tight[ri]) - m_activity[m_tight[ri]];
    for (int t = 0; t < k; ++t) {
        const double x = dot(m_inverse.row(t), residual.data(), k);
        m_value[m_basic[t]] = x;
        addToRows(m_basic[t], x);
    }
}

/// The prices of the tight rows, c_S W^-1, and every nonbasic column's reduced cost from them.
void CoverLp::recomputePrices()
{
    std::fill(m_price.begin(), m_price.end(), 0.0);
    const int k = basisSize();
    for (int ri = 0; ri < k; ++ri) {
        double y = 0.0;
        for (int t = 0; t < k; ++t)
            y += m_cost[m_basic[t]] * m_inverse(t, ri);
        m_price[m_tight[ri]] = y;
    }
    const double countPrice = m_hasCount ? m_price[m_rows] : 0.0;
    for (int j = 0; j < m_columns; ++j) {
        if (m_positionOfColumn[j] >= 0) {
            m_reduced[j] = 0.0;
            continue;
        }
        double d = m_cost[j] - countPrice;
        for (int r : (*m_columnRows)[j])
            d -= m_price[r];
        m_reduced[j] = d;
    }
}

} // namespace tessel
