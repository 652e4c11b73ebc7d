// VP3 and VIP on a 1,000,000-stitch design (target: 60 ms for each reader and the writer),
// each beside a floor measured in the same run: load the file's bytes and fill a fresh
// array of entries (readers); two bytes per entry from the rounded positions (writer).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "bench_support.h"
#include "formats/encoded_writer.h"
#include "formats/file_target.h"
#include "formats/vip.h"
#include "formats/vp3.h"
#include "pattern/pattern.h"

namespace {

// Short zig-zag stitches; every 1000 entries a jump and the stitch where it lands, every
// 10,000 a colour change. No move needs splitting.
void fill_design(Pattern& p) {
    for (int i = 0; i < STITCHES; ++i) {
        // y climbs 0.1 per index and falls back to 0 every 300, so the longest move down is from
        // 29.9 (index 299) to 0 (index 300).
        const double x = (i % 2 ? 3.0 : 0.0) + 0.1 * (i % 7), y = 0.1 * (i % 300);
        // Index 9999 also satisfies the every-1000 test below, so the colour change has to be
        // tested first.
        if (i % 10000 == 9999) {
            p.add_stitch_abs(x, y, COLOR, 0);
        } else if (i % 1000 == 999) {
            p.add_stitch_abs(x + 20, y, JUMP, 0);
            p.add_stitch_abs(x + 20, y, STITCH, 0);
            // This branch adds two entries, so the index moves twice: 999 gives entries 999 and
            // 1000, and the loop goes on at 1001. That keeps the design at STITCHES entries.
            ++i;
        } else {
            p.add_stitch_abs(x, y, STITCH, 0);
        }
    }
    p.add_color(0x102030, "Brown", "1145");
}

// Files live in the page cache, written once per process.
const std::string& vp3_path() {
    static const std::string path = [] {
        ScopedPattern p;
        fill_design(*p);
        Bytes b;
        std::string reason;
        encode_vp3(*p, b, reason);
        return write_bench_file("/tmp/threadmill-bench.vp3", b);
    }();
    return path;
}

// A VIP stream in its simplest form (every literal a 9-bit code, one block per 65535).
Bytes vip_stream(const Bytes& values) {
    Bytes out;
    uint64_t bits = 0;
    int held = 0;
    // Packs the low n bits of v, high bit first; v must fit in n bits or it would alter bits
    // already queued. Fewer than 8 bits stay held between calls, and the cast drops older bits
    // above them. From an empty state, 0 then 11 in 5 bits each emit the byte 0x02 and hold the
    // two bits 11.
    auto put = [&](uint32_t v, int n) {
        bits = (bits << n) | v;
        held += n;
        while (held >= 8) {
            held -= 8;
            out.push_back(static_cast<unsigned char>(bits >> held));
        }
    };
    // The count goes into 16 bits, hence at most 65535 values per block. Blocks are not
    // byte-aligned: a full one takes 45 + 9 * 65535 = 589860 bits, so the next starts 4 bits into
    // a byte.
    for (size_t at = 0; at < values.size(); at += 65535) {
        const size_t n = std::min<size_t>(65535, values.size() - at);
        put(static_cast<uint32_t>(n), 16);
        put(0, 5), put(11, 5), put(511, 9), put(0, 5), put(0, 5);
        for (size_t i = 0; i < n; ++i) put(values[at + i], 9);
    }
    // Zero bits push out the last partial byte; with nothing held the width is 0 and no byte is
    // added.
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
            // The last index, 999999, also matches the every-10,000 test, so its own value must be
            // chosen first.
            flags.push_back(i == STITCHES - 1 ? 0x90 : i % 10000 == 9999 ? 0x84 : 0x80);
            // -30 is stored as its two's complement byte, 226.
            xs.push_back(static_cast<unsigned char>(i % 2 ? 30 : -30));
            ys.push_back(static_cast<unsigned char>(i % 3));
        }
        // The streams are built before the header because their sizes determine the offsets
        // written there.
        const Bytes streams[3] = {vip_stream(flags), vip_stream(xs), vip_stream(ys)};
        Bytes b = {0x5D, 0xFC, 0x90, 0x01};
        put32le(b, STITCHES);
        put32le(b, 1);
        b.resize(20, 0);
        // Where the first stream starts, byte 60. It must equal the length of everything appended
        // before the streams: 46 bytes, then 4 for the colour, 8 for two integers and 2 zeros.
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
        return write_bench_file("/tmp/threadmill-bench.vip", b);
    }();
    return path;
}

// The path is an argument, so the input file is built before the helper starts its timed loop.
void BM_read_vp3(benchmark::State& s) { load_and_decode(s, vp3_path(), read_vp3_bytes); }
void BM_read_vp3_floor(benchmark::State& s) { read_floor(s, vp3_path(), STITCHES); }
void BM_read_vip(benchmark::State& s) { load_and_decode(s, vip_path(), read_vip_bytes); }
void BM_read_vip_floor(benchmark::State& s) { read_floor(s, vip_path(), STITCHES); }
BENCHMARK(BM_read_vp3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_vp3_floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_vip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_vip_floor)->Unit(benchmark::kMillisecond);

// Separate from the readers' input, so writing never replaces the file they measure.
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

void BM_write_vp3_floor(benchmark::State& state) {
    ScopedPattern p;
    fill_design(*p);
    // The floor adds no header or table bytes to its two per entry.
    write_floor(state, *p, out_path, 0, 0);
}

void BM_encode_vp3(benchmark::State& state) {
    ScopedPattern p;
    fill_design(*p);
    Bytes bytes;
    std::string reason;
    for (auto _ : state) {
        encode_vp3(*p, bytes, reason);
        // Keeps the compiler from discarding an encoding whose result is otherwise unused.
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetItemsProcessed(state.iterations() * STITCHES);
}

void BM_encode_vp3_floor(benchmark::State& state) {
    ScopedPattern p;
    fill_design(*p);
    encode_floor(state, *p, 0, 0);
}

BENCHMARK(BM_write_vp3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_write_vp3_floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_encode_vp3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_encode_vp3_floor)->Unit(benchmark::kMillisecond);

}  // namespace

// Outside the unnamed namespace, because it defines main.
BENCHMARK_MAIN();
