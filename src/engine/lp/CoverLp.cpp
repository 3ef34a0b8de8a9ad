#include "engine/lp/CoverLp.h"

#include "engine/lp/VectorKernels.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <tuple>

namespace tessel {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kFeasible = 1e-7; ///< how far a basic value may stray outside its bounds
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

} // namespace

using detail::dot;
using detail::subtractScaled;

CoverLp::CoverLp(
    int rowCount, const std::vector<std::vector<int>>& columnRows, const std::vector<double>& cost, int count)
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
            pivot = { isColumn, index, true, value, lower };
        } else if (above > kFeasible && above * above > best * weight) {
            best = above * above / weight;
            pivot = { isColumn, index, false, value, upper };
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
            m_candidates.push_back({ std::abs(reduced) / std::abs(alpha), std::abs(alpha), isColumn, index });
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
    const auto first = std::min_element(
        m_candidates.begin(), m_candidates.end(), [&](const Candidate& a, const Candidate& b) { return later(b, a); });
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
    pivot.leavingValue
        = pivot.leavingIsColumn ? m_value[pivot.leaving] : m_activity[pivot.leaving] - rightSide(pivot.leaving);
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
