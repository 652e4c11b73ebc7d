// Drawing a 1,000,000-stitch design in a 1280 x 800 view: the first paint, the idle steps
// that complete the design image, repaints over the finished image, and
// `threadmill-cli render` to a 1024-pixel PNG. Floors in the same run: the same segments
// drawn as plain polylines into a fresh image (no budget, no colour blocks), and for the
// command line the unavoidable read-draw-encode work without the program around it.
//
// Run with the offscreen platform (set by main when QT_QPA_PLATFORM is unset). The
// command-line figures need THREADMILL_CLI or a threadmill-cli beside this folder.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "pattern/pattern.h"
#include "view/idle_drawing.h"
#include "view/render.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

constexpr int STITCHES = 1000000;
constexpr int VIEW_W = 1280, VIEW_H = 800;

// A dense fill design of 200 x 130 mm: layers of 3 mm tatami rows, 0.4 mm apart, in
// alternating directions, one colour block per layer, jumps of at most 10 mm between.
Pattern& big_design() {
    static ScopedPattern* design = [] {
        auto* sp = new ScopedPattern;
        Pattern& p = **sp;
        const double width = 200, height = 130, length = 3.0, spacing = 0.4;
        double x = 0, y = 0;
        auto jump_to = [&](double tx, double ty) {
            while (std::hypot(tx - x, ty - y) > 1e-9) {
                const double d = std::hypot(tx - x, ty - y), step = std::min(d, 10.0);
                x += (tx - x) * step / d;
                y += (ty - y) * step / d;
                p.add_stitch_abs(x, y, JUMP, 0);
            }
        };
        for (int layer = 0; p.stitch_count < STITCHES; ++layer) {
            if (layer > 0) p.add_stitch_abs(x, y, COLOR, 0);
            p.add_color(random_color_rgb(), "Random", "");
            const bool across = layer % 2 == 0;
            const double phase = (layer % 7) * 0.43;
            const double rows = (across ? height : width) / spacing;
            for (int r = 0; r < rows && p.stitch_count < STITCHES; ++r) {
                const double offset = r * spacing;
                const double run = across ? width : height;
                const bool forward = r % 2 == 0;
                double start = forward ? 0 : run;
                across ? jump_to(start, offset) : jump_to(offset, start);
                for (double s = phase + length; s < run && p.stitch_count < STITCHES; s += length) {
                    const double along = forward ? s : run - s;
                    x = across ? along : offset;
                    y = across ? offset : along;
                    p.add_stitch_abs(x, y, STITCH, 0);
                }
            }
        }
        p.add_stitch_abs(x, y, END, 0);
        p.current_stitch = 0;
        return sp;
    }();
    return **design;
}

// The view's geometry after its initial update: 96 dpi, fitted (Zoom to Fit).
void open_view(ViewGeometry& g, const Pattern& p, double zoom_factor = 1.0) {
    g.client_rect = {0, 0, VIEW_W, VIEW_H};
    g.pixels_per_inch = 96;
    const BoundingBox box = p.pattern_extents();
    double zoom = VIEW_W / box.width() * 25.4 / 96;
    const double zy = VIEW_H / box.height() * 25.4 / 96;
    if (zy < zoom) zoom = zy;
    g.zoom = zoom * zoom_factor;
    g.update_content_size(p);
}

void add_peak_rss(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = usage.ru_maxrss / 1024.0;
}

// Floor: the same segments, mapped and drawn as polylines at the same pen width into a
// fresh content-sized image, with nothing else.
void BM_Floor_PolylinesIntoFreshImage(benchmark::State& state) {
    const Pattern& p = big_design();
    ViewGeometry g;
    open_view(g, p);
    g.drawing_offscreen = true;
    g.update_layout(p);
    const int w = std::max(1, round_to_int(g.pixels_per_mm * 0.3));
    std::vector<QPoint> run;
    run.reserve(4097);
    for (auto _ : state) {
        QImage image(g.content_width + 8, g.content_height + 8, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::red, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        run.clear();
        DesignPoint prev;
        for (int i = 0; i < p.stitch_count; ++i) {
            const StitchEntry& e = p.stitchlist[i];
            if (e.type == STITCH) {
                if (run.empty()) {
                    const IntPoint a = g.design_to_client(prev.x, prev.y);
                    run.emplace_back(a.x, a.y);
                }
                const IntPoint b = g.design_to_client(e.x, e.y);
                run.emplace_back(b.x, b.y);
                if (run.size() >= 4096) {
                    painter.drawPolyline(run.data(), static_cast<int>(run.size()));
                    run.erase(run.begin(), run.end() - 1);
                }
            } else if (e.type != COLOR && !run.empty()) {
                if (run.size() > 1) painter.drawPolyline(run.data(), static_cast<int>(run.size()));
                run.clear();
            }
            if (e.type != COLOR) prev = {e.x, e.y};
        }
        if (run.size() > 1) painter.drawPolyline(run.data(), static_cast<int>(run.size()));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["pen_px"] = w;
}
BENCHMARK(BM_Floor_PolylinesIntoFreshImage)->Unit(benchmark::kMillisecond)->UseRealTime();

// Opening to the complete image: update_content_size, the first paint (400 ms into the
// image, the rest drawn directly), then idle steps of 100 ms until the image is complete.
void BM_OpenFirstPaintAndIdleCompletion(benchmark::State& state) {
    const Pattern& p = big_design();
    QImage window(VIEW_W, VIEW_H, QImage::Format_RGB32);
    double first_paint = 0, image_part = 0, max_step = 0, complete = 0;
    int idle_steps = 0;
    for (auto _ : state) {
        ViewGeometry g;
        IdleDrawingQueue queue;
        const auto opened = Clock::now();
        open_view(g, p);
        PatternRenderer renderer(g, p);
        renderer.idle_queue = &queue;
        {
            QPainter painter(&window);
            renderer.paint(painter, window.rect());
        }
        first_paint = ms_since(opened);
        image_part = renderer.image_progress / double(p.stitch_count);
        max_step = 0;
        idle_steps = 0;
        while (!queue.empty()) {
            const auto step = Clock::now();
            queue.run_idle_drawing();
            max_step = std::max(max_step, ms_since(step));
            ++idle_steps;
        }
        complete = ms_since(opened);
        if (!renderer.image_complete) state.SkipWithError("image not complete");
    }
    state.counters["first_paint_ms"] = first_paint;
    state.counters["image_share_after_first_paint"] = image_part;
    state.counters["max_idle_step_ms"] = max_step;
    state.counters["idle_steps"] = idle_steps;
    state.counters["complete_ms"] = complete;
    add_peak_rss(state);
}
BENCHMARK(BM_OpenFirstPaintAndIdleCompletion)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// Repaints with the image complete: the whole window (overlays included: selection loops,
// current-stitch marker) at the fitted zoom, scrolled views at twice that zoom, and the
// 21 x 21 pixels a current-stitch change invalidates.
void BM_RepaintCompleteImage(benchmark::State& state) {
    const Pattern& p = big_design();
    const double zoom_factor = state.range(0) == 0 ? 1.0 : 2.0;
    const bool marker_only = state.range(0) == 2;
    ViewGeometry g;
    open_view(g, p, zoom_factor);
    PatternRenderer renderer(g, p);
    renderer.show_jumps = state.range(1) != 0;
    QImage window(VIEW_W, VIEW_H, QImage::Format_RGB32);
    {
        QPainter painter(&window);
        renderer.paint(painter, window.rect());
    }
    while (!renderer.image_complete) renderer.continue_design_image(100);
    const QRect marker(600, 400, 21, 21);
    int scroll = 0;
    for (auto _ : state) {
        if (zoom_factor > 1) {
            scroll = (scroll + 37) % std::max(1, g.content_width - VIEW_W);
            g.scroll = {scroll, scroll / 2};
        }
        QPainter painter(&window);
        renderer.paint(painter, marker_only ? marker : window.rect());
    }
    state.counters["image_MB"] = renderer.design_image.sizeInBytes() / 1048576.0;
}
BENCHMARK(BM_RepaintCompleteImage)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->ArgNames({"fit0_scrolled1_marker2", "jumps"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Floor of a repaint over the finished image: one pass reading every entry, and the copy
// of a window-sized image.
void BM_Floor_RepaintPassAndCopy(benchmark::State& state) {
    const Pattern& p = big_design();
    QImage source(VIEW_W, VIEW_H, QImage::Format_RGB32);
    source.fill(Qt::white);
    QImage window(VIEW_W, VIEW_H, QImage::Format_RGB32);
    for (auto _ : state) {
        double sum = 0;
        int selected = 0;
        for (int i = 0; i < p.stitch_count; ++i) {
            const StitchEntry& e = p.stitchlist[i];
            selected += e.selected;
            if (e.type == JUMP) sum += e.x + e.y;
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(selected);
        QPainter painter(&window);
        painter.drawImage(0, 0, source);
    }
}
BENCHMARK(BM_Floor_RepaintPassAndCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

std::string temp_design_path() {
    static std::string path = [] {
        char dir[] = "/tmp/threadmill-bench-render-XXXXXX";
        if (!mkdtemp(dir)) return std::string();
        std::string file = std::string(dir) + "/big.dst";
        if (!big_design().write_dst(file.c_str())) return std::string();
        return file;
    }();
    return path;
}

std::string cli_path() {
    if (const char* env = std::getenv("THREADMILL_CLI")) return env;
    return QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/../threadmill-cli"))
        .absoluteFilePath()
        .toStdString();
}

// Floor of the command line's work: read the file's bytes, fill a fresh array of
// 1,000,000 entries, draw them as plain polylines into a 1024 image and encode the PNG.
void BM_Floor_ReadFillDrawEncode(benchmark::State& state) {
    const std::string path = temp_design_path();
    if (path.empty()) return state.SkipWithError("could not write the DST file");
    for (auto _ : state) {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        std::vector<unsigned char> bytes(4 << 20);
        const size_t n = std::fread(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        std::unique_ptr<StitchEntry[]> entries(new StitchEntry[STITCHES]);
        int x = 0;
        for (int i = 0; i < STITCHES; ++i) {
            x += bytes[512 + (3 * i) % (n - 512)] & 7;
            entries[i] = StitchEntry{STITCH, x * 0.1, (i % 977) * 0.1, 0, 0, 0, 0};
        }
        QImage image(1024, 1024, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setPen(QPen(Qt::red, 1));
            std::vector<QPoint> run(4096);
            for (int i = 0; i + 4096 <= STITCHES; i += 4096) {
                for (int k = 0; k < 4096; ++k) {
                    const StitchEntry& e = entries[i + k];
                    run[k] = QPoint(static_cast<int>(e.x * 5) % 1024, static_cast<int>(e.y * 5));
                }
                painter.drawPolyline(run.data(), 4096);
            }
        }
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        QImageWriter(&png, "png").write(image);
        benchmark::DoNotOptimize(png.data().size());
    }
}
BENCHMARK(BM_Floor_ReadFillDrawEncode)->Unit(benchmark::kMillisecond)->UseRealTime();

// `threadmill-cli render big.dst out.png --size 1024` as its own process: wall time and
// the child's peak resident memory.
void BM_CliRender1024(benchmark::State& state) {
    const std::string design = temp_design_path();
    const std::string cli = cli_path();
    if (design.empty()) return state.SkipWithError("could not write the DST file");
    if (access(cli.c_str(), X_OK) != 0) return state.SkipWithError("no threadmill-cli");
    const std::string out = design.substr(0, design.size() - 4) + ".png";
    long child_rss_kb = 0;
    for (auto _ : state) {
        const char* argv[] = {cli.c_str(), "render", design.c_str(), out.c_str(),
                              "--size",    "1024",   nullptr};
        pid_t pid;
        if (posix_spawn(&pid, cli.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ))
            return state.SkipWithError("spawn failed");
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return state.SkipWithError("threadmill-cli render failed");
        child_rss_kb = std::max(child_rss_kb, usage.ru_maxrss);
    }
    state.counters["cli_peak_rss_MB"] = child_rss_kb / 1024.0;
}
BENCHMARK(BM_CliRender1024)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("nproc", std::to_string(sysconf(_SC_NPROCESSORS_ONLN)));
    benchmark::AddCustomContext("stitches", std::to_string(big_design().stitch_count));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
