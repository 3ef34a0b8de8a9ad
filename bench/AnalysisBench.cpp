// Analysis speed on named maps: the whole run from the cell texts to the
// result formula, as the analysis command does it.
#include "grid/TesselGrid.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <random>
#include <string>

namespace {

using tessel::TTesselGrid;

void setNames(TTesselGrid& grid)
{
    for (int i = 1; i <= 8; ++i)
        grid.SetVarName(i, "X" + std::to_string(i));
}

/// Fills a grid of \a n variables with \a cell(m) for every set number.
void fillMap(TTesselGrid& grid, int n, const std::function<std::string(int)>& cell)
{
    setNames(grid);
    grid.SetVariableCount(n);
    for (int m = 0; m < (1 << n); ++m)
        grid.SetCellOfSet(m, cell(m));
}

void runAnalysis(benchmark::State& state, int n, const std::function<std::string(int)>& cell,
                 tessel::TGlueMethod method = tessel::gmDNF)
{
    TTesselGrid grid;
    fillMap(grid, n, cell);
    grid.GlueMethod = method;
    std::size_t terms = 0;
    for (auto _ : state) {
        grid.Glue();
        terms = grid.Results().size();
        benchmark::DoNotOptimize(grid.ResultFormula().data());
    }
    state.counters["terms"] = static_cast<double>(terms);
}

std::string randomCell(int m, unsigned seed, double ones, double dontCares)
{
    std::mt19937 rng(seed * 7919U + static_cast<unsigned>(m));
    const double x = std::uniform_real_distribution<double>(0.0, 1.0)(rng);
    if (x < dontCares)
        return "*";
    return x < dontCares + ones ? "1" : "0";
}

void BM_Diagonals4(benchmark::State& state)
{
    runAnalysis(state, 4, [](int m) {
        return (m == 0 || m == 2 || m == 5 || m == 7 || m == 8 || m == 10 || m == 13 || m == 15) ? "1" : "0";
    });
}

void BM_AllOnes4(benchmark::State& state)
{
    runAnalysis(state, 4, [](int) { return "1"; });
}

void BM_AllOnes8(benchmark::State& state)
{
    runAnalysis(state, 8, [](int) { return "1"; });
}

void BM_AllDontCaresButOne8(benchmark::State& state)
{
    runAnalysis(state, 8, [](int m) { return m == 77 ? "1" : "*"; });
}

void BM_RandomHalfOnesFifthDontCares8(benchmark::State& state)
{
    const auto seed = static_cast<unsigned>(state.range(0));
    runAnalysis(state, 8, [seed](int m) { return randomCell(m, seed, 0.4, 0.2); });
}

void BM_Checkerboard8(benchmark::State& state)
{
    runAnalysis(state, 8, [](int m) { return (__builtin_popcount(m) % 2) ? "1" : "0"; });
}

void BM_AllZerosKnf8(benchmark::State& state)
{
    runAnalysis(state, 8, [](int) { return "0"; }, tessel::gmKNF);
}

void BM_Random4(benchmark::State& state)
{
    runAnalysis(state, 4, [](int m) { return randomCell(m, 3, 0.4, 0.2); });
}

BENCHMARK(BM_Diagonals4);
BENCHMARK(BM_AllOnes4);
BENCHMARK(BM_Random4);
BENCHMARK(BM_AllOnes8);
BENCHMARK(BM_AllDontCaresButOne8);
BENCHMARK(BM_RandomHalfOnesFifthDontCares8)->Arg(1)->Arg(2)->Arg(3);
BENCHMARK(BM_Checkerboard8);
BENCHMARK(BM_AllZerosKnf8);

} // namespace
