// Speed of the teaching room on 8-variable maps: an answer checked (the map rule's cover as the answer, given the
// minimum as the window has it after an exact analysis, and with the minimum still to find), and the prime
// implicant chart built and reduced. Each spread times a set of maps once each and reports the median, the 90th
// percentile and the slowest map in milliseconds on the clock: seeded random maps of half "1", the dense range the
// slowest maps of the exact analysis come from, every symmetric function and the stored slowest maps.
#include "HardMaps.h"
#include "engine/maprule/Glue.h"
#include "engine/teach/AnswerCheck.h"
#include "engine/teach/PrimeChart.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using namespace tessel;
using namespace tessel::bench;

/// What is timed on one map.
enum class Work { CheckGivenMinimum, CheckFindingMinimum, Chart };

std::vector<AnswerTerm> mapRuleAnswer(const GlueInput& map)
{
    std::vector<AnswerTerm> answer;
    for (const TTerm& term : glueMap(map, nullptr).results) {
        const Cube cube = termCube(term, map.shape);
        answer.push_back({ cube, literalCount(cube, 8) });
    }
    return answer;
}

void runSpread(benchmark::State& state, Work work, int count, const std::function<GlueInput(int)>& mapAt)
{
    std::vector<double> ms;
    for (auto _ : state) {
        ms.clear();
        for (int i = 0; i < count; ++i) {
            const GlueInput map = mapAt(i);
            const std::vector<AnswerTerm> answer = mapRuleAnswer(map);
            const ExactResult known = work == Work::CheckGivenMinimum ? exactMinimum(map) : ExactResult {};
            const double start = wallMilliseconds();
            if (work == Work::Chart) {
                const PrimeChart chart = primeChart(map, {});
                benchmark::DoNotOptimize(chart.primes.data());
            } else {
                const AnswerCheck check
                    = checkAnswer(map, answer, work == Work::CheckGivenMinimum ? known : exactMinimum(map));
                benchmark::DoNotOptimize(check.terms.data());
            }
            ms.push_back(wallMilliseconds() - start);
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
    state.counters["max_ms"] = ms.back();
}

GlueInput randomHalf(int i)
{
    return randomMap(static_cast<unsigned>(i + 1), 0.5, 0.0);
}

GlueInput denseRange(int i)
{
    return denseRandomMap(static_cast<unsigned>(i + 1));
}

GlueInput symmetric(int i)
{
    return symmetricMap(static_cast<unsigned>(i));
}

GlueInput stored(int i)
{
    const HexMap& map = storedHardMaps()[static_cast<std::size_t>(i)];
    return *mapOf(map.ones, map.dontCares);
}

void BM_CheckAnswerRandom8(benchmark::State& state)
{
    runSpread(state, static_cast<Work>(state.range(0)), 100, randomHalf);
}

void BM_CheckAnswerDenseRange8(benchmark::State& state)
{
    runSpread(state, static_cast<Work>(state.range(0)), 200, denseRange);
}

void BM_CheckAnswerStoredHardMaps8(benchmark::State& state)
{
    runSpread(state, static_cast<Work>(state.range(0)), static_cast<int>(storedHardMaps().size()), stored);
}

void BM_PrimeChartRandom8(benchmark::State& state)
{
    runSpread(state, Work::Chart, 100, randomHalf);
}

void BM_PrimeChartDenseRange8(benchmark::State& state)
{
    runSpread(state, Work::Chart, 200, denseRange);
}

void BM_PrimeChartSymmetric8(benchmark::State& state)
{
    runSpread(state, Work::Chart, static_cast<int>(kSymmetricMaps), symmetric);
}

void BM_PrimeChartStoredHardMaps8(benchmark::State& state)
{
    runSpread(state, Work::Chart, static_cast<int>(storedHardMaps().size()), stored);
}

// Argument 0: the check given the minimum; 1: the check finding the minimum first.
BENCHMARK(BM_CheckAnswerRandom8)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_CheckAnswerDenseRange8)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_CheckAnswerStoredHardMaps8)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_PrimeChartRandom8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_PrimeChartDenseRange8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_PrimeChartSymmetric8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_PrimeChartStoredHardMaps8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
