// The embroiderer's views on large designs, in a 1280 x 800 design window:
//  - the sew-out player's frames on a 1,000,000-stitch design at 10, 1,000 and 10,000
//    stitches per second, and the frames that follow jumps of the position (the slider to the
//    end, back to the middle, a colour block back, a stitch back), against the floor of a
//    frame: copying one window image onto the window;
//  - entering the player (the faint picture from a finished design image);
//  - the thread list of a 1,000-block design filling in, against the floor of the blocks'
//    statistics pass;
//  - a Ctrl + wheel zoom against the Zoom In button: the paint after it and the idle steps.
//
// Run with the offscreen platform (set by main when QT_QPA_PLATFORM is unset).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "document/document.h"
#include "pattern/thread_blocks.h"
#include "view/idle_drawing.h"
#include "view/thread_list.h"
#include "view/view.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

constexpr int VIEW_W = 1280, VIEW_H = 800;

// `blocks` satin columns side by side, each a zig-zag of `per_block` stitches 6 mm wide
// climbing 120 mm, reached from the last by a jump: the shape of lettering and borders.
void satin_columns(Pattern& p, int blocks, int per_block) {
    for (int b = 0; b < blocks; ++b) {
        p.add_color(random_color_rgb(), "Random", "");
        const double x0 = (b % 40) * 7.0, y0 = (b / 40) * 130.0;
        if (b > 0) p.add_stitch_abs(x0, y0, COLOR, 0);
        p.add_stitch_abs(x0, y0, JUMP, 0);
        for (int i = 0; i < per_block; ++i)
            p.add_stitch_abs(x0 + (i % 2) * 6.0, y0 + 120.0 * i / per_block, STITCH, 0);
    }
    p.add_stitch_abs(0, 0, END, 0);
}

CEmbroideryDoc& million_design() {
    static CEmbroideryDoc* doc = [] {
        auto* d = new CEmbroideryDoc;
        satin_columns(d->pattern, 40, 25000);
        return d;
    }();
    return *doc;
}

// A window on the design, fitted, with its design image finished.
struct Window {
    IdleDrawingQueue queue;
    CEmbroideryView view;
    explicit Window(CEmbroideryDoc& doc) : view(&doc, &queue) {
        view.resize(VIEW_W, VIEW_H);
        view.show();
        // Painting needs the window on the (offscreen) screen.
        while (!view.windowHandle() || !view.windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        view.OnInitialUpdate();
        finish_image();
    }
    void finish_image() {
        view.viewport()->repaint();
        while (!queue.empty()) queue.run_idle_drawing();
    }
    double frame() {
        const auto start = Clock::now();
        view.viewport()->repaint();
        return ms_since(start);
    }
    // Frames until the picture shows the player's position; the longest of them.
    double settle(int& frames) {
        double worst = 0;
        frames = 0;
        do {
            worst = std::max(worst, frame());
            ++frames;
        } while (view.sew_renderer.shown_position() != view.sew_player.position() &&
                 frames < 10000);
        return worst;
    }
};

Window& player_window() {
    static Window* w = [] {
        auto* window = new Window(million_design());
        window->view.OnSewOut();
        int frames = 0;
        window->settle(frames);
        return window;
    }();
    return *w;
}

// The player at a speed: each frame moves the position on by a frame's worth (60 frames a
// second), as the frame timer does, starting in the middle of the design.
void BM_SewOutFrames(benchmark::State& state) {
    Window& w = player_window();
    const double per_frame = state.range(0) / 60.0;
    int frames = 0;
    w.view.sew_seek(400000);
    w.settle(frames);
    double worst = 0, total = 0;
    int count = 0;
    double position = 400000;
    for (auto _ : state) {
        for (int i = 0; i < 120; ++i) {
            position += per_frame;
            w.view.sew_seek(static_cast<int>(position));
            const double ms = w.frame();
            worst = std::max(worst, ms);
            total += ms;
            ++count;
        }
    }
    state.counters["frame_ms_mean"] = total / count;
    state.counters["frame_ms_max"] = worst;
    state.counters["fps_at_the_slowest_frame"] = 1000.0 / std::max(worst, 1000.0 / 60);
}
BENCHMARK(BM_SewOutFrames)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// The frames after the position jumps: each is kept to the frame budget, and the picture
// catches up within a few of them.
void BM_SewOutJumps(benchmark::State& state) {
    Window& w = player_window();
    const int jump = static_cast<int>(state.range(0));
    double worst = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.view.sew_seek(jump == 0 ? 0 : 1000000);
        int ignored = 0;
        w.settle(ignored);
        state.ResumeTiming();
        switch (jump) {
            case 0:  // the slider from the start to the end
                w.view.sew_seek(1000000);
                break;
            case 1:  // back to the middle
                w.view.sew_seek(500000);
                break;
            case 2:  // one colour block back
                w.view.sew_step_block(-1);
                break;
            default:  // one stitch back
                w.view.sew_step(-1);
                break;
        }
        worst = w.settle(frames);
    }
    state.counters["frames_to_catch_up"] = frames;
    state.counters["frame_ms_max"] = worst;
}
BENCHMARK(BM_SewOutJumps)
    ->ArgName("slider_end0_middle1_block2_stitch3")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// Entering the player on a window whose design image is finished: the faint picture.
void BM_SewOutEnter(benchmark::State& state) {
    Window w(million_design());
    double worst = 0;
    int frames = 0;
    for (auto _ : state) {
        w.view.OnSewOut();
        worst = w.settle(frames);
        state.PauseTiming();
        w.view.OnSewOut();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["frame_ms_max"] = worst;
}
BENCHMARK(BM_SewOutEnter)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The floor of a frame: one window-sized image copied onto another.
void BM_Floor_WindowCopy(benchmark::State& state) {
    QImage from(VIEW_W, VIEW_H, QImage::Format_RGB32), to(VIEW_W, VIEW_H, QImage::Format_RGB32);
    from.fill(Qt::white);
    for (auto _ : state) {
        QPainter painter(&to);
        painter.drawImage(0, 0, from);
    }
}
BENCHMARK(BM_Floor_WindowCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

// The thread list of 1,000 blocks filling in: the rows taken from the document and the
// list painted, for blocks of 100 and of 1,000 stitches.
void BM_ThreadListFill(benchmark::State& state) {
    CEmbroideryDoc doc;
    satin_columns(doc.pattern, 1000, static_cast<int>(state.range(0)));
    CThreadList list;
    list.resize(420, 700);
    list.show();
    while (!list.windowHandle() || !list.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    for (auto _ : state) {
        list.set_document(&doc);
        list.viewport()->repaint();
        state.PauseTiming();
        list.set_document(nullptr);
        state.ResumeTiming();
    }
    state.counters["rows"] = 1000;
    state.counters["entries"] = doc.pattern.stitch_count;
}
BENCHMARK(BM_ThreadListFill)
    ->ArgName("stitches_per_block")
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Its floor: the one pass over the entries that gives the blocks' statistics.
void BM_Floor_BlockStatistics(benchmark::State& state) {
    ScopedPattern p;
    satin_columns(*p, 1000, static_cast<int>(state.range(0)));
    std::vector<ThreadBlock> blocks;
    for (auto _ : state) {
        thread_blocks(*p, blocks);
        benchmark::DoNotOptimize(blocks.data());
    }
}
BENCHMARK(BM_Floor_BlockStatistics)
    ->ArgName("stitches_per_block")
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One notch of Ctrl + wheel against one Zoom In: the paint that follows (the image's 400 ms
// portion and the rest drawn directly) and the idle steps that finish the image.
void BM_ZoomStep(benchmark::State& state) {
    const bool wheel = state.range(0) == 1;
    Window w(million_design());
    double paint = 0, worst_step = 0, handling = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.view.OnZoomToFit();
        w.finish_image();
        state.ResumeTiming();
        const auto start = Clock::now();
        if (wheel) {
            const QPointF at(VIEW_W * 0.3, VIEW_H * 0.6);
            QWheelEvent event(at, w.view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120),
                              Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(w.view.viewport(), &event);
        } else {
            w.view.OnZoomIn();
        }
        handling = ms_since(start);
        paint = w.frame();
        worst_step = 0;
        while (!w.queue.empty()) {
            const auto step = Clock::now();
            w.queue.run_idle_drawing();
            worst_step = std::max(worst_step, ms_since(step));
        }
    }
    state.counters["command_ms"] = handling;
    state.counters["paint_after_ms"] = paint;
    state.counters["max_idle_step_ms"] = worst_step;
}
BENCHMARK(BM_ZoomStep)
    ->ArgName("button0_wheel1")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("nproc", std::to_string(sysconf(_SC_NPROCESSORS_ONLN)));
    benchmark::AddCustomContext("stitches", std::to_string(million_design().pattern.stitch_count));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
