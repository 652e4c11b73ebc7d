// CSV writing and reading of 1,000,000 entries (target: 600 ms each). Floors in the same
// run: writing the same bytes already formatted; reading the bytes and filling a fresh
// array of entries. For scale, formatting the same lines with snprintf.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench_support.h"
#include "pattern/pattern.h"

namespace {

// Times Pattern's CSV writer and reader on a design that random_walk_design builds from the same
// arguments each time. The readers and the writing floor take their bytes from the one file at
// this path, which ensure_file puts there before their timed loops, while BM_WriteCsv overwrites
// it directly. Designs, files and buffers are prepared outside the loops, so only the writing,
// reading or formatting is measured.
const char* kPath = "/tmp/threadmill-bench.csv";

// Writes kPath unless the last call did so for the same n. The library may enter a benchmark
// function several times while it settles the iteration count, and the static saves rewriting the
// file each time.
void ensure_file(int n) {
    static int written = 0;
    if (written == n) return;
    ScopedPattern p;
    random_walk_design(*p, n, 5);
    p->write_csv(kPath);
    written = n;
}

}  // namespace

static void BM_WriteCsv(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ScopedPattern p;
    random_walk_design(*p, n, 5);
    for (auto _ : state) p->write_csv(kPath);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_WriteCsv)->Arg(1000000)->Unit(benchmark::kMillisecond);

static void BM_FloorWriteCsv(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ensure_file(n);
    std::vector<unsigned char> bytes;
    std::string reason;
    load_file_bytes(kPath, bytes, reason);
    for (auto _ : state) {
        // A separate target leaves kPath intact for the reading benchmarks.
        write_file_bytes("/tmp/threadmill-bench-floor.csv", bytes.data(), bytes.size(), reason);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FloorWriteCsv)->Arg(1000000)->Unit(benchmark::kMillisecond);

// For scale only: the stitch lines formatted with snprintf into memory, no file.
static void BM_SnprintfLines(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ScopedPattern p;
    random_walk_design(*p, n, 5);
    // Must precede the loop, which reads length, angle and dangle from the entries.
    p->update_stitch_metrics();
    std::vector<char> buffer(200 * static_cast<size_t>(n));
    for (auto _ : state) {
        char* out = buffer.data();
        double px = 0, py = 0;
        for (int i = 0; i < n; ++i) {
            const StitchEntry& e = p->stitchlist[i];
            // snprintf returns the untruncated length and out advances by it, so each line must
            // stay under 200 characters to remain inside the buffer.
            out += std::snprintf(out, 200, "*%s,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n",
                                 stitch_type_keyword(e.type), e.x, e.y, e.x - px, e.y - py,
                                 e.length, e.angle, e.dangle);
            px = e.x;
            py = e.y;
        }
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SnprintfLines)->Arg(1000000)->Unit(benchmark::kMillisecond);

static void BM_ReadCsv(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ensure_file(n);
    for (auto _ : state) {
        // A new pattern per pass makes the list's allocation and release part of the measured
        // read.
        ScopedPattern p;
        p->read_csv(kPath);
        benchmark::DoNotOptimize(p->stitchlist);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ReadCsv)->Arg(1000000)->Unit(benchmark::kMillisecond);

static void BM_FloorReadCsv(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ensure_file(n);
    read_floor(state, kPath, n);
}
BENCHMARK(BM_FloorReadCsv)->Arg(1000000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
