// The Janome formats on 1,000,000 stitches, each beside a floor measured in the same run:
// the smallest loop that does the unavoidable work (load the file's bytes and fill a fresh
// array of entries; for the writer, make two bytes per entry and write them).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "formats/byte_reader.h"
#include "formats/file_target.h"
#include "formats/jef.h"
#include "formats/sew.h"
#include "pattern/pattern.h"

namespace {

constexpr int STITCHES = 1000000;

using Bytes = std::vector<unsigned char>;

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

std::string file_for(const char* ext, Bytes (*make)(int)) {
    std::string path = std::string("/tmp/threadmill-bench-janome.") + ext;
    Bytes b = make(STITCHES);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
    return path;
}

const std::string& jef_path() {
    static std::string p = file_for("jef", jef_file);
    return p;
}
const std::string& sew_path() {
    static std::string p = file_for("sew", sew_file);
    return p;
}

// What opening does: load the bytes, then decode them.
void read_format(benchmark::State& state, const std::string& path,
                 int (*read)(Pattern&, const unsigned char*, size_t, const char*)) {
    for (auto _ : state) {
        std::vector<unsigned char> bytes;
        std::string reason;
        load_file_bytes(path.c_str(), bytes, reason);
        ScopedPattern p;
        read(*p, bytes.data(), bytes.size(), path.c_str());
        benchmark::DoNotOptimize(p->stitchlist);
    }
    state.SetItemsProcessed(state.iterations() * STITCHES);
}

void read_floor(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        std::vector<unsigned char> bytes;
        std::string reason;
        load_file_bytes(path.c_str(), bytes, reason);
        auto* list = static_cast<StitchEntry*>(std::malloc(sizeof(StitchEntry) * STITCHES));
        double x = 0;
        for (int i = 0; i < STITCHES; ++i) {
            x += bytes[static_cast<size_t>(i) % bytes.size()];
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

void BM_read_jef(benchmark::State& s) { read_format(s, jef_path(), read_jef_bytes); }
void BM_read_jef_floor(benchmark::State& s) { read_floor(s, jef_path()); }
void BM_read_sew(benchmark::State& s) { read_format(s, sew_path(), read_sew_bytes); }
void BM_read_sew_floor(benchmark::State& s) { read_floor(s, sew_path()); }
BENCHMARK(BM_read_jef)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_jef_floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_sew)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_sew_floor)->Unit(benchmark::kMillisecond);

// Moves of up to 3 mm, a colour change every 10,000 stitches, 100 colours.
void fill_design(Pattern& p) {
    for (int i = 0; i < STITCHES; ++i) {
        double x = i % 2 ? 3.0 : 0.04 * (i % 5);
        p.add_stitch_abs(x, 0.1 * (i % 7), i % 10000 == 9999 ? COLOR : STITCH, 0);
    }
    p.add_stitch_abs(0, 0, END, 0);
    for (int k = 0; k < 100; ++k) p.add_color(k * 0x030507, "", "");
}

const std::string out_path = "/tmp/threadmill-bench-janome-out.jef";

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

// Two bytes per entry from its rounded position, written through the same atomic file.
void BM_write_jef_floor(benchmark::State& state) {
    ScopedPattern p;
    fill_design(*p);
    for (auto _ : state) {
        std::vector<unsigned char> bytes(static_cast<size_t>(STITCHES) * 2 + 116);
        int px = 0;
        for (int i = 0; i < STITCHES; ++i) {
            int x = round_to_int(p->stitchlist[i].x * 10);
            bytes[2 * static_cast<size_t>(i)] = static_cast<unsigned char>(x - px);
            bytes[2 * static_cast<size_t>(i) + 1] =
                static_cast<unsigned char>(round_to_int(p->stitchlist[i].y * 10));
            px = x;
        }
        std::string write_error;
        write_file_bytes(out_path.c_str(), bytes.data(), bytes.size(), write_error);
    }
    state.SetItemsProcessed(state.iterations() * STITCHES);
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
    for (auto _ : state) {
        std::vector<unsigned char> bytes(static_cast<size_t>(STITCHES) * 2 + 116);
        int px = 0;
        for (int i = 0; i < STITCHES; ++i) {
            int x = round_to_int(p->stitchlist[i].x * 10);
            bytes[2 * static_cast<size_t>(i)] = static_cast<unsigned char>(x - px);
            bytes[2 * static_cast<size_t>(i) + 1] =
                static_cast<unsigned char>(round_to_int(p->stitchlist[i].y * 10));
            px = x;
        }
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetItemsProcessed(state.iterations() * STITCHES);
}
BENCHMARK(BM_encode_jef)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_encode_jef_floor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
