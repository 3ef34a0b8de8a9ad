// Speed of the random exercises: a sheet of ten exercises found and written (the search, the key of each and the
// LaTeX and HTML texts) for requests of 4 and 6 variables over several seeds, and the time a request that no
// function meets takes to end with its message after its tries. Each reports the median and the slowest run in
// milliseconds on the clock.
#include "HardMaps.h"
#include "engine/exercise/RandomFunction.h"
#include "sheet/ExerciseSheet.h"
#include "sheet/HtmlSheet.h"
#include "sheet/TexSheet.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

using namespace tessel;
using namespace tessel::bench;

constexpr const char* kSheetRequests[] = {
    "vars=4,ones=40%,dc=10%,terms=3-4,unique", // the README's sheet
    "vars=4,ones=50%,multiple,cyclic",
    "vars=6,ones=40%,dc=10%",
    "vars=6,ones=40%,dc=10%,wrap,unique",
};

/// Requests that no function meets, though no rule refuses them on their face: every try is looked at.
constexpr const char* kImpossibleRequests[] = {
    "vars=4,ones=6,terms=1",
    "vars=6,ones=50%,terms=1",
    "vars=8,ones=50%,terms=1",
    "vars=8,ones=30%,wrap,corners,unique",
};

void report(benchmark::State& state, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = ms.back();
}

void BM_SheetOfTen(benchmark::State& state)
{
    const RandomRequest request = *parseRandomRequest(kSheetRequests[state.range(0)]);
    state.SetLabel(kSheetRequests[state.range(0)]);
    std::vector<double> ms;
    for (auto _ : state) {
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            const double start = wallMilliseconds();
            const auto functions = randomFunctions(request, gmDNF, 10, seed * 1000);
            if (!functions) {
                state.SkipWithError(functions.error().c_str());
                return;
            }
            const ExerciseSheet sheet = exerciseSheet(request, seed * 1000, *functions, {});
            benchmark::DoNotOptimize(texSheetText(sheet).size() + htmlSheetText(sheet).size());
            ms.push_back(wallMilliseconds() - start);
        }
    }
    report(state, ms);
}

void BM_ImpossibleRequest(benchmark::State& state)
{
    const RandomRequest request = *parseRandomRequest(kImpossibleRequests[state.range(0)]);
    state.SetLabel(kImpossibleRequests[state.range(0)]);
    std::vector<double> ms;
    for (auto _ : state) {
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            const double start = wallMilliseconds();
            const auto functions = randomFunctions(request, gmDNF, 1, seed * 7919);
            if (functions) {
                state.SkipWithError("a function was found");
                return;
            }
            ms.push_back(wallMilliseconds() - start);
        }
    }
    report(state, ms);
}

BENCHMARK(BM_SheetOfTen)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ImpossibleRequest)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
