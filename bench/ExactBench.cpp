// Speed of the exact analysis on 8-variable maps: seeded random maps for the
// median, and the hard cases: nine tenths "1" (with and without a fifth "*"),
// the symmetric map with 576 prime implicants, parity, and each of the slowest
// maps tessel_hard_maps has found, by name. The spread benchmarks time a set of
// maps once each (seeded random maps, the dense range the slowest maps come
// from, every symmetric function, the stored slowest maps) and report the
// median, the 90th percentile, the slowest map in milliseconds on the clock and
// how many stopped at the node limit. Times are on the clock throughout, as a long
// search runs as several side by side.
#include "HardMaps.h"
#include "engine/exact/ExactMinimum.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace tessel;
using namespace tessel::bench;

GlueInput randomInput(unsigned seed, double ones, double dontCares)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    GlueInput in { MapShape { 8 }, gmDNF, {}, {}, {} };
    for (int m = 0; m < 256; ++m) {
        const double x = u(rng);
        if (x < dontCares)
            in.dontCares.set(m);
        else if (x < dontCares + ones)
            in.targets.set(m);
        else
            in.opposites.set(m);
    }
    return in;
}

GlueInput byWeight(bool (*isTarget)(int ones))
{
    GlueInput in { MapShape { 8 }, gmDNF, {}, {}, {} };
    for (int m = 0; m < 256; ++m) {
        if (isTarget(std::popcount(static_cast<unsigned>(m))))
            in.targets.set(m);
        else
            in.opposites.set(m);
    }
    return in;
}

void runExact(benchmark::State& state, const GlueInput& in)
{
    ExactResult result;
    for (auto _ : state) {
        result = exactMinimum(in);
        benchmark::DoNotOptimize(result.terms.data());
    }
    state.counters["terms"] = static_cast<double>(result.terms.size());
    state.counters["literals"] = result.literals;
    state.counters["primes"] = result.primeCount;
    state.counters["nodes"] = static_cast<double>(result.termNodes + result.literalNodes);
    state.counters["proven"] = result.proven ? 1 : 0;
}

/// Times the exact analysis of maps 0..count - 1 of \a mapAt once each; counters in milliseconds on the clock.
void runSpread(benchmark::State& state, int count, const std::function<GlueInput(int)>& mapAt)
{
    std::vector<double> ms;
    int stopped = 0;
    for (auto _ : state) {
        ms.clear();
        stopped = 0;
        for (int i = 0; i < count; ++i) {
            const GlueInput in = mapAt(i);
            const double start = wallMilliseconds();
            const ExactResult result = exactMinimum(in);
            ms.push_back(wallMilliseconds() - start);
            stopped += result.proven ? 0 : 1;
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
    state.counters["max_ms"] = ms.back();
    state.counters["stopped"] = stopped;
}

/// Times seeded random maps 1..seeds.
void runSpread(benchmark::State& state, double ones, double dontCares, int seeds)
{
    runSpread(state, seeds, [&](int i) { return randomInput(static_cast<unsigned>(i + 1), ones, dontCares); });
}

void BM_ExactRandomHalfOnes8(benchmark::State& state)
{
    runExact(state, randomInput(static_cast<unsigned>(state.range(0)), 0.5, 0.0));
}

void BM_ExactRandomFifthDontCares8(benchmark::State& state)
{
    runExact(state, randomInput(static_cast<unsigned>(state.range(0)), 0.4, 0.2));
}

void BM_ExactNineTenthsOnes8(benchmark::State& state)
{
    runExact(state, randomInput(static_cast<unsigned>(state.range(0)), 0.9, 0.0));
}

void BM_ExactNineTenthsOnesFifthDontCares8(benchmark::State& state)
{
    runExact(state, randomInput(static_cast<unsigned>(state.range(0)), 0.72, 0.2));
}

void BM_ExactSymmetric13457(benchmark::State& state)
{
    runExact(state, byWeight([](int ones) { return ones == 1 || ones == 3 || ones == 4 || ones == 5 || ones == 7; }));
}

void BM_ExactParity8(benchmark::State& state)
{
    runExact(state, byWeight([](int ones) { return ones % 2 == 1; }));
}

void BM_ExactSpreadRandom8(benchmark::State& state)
{
    runSpread(state, 0.5, state.range(0) / 100.0, 100);
}

void BM_ExactSpreadNineTenthsOnes8(benchmark::State& state)
{
    runSpread(state, 0.9, 0.0, 100);
}

void BM_ExactSpreadEightyFivePercentOnes8(benchmark::State& state)
{
    runSpread(state, 0.85, 0.0, 100);
}

void BM_ExactSpreadNineTenthsOnesFifthDontCares8(benchmark::State& state)
{
    runSpread(state, 0.72, 0.2, 100);
}

void BM_ExactSpreadDenseRange8(benchmark::State& state)
{
    runSpread(state, 200, [](int i) { return denseRandomMap(static_cast<unsigned>(i + 1)); });
}

void BM_ExactSpreadSymmetric8(benchmark::State& state)
{
    runSpread(state, static_cast<int>(kSymmetricMaps), [](int i) { return symmetricMap(static_cast<unsigned>(i)); });
}

void BM_ExactSpreadStoredHardMaps8(benchmark::State& state)
{
    const std::vector<HexMap>& maps = storedHardMaps();
    runSpread(state, static_cast<int>(maps.size()), [&](int i) { return *mapOf(maps[i].ones, maps[i].dontCares); });
}

/// One case per stored slowest map, named after it.
bool registerStoredHardMaps()
{
    for (const HexMap& map : storedHardMaps()) {
        const GlueInput in = *mapOf(map.ones, map.dontCares);
        benchmark::RegisterBenchmark(
            ("BM_ExactStored/" + std::string(map.name)).c_str(), [in](benchmark::State& state) { runExact(state, in); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1);
    }
    return true;
}

const bool kStoredHardMapsRegistered = registerStoredHardMaps();

BENCHMARK(BM_ExactRandomHalfOnes8)->DenseRange(1, 5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExactRandomFifthDontCares8)->DenseRange(1, 5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExactNineTenthsOnes8)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ExactNineTenthsOnesFifthDontCares8)
    ->DenseRange(1, 3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(BM_ExactSymmetric13457)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_ExactParity8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExactSpreadRandom8)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ExactSpreadNineTenthsOnes8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ExactSpreadNineTenthsOnesFifthDontCares8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ExactSpreadEightyFivePercentOnes8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ExactSpreadDenseRange8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ExactSpreadSymmetric8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ExactSpreadStoredHardMaps8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
