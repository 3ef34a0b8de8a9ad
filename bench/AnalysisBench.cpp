// Analysis speed on named maps: the whole run from the cell texts to the
// result formula, as the analysis command does it. The densest 8-variable
// maps are the costly ones: a target cell that no group reaches keeps the
// selection from ever covering every target, so it takes every group found
// (about 3300) and the pruning has to sort them all out. Each run is made
// once before timing; bench/analysis_instructions.sh counts the instructions
// of one analysis per benchmark under callgrind.
#include "grid/TesselGrid.h"

#include <benchmark/benchmark.h>

#include <bit>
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

/// One analysis; kept out of line so that the instruction count can be collected for it alone.
[[gnu::noinline]] void analyseOnce(TTesselGrid& grid)
{
    grid.Glue();
    benchmark::DoNotOptimize(grid.ResultFormula().data());
}

void runAnalysis(benchmark::State& state, int n, const std::function<std::string(int)>& cell,
    tessel::TGlueMethod method = tessel::gmDNF)
{
    TTesselGrid grid;
    fillMap(grid, n, cell);
    grid.GlueMethod = method;
    grid.Glue(); // the shared tables are built on first use
    for (auto _ : state)
        analyseOnce(grid);
    state.counters["terms"] = static_cast<double>(grid.Results().size());
}

/// "1" in every cell but the neighbours of \a isolated: that cell stays a single, and every group is taken.
std::string isolatedAmongOnes(int m, int isolated, bool withDontCares)
{
    const int distance = std::popcount(static_cast<unsigned>(m ^ isolated));
    if (distance == 1)
        return "0";
    return withDontCares && distance > 1 && m % 3 == 0 ? "*" : "1";
}

/// Swaps "1" and "0" so that a map built for gmDNF reads the same under gmKNF.
std::string swapped(const std::string& text)
{
    return text == "1" ? "0" : text == "0" ? "1" : text;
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
    runAnalysis(
        state, 8, [](int) { return "0"; }, tessel::gmKNF);
}

void BM_IsolatedOneAmongOnes8(benchmark::State& state)
{
    runAnalysis(state, 8, [](int m) { return isolatedAmongOnes(m, 51, false); });
}

void BM_IsolatedZeroAmongZerosKnf8(benchmark::State& state)
{
    runAnalysis(
        state, 8, [](int m) { return swapped(isolatedAmongOnes(m, 51, false)); }, tessel::gmKNF);
}

void BM_IsolatedOneAmongOnesAndDontCares8(benchmark::State& state)
{
    runAnalysis(state, 8, [](int m) { return isolatedAmongOnes(m, 16, true); });
}

/// Symmetric: "1" wherever the number of variables at 1 is not 7 (cell 255 is left alone).
void BM_SymmetricAllButWeightSeven8(benchmark::State& state)
{
    runAnalysis(state, 8, [](int m) { return std::popcount(static_cast<unsigned>(m)) == 7 ? "0" : "1"; });
}

/// Symmetric: "1" on weights 0, 2, 3, 4, 5, 6, 7 and 8 ("0" on weight 1 leaves cell 0 alone).
void BM_SymmetricAllButWeightOne8(benchmark::State& state)
{
    runAnalysis(state, 8, [](int m) { return std::popcount(static_cast<unsigned>(m)) == 1 ? "0" : "1"; });
}

/// The densest random maps found: four fifths "1" and 15 % "*".
void BM_DenseRandom8(benchmark::State& state)
{
    const auto seed = static_cast<unsigned>(state.range(0));
    runAnalysis(state, 8, [seed](int m) { return randomCell(m, seed, 0.8, 0.15); });
}

void BM_DenseRandomKnf8(benchmark::State& state)
{
    const auto seed = static_cast<unsigned>(state.range(0));
    runAnalysis(
        state, 8, [seed](int m) { return swapped(randomCell(m, seed, 0.8, 0.15)); }, tessel::gmKNF);
}

void BM_NineTenthsOnes8(benchmark::State& state)
{
    runAnalysis(state, 8, [](int m) { return randomCell(m, 2, 0.9, 0.05); });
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
BENCHMARK(BM_IsolatedOneAmongOnes8);
BENCHMARK(BM_IsolatedZeroAmongZerosKnf8);
BENCHMARK(BM_IsolatedOneAmongOnesAndDontCares8);
BENCHMARK(BM_SymmetricAllButWeightSeven8);
BENCHMARK(BM_SymmetricAllButWeightOne8);
BENCHMARK(BM_DenseRandom8)->Arg(2)->Arg(6);
BENCHMARK(BM_DenseRandomKnf8)->Arg(2);
BENCHMARK(BM_NineTenthsOnes8);

} // namespace
