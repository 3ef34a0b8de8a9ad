#include "engine/CoverLp.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <tuple>

namespace tessel {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kFeasible = 1e-7; ///< how far a basic value may stray outside its bounds
constexpr double kPivot = 1e-9; ///< the smallest pivot element taken
/// The relative amount the costs are lowered by against ties: enough that dual steps seldom stall at zero
/// length. Lowered costs keep every bound the relaxation proves valid, a few millionths lower.
constexpr double kPerturbation = 1e-6;
/// Pivots between two fresh inversions of the working basis: the updates drift, slowly.
constexpr int kRefactorInterval = 128;

/// The columns covering each row.
std::vector<std::vector<int>> rowColumnsOf(int rowCount, const std::vector<std::vector<int>>& columnRows)
{
    std::vector<std::vector<int>> columns(rowCount);
    for (std::size_t j = 0; j < columnRows.size(); ++j)
        for (int r : columnRows[j])
            columns[r].push_back(static_cast<int>(j));
    return columns;
}

/// Costs a little lower each, by amounts that differ from column to column: the relaxation's many columns of
/// equal cost otherwise leave the dual simplex ties that it can cycle on. Prices dual feasible for the lower
/// costs stay so for the true ones, and their bound moves by at most the sum of the amounts.
std::vector<double> perturbed(std::vector<double> cost)
{
    for (std::size_t j = 0; j < cost.size(); ++j) {
        const double spread = static_cast<double>((j * 2654435761U) % 1024) / 1024.0;
        cost[j] -= kPerturbation * (1.0 + spread) * std::max(1.0, std::abs(cost[j]));
    }
    return cost;
}

// The two loops the pivots spend most of their time in run in the widest vector instructions the processor has.
// Without fused multiply-adds, which round differently, they give the same sums in the same order on every machine.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define WIDE_VECTORS
#endif

/// y -= f * x over n entries. x is never a part of y, and four entries at a time let the compiler use vector
/// instructions at -O2: the pivots spend most of their time here.
WIDE_VECTORS void subtractScaled(double* __restrict y, const double* __restrict x, double f, int n)
{
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        y[i] -= f * x[i];
        y[i + 1] -= f * x[i + 1];
        y[i + 2] -= f * x[i + 2];
        y[i + 3] -= f * x[i + 3];
    }
    for (; i < n; ++i)
        y[i] -= f * x[i];
}

/// x . y over n entries, in four sums side by side for vector instructions.
WIDE_VECTORS double dot(const double* x, const double* y, int n)
{
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        s0 += x[i] * y[i];
        s1 += x[i + 1] * y[i + 1];
        s2 += x[i + 2] * y[i + 2];
        s3 += x[i + 3] * y[i + 3];
    }
    for (; i < n; ++i)
        s0 += x[i] * y[i];
    return (s0 + s1) + (s2 + s3);
}

} // namespace

/// One step of the dual simplex: a basic column or a loose row's slack leaves, a nonbasic column or a tight
/// row's slack enters.
struct CoverLp::Pivot {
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

CoverLp::CoverLp(int rowCount, const std::vector<std::vector<int>>& columnRows, const std::vector<double>& cost,
                 int count)
    : m_rows(rowCount)
    , m_totalRows(rowCount + (count >= 0 ? 1 : 0))
    , m_columns(static_cast<int>(columnRows.size()))
    , m_hasCount(count >= 0)
    , m_count(count >= 0 ? count : 0.0)
    , m_columnRows(std::make_shared<const std::vector<std::vector<int>>>(columnRows))
    , m_rowColumns(std::make_shared<const std::vector<std::vector<int>>>(rowColumnsOf(rowCount, columnRows)))
    , m_trueCost(cost)
    , m_cost(perturbed(cost))
    , m_lower(m_columns, 0.0)
    , m_upper(m_columns, 1.0)
    , m_atUpper(m_columns, 0)
    , m_value(m_columns, 0.0)
    , m_activity(m_totalRows, 0.0)
    , m_reduced(m_cost)
    , m_price(m_totalRows, 0.0)
    , m_positionOfColumn(m_columns, -1)
    , m_positionOfRow(m_totalRows, -1)
    , m_columnWeight(m_columns, 1.0)
    , m_rowWeight(m_totalRows, 1.0)
{
    // Every slack basic and every column on the bound its cost prefers: a dual feasible start.
    for (int j = 0; j < m_columns; ++j) {
        if (m_cost[j] < 0) {
            m_atUpper[j] = 1;
            m_value[j] = 1.0;
            addToRows(j, 1.0);
        }
    }
}

void CoverLp::addToRows(int column, double delta)
{
    for (int r : (*m_columnRows)[column])
        m_activity[r] += delta;
    if (m_hasCount)
        m_activity[m_rows] += delta;
}

void CoverLp::setBounds(int column, double lower, double upper)
{
    if (m_lower[column] == lower && m_upper[column] == upper)
        return;
    // The pivots keep no reduced cost of a fixed column: a column set free gets it afresh.
    const bool freed = fixed(column) && lower != upper;
    m_lower[column] = lower;
    m_upper[column] = upper;
    m_freeStale = true;
    // A basic column outside its new bounds is what the dual simplex repairs.
    if (m_positionOfColumn[column] >= 0)
        return;
    if (freed)
        m_reduced[column] = freshReduced(column);
    // Rest on the bound that keeps the reduced cost dual feasible.
    m_atUpper[column] = lower != upper && m_reduced[column] < 0;
    const double to = nonbasicValue(column);
    if (to != m_value[column]) {
        m_value[column] = to;
        m_valuesStale = true;
    }
}

CoverLp::Status CoverLp::solve(int pivotLimit, double cutoff)
{
    assert(!m_spent);
    return runPivots(pivotLimit, cutoff, false);
}

CoverLp::Status CoverLp::probe(int pivotLimit, double cutoff)
{
    assert(!m_spent);
    return runPivots(pivotLimit, cutoff, true);
}

CoverLp::Status CoverLp::runPivots(int pivotLimit, double cutoff, bool spendLast)
{
    if (m_valuesStale)
        recomputeValues();
    for (int pivots = 0;; ++pivots) {
        Pivot pivot;
        if (!choosePivotRow(pivot))
            return Status::Optimal;
        if (cutoff < kInfinity && basisObjective() > cutoff)
            return Status::CutOff;
        if (pivots >= pivotLimit)
            return Status::Stopped;
        fillPivotRow(pivot);
        if (!chooseEntering(pivot))
            return provesInfeasible() ? Status::Infeasible : Status::Stopped;
        flipColumns(pivot);
        enteringColumn(pivot);
        moveValues(pivot);
        // The values alone give the bound: the last pivot of a probe leaves the basis it would only throw away.
        if (spendLast && pivots + 1 == pivotLimit) {
            m_spent = true;
            return Status::Stopped;
        }
        updateWeights(pivot);
        movePrices(pivot);
        changeBasis(pivot);
        if (++m_pivotsSinceRefactor >= kRefactorInterval)
            refactor();
    }
}

double CoverLp::freshReduced(int column) const
{
    double d = m_cost[column] - (m_hasCount ? m_price[m_rows] : 0.0);
    for (int r : (*m_columnRows)[column])
        d -= m_price[r];
    return d;
}

/// Dual steepest edge: the basic variable whose infeasibility is largest against the norm of its row of B^-1
/// leaves; false when none is outside its bounds: the basis is optimal.
bool CoverLp::choosePivotRow(Pivot& pivot) const
{
    double best = 0.0;
    const auto consider = [&](bool isColumn, int index, double value, double lower, double upper, double weight) {
        const double below = lower - value;
        const double above = value - upper;
        if (below > kFeasible && below * below > best * weight) {
            best = below * below / weight;
            pivot = {isColumn, index, true, value, lower};
        } else if (above > kFeasible && above * above > best * weight) {
            best = above * above / weight;
            pivot = {isColumn, index, false, value, upper};
        }
    };
    for (int j : m_basic)
        consider(true, j, m_value[j], m_lower[j], m_upper[j], m_columnWeight[j]);
    for (int r = 0; r < m_totalRows; ++r)
        if (m_positionOfRow[r] < 0)
            consider(false, r, m_activity[r] - rightSide(r), 0.0, slackUpper(r), m_rowWeight[r]);
    return pivot.leaving >= 0;
}

/// The leaving variable's row of B^-1 (by table row) and its product with every nonbasic column. With the
/// tight rows first, B^-1 = [[W^-1, 0], [A_LS W^-1, -I]]: a basic column's row is its row of W^-1, a loose
/// row's is the sum of the rows of W^-1 of the basic columns covering it, and -1 on itself.
void CoverLp::fillPivotRow(Pivot& pivot)
{
    m_rho.assign(m_totalRows, 0.0);
    m_alpha.resize(m_columns);
    const int k = basisSize();
    m_v.assign(k, 0.0);
    if (pivot.leavingIsColumn) {
        const double* row = m_inverse.row(m_positionOfColumn[pivot.leaving]);
        std::copy(row, row + k, m_v.begin());
    } else {
        const int l = pivot.leaving;
        const auto addRowOf = [&](int j) {
            const int t = m_positionOfColumn[j];
            if (t >= 0)
                subtractScaled(m_v.data(), m_inverse.row(t), -1.0, k);
        };
        if (l == countRow()) {
            for (int j : m_basic)
                addRowOf(j);
        } else {
            for (int j : (*m_rowColumns)[l])
                addRowOf(j);
        }
        m_rho[l] = -1.0;
    }
    for (int ri = 0; ri < k; ++ri)
        m_rho[m_tight[ri]] = m_v[ri];
    const double countPart = m_hasCount ? m_rho[m_rows] : 0.0;
    for (int j : freeColumns()) {
        double sum = countPart;
        for (int r : (*m_columnRows)[j])
            sum += m_rho[r];
        m_alpha[j] = sum;
    }
}

/// Bound flipping ratio test: as the dual step grows past the ratios of the candidates, each candidate column
/// can move to its other bound instead of entering, which lowers the slope of the dual objective by its pivot
/// row entry. The step goes on while the slope stays positive; the candidate where it would not enters, and the
/// columns passed flip. The candidates are the nonbasic columns not fixed, and the slacks of tight cover rows (at
/// 0, their reduced cost the row's price), which cannot flip.
bool CoverLp::chooseEntering(Pivot& pivot)
{
    m_candidates.clear();
    const auto consider = [&](bool isColumn, int index, double alpha, double reduced, bool atUpper) {
        if (std::abs(alpha) < kPivot)
            return;
        const bool eligible = pivot.toLower ? (atUpper ? alpha > 0 : alpha < 0) : (atUpper ? alpha < 0 : alpha > 0);
        if (eligible)
            m_candidates.push_back({std::abs(reduced) / std::abs(alpha), std::abs(alpha), isColumn, index});
    };
    for (int j : freeColumns())
        consider(true, j, m_alpha[j], m_reduced[j], m_atUpper[j]);
    for (int r : m_tight)
        if (r != countRow())
            consider(false, r, -m_rho[r], m_price[r], false);
    if (m_candidates.empty())
        return false;
    // Taken in the order of their ratios, the larger pivot element first on a tie; the step seldom passes more
    // than a few, so a heap hands them out without sorting them all.
    const auto later = [](const Candidate& a, const Candidate& b) {
        return std::tie(a.ratio, b.absAlpha, a.isColumn, a.index) > std::tie(b.ratio, a.absAlpha, b.isColumn, b.index);
    };
    double slope = std::abs(pivot.leavingValue - pivot.target);
    m_flips.clear();
    // Mostly the first candidate enters: one pass finds it, and the heap is built only when it would flip.
    const auto first = std::min_element(m_candidates.begin(), m_candidates.end(),
                                        [&](const Candidate& a, const Candidate& b) { return later(b, a); });
    if (m_candidates.size() == 1 || !first->isColumn || slope - first->absAlpha <= kFeasible) {
        std::iter_swap(first, m_candidates.end() - 1);
        return enter(pivot, m_candidates.back());
    }
    std::make_heap(m_candidates.begin(), m_candidates.end(), later);
    for (auto end = m_candidates.end();; --end) {
        std::pop_heap(m_candidates.begin(), end, later);
        const Candidate& next = *(end - 1);
        if (end - 1 == m_candidates.begin() || !next.isColumn || slope - next.absAlpha <= kFeasible)
            break;
        slope -= next.absAlpha;
        m_flips.push_back(next.index);
    }
    return enter(pivot, m_candidates[m_candidates.size() - m_flips.size() - 1]);
}

bool CoverLp::enter(Pivot& pivot, const Candidate& entering) const
{
    pivot.enteringIsColumn = entering.isColumn;
    pivot.entering = entering.index;
    pivot.alpha = entering.isColumn ? m_alpha[entering.index] : -m_rho[entering.index];
    pivot.theta = (entering.isColumn ? m_reduced[entering.index] : m_price[entering.index]) / pivot.alpha;
    return true;
}

/// The columns the ratio test passed go to their other bounds; the basic columns follow: W x_S = b_R less what
/// the nonbasic columns cover of the tight rows.
void CoverLp::flipColumns(Pivot& pivot)
{
    if (m_flips.empty())
        return;
    const int k = basisSize();
    m_row.assign(k, 0.0); // what the flips add to the tight rows
    for (int j : m_flips) {
        const double delta = m_atUpper[j] ? -1.0 : 1.0;
        m_atUpper[j] = !m_atUpper[j];
        m_value[j] += delta;
        addToRows(j, delta);
        for (int r : (*m_columnRows)[j])
            if (m_positionOfRow[r] >= 0)
                m_row[m_positionOfRow[r]] += delta;
        if (m_hasCount && m_positionOfRow[m_rows] >= 0)
            m_row[m_positionOfRow[m_rows]] += delta;
    }
    for (int t = 0; t < k; ++t) {
        const double change = -dot(m_inverse.row(t), m_row.data(), k);
        if (change != 0.0) {
            m_value[m_basic[t]] += change;
            addToRows(m_basic[t], change);
        }
    }
    pivot.leavingValue = pivot.leavingIsColumn ? m_value[pivot.leaving]
                                               : m_activity[pivot.leaving] - rightSide(pivot.leaving);
}

/// B^-1 times the entering column, at the basic columns: W^-1 times the column's tight rows, or minus the
/// entering slack's column of W^-1.
void CoverLp::enteringColumn(Pivot& pivot)
{
    const int k = basisSize();
    m_w.assign(k, 0.0);
    if (pivot.enteringIsColumn) {
        const auto addColumnOf = [&](int r) {
            const int ri = m_positionOfRow[r];
            if (ri < 0)
                return;
            for (int t = 0; t < k; ++t)
                m_w[t] += m_inverse(t, ri);
        };
        for (int r : (*m_columnRows)[pivot.entering])
            addColumnOf(r);
        if (m_hasCount)
            addColumnOf(m_rows);
    } else {
        const int rr = m_positionOfRow[pivot.entering];
        for (int t = 0; t < k; ++t)
            m_w[t] = -m_inverse(t, rr);
    }
    assert(!pivot.leavingIsColumn
           || std::abs(m_w[m_positionOfColumn[pivot.leaving]] - pivot.alpha) < 1e-6 * (1 + std::abs(pivot.alpha)));
}

/// The steepest edge weights after the pivot, from the entering column alpha = B^-1 a_q and tau = B^-1 rho:
/// beta_i' = beta_i - 2 (alpha_i / alpha_p) tau_i + (alpha_i / alpha_p)^2 beta_p, and beta_p / alpha_p^2 for the
/// entering variable. At a loose row l, both are a_lS times their part at the basic columns, less a_ql and rho_l.
void CoverLp::updateWeights(const Pivot& pivot)
{
    const int k = basisSize();
    m_tau.assign(k, 0.0);
    for (int t = 0; t < k; ++t)
        m_tau[t] = dot(m_inverse.row(t), m_v.data(), k);
    m_rowSumW.assign(m_totalRows, 0.0);
    m_rowSumTau.assign(m_totalRows, 0.0);
    // Through plain pointers: the compiler cannot tell the sums' stores from the vectors' own fields.
    double* __restrict sumW = m_rowSumW.data();
    double* __restrict sumTau = m_rowSumTau.data();
    const std::vector<std::vector<int>>& columnRows = *m_columnRows;
    for (int t = 0; t < k; ++t) {
        const double w = m_w[t];
        const double tau = m_tau[t];
        if (w == 0.0 && tau == 0.0)
            continue;
        for (int r : columnRows[m_basic[t]]) {
            sumW[r] += w;
            sumTau[r] += tau;
        }
        if (m_hasCount) {
            sumW[m_rows] += w;
            sumTau[m_rows] += tau;
        }
    }
    if (pivot.enteringIsColumn) {
        for (int r : (*m_columnRows)[pivot.entering])
            m_rowSumW[r] -= 1.0;
        if (m_hasCount)
            m_rowSumW[m_rows] -= 1.0;
    }
    const double alphaP = pivot.alpha;
    const double betaP = pivot.leavingIsColumn ? m_columnWeight[pivot.leaving] : m_rowWeight[pivot.leaving];
    const auto updated = [&](double beta, double alpha, double tau) {
        const double ratio = alpha / alphaP;
        return std::max(beta - 2 * ratio * tau + ratio * ratio * betaP, 1e-4);
    };
    for (int t = 0; t < k; ++t) {
        const int j = m_basic[t];
        if (!(pivot.leavingIsColumn && j == pivot.leaving) && m_w[t] != 0.0)
            m_columnWeight[j] = updated(m_columnWeight[j], m_w[t], m_tau[t]);
    }
    for (int r = 0; r < m_totalRows; ++r) {
        if (m_positionOfRow[r] >= 0 || (!pivot.leavingIsColumn && r == pivot.leaving) || m_rowSumW[r] == 0.0)
            continue;
        m_rowWeight[r] = updated(m_rowWeight[r], m_rowSumW[r], m_rowSumTau[r]);
    }
    const double entering = std::max(betaP / (alphaP * alphaP), 1e-4);
    if (pivot.enteringIsColumn)
        m_columnWeight[pivot.entering] = entering;
    else
        m_rowWeight[pivot.entering] = entering;
}

/// The primal step: the leaving variable reaches its bound, the basic columns move along B^-1 times the
/// entering column, and the entering variable takes the step.
void CoverLp::moveValues(const Pivot& pivot)
{
    const double step = (pivot.leavingValue - pivot.target) / pivot.alpha;
    const int k = basisSize();
    for (int t = 0; t < k; ++t) {
        if (m_w[t] == 0.0)
            continue;
        const int j = m_basic[t];
        m_value[j] -= step * m_w[t];
        addToRows(j, -step * m_w[t]);
    }
    if (pivot.enteringIsColumn) {
        m_value[pivot.entering] += step;
        addToRows(pivot.entering, step);
    }
    if (pivot.leavingIsColumn)
        m_value[pivot.leaving] = pivot.target;
}

/// The dual step: every nonbasic reduced cost less theta times its pivot row entry.
void CoverLp::movePrices(const Pivot& pivot)
{
    const double theta = pivot.theta;
    for (int j : freeColumns())
        m_reduced[j] -= theta * m_alpha[j];
    for (int r : m_tight)
        m_price[r] += theta * m_rho[r];
    if (pivot.enteringIsColumn)
        m_reduced[pivot.entering] = 0.0;
    else
        m_price[pivot.entering] = 0.0;
    if (pivot.leavingIsColumn)
        m_reduced[pivot.leaving] = -theta;
    else
        m_price[pivot.leaving] = -theta;
}

const std::vector<int>& CoverLp::freeColumns()
{
    if (!m_freeStale)
        return m_free;
    m_freeStale = false;
    m_free.clear();
    m_freePosition.assign(m_columns, -1);
    for (int j = 0; j < m_columns; ++j)
        if (m_positionOfColumn[j] < 0 && !fixed(j))
            addFree(j);
    return m_free;
}

void CoverLp::addFree(int column)
{
    m_freePosition[column] = static_cast<int>(m_free.size());
    m_free.push_back(column);
}

void CoverLp::removeFree(int column)
{
    const int at = m_freePosition[column];
    m_free[at] = m_free.back();
    m_freePosition[m_free[at]] = at;
    m_free.pop_back();
    m_freePosition[column] = -1;
}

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

double CoverLp::basisObjective() const
{
    double sum = 0.0;
    for (int j = 0; j < m_columns; ++j)
        sum += m_cost[j] * m_value[j];
    return sum;
}

// Any combination rho of the rows holds for every solution: sum over variables of (rho . column) * value
// equals rho . right-hand side. When the variables' bounds keep that sum strictly on one side, there is
// no solution. Checked afresh from the data, so drift in W^-1 cannot prune a node that has covers. A cover
// row's slack is bounded by what the columns can reach, so no bound in the sum is infinite.
bool CoverLp::provesInfeasible() const
{
    double rhs = 0.0;
    for (int r = 0; r < m_totalRows; ++r)
        rhs += m_rho[r] * rightSide(r);
    double lowest = 0.0;
    double highest = 0.0;
    const double countPart = m_hasCount ? m_rho[m_rows] : 0.0;
    for (int j = 0; j < m_columns; ++j) {
        double a = countPart;
        for (int r : (*m_columnRows)[j])
            a += m_rho[r];
        lowest += std::min(a * m_lower[j], a * m_upper[j]);
        highest += std::max(a * m_lower[j], a * m_upper[j]);
    }
    for (int r = 0; r < m_rows; ++r) {
        const double a = -m_rho[r];
        const double upper = std::max(0.0, static_cast<double>((*m_rowColumns)[r].size()) - 1.0);
        lowest += std::min(0.0, a * upper);
        highest += std::max(0.0, a * upper);
    }
    return highest < rhs - 1e-6 || lowest > rhs + 1e-6;
}

CoverLp::Prices CoverLp::prices() const
{
    Prices prices;
    prices.rows.resize(m_rows);
    for (int r = 0; r < m_rows; ++r)
        prices.rows[r] = std::max(0.0, m_price[r]);
    prices.count = m_hasCount ? m_price[m_rows] : 0.0;
    return prices;
}

double CoverLp::columnValue(int column) const
{
    return m_value[column];
}

double CoverLp::objective() const
{
    double sum = 0.0;
    for (int j = 0; j < m_columns; ++j)
        sum += m_trueCost[j] * m_value[j];
    return sum;
}

} // namespace tessel
