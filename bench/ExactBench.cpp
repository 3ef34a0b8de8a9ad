// Speed of the exact analysis on 8-variable maps: seeded random maps for the
// median, and the hard cases: nine tenths "1" (with and without a fifth "*"),
// the symmetric map with 576 prime implicants, and parity.
#include "engine/ExactMinimum.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <random>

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
    state.counters["primes"] = result.primeCount;
    state.counters["proven"] = result.proven ? 1 : 0;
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

BENCHMARK(BM_ExactRandomHalfOnes8)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactRandomFifthDontCares8)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactNineTenthsOnes8)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExactNineTenthsOnesFifthDontCares8)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExactSymmetric13457)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ExactParity8)->Unit(benchmark::kMillisecond);

} // namespace
