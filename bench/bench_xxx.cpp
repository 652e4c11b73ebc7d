// XXX reading and writing on 1,000,000 stitches, each beside a floor measured in the same
// run: the smallest loop that does the unavoidable work (load the file's bytes and fill a
// fresh array of entries; build the bytes and write them through the same atomic save).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "formats/byte_reader.h"
#include "formats/encoded_writer.h"
#include "formats/file_target.h"
#include "formats/xxx.h"
#include "pattern/pattern.h"

namespace {

constexpr int STITCHES = 1000000;

// Small zig-zag stitches, a jump every 100 and a colour change every 10,000 records.
void fill_design(Pattern& p, int n) {
    for (int i = 0; i < n; ++i) {
        int type = i % 10000 == 9999 ? COLOR : i % 100 == 99 ? JUMP : STITCH;
        p.add_stitch_abs(i % 2 ? 3.0 : 0.1 * (i % 5), 0.1 * (i % 7), type, 0);
    }
    p.add_stitch_abs(0, 0, END, 0);
    for (int k = 0; k <= n / 10000; ++k) p.add_color(0x102030 * k, "", "");
}

// The file is written once per process by our own writer and stays in the page cache.
const std::string& xxx_path() {
    static std::string path = [] {
        std::string p = "/tmp/threadmill-bench-" + std::to_string(STITCHES) + ".xxx";
        ScopedPattern design;
        fill_design(*design, STITCHES);
        std::vector<unsigned char> bytes;
        std::string reason;
        encode_xxx(*design, bytes, reason);
        std::FILE* f = std::fopen(p.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        return p;
    }();
    return path;
}

void BM_read_xxx(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<unsigned char> bytes;
        std::string reason;
        load_file_bytes(xxx_path().c_str(), bytes, reason);
        ScopedPattern p;
        read_xxx_bytes(*p, bytes.data(), bytes.size(), "bench.xxx");
        benchmark::DoNotOptimize(p->stitchlist);
    }
    state.SetItemsProcessed(state.iterations() * STITCHES);
}

void BM_read_xxx_floor(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<unsigned char> bytes;
        std::string reason;
        load_file_bytes(xxx_path().c_str(), bytes, reason);
        auto* list = static_cast<StitchEntry*>(std::malloc(sizeof(StitchEntry) * STITCHES));
        double x = 0;
        for (int i = 0; i < STITCHES; ++i) {
            x += bytes[256 + 2 * static_cast<size_t>(i)];
            list[i].type = STITCH;
            list[i].x = x;
            list[i].y = x;
            list[i].selected = 0;
        }
        benchmark::DoNotOptimize(list);
        benchmark::ClobberMemory();
        std::free(list);
    }
    state.SetItemsProcessed(state.iterations() * STITCHES);
}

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

// The floor's bytes: the header, two bytes per entry from its rounded position, the table.
std::vector<unsigned char> floor_bytes(const Pattern& p) {
    std::vector<unsigned char> bytes(256 + static_cast<size_t>(STITCHES) * 2 + 96);
    int px = 0;
    for (int i = 0; i < STITCHES; ++i) {
        int x = round_to_int(p.stitchlist[i].x * 10);
        bytes[256 + 2 * static_cast<size_t>(i)] = static_cast<unsigned char>(x - px);
        bytes[257 + 2 * static_cast<size_t>(i)] =
            static_cast<unsigned char>(round_to_int(p.stitchlist[i].y * 10));
        px = x;
    }
    return bytes;
}

// The floor bytes through the atomic save.
void BM_write_xxx_floor(benchmark::State& state) {
    ScopedPattern p;
    fill_design(*p, STITCHES);
    for (auto _ : state) {
        std::vector<unsigned char> bytes = floor_bytes(*p);
        std::string write_error;
        write_file_bytes(out_path, bytes.data(), bytes.size(), write_error);
    }
    state.SetItemsProcessed(state.iterations() * STITCHES);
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
    for (auto _ : state) {
        std::vector<unsigned char> bytes = floor_bytes(*p);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetItemsProcessed(state.iterations() * STITCHES);
}

BENCHMARK(BM_read_xxx)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_xxx_floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_write_xxx)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_write_xxx_floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_encode_xxx)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_encode_xxx_floor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
