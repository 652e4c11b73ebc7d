// The Janome formats on 1,000,000 stitches, each beside a floor measured in the same run:
// the smallest loop that does the unavoidable work (load the file's bytes and fill a fresh
// array of entries; for the writer, make two bytes per entry and write them).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_support.h"
#include "formats/jef.h"
#include "formats/sew.h"
#include "pattern/pattern.h"

namespace {

// Small zig-zag stitches, a run of jumps every 1,000 and a colour change every 10,000.
Bytes janome_stream(int n) {
    Bytes b;
    b.reserve(static_cast<size_t>(n) * 2 + 64);
    for (int i = 0; i < n; ++i) {
        if (i % 10000 == 9999) b.insert(b.end(), {0x80, 0x01, 0x00, 0x00});
        if (i % 1000 == 999) b.insert(b.end(), {0x80, 0x02, 0x00, 0x00, 0x80, 0x02, 0x50, 0xB0});
        b.push_back(static_cast<unsigned char>(i % 2 ? 0x1E : 0xE2));
        b.push_back(static_cast<unsigned char>(i % 3));
    }
    b.insert(b.end(), {0x80, 0x10});
    return b;
}

Bytes jef_file(int n) {
    const int colors = n / 10000 + 1;
    Bytes b(116 + 8 * static_cast<size_t>(colors), 0);
    const size_t offset = b.size();
    b[0] = static_cast<unsigned char>(offset);
    b[1] = static_cast<unsigned char>(offset >> 8);
    b[24] = static_cast<unsigned char>(colors);
    for (int k = 0; k < colors; ++k) b[116 + 4 * static_cast<size_t>(k)] = 1 + k % 70;
    Bytes s = janome_stream(n);
    b.insert(b.end(), s.begin(), s.end());
    return b;
}

Bytes sew_file(int n) {
    Bytes b(7544, 0);
    b[0] = 12;
    for (int k = 0; k < 12; ++k) b[2 + 2 * k] = static_cast<unsigned char>(1 + k);
    Bytes s = janome_stream(n);
    b.insert(b.end(), s.begin(), s.end());
    b.insert(b.end(), 80, 0);
    return b;
}

// Files live in the page cache, written once per process.
const std::string& jef_path() {
    static std::string p = write_bench_file("/tmp/threadmill-bench-janome.jef", jef_file(STITCHES));
    return p;
}
const std::string& sew_path() {
    static std::string p = write_bench_file("/tmp/threadmill-bench-janome.sew", sew_file(STITCHES));
    return p;
}

void BM_read_jef(benchmark::State& s) { load_and_decode(s, jef_path(), read_jef_bytes); }
void BM_read_jef_floor(benchmark::State& s) { read_floor(s, jef_path(), STITCHES); }
void BM_read_sew(benchmark::State& s) { load_and_decode(s, sew_path(), read_sew_bytes); }
void BM_read_sew_floor(benchmark::State& s) { read_floor(s, sew_path(), STITCHES); }
BENCHMARK(BM_read_jef)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_jef_floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_sew)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_sew_floor)->Unit(benchmark::kMillisecond);

// The zig-zag design, ended, with 100 colours.
void fill_design(Pattern& p) {
    zigzag_design(p, STITCHES);
    p.add_stitch_abs(0, 0, END, 0);
    for (int k = 0; k < 100; ++k) p.add_color(k * 0x030507, "", "");
}

const std::string out_path = "/tmp/threadmill-bench-janome-out.jef";
constexpr size_t JEF_HEADER = 116;  // before the thread table and the records

void BM_write_jef(benchmark::State& state) {
    ScopedPattern p;
    fill_design(*p);
    for (auto _ : state) {
        std::vector<unsigned char> bytes;
        std::string reason;
        encode_jef(*p, bytes, reason);
        std::string write_error;
        write_file_bytes(out_path.c_str(), bytes.data(), bytes.size(), write_error);
    }
    state.SetItemsProcessed(state.iterations() * STITCHES);
}

void BM_write_jef_floor(benchmark::State& state) {
    ScopedPattern p;
    fill_design(*p);
    write_floor(state, *p, out_path.c_str(), JEF_HEADER, 0);
}
BENCHMARK(BM_write_jef)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_write_jef_floor)->Unit(benchmark::kMillisecond);

// The same in memory only, without the file system's noise.
void BM_encode_jef(benchmark::State& state) {
    ScopedPattern p;
    fill_design(*p);
    for (auto _ : state) {
        std::vector<unsigned char> bytes;
        std::string reason;
        encode_jef(*p, bytes, reason);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetItemsProcessed(state.iterations() * STITCHES);
}

void BM_encode_jef_floor(benchmark::State& state) {
    ScopedPattern p;
    fill_design(*p);
    encode_floor(state, *p, JEF_HEADER, 0);
}
BENCHMARK(BM_encode_jef)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_encode_jef_floor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
