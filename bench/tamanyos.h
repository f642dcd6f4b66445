// The sizes a benchmark runs at. With ORV2_BENCH_BREVE set (the suite's brief run, which only
// checks that each benchmark still runs) a benchmark runs at its smallest size alone.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

namespace orv2_bench {

template <int64_t... N>
void tamanyos(benchmark::internal::Benchmark *b)
{
    const bool breve = std::getenv("ORV2_BENCH_BREVE") != nullptr;
    for (int64_t n : {N...}) {
        b->Arg(n);
        if (breve)
            return;
    }
}

}  // namespace orv2_bench
