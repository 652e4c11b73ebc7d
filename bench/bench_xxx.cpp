// XXX reading and writing on 1,000,000 stitches, each beside a floor measured in the same
// run: the smallest loop that does the unavoidable work (load the file's bytes and fill a
// fresh array of entries; build the bytes and write them through the same atomic save).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_support.h"
#include "formats/encoded_writer.h"
#include "formats/file_target.h"
#include "formats/xxx.h"
#include "pattern/pattern.h"

namespace {

// The zig-zag design with a jump every 100 records, ended, with a colour per block.
void fill_design(Pattern& p, int n) {
    zigzag_design(p, n, 100);
    p.add_stitch_abs(0, 0, END, 0);
    for (int k = 0; k <= n / 10000; ++k) p.add_color(0x102030 * k, "", "");
}

// The file is written once per process by our own writer and stays in the page cache.
const std::string& xxx_path() {
    static std::string path = [] {
        ScopedPattern design;
        fill_design(*design, STITCHES);
        std::vector<unsigned char> bytes;
        std::string reason;
        encode_xxx(*design, bytes, reason);
        return write_bench_file("/tmp/threadmill-bench-" + std::to_string(STITCHES) + ".xxx",
                                bytes);
    }();
    return path;
}

void BM_read_xxx(benchmark::State& s) { load_and_decode(s, xxx_path(), read_xxx_bytes); }
void BM_read_xxx_floor(benchmark::State& s) { read_floor(s, xxx_path(), STITCHES); }

const char* const out_path = "/tmp/threadmill-bench-out.xxx";

void BM_write_xxx(benchmark::State& state) {
    ScopedPattern p;
    fill_design(*p, STITCHES);
    for (auto _ : state) {
        write_encoded_design(*p, out_path, {"open", "fit", "write"},
                             [&](std::vector<unsigned char>& bytes, std::string& reason) {
                                 return encode_xxx(*p, bytes, reason);
                             });
    }
    state.SetItemsProcessed(state.iterations() * STITCHES);
}

// The floor's bytes: the header, two bytes an entry, the thread table.
constexpr size_t XXX_HEADER = 256, XXX_TABLE = 96;

void BM_write_xxx_floor(benchmark::State& state) {
    ScopedPattern p;
    fill_design(*p, STITCHES);
    write_floor(state, *p, out_path, XXX_HEADER, XXX_TABLE);
}

// The encoding alone, in memory, and its floor.
void BM_encode_xxx(benchmark::State& state) {
    ScopedPattern p;
    fill_design(*p, STITCHES);
    std::vector<unsigned char> bytes;
    std::string reason;
    for (auto _ : state) {
        encode_xxx(*p, bytes, reason);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetItemsProcessed(state.iterations() * STITCHES);
}

void BM_encode_xxx_floor(benchmark::State& state) {
    ScopedPattern p;
    fill_design(*p, STITCHES);
    encode_floor(state, *p, XXX_HEADER, XXX_TABLE);
}

BENCHMARK(BM_read_xxx)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_xxx_floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_write_xxx)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_write_xxx_floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_encode_xxx)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_encode_xxx_floor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
