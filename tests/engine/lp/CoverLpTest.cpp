// The linear relaxation behind the exact search's bounds: optimal answers are checked by
// their own certificate (a feasible solution and prices of the same value), infeasible ones
// against every 0/1 choice, and a warm start after new bounds against a fresh solve.
#include "engine/lp/CoverLp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <random>
#include <vector>

namespace tessel::testing {
namespace {

struct Instance {
    int rows = 0;
    std::vector<std::vector<int>> columnRows;
    std::vector<double> cost;
    int count = -1;
    std::vector<std::pair<double, double>> bounds; ///< of each column
};

Instance randomInstance(std::mt19937& rng)
{
    Instance in;
    in.rows = std::uniform_int_distribution<int>(1, 7)(rng);
    const int columns = std::uniform_int_distribution<int>(1, 9)(rng);
    for (int j = 0; j < columns; ++j) {
        std::vector<int> rows;
        for (int r = 0; r < in.rows; ++r)
            if (std::uniform_int_distribution<int>(0, 2)(rng) == 0)
                rows.push_back(r);
        in.columnRows.push_back(rows);
        in.cost.push_back(std::uniform_int_distribution<int>(0, 8)(rng));
        const int kind = std::uniform_int_distribution<int>(0, 5)(rng);
        in.bounds.push_back(kind == 0 ? std::pair { 0.0, 0.0 }
                : kind == 1           ? std::pair { 1.0, 1.0 }
                                      : std::pair { 0.0, 1.0 });
    }
    if (std::uniform_int_distribution<int>(0, 1)(rng) == 1)
        in.count = std::uniform_int_distribution<int>(0, columns)(rng);
    return in;
}

/// A table the size of a dense map's after reduction, where the working basis grows past a few doublings of its room.
Instance largeInstance(std::mt19937& rng)
{
    Instance in;
    in.rows = std::uniform_int_distribution<int>(30, 60)(rng);
    const int columns = std::uniform_int_distribution<int>(in.rows, 2 * in.rows)(rng);
    for (int j = 0; j < columns; ++j) {
        std::vector<int> rows;
        for (int r = 0; r < in.rows; ++r)
            if (std::uniform_int_distribution<int>(0, 9)(rng) == 0)
                rows.push_back(r);
        in.columnRows.push_back(rows);
        in.cost.push_back(std::uniform_int_distribution<int>(3, 6)(rng));
        in.bounds.push_back({ 0.0, 1.0 });
    }
    // Every row coverable, as in a prime table.
    for (int r = 0; r < in.rows; ++r)
        in.columnRows[std::uniform_int_distribution<int>(0, columns - 1)(rng)].push_back(r);
    for (auto& rows : in.columnRows) {
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    }
    in.count = std::uniform_int_distribution<int>(0, 1)(rng) == 1 ? in.rows / 3 : -1;
    return in;
}

/// Holds a few columns at 0 or 1, as a search node does.
void fixSome(Instance& in, std::mt19937& rng, std::vector<CoverLp*> lps)
{
    for (std::size_t j = 0; j < in.bounds.size(); ++j) {
        const int kind = std::uniform_int_distribution<int>(0, 9)(rng);
        if (kind > 1)
            continue;
        in.bounds[j] = { static_cast<double>(kind), static_cast<double>(kind) };
        for (CoverLp* lp : lps)
            lp->setBounds(static_cast<int>(j), in.bounds[j].first, in.bounds[j].second);
    }
}

CoverLp solved(const Instance& in, CoverLp::Status& status)
{
    CoverLp lp(in.rows, in.columnRows, in.cost, in.count);
    for (std::size_t j = 0; j < in.bounds.size(); ++j)
        lp.setBounds(static_cast<int>(j), in.bounds[j].first, in.bounds[j].second);
    status = lp.solve(10000);
    return lp;
}

/// The cheapest 0/1 choice within the bounds, or -1 when there is none.
double integerOptimum(const Instance& in)
{
    const int columns = static_cast<int>(in.columnRows.size());
    double best = -1;
    for (unsigned pick = 0; pick < (1U << columns); ++pick) {
        bool ok = in.count < 0 || std::popcount(pick) == in.count;
        std::vector<int> covered(in.rows, 0);
        double cost = 0;
        for (int j = 0; j < columns && ok; ++j) {
            const bool taken = pick & (1U << j);
            ok = taken ? in.bounds[j].second == 1.0 : in.bounds[j].first == 0.0;
            if (taken) {
                cost += in.cost[j];
                for (int r : in.columnRows[j])
                    covered[r] = 1;
            }
        }
        ok = ok && std::all_of(covered.begin(), covered.end(), [](int c) { return c == 1; });
        if (ok && (best < 0 || cost < best))
            best = cost;
    }
    return best;
}

/// The Lagrangian value of the prices: a lower bound for every solution, equal to the optimum at optimal prices.
double priceValue(const Instance& in, const CoverLp& lp)
{
    const CoverLp::Prices all = lp.prices();
    const std::vector<double>& prices = all.rows;
    const double countPrice = in.count >= 0 ? all.count : 0.0;
    double value = in.count >= 0 ? countPrice * in.count : 0.0;
    for (double p : prices)
        value += p;
    for (std::size_t j = 0; j < in.columnRows.size(); ++j) {
        double reduced = in.cost[j] - countPrice;
        for (int r : in.columnRows[j])
            reduced -= prices[r];
        value += std::min(in.bounds[j].first * reduced, in.bounds[j].second * reduced);
    }
    return value;
}

TEST(CoverLp, OptimalAnswersCarryTheirCertificateAndInfeasibleOnesHaveNoCover)
{
    std::mt19937 rng(404);
    int optimal = 0;
    int infeasible = 0;
    for (int i = 0; i < 3000; ++i) {
        const Instance in = randomInstance(rng);
        CoverLp::Status status;
        const CoverLp lp = solved(in, status);
        const double integer = integerOptimum(in);
        ASSERT_NE(status, CoverLp::Status::Stopped) << "instance " << i;
        if (status == CoverLp::Status::Infeasible) {
            EXPECT_LT(integer, 0) << "instance " << i;
            ++infeasible;
            continue;
        }
        ++optimal;
        // The solution keeps every bound, covers every row and takes the count.
        std::vector<double> cover(in.rows, 0.0);
        double taken = 0;
        for (std::size_t j = 0; j < in.columnRows.size(); ++j) {
            const double x = lp.columnValue(static_cast<int>(j));
            EXPECT_GE(x, in.bounds[j].first - 1e-7) << "instance " << i;
            EXPECT_LE(x, in.bounds[j].second + 1e-7) << "instance " << i;
            taken += x;
            for (int r : in.columnRows[j])
                cover[r] += x;
        }
        for (double c : cover)
            EXPECT_GE(c, 1.0 - 1e-7) << "instance " << i;
        if (in.count >= 0) {
            EXPECT_NEAR(taken, in.count, 1e-7) << "instance " << i;
        }
        // The prices are optimal for the costs as lowered against ties, a few millionths each: they prove the
        // objective up to that, and never more than it.
        EXPECT_NEAR(priceValue(in, lp), lp.objective(), 1e-5 * (1.0 + lp.objective())) << "instance " << i;
        EXPECT_LE(priceValue(in, lp), lp.objective() + 1e-9) << "instance " << i;
        if (integer >= 0) {
            EXPECT_LE(lp.objective(), integer + 1e-7) << "instance " << i;
        }
    }
    EXPECT_GT(optimal, 500);
    EXPECT_GT(infeasible, 100);
}

TEST(CoverLp, AWarmStartAfterNewBoundsMatchesAFreshSolve)
{
    std::mt19937 rng(405);
    for (int i = 0; i < 1000; ++i) {
        Instance in = randomInstance(rng);
        for (auto& b : in.bounds)
            b = { 0.0, 1.0 };
        CoverLp::Status status;
        CoverLp warm = solved(in, status);
        // Tighten a few bounds, as a search node does, and solve again from the last basis.
        for (std::size_t j = 0; j < in.bounds.size(); ++j) {
            const int kind = std::uniform_int_distribution<int>(0, 3)(rng);
            if (kind < 2)
                in.bounds[j] = { static_cast<double>(kind), static_cast<double>(kind) };
            warm.setBounds(static_cast<int>(j), in.bounds[j].first, in.bounds[j].second);
        }
        const CoverLp::Status warmStatus = warm.solve(10000);
        CoverLp::Status freshStatus;
        const CoverLp fresh = solved(in, freshStatus);
        ASSERT_EQ(warmStatus, freshStatus) << "instance " << i;
        if (freshStatus == CoverLp::Status::Optimal) {
            EXPECT_NEAR(warm.objective(), fresh.objective(), 1e-6) << "instance " << i;
        }
    }
}

// The search copies a relaxation at every node and every trial, into relaxations of other sizes and states: a copy
// must go on exactly as its original would.
TEST(CoverLp, ACopyGoesOnExactlyAsItsOriginal)
{
    std::mt19937 rng(406);
    for (int i = 0; i < 60; ++i) {
        Instance in = largeInstance(rng);
        CoverLp::Status status;
        CoverLp original = solved(in, status);
        ASSERT_EQ(status, CoverLp::Status::Optimal) << "instance " << i;
        CoverLp constructed = original;
        // Assigned over a relaxation of another table, smaller or larger, solved to its own basis.
        const Instance otherTable = i % 2 == 0 ? randomInstance(rng) : largeInstance(rng);
        CoverLp assigned = solved(otherTable, status);
        assigned = original;
        fixSome(in, rng, { &original, &constructed, &assigned });
        const CoverLp::Status expected = original.solve(10000);
        for (CoverLp* copy : { &constructed, &assigned }) {
            ASSERT_EQ(copy->solve(10000), expected) << "instance " << i;
            EXPECT_EQ(copy->lowerBound(), original.lowerBound()) << "instance " << i;
            for (std::size_t j = 0; j < in.columnRows.size(); ++j)
                EXPECT_EQ(copy->columnValue(static_cast<int>(j)), original.columnValue(static_cast<int>(j)))
                    << "instance " << i << " column " << j;
        }
        if (expected == CoverLp::Status::Optimal) {
            CoverLp::Status freshStatus;
            const CoverLp fresh = solved(in, freshStatus);
            EXPECT_NEAR(original.objective(), fresh.objective(), 1e-6) << "instance " << i;
        }
    }
}

// Trying a branch takes a few pivots for the bound alone: a probe must reach the bound a solve reaches in as many
// pivots, and never call a relaxation that has covers infeasible.
TEST(CoverLp, AProbeReachesTheBoundOfASolveOfAsManyPivots)
{
    std::mt19937 rng(407);
    int stoppedAtTheLimit = 0;
    for (int i = 0; i < 200; ++i) {
        Instance in = largeInstance(rng);
        CoverLp::Status status;
        const CoverLp node = solved(in, status);
        ASSERT_EQ(status, CoverLp::Status::Optimal) << "instance " << i;
        const int pivots = std::uniform_int_distribution<int>(1, 4)(rng);
        const double cutoff = i % 3 == 0 ? node.lowerBound() + 0.5 : std::numeric_limits<double>::infinity();
        CoverLp solving = node;
        CoverLp probing = node;
        fixSome(in, rng, { &solving, &probing });
        const CoverLp::Status solvedStatus = solving.solve(pivots, cutoff);
        const CoverLp::Status probedStatus = probing.probe(pivots, cutoff);
        if (solvedStatus == CoverLp::Status::Infeasible) {
            EXPECT_EQ(probedStatus, CoverLp::Status::Infeasible) << "instance " << i;
            continue;
        }
        EXPECT_NE(probedStatus, CoverLp::Status::Infeasible) << "instance " << i;
        EXPECT_NEAR(probing.lowerBound(), solving.lowerBound(), 1e-9) << "instance " << i;
        if (solvedStatus == CoverLp::Status::CutOff) {
            EXPECT_TRUE(probedStatus == CoverLp::Status::CutOff || probing.lowerBound() > cutoff) << "instance " << i;
        }
        stoppedAtTheLimit += probedStatus == CoverLp::Status::Stopped;
    }
    EXPECT_GT(stoppedAtTheLimit, 20);
}

} // namespace
} // namespace tessel::testing
