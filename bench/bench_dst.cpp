// DST reading and writing of a 1,000,000-record design (target: 40 ms each), and the
// splitting of long moves, which must stay linear. Floors in the same run: reading the
// bytes and filling a fresh array of entries; building and writing the record bytes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_support.h"
#include "pattern/pattern.h"

namespace {

const char* kPath = "/tmp/threadmill-bench.dst";

// Every move 20 mm long (split once each), or 10 mm (never split).
void make_zigzag(Pattern& p, int n, double width) {
    for (int i = 0; i < n; ++i) p.add_stitch_abs(i % 2 ? width : 0, i * 0.05, STITCH, 0);
}

void ensure_file(int n) {
    static int written = 0;
    if (written == n) return;
    ScopedPattern p;
    random_walk_design(*p, n, 5);
    p->write_dst(kPath);
    written = n;
}

}  // namespace

static void BM_ReadDst(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ensure_file(n);
    for (auto _ : state) {
        ScopedPattern p;
        p->read_dst(kPath);
        benchmark::DoNotOptimize(p->stitchlist);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ReadDst)->Arg(1000000)->Unit(benchmark::kMillisecond);

static void BM_FloorReadDst(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ensure_file(n);
    read_floor(state, kPath, n);
}
BENCHMARK(BM_FloorReadDst)->Arg(1000000)->Unit(benchmark::kMillisecond);

static void BM_WriteDst(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ScopedPattern p;
    random_walk_design(*p, n, 5);
    for (auto _ : state) p->write_dst(kPath);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_WriteDst)->Arg(1000000)->Unit(benchmark::kMillisecond);

static void BM_FloorWriteDst(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ScopedPattern p;
    random_walk_design(*p, n, 5);
    for (auto _ : state) {
        std::vector<unsigned char> bytes(512 + 3 * static_cast<size_t>(n) + 1);
        unsigned char* r = bytes.data() + 512;
        for (int i = 0; i < n; ++i, r += 3) {
            int x = round_to_int(p->stitchlist[i].x * 10);
            r[0] = static_cast<unsigned char>(x);
            r[1] = static_cast<unsigned char>(x >> 8);
            r[2] = 3;
        }
        std::string reason;
        write_file_bytes(kPath, bytes.data(), bytes.size(), reason);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FloorWriteDst)->Arg(1000000)->Unit(benchmark::kMillisecond);

// write_dst on a design whose every move is split (width 20 mm) against the same design
// at half the width (no splits). Items are input entries.
static void BM_WriteDstZigzag(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const double width = state.range(1) ? 20 : 10;
    for (auto _ : state) {
        state.PauseTiming();
        {
            ScopedPattern p;
            make_zigzag(*p, n, width);
            state.ResumeTiming();
            p->write_dst(kPath);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_WriteDstZigzag)
    ->Args({50000, 0})
    ->Args({50000, 1})
    ->Args({200000, 0})
    ->Args({200000, 1})
    ->Unit(benchmark::kMillisecond);

// The unavoidable work of the split case: the list grows to the output size through the
// record's own operation, every output entry is written once, then the record bytes are
// built and written.
static void BM_FloorWriteDstZigzagSplit(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        {
            ScopedPattern p;
            make_zigzag(*p, n, 20);
            state.ResumeTiming();
            const int total = 2 * n - 1;
            while (p->stitch_count < total) p->add_stitch_abs(0, 0, JUMP, 0);
            for (int i = total - 1; i >= 0; --i) {
                StitchEntry& e = p->stitchlist[i];
                e.x = p->stitchlist[i / 2].x;
                e.y = i * 0.025;
                e.type = i % 2 ? JUMP : STITCH;
            }
            std::vector<unsigned char> bytes(512 + 3 * static_cast<size_t>(total) + 1);
            unsigned char* r = bytes.data() + 512;
            for (int i = 0; i < total; ++i, r += 3) {
                int x = round_to_int(p->stitchlist[i].x * 10);
                r[0] = static_cast<unsigned char>(x);
                r[1] = static_cast<unsigned char>(x >> 8);
                r[2] = 3;
            }
            std::string reason;
            write_file_bytes(kPath, bytes.data(), bytes.size(), reason);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FloorWriteDstZigzagSplit)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
