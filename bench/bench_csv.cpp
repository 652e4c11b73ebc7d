// CSV writing and reading of 1,000,000 entries (target: 600 ms each). Floors in the same
// run: writing the same bytes already formatted; reading the bytes and filling a fresh
// array of entries. For scale, formatting the same lines with snprintf.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "formats/byte_reader.h"
#include "formats/file_target.h"
#include "pattern/pattern.h"

namespace {

const char* kPath = "/tmp/threadmill-bench.csv";

void make_design(Pattern& p, int n) {
    std::mt19937 rng(1);
    std::uniform_real_distribution<double> move(-5, 5);
    double x = 0, y = 0;
    for (int i = 0; i < n - 1; ++i) {
        x += move(rng);
        y += move(rng);
        p.add_stitch_abs(x, y, i % 10000 == 9999 ? COLOR : STITCH, 0);
    }
    p.add_stitch_abs(x, y, END, 0);
}

void ensure_file(int n) {
    static int written = 0;
    if (written == n) return;
    ScopedPattern p;
    make_design(*p, n);
    p->write_csv(kPath);
    written = n;
}

}  // namespace

static void BM_WriteCsv(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ScopedPattern p;
    make_design(*p, n);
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
        write_file_bytes("/tmp/threadmill-bench-floor.csv", bytes.data(), bytes.size(), reason);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FloorWriteCsv)->Arg(1000000)->Unit(benchmark::kMillisecond);

// For scale only: the stitch lines formatted with snprintf into memory, no file.
static void BM_SnprintfLines(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ScopedPattern p;
    make_design(*p, n);
    p->update_stitch_metrics();
    std::vector<char> buffer(200 * static_cast<size_t>(n));
    for (auto _ : state) {
        char* out = buffer.data();
        double px = 0, py = 0;
        for (int i = 0; i < n; ++i) {
            const StitchEntry& e = p->stitchlist[i];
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
    for (auto _ : state) {
        std::vector<unsigned char> bytes;
        std::string reason;
        load_file_bytes(kPath, bytes, reason);
        StitchEntry* list = static_cast<StitchEntry*>(std::malloc(sizeof(StitchEntry) * n));
        size_t at = 0;
        for (int i = 0; i < n; ++i, at += 97) {
            StitchEntry& e = list[i];
            e.type = bytes[at % bytes.size()];
            e.x = e.y = 0;
            e.selected = 0;
            e.angle = e.dangle = e.length = 0;
        }
        benchmark::DoNotOptimize(list);
        std::free(list);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FloorReadCsv)->Arg(1000000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
