// The design edits on 1,000,000 entries, each made under an edit record as the document makes
// it and taken back: turns (a quarter on the tenth grid, and 30 degrees), a mirror, a resize,
// Remove Short Stitches, moving and deleting a colour block, and Merge Same Colors, the last on
// two designs of 20 blocks of four threads: one whose blocks cover each other (the overlap
// test stops at the first crossing) and one whose blocks interleave without touching, so every
// box meets every other and each pair's segments are all compared through the grid (its worst
// case). Floor in the same run: saving every position and writing every entry once.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <vector>

#include "fill_design.h"
#include "pattern/block_order.h"
#include "pattern/edit_record.h"
#include "pattern/pattern.h"
#include "pattern/short_stitches.h"
#include "pattern/transform.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

constexpr int STITCHES = 1000000;
constexpr int BLOCKS = 20, THREADS = 4;
const int32_t kThreads[THREADS] = {0x2020c0, 0x20a020, 0xc02020, 0x808080};

// The fill of the drawing benchmarks, its positions on the tenth grid as a file's are.
const Pattern& fill() {
    static ScopedPattern* design = [] {
        auto* sp = new ScopedPattern;
        make_fill_design(**sp, STITCHES);
        for (int i = 0; i < (*sp)->stitch_count; ++i) {
            StitchEntry& e = (*sp)->stitchlist[i];
            e.x = std::llround(e.x * 10) / 10.0;
            e.y = std::llround(e.y * 10) / 10.0;
        }
        return sp;
    }();
    return **design;
}

// 20 blocks of vertical rows of 0.5 mm stitches, each row reached by a jump, threads in turn.
// Covering: every block's rows span the same 200 x 130 mm, so they cross the rows of the block
// before (each layer's rows lean the other way). Interleaved: block k's rows stand at
// x = 0.4 k + 8 j and never meet another block's.
Pattern* blocks_design(bool interleaved) {
    auto* sp = new ScopedPattern;
    Pattern& p = **sp;
    const int per_block = STITCHES / BLOCKS;
    p.reserve_stitches(STITCHES + 1);
    for (int b = 0; b < BLOCKS; ++b) {
        p.add_color(kThreads[b % THREADS], "Thread", "");
        if (b > 0)
            p.add_stitch_abs(p.stitchlist[p.stitch_count - 1].x, p.stitchlist[p.stitch_count - 1].y,
                             COLOR, 0);
        const int end = (b + 1) * per_block;
        for (int row = 0; p.stitch_count < end; ++row) {
            const double x = interleaved ? 0.4 * b + 8.0 * row : std::fmod(row * 0.4, 200.0);
            const double lean = interleaved ? 0 : (b % 2 ? 1 : -1) * 0.8;
            p.add_stitch_abs(x, 0, JUMP, 0);
            for (int k = 0; k <= 260 && p.stitch_count < end; ++k)
                p.add_stitch_abs(x + lean * k / 260.0, k * 0.5, STITCH, 0);
        }
    }
    p.add_stitch_abs(0, 0, END, 0);
    return &p;
}

const Pattern& covering() {
    static Pattern* p = blocks_design(false);
    return *p;
}

const Pattern& interleaved() {
    static Pattern* p = blocks_design(true);
    return *p;
}

void load(Pattern& p, const Pattern& from) {
    p.clear_pattern();
    p.reserve_stitches(from.stitch_count);
    std::copy(from.stitchlist, from.stitchlist + from.stitch_count, p.stitchlist);
    p.stitch_count = from.stitch_count;
    for (int c = 0; c < from.color_count; ++c)
        p.add_color(from.colors[c].rgb, from.colors[c].description, from.colors[c].catalog_number);
}

void run(benchmark::State& state, const Pattern& design,
         const std::function<void(Pattern&, EditRecord&)>& edit) {
    ScopedPattern p;
    load(*p, design);
    double edit_ms = 0, undo_ms = 0, redo_ms = 0;
    int rounds = 0;
    for (auto _ : state) {
        EditRecord record;
        Clock::time_point t = Clock::now();
        record.begin(*p);
        edit(*p, record);
        record.end(*p);
        edit_ms += ms_since(t);
        state.counters["step_kB"] = record.bytes() / 1024.0;
        t = Clock::now();
        record.undo(*p);
        undo_ms += ms_since(t);
        t = Clock::now();
        record.redo(*p);
        redo_ms += ms_since(t);
        record.undo(*p);
        ++rounds;
    }
    state.counters["edit_ms"] = edit_ms / rounds;
    state.counters["undo_ms"] = undo_ms / rounds;
    state.counters["redo_ms"] = redo_ms / rounds;
}

void BM_Rotate90(benchmark::State& s) {
    run(s, fill(), [](Pattern& p, EditRecord& r) { rotate_design(p, 90, &r); });
}
void BM_Rotate30(benchmark::State& s) {
    run(s, fill(), [](Pattern& p, EditRecord& r) { rotate_design(p, 30, &r); });
}
void BM_Mirror(benchmark::State& s) {
    run(s, fill(), [](Pattern& p, EditRecord& r) { mirror_design(p, MIRROR_HORIZONTAL, &r); });
}
void BM_Resize(benchmark::State& s) {
    run(s, fill(), [](Pattern& p, EditRecord& r) { resize_design(p, 1.2, 1.2, &r); });
}
void BM_RemoveShortStitches(benchmark::State& s) {
    // Every 1.5 mm stitch of the blocks' rows joins its neighbour at 0.6 mm.
    run(s, covering(), [](Pattern& p, EditRecord& r) { remove_short_stitches(p, 0.6, &r); });
}
void BM_MoveBlock(benchmark::State& s) {
    run(s, covering(), [](Pattern& p, EditRecord& r) { move_block(p, 0, BLOCKS - 1, &r); });
}
void BM_DeleteBlock(benchmark::State& s) {
    run(s, covering(), [](Pattern& p, EditRecord& r) { delete_block(p, 0, &r); });
}
void BM_MergeSameColors_Covering(benchmark::State& s) {
    run(s, covering(), [](Pattern& p, EditRecord& r) { merge_same_colors(p, &r); });
}
void BM_MergeSameColors_Interleaved(benchmark::State& s) {
    run(s, interleaved(),
        [&s](Pattern& p, EditRecord& r) { s.counters["saved"] = merge_same_colors(p, &r); });
}

// The unavoidable work of an edit of every position: keep the old positions, write new ones.
void BM_Floor_SaveAndWrite(benchmark::State& state) {
    ScopedPattern p;
    load(*p, fill());
    double ms = 0;
    int rounds = 0;
    for (auto _ : state) {
        const Clock::time_point t = Clock::now();
        std::vector<DesignPoint> saved(static_cast<size_t>(p->stitch_count));
        for (int i = 0; i < p->stitch_count; ++i)
            saved[i] = {p->stitchlist[i].x, p->stitchlist[i].y};
        for (int i = 0; i < p->stitch_count; ++i) p->stitchlist[i].x = -p->stitchlist[i].x;
        benchmark::DoNotOptimize(saved.data());
        ms += ms_since(t);
        ++rounds;
    }
    state.counters["floor_ms"] = ms / rounds;
}

}  // namespace

BENCHMARK(BM_Floor_SaveAndWrite)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Rotate90)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Rotate30)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Mirror)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Resize)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_RemoveShortStitches)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MoveBlock)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DeleteBlock)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MergeSameColors_Covering)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MergeSameColors_Interleaved)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
