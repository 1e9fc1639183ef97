// Fixed-decimal text is formed for every cell of an evaluation: it must stay cheap.
#include "core/model/NumberText.h"

#include <benchmark/benchmark.h>

static void BM_FormatFixed(benchmark::State& state)
{
    double value = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatFixed(value, 2));
        value += 0.125;
    }
}
BENCHMARK(BM_FormatFixed);

BENCHMARK_MAIN();
