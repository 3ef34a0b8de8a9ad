#include "engine/CoverLp.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessel {

namespace {

constexpr double kInfinity = 1e30;
constexpr double kFeasible = 1e-7; ///< how far a basic value may stray outside its bounds
constexpr double kPivot = 1e-9; ///< the smallest pivot element taken

/// How many columns cover each row.
std::vector<int> coveringsOf(int rowCount, const std::vector<std::vector<int>>& columnRows)
{
    std::vector<int> coverings(rowCount, 0);
    for (const auto& rows : columnRows)
        for (int r : rows)
            ++coverings[r];
    return coverings;
}

} // namespace

// Variables: the columns, one slack per cover row (row r reads "covers - slack = 1"), and one for the
// count row ("columns + t = count", t held at 0, or free when the count is left open).
CoverLp::CoverLp(int rowCount, const std::vector<std::vector<int>>& columnRows, const std::vector<double>& cost,
                 int count)
    : m_rows(rowCount)
    , m_columns(static_cast<int>(columnRows.size()))
    , m_size(rowCount + 1)
    , m_columnRows(std::make_shared<const std::vector<std::vector<int>>>(columnRows))
    , m_coverings(std::make_shared<const std::vector<int>>(coveringsOf(rowCount, columnRows)))
{
    const int variables = m_columns + m_rows + 1;
    m_cost.assign(variables, 0.0);
    for (int j = 0; j < m_columns; ++j)
        m_cost[j] = cost[j];
    m_lower.assign(variables, 0.0);
    m_upper.assign(variables, kInfinity);
    for (int j = 0; j < m_columns; ++j)
        m_upper[j] = 1.0;
    const int countVariable = variables - 1;
    if (count >= 0) {
        m_upper[countVariable] = 0.0;
    } else {
        m_lower[countVariable] = -kInfinity;
    }
    m_atUpper.assign(variables, 0);
    m_rowOf.assign(variables, -1);
    m_basic.resize(m_size);
    m_inverse.assign(static_cast<std::size_t>(m_size) * m_size, 0.0);
    m_basicValue.resize(m_size);
    // The slacks and t form the first basis: B = diag(-1, ..., -1, 1), all columns at 0.
    for (int r = 0; r < m_rows; ++r) {
        m_basic[r] = m_columns + r;
        m_rowOf[m_columns + r] = r;
        m_inverse[static_cast<std::size_t>(r) * m_size + r] = -1.0;
        m_basicValue[r] = -1.0;
    }
    m_basic[m_rows] = countVariable;
    m_rowOf[countVariable] = m_rows;
    m_inverse[static_cast<std::size_t>(m_rows) * m_size + m_rows] = 1.0;
    m_countRight = count >= 0 ? count : 0.0;
    m_basicValue[m_rows] = m_countRight;
    m_reduced = m_cost;
    for (int i = 0; i < m_size; ++i)
        m_reduced[m_basic[i]] = 0.0;
}

double CoverLp::value(int variable) const
{
    return m_atUpper[variable] ? m_upper[variable] : m_lower[variable];
}

double CoverLp::alpha(const std::vector<double>& rho, int variable) const
{
    if (variable < m_columns) {
        double sum = rho[m_rows];
        for (int r : (*m_columnRows)[variable])
            sum += rho[r];
        return sum;
    }
    if (variable < m_columns + m_rows)
        return -rho[variable - m_columns];
    return rho[m_rows];
}

void CoverLp::entering(int variable, std::vector<double>& w) const
{
    const auto column = [&](int k) { return &m_inverse[static_cast<std::size_t>(k)]; };
    w.assign(m_size, 0.0);
    const auto add = [&](int k, double factor) {
        const double* entry = column(k);
        for (int i = 0; i < m_size; ++i)
            w[i] += factor * entry[static_cast<std::size_t>(i) * m_size];
    };
    if (variable < m_columns) {
        for (int r : (*m_columnRows)[variable])
            add(r, 1.0);
        add(m_rows, 1.0);
    } else if (variable < m_columns + m_rows) {
        add(variable - m_columns, -1.0);
    } else {
        add(m_rows, 1.0);
    }
}

void CoverLp::setBounds(int column, double lower, double upper)
{
    if (m_lower[column] == lower && m_upper[column] == upper)
        return;
    if (m_rowOf[column] >= 0) {
        // A basic column outside its new bounds is what the dual simplex repairs.
        m_lower[column] = lower;
        m_upper[column] = upper;
        return;
    }
    const double before = value(column);
    m_lower[column] = lower;
    m_upper[column] = upper;
    m_atUpper[column] = 0;
    // Rest on the bound that keeps the reduced cost dual feasible.
    const double to = lower == upper ? lower : (m_reduced[column] < 0 ? upper : lower);
    const double delta = to - before;
    m_atUpper[column] = lower != upper && to == upper;
    if (delta != 0.0) {
        entering(column, m_column);
        for (int i = 0; i < m_size; ++i)
            m_basicValue[i] -= m_column[i] * delta;
    }
}

CoverLp::Status CoverLp::solve(int pivotLimit)
{
    const int variables = static_cast<int>(m_cost.size());
    std::vector<double>& rho = m_pivotRow;
    std::vector<double>& alphas = m_alphas;
    std::vector<double>& w = m_column;
    rho.resize(m_size);
    alphas.resize(variables);
    for (int pivots = 0;; ++pivots) {
        // The basic variable furthest outside its bounds leaves.
        int p = -1;
        double worst = kFeasible;
        for (int i = 0; i < m_size; ++i) {
            const int v = m_basic[i];
            const double below = m_lower[v] - m_basicValue[i];
            const double above = m_basicValue[i] - m_upper[v];
            if (below > worst) {
                worst = below;
                p = i;
            }
            if (above > worst) {
                worst = above;
                p = i;
            }
        }
        if (p < 0)
            return Status::Optimal;
        if (pivots >= pivotLimit)
            return Status::Stopped;
        const int leaving = m_basic[p];
        const bool toLower = m_basicValue[p] < m_lower[leaving];
        for (int k = 0; k < m_size; ++k)
            rho[k] = m_inverse[static_cast<std::size_t>(p) * m_size + k];
        // Ratio test: the entering variable keeps every reduced cost on its side of zero.
        int q = -1;
        double bestRatio = std::numeric_limits<double>::infinity();
        double bestAlpha = 0.0;
        for (int j = 0; j < variables; ++j) {
            alphas[j] = 0.0;
            if (m_rowOf[j] >= 0)
                continue;
            const double a = alpha(rho, j);
            alphas[j] = a;
            if (std::abs(a) < kPivot || m_lower[j] == m_upper[j])
                continue;
            const bool up = m_atUpper[j];
            const bool eligible = toLower ? (up ? a > 0 : a < 0) : (up ? a < 0 : a > 0);
            if (!eligible)
                continue;
            const double ratio = std::abs(m_reduced[j]) / std::abs(a);
            if (ratio < bestRatio - 1e-12 || (ratio < bestRatio + 1e-12 && std::abs(a) > bestAlpha)) {
                bestRatio = ratio;
                bestAlpha = std::abs(a);
                q = j;
            }
        }
        if (q < 0)
            return provesInfeasible(rho) ? Status::Infeasible : Status::Stopped;
        const double theta = m_reduced[q] / alphas[q];
        for (int j = 0; j < variables; ++j)
            if (m_rowOf[j] < 0)
                m_reduced[j] -= theta * alphas[j];
        m_reduced[q] = 0.0;
        m_reduced[leaving] = -theta;

        entering(q, w);
        const double target = toLower ? m_lower[leaving] : m_upper[leaving];
        const double step = (m_basicValue[p] - target) / w[p];
        const double enteringValue = value(q) + step;
        for (int i = 0; i < m_size; ++i)
            m_basicValue[i] -= w[i] * step;
        m_basicValue[p] = enteringValue;
        m_atUpper[leaving] = !toLower;
        m_rowOf[leaving] = -1;
        m_basic[p] = q;
        m_rowOf[q] = p;
        m_atUpper[q] = 0;

        updateInverse(p, w);
    }
}

// B^-1 of the new basis: the pivot row divided by the pivot, and taken from the other rows in proportion
// to the entering column. The pivot row is mostly zeros, so only its nonzero entries are visited.
void CoverLp::updateInverse(int p, const std::vector<double>& w)
{
    double* rowP = &m_inverse[static_cast<std::size_t>(p) * m_size];
    const double pivot = w[p];
    m_nonzero.clear();
    for (int k = 0; k < m_size; ++k) {
        if (rowP[k] != 0.0) {
            rowP[k] /= pivot;
            m_nonzero.push_back(k);
        }
    }
    for (int i = 0; i < m_size; ++i) {
        if (i == p || w[i] == 0.0)
            continue;
        double* rowI = &m_inverse[static_cast<std::size_t>(i) * m_size];
        const double factor = w[i];
        for (int k : m_nonzero)
            rowI[k] -= factor * rowP[k];
    }
}

// Any combination rho of the rows holds for every solution: sum over variables of (rho . column) * value
// equals rho . right-hand side. When the variables' bounds keep that sum strictly on one side, there is
// no solution. Checked afresh from the data, so drift in B^-1 cannot prune a node that has covers. The
// slacks and t are bounded by what the columns can reach, so no bound in the sum is infinite.
bool CoverLp::provesInfeasible(const std::vector<double>& rho) const
{
    double rhs = rho[m_rows] * m_countRight;
    for (int r = 0; r < m_rows; ++r)
        rhs += rho[r];
    double lowest = 0.0;
    double highest = 0.0;
    const int countVariable = m_columns + m_rows;
    for (int v = 0; v <= countVariable; ++v) {
        const double a = alpha(rho, v);
        double lower = m_lower[v];
        double upper = m_upper[v];
        if (v >= m_columns && v < countVariable)
            upper = std::max(0, (*m_coverings)[v - m_columns] - 1);
        else if (v == countVariable && lower < 0)
            lower = -m_columns;
        lowest += std::min(a * lower, a * upper);
        highest += std::max(a * lower, a * upper);
    }
    return highest < rhs - 1e-6 || lowest > rhs + 1e-6;
}

std::vector<double> CoverLp::duals() const
{
    std::vector<double> y(m_size, 0.0);
    for (int k = 0; k < m_size; ++k) {
        const double c = m_cost[m_basic[k]];
        if (c == 0.0)
            continue;
        const double* row = &m_inverse[static_cast<std::size_t>(k) * m_size];
        for (int i = 0; i < m_size; ++i)
            y[i] += c * row[i];
    }
    return y;
}

CoverLp::Prices CoverLp::prices() const
{
    std::vector<double> y = duals();
    Prices prices;
    prices.count = y[m_rows];
    y.resize(m_rows);
    for (double& price : y)
        price = std::max(0.0, price);
    prices.rows = std::move(y);
    return prices;
}

double CoverLp::columnValue(int column) const
{
    return m_rowOf[column] >= 0 ? m_basicValue[m_rowOf[column]] : value(column);
}

double CoverLp::objective() const
{
    double sum = 0.0;
    for (int j = 0; j < m_columns; ++j)
        sum += m_cost[j] * columnValue(j);
    return sum;
}

} // namespace tessel
