// Speed of the exact analysis on 8-variable maps: seeded random maps for the
// median, and the hard cases: nine tenths "1" (with and without a fifth "*"),
// the symmetric map with 576 prime implicants, and parity. Maps with 85% "1"
// are harder still and are timed as a spread too. The spread
// benchmarks time a hundred seeded maps each and report the median, the 90th
// percentile, the slowest map and how many stopped at the node limit.
#include "engine/ExactMinimum.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <random>
#include <vector>

namespace {

using namespace tessel;

GlueInput randomInput(unsigned seed, double ones, double dontCares)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    GlueInput in {MapShape {8}, gmDNF, {}, {}, {}};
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
    GlueInput in {MapShape {8}, gmDNF, {}, {}, {}};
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

/// Times the exact analysis of seeded maps 1..seeds once each; counters in milliseconds.
void runSpread(benchmark::State& state, double ones, double dontCares, int seeds)
{
    std::vector<double> ms;
    int unproven = 0;
    for (auto _ : state) {
        ms.clear();
        unproven = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            const GlueInput in = randomInput(static_cast<unsigned>(seed), ones, dontCares);
            const auto start = std::chrono::steady_clock::now();
            const ExactResult result = exactMinimum(in);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            unproven += result.proven ? 0 : 1;
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
    state.counters["max_ms"] = ms.back();
    state.counters["unproven"] = unproven;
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

BENCHMARK(BM_ExactRandomHalfOnes8)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactRandomFifthDontCares8)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactNineTenthsOnes8)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExactNineTenthsOnesFifthDontCares8)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExactSymmetric13457)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ExactParity8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactSpreadRandom8)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ExactSpreadNineTenthsOnes8)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ExactSpreadNineTenthsOnesFifthDontCares8)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ExactSpreadEightyFivePercentOnes8)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
