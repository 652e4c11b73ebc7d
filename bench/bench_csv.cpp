// CSV writing and reading of 1,000,000 entries (target: 600 ms each), and converting the
// CSV file to DST (target: 1.5 times its floor). Floors in the same run: writing the same
// bytes already formatted; reading the bytes and filling a fresh array of entries; for the
// conversion, reading the file in pieces, parsing each line's position with from_chars into
// a fresh array of entries, and building and writing the DST record bytes. For scale, formatting
// the same lines with snprintf.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench_support.h"
#include "pattern/pattern.h"

namespace {

const char* kPath = "/tmp/threadmill-bench.csv";
const char* kDstPath = "/tmp/threadmill-bench-from-csv.dst";

// Writes kPath unless the last call did so for the same n. The library may enter a benchmark
// function several times while it settles the iteration count, and the static saves rewriting the
// file each time.
void ensure_file(int n) {
    static int written = 0;
    if (written == n) return;
    ScopedPattern p;
    random_walk_design(*p, n, 5);
    p->write_csv(kPath);
    written = n;
}

}  // namespace

static void BM_WriteCsv(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ScopedPattern p;
    random_walk_design(*p, n, 5);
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
        // A separate target leaves kPath intact for the reading benchmarks.
        write_file_bytes("/tmp/threadmill-bench-floor.csv", bytes.data(), bytes.size(), reason);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FloorWriteCsv)->Arg(1000000)->Unit(benchmark::kMillisecond);

// For scale only: the stitch lines formatted with snprintf into memory, no file.
static void BM_SnprintfLines(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ScopedPattern p;
    random_walk_design(*p, n, 5);
    // Must precede the loop, which reads length, angle and dangle from the entries.
    p->update_stitch_metrics();
    std::vector<char> buffer(200 * static_cast<size_t>(n));
    for (auto _ : state) {
        char* out = buffer.data();
        double px = 0, py = 0;
        for (int i = 0; i < n; ++i) {
            const StitchEntry& e = p->stitchlist[i];
            // snprintf returns the untruncated length and out advances by it, so each line must
            // stay under 200 characters to remain inside the buffer.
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
        // A new pattern per pass makes the list's allocation and release part of the measured
        // read.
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
    read_floor(state, kPath, n);
}
BENCHMARK(BM_FloorReadCsv)->Arg(1000000)->Unit(benchmark::kMillisecond);

// What `threadmill-cli convert X.csv Y.dst` does to the design.
static void BM_CsvToDst(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ensure_file(n);
    for (auto _ : state) {
        ScopedPattern p;
        p->read_csv(kPath);
        p->write_dst(kDstPath);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_CsvToDst)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The file read in 64 KB pieces, as the reader reads it (reading it whole costs more).
static void BM_FloorCsvToDst(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ensure_file(n);
    std::vector<char> piece(kFilePieceSize + 4096);
    for (auto _ : state) {
        auto* list = static_cast<StitchEntry*>(std::malloc(sizeof(StitchEntry) * n));
        int count = 0;
        const int fd = ::open(kPath, O_RDONLY);
        size_t kept = 0;  // the start of a line cut at the end of the last piece
        for (;;) {
            const ssize_t got = ::read(fd, piece.data() + kept, kFilePieceSize);
            if (got <= 0) break;
            const char* at = piece.data();
            const char* end = at + kept + got;
            while (count < n) {
                const char* feed = static_cast<const char*>(std::memchr(at, '\n', end - at));
                if (!feed) break;
                if (*at == '*') {
                    const char* x = static_cast<const char*>(std::memchr(at, ',', feed - at)) + 1;
                    StitchEntry& e = list[count++];
                    const char* y = std::from_chars(x, feed, e.x).ptr + 1;
                    std::from_chars(y, feed, e.y);
                    e.type = STITCH;
                    e.selected = 0;
                }
                at = feed + 1;
            }
            kept = static_cast<size_t>(end - at);
            std::memmove(piece.data(), at, kept);
        }
        ::close(fd);
        Bytes dst(512 + 3 * static_cast<size_t>(count) + 1);
        unsigned char* r = dst.data() + 512;
        for (int i = 0; i < count; ++i, r += 3) {
            const int x = round_to_int(list[i].x * 10);
            r[0] = static_cast<unsigned char>(x);
            r[1] = static_cast<unsigned char>(x >> 8);
            r[2] = 3;
        }
        std::string reason;
        write_file_bytes(kDstPath, dst.data(), dst.size(), reason);
        benchmark::DoNotOptimize(list);
        std::free(list);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FloorCsvToDst)->Arg(1000000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
