// VP3 and VIP on a 1,000,000-stitch design (target: 60 ms for each reader and the writer),
// each beside a floor measured in the same run: load the file's bytes and fill a fresh
// array of entries (readers); two bytes per entry from the rounded positions (writer).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "formats/byte_reader.h"
#include "formats/encoded_writer.h"
#include "formats/file_target.h"
#include "formats/vip.h"
#include "formats/vp3.h"
#include "pattern/pattern.h"

namespace {

constexpr int STITCHES = 1000000;
using Bytes = std::vector<unsigned char>;

// Short zig-zag stitches; every 1000 entries a jump and the stitch where it lands, every
// 10,000 a colour change. No move needs splitting.
void fill_design(Pattern& p) {
    for (int i = 0; i < STITCHES; ++i) {
        const double x = (i % 2 ? 3.0 : 0.0) + 0.1 * (i % 7), y = 0.1 * (i % 300);
        if (i % 10000 == 9999) {
            p.add_stitch_abs(x, y, COLOR, 0);
        } else if (i % 1000 == 999) {
            p.add_stitch_abs(x + 20, y, JUMP, 0);
            p.add_stitch_abs(x + 20, y, STITCH, 0);
            ++i;
        } else {
            p.add_stitch_abs(x, y, STITCH, 0);
        }
    }
    p.add_color(0x102030, "Brown", "1145");
}

void write_file(const std::string& path, const Bytes& b) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
}

// Files live in the page cache, written once per process.
const std::string& vp3_path() {
    static const std::string path = [] {
        ScopedPattern p;
        fill_design(*p);
        Bytes b;
        std::string reason;
        encode_vp3(*p, b, reason);
        const std::string at = "/tmp/threadmill-bench.vp3";
        write_file(at, b);
        return at;
    }();
    return path;
}

// A VIP stream in its simplest form (every literal a 9-bit code, one block per 65535).
Bytes vip_stream(const Bytes& values) {
    Bytes out;
    uint64_t bits = 0;
    int held = 0;
    auto put = [&](uint32_t v, int n) {
        bits = (bits << n) | v;
        held += n;
        while (held >= 8) {
            held -= 8;
            out.push_back(static_cast<unsigned char>(bits >> held));
        }
    };
    for (size_t at = 0; at < values.size(); at += 65535) {
        const size_t n = std::min<size_t>(65535, values.size() - at);
        put(static_cast<uint32_t>(n), 16);
        put(0, 5), put(11, 5), put(511, 9), put(0, 5), put(0, 5);
        for (size_t i = 0; i < n; ++i) put(values[at + i], 9);
    }
    put(0, (8 - held) % 8);
    return out;
}

void put32le(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

const std::string& vip_path() {
    static const std::string path = [] {
        Bytes flags, xs, ys;
        for (int i = 0; i < STITCHES; ++i) {
            flags.push_back(i == STITCHES - 1 ? 0x90 : i % 10000 == 9999 ? 0x84 : 0x80);
            xs.push_back(static_cast<unsigned char>(i % 2 ? 30 : -30));
            ys.push_back(static_cast<unsigned char>(i % 3));
        }
        const Bytes streams[3] = {vip_stream(flags), vip_stream(xs), vip_stream(ys)};
        Bytes b = {0x5D, 0xFC, 0x90, 0x01};
        put32le(b, STITCHES);
        put32le(b, 1);
        b.resize(20, 0);
        uint32_t at = 46 + 8 + 4 + 2;
        for (const Bytes& s : streams) {
            put32le(b, at);
            at += static_cast<uint32_t>(s.size());
        }
        b.resize(42, 0);
        put32le(b, 46 + 8);
        b.insert(b.end(), {0x2e, 0x82, 0xe4, 0x6f});  // black, scrambled
        put32le(b, 1);
        put32le(b, 1);
        b.insert(b.end(), {0, 0});
        for (const Bytes& s : streams) b.insert(b.end(), s.begin(), s.end());
        const std::string file = "/tmp/threadmill-bench.vip";
        write_file(file, b);
        return file;
    }();
    return path;
}

template <int (*reader)(Pattern&, const unsigned char*, size_t, const char*)>
void read_format(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        Bytes bytes;
        std::string reason;
        load_file_bytes(path.c_str(), bytes, reason);
        ScopedPattern p;
        reader(*p, bytes.data(), bytes.size(), path.c_str());
        benchmark::DoNotOptimize(p->stitchlist);
    }
    state.SetItemsProcessed(state.iterations() * STITCHES);
}

// Load the bytes and fill a fresh array of entries from them.
void read_floor(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        Bytes bytes;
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

void BM_read_vp3(benchmark::State& s) { read_format<read_vp3_bytes>(s, vp3_path()); }
void BM_read_vp3_floor(benchmark::State& s) { read_floor(s, vp3_path()); }
void BM_read_vip(benchmark::State& s) { read_format<read_vip_bytes>(s, vip_path()); }
void BM_read_vip_floor(benchmark::State& s) { read_floor(s, vip_path()); }
BENCHMARK(BM_read_vp3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_vp3_floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_vip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_vip_floor)->Unit(benchmark::kMillisecond);

// Two bytes per entry from its rounded position.
void encode_floor(const Pattern& p, Bytes& bytes) {
    bytes.assign(static_cast<size_t>(p.stitch_count) * 2, 0);
    int px = 0, py = 0;
    for (int i = 0; i < p.stitch_count; ++i) {
        const int x = round_to_int(p.stitchlist[i].x * 10),
                  y = round_to_int(p.stitchlist[i].y * 10);
        bytes[2 * static_cast<size_t>(i)] = static_cast<unsigned char>(x - px);
        bytes[2 * static_cast<size_t>(i) + 1] = static_cast<unsigned char>(py - y);
        px = x;
        py = y;
    }
}

const char* out_path = "/tmp/threadmill-bench-out.vp3";

void BM_write_vp3(benchmark::State& state) {
    ScopedPattern p;
    fill_design(*p);
    for (auto _ : state) {
        write_encoded_design(*p, out_path, {"", "", ""}, [&](Bytes& bytes, std::string& reason) {
            return encode_vp3(*p, bytes, reason);
        });
    }
    state.SetItemsProcessed(state.iterations() * STITCHES);
}

// The floor's bytes written through the same temporary-file-and-rename path.
void BM_write_vp3_floor(benchmark::State& state) {
    ScopedPattern p;
    fill_design(*p);
    Bytes bytes;
    for (auto _ : state) {
        encode_floor(*p, bytes);
        std::string write_error;
        write_file_bytes(out_path, bytes.data(), bytes.size(), write_error);
    }
    state.SetItemsProcessed(state.iterations() * STITCHES);
}

void BM_encode_vp3(benchmark::State& state) {
    ScopedPattern p;
    fill_design(*p);
    Bytes bytes;
    std::string reason;
    for (auto _ : state) {
        encode_vp3(*p, bytes, reason);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetItemsProcessed(state.iterations() * STITCHES);
}

void BM_encode_vp3_floor(benchmark::State& state) {
    ScopedPattern p;
    fill_design(*p);
    Bytes bytes;
    for (auto _ : state) {
        encode_floor(*p, bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetItemsProcessed(state.iterations() * STITCHES);
}

BENCHMARK(BM_write_vp3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_write_vp3_floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_encode_vp3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_encode_vp3_floor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
