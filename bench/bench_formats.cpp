// Reading and writing large designs, each beside a floor: the smallest loop that does the
// unavoidable work (load the file's bytes, fill a fresh array of entries, write the bytes),
// measured in the same run so the ratio survives a noisy machine.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bench_support.h"
#include "formats/exp.h"
#include "formats/ksm.h"
#include "formats/pcs.h"
#include "formats/pes.h"
#include "pattern/pattern.h"

namespace {

// Measures Pattern's EXP, PES, PCS and KSM readers, and the EXP and PES writers, on generated
// designs. For reading, a generator builds a file image in memory, file_for stores it under /tmp,
// and a path function hands the same file to both the reader and its floor. For writing, a design
// is filled once and then written or encoded on every pass. The split benchmarks instead rebuild
// their design with the clock stopped, because encoding changes it, and fit their times against n
// to check that splitting stays linear.
constexpr int PCS_MAX_RECORDS = 65535;  // the format's 16-bit record count

// Small zig-zag moves with a colour change every 10,000 stitches.
Bytes exp_file(int n) {
    Bytes b;
    b.reserve(static_cast<size_t>(n) * 2 + 64);
    for (int i = 0; i < n; ++i) {
        // The colour change goes in before the stitch of the same index, so it adds two bytes and
        // n stitches are still written.
        if (i % 10000 == 9999) b.insert(b.end(), {0x80, 0x01});
        // The two values are opposite moves in a signed byte: 0x1E is +30 and 0xE2 is 226 - 256 =
        // -30, so x swings back and forth without drifting.
        b.push_back(static_cast<unsigned char>(i % 2 ? 0x1E : 0xE2));
        b.push_back(static_cast<unsigned char>(i % 3));
    }
    b.push_back(0x1A);
    return b;
}

Bytes pes_file(int n) {
    Bytes b(16 + 528, 0);
    b[8] = 16;
    // Holds the number of colour changes, one less than the colours in the table after it:
    // 1,000,000 stitches give 100 here and 101 table entries. As a single byte it limits n to
    // below 2,560,000.
    b[16 + 48] = static_cast<unsigned char>(n / 10000);
    for (int k = 0; k <= n / 10000 && k < 200; ++k)
        b[16 + 49 + k] = static_cast<unsigned char>(k % 64);
    for (int i = 0; i < n; ++i) {
        if (i % 10000 == 9999) b.insert(b.end(), {0xFE, 0xB0, 0x02});
        // Every seventh entry takes three bytes instead of two, so the reader cannot settle into
        // one fixed record length.
        if (i % 7 == 0) {  // some two-byte fields
            b.insert(b.end(),
                     {static_cast<unsigned char>(0x80 | (i % 2 ? 0x00 : 0x0F)), 0x90, 0x05});
        } else {
            b.insert(b.end(), {static_cast<unsigned char>(i % 2 ? 0x1E : 0x62), 0x03});
        }
    }
    b.insert(b.end(), {0xFF, 0x00});
    return b;
}

// Builds a 70-byte header with the record count in its last two bytes, low byte first, then n
// records of nine bytes. The count has only 16 bits, so n must not exceed PCS_MAX_RECORDS.
Bytes pcs_file(int n) {
    Bytes b(70, 0);
    b[68] = static_cast<unsigned char>(n & 0xFF);
    b[69] = static_cast<unsigned char>(n >> 8);
    for (int i = 0; i < n; ++i) {
        int x = (i % 2 ? 300 : -300) + i % 50, y = i % 400 - 200;
        // Coordinates are stored as the low 24 bits of the int, low byte first, with negatives in
        // two's complement: x = -300 at i = 0 becomes D4 FE FF.
        unsigned char r[9] = {0,
                              static_cast<unsigned char>(x),
                              static_cast<unsigned char>(x >> 8),
                              static_cast<unsigned char>(x >> 16),
                              0,
                              static_cast<unsigned char>(y),
                              static_cast<unsigned char>(y >> 8),
                              static_cast<unsigned char>(y >> 16),
                              static_cast<unsigned char>(i % 10000 == 9999 ? 3 : 0)};
        b.insert(b.end(), r, r + 9);
    }
    return b;
}

Bytes ksm_file(int n) {
    Bytes b(512, 0);
    for (int i = 0; i < n; ++i) {
        // Index 9999 is odd, so the colour-change value takes the place of a 0x00, and the even
        // entries keep their 0x40 throughout.
        b.insert(b.end(), {static_cast<unsigned char>(i % 3), 30,
                           static_cast<unsigned char>(i % 10000 == 9999 ? 0x01
                                                      : i % 2           ? 0x00
                                                                        : 0x40)});
    }
    return b;
}

// Files live in the page cache, written once per process.
std::string file_for(const char* ext, Bytes (*make)(int), int n) {
    // The count is part of the name, so files of different sizes do not overwrite each other.
    return write_bench_file(std::string("/tmp/threadmill-bench-") + std::to_string(n) + "." + ext,
                            make(n));
}

// The static is filled on the first call, by whichever of the reader and its floor runs first.
// That call is made while the arguments are evaluated, before any timed loop, and a filtered run
// builds only the files it needs.
const std::string& exp_path() {
    static std::string p = file_for("exp", exp_file, STITCHES);
    return p;
}
const std::string& pes_path() {
    static std::string p = file_for("pes", pes_file, STITCHES);
    return p;
}
const std::string& pcs_path() {
    static std::string p = file_for("pcs", pcs_file, PCS_MAX_RECORDS);
    return p;
}
const std::string& ksm_path() {
    static std::string p = file_for("ksm", ksm_file, STITCHES);
    return p;
}

// The reader is a template argument, so one loop serves all formats with the member function fixed
// at compile time. Each pass reads into a new pattern, and its destruction is timed too.
template <int (Pattern::*reader)(const char*)>
void read_format(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        ScopedPattern p;
        (p.get().*reader)(path.c_str());
        benchmark::DoNotOptimize(p->stitchlist);
    }
}

void BM_read_exp(benchmark::State& s) { read_format<&Pattern::read_exp>(s, exp_path()); }
void BM_read_exp_floor(benchmark::State& s) { read_floor(s, exp_path(), STITCHES); }
void BM_read_pes(benchmark::State& s) { read_format<&Pattern::read_pes>(s, pes_path()); }
void BM_read_pes_floor(benchmark::State& s) { read_floor(s, pes_path(), STITCHES); }
void BM_read_ksm(benchmark::State& s) { read_format<&Pattern::read_ksm>(s, ksm_path()); }
void BM_read_ksm_floor(benchmark::State& s) { read_floor(s, ksm_path(), STITCHES); }
// The PCS pair has its own record count, so its times are to be compared with each other rather
// than with the other formats'.
void BM_read_pcs_65535(benchmark::State& s) { read_format<&Pattern::read_pcs>(s, pcs_path()); }
void BM_read_pcs_65535_floor(benchmark::State& s) { read_floor(s, pcs_path(), PCS_MAX_RECORDS); }
BENCHMARK(BM_read_exp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_exp_floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_pes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_pes_floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_ksm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_ksm_floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_pcs_65535)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_pcs_65535_floor)->Unit(benchmark::kMillisecond);

const std::string out_path = "/tmp/threadmill-bench-out.exp";
constexpr size_t EXP_END = 1;  // the end byte after the records

void BM_write_exp(benchmark::State& state) {
    ScopedPattern p;
    zigzag_design(*p, STITCHES);
    for (auto _ : state) p->write_exp(out_path.c_str());
    state.SetItemsProcessed(state.iterations() * STITCHES);
}

void BM_write_exp_floor(benchmark::State& state) {
    ScopedPattern p;
    zigzag_design(*p, STITCHES);
    write_floor(state, *p, out_path.c_str(), 0, EXP_END);
}

// The same, in memory only: the encoding without the file system.
void BM_encode_exp(benchmark::State& state) {
    ScopedPattern p;
    // One design serves all passes, so its moves must be short enough not to be split; otherwise
    // the first pass would add jumps and later passes would encode a longer list.
    zigzag_design(*p, STITCHES);
    std::vector<unsigned char> bytes;
    for (auto _ : state) {
        encode_exp(*p, bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
}

void BM_encode_exp_floor(benchmark::State& state) {
    ScopedPattern p;
    zigzag_design(*p, STITCHES);
    encode_floor(state, *p, 0, EXP_END);
}

// Every move 20 mm long, so each needs one jump.
void long_moves_design(Pattern& p, int n) {
    for (int i = 0; i < n; ++i)
        p.add_stitch_abs(i % 2 ? 20.0 : 0.0, 0.1 * (i % 7), i % 10000 == 9999 ? COLOR : STITCH, 0);
}

// Every move split: the design is rebuilt outside the timing, since the jumps stay in it.
void BM_encode_exp_all_split(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // Declared inside the loop, p and bytes are destroyed at the end of the pass with the
        // clock running, just as the floor's own release of memory is timed.
        ScopedPattern p;
        long_moves_design(*p, n);
        std::vector<unsigned char> bytes;
        state.ResumeTiming();
        encode_exp(*p, bytes);
        benchmark::DoNotOptimize(bytes.data());
        // Entry 0 lies at the origin and needs no jump, while the other n - 1 moves gain one each:
        // n + (n - 1), or 249,999 entries for n = 125,000.
        if (p->stitch_count != 2 * n - 1) {  // every move but the first from the origin
            state.SkipWithError("unexpected split");
            // SkipWithError only marks the run as failed, so the loop has to be left explicitly.
            break;
        }
    }
    state.SetComplexityN(n);
}

// Its floor: a fresh array of the 2n entries the split gives and their 4n bytes.
void BM_encode_exp_all_split_floor(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto* list = static_cast<StitchEntry*>(std::malloc(sizeof(StitchEntry) * 2 * n));
        // Four bytes for each of the 2n entries and one for the end. The highest index written
        // below is 4(2n - 1) = 8n - 4, which stays inside.
        std::vector<unsigned char> bytes(static_cast<size_t>(n) * 8 + 1);
        for (int i = 0; i < 2 * n; ++i) {
            list[i].type = i % 2 ? STITCH : JUMP;
            list[i].x = 10.0 * (i % 4);
            list[i].y = 0;
            list[i].selected = 0;
            bytes[4 * static_cast<size_t>(i)] = static_cast<unsigned char>(i);
        }
        benchmark::DoNotOptimize(list);
        benchmark::DoNotOptimize(bytes.data());
        // Makes the compiler treat the stores as observed; without such barriers it could drop
        // them, since the memory is freed right after.
        benchmark::ClobberMemory();
        std::free(list);
    }
    state.SetComplexityN(n);
}

// PES: the design section's 4 bytes per entry and the stitch records' 2 or more.
const std::string pes_out_path = "/tmp/threadmill-bench-out.pes";

void BM_write_pes(benchmark::State& state) {
    ScopedPattern p;
    zigzag_design(*p, STITCHES);
    for (auto _ : state) p->write_pes(pes_out_path.c_str());
    state.SetItemsProcessed(state.iterations() * STITCHES);
}

// Floor for the PES writer: each entry's rounded position as 4 bytes of points and 2 bytes
// of records, then the bytes written through the same temporary-file-and-rename path.
void BM_write_pes_floor(benchmark::State& state) {
    ScopedPattern p;
    zigzag_design(*p, STITCHES);
    for (auto _ : state) {
        std::vector<unsigned char> bytes(static_cast<size_t>(STITCHES) * 6);
        unsigned char* points = bytes.data();
        // One buffer holds both parts: the first 4 bytes per entry are points, and the records
        // start right behind them.
        unsigned char* records = points + static_cast<size_t>(STITCHES) * 4;
        int px = 0, py = 0;
        for (int i = 0; i < STITCHES; ++i) {
            int x = round_to_int(p->stitchlist[i].x * 10);
            int y = round_to_int(p->stitchlist[i].y * 10);
            points[4 * static_cast<size_t>(i)] = static_cast<unsigned char>(x);
            points[4 * static_cast<size_t>(i) + 1] = static_cast<unsigned char>(x >> 8);
            points[4 * static_cast<size_t>(i) + 2] = static_cast<unsigned char>(y);
            points[4 * static_cast<size_t>(i) + 3] = static_cast<unsigned char>(y >> 8);
            // Differences are taken between rounded positions, so rounding errors do not add up
            // along the design. Only the low seven bits are kept: a move of -30 becomes 0x62. The
            // y difference is reversed, previous minus current.
            records[2 * static_cast<size_t>(i)] = static_cast<unsigned char>((x - px) & 0x7F);
            records[2 * static_cast<size_t>(i) + 1] = static_cast<unsigned char>((py - y) & 0x7F);
            px = x;
            py = y;
        }
        std::string write_error;
        write_file_bytes(pes_out_path.c_str(), bytes.data(), bytes.size(), write_error);
    }
    state.SetItemsProcessed(state.iterations() * STITCHES);
}

BENCHMARK(BM_write_pes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_write_pes_floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_write_exp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_write_exp_floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_encode_exp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_encode_exp_floor)->Unit(benchmark::kMillisecond);
// The range gives the two ends and the powers of two between them: 125000, 131072, 262144, 524288
// and 1000000. The floor uses the same sizes, so both linear fits can be compared.
BENCHMARK(BM_encode_exp_all_split)
    ->RangeMultiplier(2)
    ->Range(125000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_encode_exp_all_split_floor)
    ->RangeMultiplier(2)
    ->Range(125000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
