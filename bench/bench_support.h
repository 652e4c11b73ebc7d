// What the format benchmarks share: the designs they write, the files they read, and the
// floors each is measured beside. A floor is the smallest loop that does the unavoidable
// work (load the file's bytes and fill a fresh array of entries; make the bytes and write
// them), measured in the same run so the ratio survives a noisy machine.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "formats/byte_reader.h"
#include "formats/file_target.h"
#include "formats/format_table.h"
#include "pattern/pattern.h"

using Bytes = std::vector<unsigned char>;

// The size of design every format is measured on.
constexpr int STITCHES = 1000000;

// Short zig-zag stitches (moves of up to 3 mm), a colour change every 10,000 entries and,
// when `jump_every` is given, a jump every that many.
inline void zigzag_design(Pattern& p, int n, int jump_every = 0) {
    for (int i = 0; i < n; ++i) {
        const bool jump = jump_every && i % jump_every == jump_every - 1;
        const int type = i % 10000 == 9999 ? COLOR : jump ? JUMP : STITCH;
        p.add_stitch_abs(i % 2 ? 3.0 : 0.04 * (i % 5), 0.1 * (i % 7), type, 0);
    }
}

// A random walk of moves up to `step` mm each way, a colour change every 10,000 entries,
// END last.
inline void random_walk_design(Pattern& p, int n, double step) {
    std::mt19937 rng(1);
    std::uniform_real_distribution<double> move(-step, step);
    double x = 0, y = 0;
    for (int i = 0; i < n - 1; ++i) {
        x += move(rng);
        y += move(rng);
        p.add_stitch_abs(x, y, i % 10000 == 9999 ? COLOR : STITCH, 0);
    }
    p.add_stitch_abs(x, y, END, 0);
}

// Writes the file a reader is measured on; it stays in the page cache.
inline std::string write_bench_file(const std::string& path, const Bytes& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
}

// What opening does: load the file's bytes, then decode them.
inline void load_and_decode(benchmark::State& state, const std::string& path, BytesReader read) {
    for (auto _ : state) {
        Bytes bytes;
        std::string reason;
        load_file_bytes(path.c_str(), bytes, reason);
        ScopedPattern p;
        read(*p, bytes.data(), bytes.size(), path.c_str());
        benchmark::DoNotOptimize(p->stitchlist);
    }
    state.SetItemsProcessed(state.iterations() * STITCHES);
}

// Floor for a reader: load the file's bytes and fill a fresh array of n entries from them.
inline void read_floor(benchmark::State& state, const std::string& path, int n) {
    for (auto _ : state) {
        Bytes bytes;
        std::string reason;
        load_file_bytes(path.c_str(), bytes, reason);
        auto* list = static_cast<StitchEntry*>(std::malloc(sizeof(StitchEntry) * n));
        double x = 0;
        for (int i = 0; i < n; ++i) {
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
    state.SetItemsProcessed(state.iterations() * n);
}

// The least a writer of two bytes an entry builds: `header` bytes, then each entry's
// rounded position as its move from the one before, then `trailer` bytes.
inline void two_bytes_per_entry(const Pattern& p, size_t header, size_t trailer, Bytes& bytes) {
    bytes.assign(header + 2 * static_cast<size_t>(p.stitch_count) + trailer, 0);
    unsigned char* r = bytes.data() + header;
    int px = 0, py = 0;
    for (int i = 0; i < p.stitch_count; ++i, r += 2) {
        const int x = round_to_int(p.stitchlist[i].x * 10),
                  y = round_to_int(p.stitchlist[i].y * 10);
        r[0] = static_cast<unsigned char>(x - px);
        r[1] = static_cast<unsigned char>(py - y);
        px = x;
        py = y;
    }
}

// Floor for a writer: those bytes, written through the same temporary-file-and-rename path.
inline void write_floor(benchmark::State& state, const Pattern& p, const char* path, size_t header,
                        size_t trailer) {
    for (auto _ : state) {
        Bytes bytes;
        two_bytes_per_entry(p, header, trailer, bytes);
        std::string reason;
        write_file_bytes(path, bytes.data(), bytes.size(), reason);
    }
    state.SetItemsProcessed(state.iterations() * p.stitch_count);
}

// Floor for an encoder: the same bytes in memory only, without the file system.
inline void encode_floor(benchmark::State& state, const Pattern& p, size_t header, size_t trailer) {
    Bytes bytes;
    for (auto _ : state) {
        two_bytes_per_entry(p, header, trailer, bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetItemsProcessed(state.iterations() * p.stitch_count);
}
