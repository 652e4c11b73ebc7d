// Appending stitches must stay linear: the time per stitch at 10M within 1.5x of 100k.
// The floor fills a fresh array of the same entries.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>

#include "pattern/pattern.h"

static void BM_AddStitchAbs(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        ScopedPattern p;
        for (int i = 0; i < n; ++i) p->add_stitch_abs(i * 0.1, i * 0.2, STITCH, 0);
        benchmark::DoNotOptimize(p->stitchlist);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_AddStitchAbs)->Arg(100000)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);

// The unavoidable work: a fresh block of n entries, each written once.
static void BM_FloorFreshArray(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        StitchEntry* list = static_cast<StitchEntry*>(std::malloc(sizeof(StitchEntry) * n));
        for (int i = 0; i < n; ++i) {
            StitchEntry& e = list[i];
            e.type = STITCH;
            e.x = i * 0.1;
            e.y = i * 0.2;
            e.selected = 0;
            e.angle = e.dangle = e.length = 0;
        }
        benchmark::DoNotOptimize(list);
        std::free(list);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FloorFreshArray)
    ->Arg(100000)
    ->Arg(1000000)
    ->Arg(10000000)
    ->Unit(benchmark::kMillisecond);

// glibc keeps freed blocks of a few megabytes for reuse, so a small design appended again
// and again never touches fresh memory while a 10M design always does. A fixed mmap
// threshold makes every size start from fresh pages, so the per-stitch times compare.
int main(int argc, char** argv) {
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
