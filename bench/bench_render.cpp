// Drawing a 1,000,000-stitch design in a 1280 x 800 view: the first paint, the idle steps
// that complete the design image, repaints over the finished image, the program's event loop
// while it draws flat or realistic threads, and `threadmill-cli render` (flat and realistic)
// and `worksheet`. Floors in the same run: the same segments drawn as plain polylines into a
// fresh image (no budget, no colour blocks), and for the command line the unavoidable
// read-draw-encode work without the program around it.
//
// Run with the offscreen platform (set by main when QT_QPA_PLATFORM is unset). The
// command-line figures need THREADMILL_CLI or a threadmill-cli beside this folder.
// THREADMILL_BENCH_STITCHES sets another design size (e.g. 9990000 for a 10M measure).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "app/threadmill_app.h"
#include "document/document.h"
#include "fill_design.h"
#include "pattern/pattern.h"
#include "view/display_choice.h"
#include "view/idle_drawing.h"
#include "view/render.h"
#include "view/view.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

const int STITCHES = [] {
    const char* env = std::getenv("THREADMILL_BENCH_STITCHES");
    const long n = env ? std::strtol(env, nullptr, 10) : 0;
    return n > 0 && n < MAX_STITCHES ? static_cast<int>(n) : 1000000;
}();
constexpr int VIEW_W = 1280, VIEW_H = 800;

// The shared dense fill (fill_design.h) of STITCHES entries and its END.
Pattern& big_design() {
    static ScopedPattern* design = [] {
        auto* sp = new ScopedPattern;
        make_fill_design(**sp, STITCHES);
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

// The floor's drawing: every stitch segment mapped and drawn as polylines at the design's
// pen width, with nothing else (no budget, no colour blocks, no clip tests).
void draw_floor(const Pattern& p, const ViewGeometry& g, QImage& image) {
    const int w = std::max(1, round_to_int(g.pixels_per_mm * 0.3));
    static std::vector<QPoint> run;
    run.reserve(65);
    run.clear();
    QPainter painter(&image);
    painter.setPen(QPen(Qt::red, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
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
            if (run.size() >= 64) {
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
}

// Floor of the design image: the same segments drawn into a fresh content-sized image.
void BM_Floor_PolylinesIntoFreshImage(benchmark::State& state) {
    const Pattern& p = big_design();
    ViewGeometry g;
    open_view(g, p);
    g.drawing_offscreen = true;
    g.update_layout();
    for (auto _ : state) {
        QImage image(g.content_width + 8, g.content_height + 8, QImage::Format_RGB32);
        image.fill(Qt::white);
        draw_floor(p, g, image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["pen_px"] = std::max(1, round_to_int(g.pixels_per_mm * 0.3));
}
BENCHMARK(BM_Floor_PolylinesIntoFreshImage)->Unit(benchmark::kMillisecond)->UseRealTime();

// Opening to the complete image: update_content_size, the first paint (400 ms into the
// image, the rest drawn directly), then idle steps (IDLE_BUDGET_MS) until the image is complete.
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

// How far one budgeted step overshoots its budget (400 ms in a paint, 20 ms in idle
// time), at six times the fitted zoom (a 12-pixel thread) so the design needs more than one
// paint's budget.
void BM_ImageStepOvershoot(benchmark::State& state) {
    const Pattern& p = big_design();
    const int budget = static_cast<int>(state.range(0));
    double worst = 0;
    for (auto _ : state) {
        ViewGeometry g;
        open_view(g, p, 6.0);
        PatternRenderer renderer(g, p);
        renderer.create_image(g.content_width, g.content_height);
        const auto start = Clock::now();
        renderer.continue_design_image(budget);
        worst = std::max(worst, ms_since(start) - budget);
        if (renderer.image_complete) state.SkipWithError("finished within the budget");
    }
    state.counters["worst_overshoot_ms"] = worst;
}
BENCHMARK(BM_ImageStepOvershoot)
    ->Arg(400)
    ->Arg(IdleDrawingQueue::IDLE_BUDGET_MS)
    ->ArgName("budget_ms")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// The hostile case of a tiny design: 100,000 stitches back and forth in 0.1 mm, fitted to the
// view as Zoom to Fit does (at the largest zoom, thousands of pixels a millimetre): the first
// paint, the longest idle step and the time until the image is complete, flat and realistic.
void BM_TinyDesignInTheView(benchmark::State& state) {
    ScopedPattern tiny;
    for (int i = 0; i < 100000; ++i) tiny->add_stitch_abs((i % 2) * 0.1, 0, STITCH, 0);
    double first_paint = 0, max_step = 0, complete = 0;
    QImage window(VIEW_W, VIEW_H, QImage::Format_RGB32);
    for (auto _ : state) {
        ViewGeometry g;
        IdleDrawingQueue queue;
        g.client_rect = {0, 0, VIEW_W, VIEW_H};
        g.pixels_per_inch = 96;
        g.zoom = g.fit_zoom(tiny->pattern_extents());
        g.update_content_size(*tiny);
        PatternRenderer renderer(g, *tiny);
        renderer.idle_queue = &queue;
        renderer.options.style = state.range(0) ? ThreadStyle::REALISTIC : ThreadStyle::FLAT;
        const auto start = Clock::now();
        {
            QPainter painter(&window);
            renderer.paint(painter, window.rect());
        }
        first_paint = ms_since(start);
        max_step = 0;
        while (!queue.empty()) {
            const auto step = Clock::now();
            queue.run_idle_drawing();
            max_step = std::max(max_step, ms_since(step));
        }
        complete = ms_since(start);
        state.counters["pen_px"] = renderer.pen_width();
    }
    state.counters["first_paint_ms"] = first_paint;
    state.counters["max_idle_step_ms"] = max_step;
    state.counters["complete_ms"] = complete;
    add_peak_rss(state);
}
BENCHMARK(BM_TinyDesignInTheView)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("realistic")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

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
    renderer.options.editing_marks = true;
    renderer.options.show_jumps = state.range(1) != 0;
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

std::string temp_design_path();

// The whole program: File Open of the 1,000,000-stitch DST, then the view resized to
// 1280 x 800 and fitted, painted, and the event loop run until the image is complete, with
// the longest time the loop took to deliver a posted event after the first paint.
// With the argument 1, the threads are realistic (View > Realistic Threads).
void BM_ProgramOpenAndCompleteInEventLoop(benchmark::State& state) {
    const std::string path = temp_design_path();
    if (path.empty()) return state.SkipWithError("could not write the DST file");
    double open_ms = 0, first_paint_ms = 0, max_stall_ms = 0, complete_ms = 0;
    for (auto _ : state) {
        CEmbroideryDoc::reset_first_new_for_testing();
        CThreadmillApp app;
        DisplayValues look;
        look.realistic = state.range(0) == 1;
        app.choose_display(look);
        app.InitInstance({});
        app.main_frame()->resize(1800, 1200);
        app.main_frame()->show();
        QCoreApplication::processEvents();

        const auto opened = Clock::now();
        app.OpenDocumentFile(QString::fromStdString(path));
        open_ms = ms_since(opened);
        CEmbroideryView* view = app.main_frame()->active_view();
        if (!view) return state.SkipWithError("no view");
        QWidget* sub = view;
        while (sub && !qobject_cast<QMdiSubWindow*>(sub)) sub = sub->parentWidget();
        if (!sub) return state.SkipWithError("no child window");
        sub->resize(sub->size() + QSize(VIEW_W, VIEW_H) - view->viewport()->size());
        // Let the resize, the scroll bars and the paints at the old size settle first.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        view->OnZoomToFit();

        // From here the view starts over: the first paint (the update Zoom to Fit asked
        // for, delivered alone so it is timed alone), then the event loop serving idle steps.
        const auto fitted = Clock::now();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        if (!view->renderer.has_design_image()) view->viewport()->repaint();
        first_paint_ms = ms_since(fitted);
        if (!view->renderer.has_design_image()) return state.SkipWithError("no design image");
        // The probe: an event posted again each time it is delivered, as input would be;
        // the longest wait between deliveries is the longest time the loop was busy.
        auto last_tick = Clock::now();
        max_stall_ms = 0;
        QObject probe;
        std::function<void()> ping = [&] {
            max_stall_ms = std::max(max_stall_ms, ms_since(last_tick));
            last_tick = Clock::now();
            if (!view->renderer.image_complete)
                QMetaObject::invokeMethod(&probe, ping, Qt::QueuedConnection);
        };
        QMetaObject::invokeMethod(&probe, ping, Qt::QueuedConnection);
        while (!view->renderer.image_complete && ms_since(fitted) < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        complete_ms = ms_since(fitted);
        if (!view->renderer.image_complete) state.SkipWithError("image not complete in 10 s");
        state.counters["view_w"] = view->viewport()->width();
        state.counters["view_h"] = view->viewport()->height();
    }
    state.counters["open_file_ms"] = open_ms;
    state.counters["first_paint_ms"] = first_paint_ms;
    state.counters["max_stall_after_first_paint_ms"] = max_stall_ms;
    state.counters["complete_ms"] = complete_ms;
    state.counters["open_to_complete_ms"] = open_ms + complete_ms;
    add_peak_rss(state);
}
BENCHMARK(BM_ProgramOpenAndCompleteInEventLoop)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("realistic")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

std::string temp_design_path() {
    static std::string path = [] {
        char dir[] = "/tmp/threadmill-bench-render-XXXXXX";
        if (!mkdtemp(dir)) return std::string();
        static std::string folder = dir;
        std::atexit([] {
            std::remove((folder + "/big.dst").c_str());
            std::remove((folder + "/big.png").c_str());
            rmdir(folder.c_str());
        });
        std::string file = folder + "/big.dst";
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
// 1,000,000 entries, draw the segments into a 1024 image as the floor draws, encode the PNG.
void BM_Floor_ReadFillDrawEncode(benchmark::State& state) {
    const std::string path = temp_design_path();
    if (path.empty()) return state.SkipWithError("could not write the DST file");
    const Pattern& p = big_design();
    ViewGeometry g;  // the thumbnail's fit
    g.client_rect = {0, 0, 1024, 1024};
    g.pixels_per_inch = 96;
    const BoundingBox box = p.pattern_extents();
    const int inner = 1024 - 2 * (1024 / 64 + 1);
    g.zoom = std::min(inner / box.width(), inner / box.height()) * 25.4 / 96;
    g.update_content_size(p);
    for (auto _ : state) {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        std::vector<unsigned char> bytes(4 << 20);
        const size_t n = std::fread(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        std::unique_ptr<StitchEntry[]> entries(new StitchEntry[STITCHES]);
        for (int i = 0; i < STITCHES; ++i) {
            entries[i] = p.stitchlist[i];
            entries[i].selected = bytes[512 + (3 * i) % (n - 512)] & 1;
        }
        benchmark::DoNotOptimize(entries.get());
        QImage image(1024, 1024, QImage::Format_RGB32);
        image.fill(Qt::white);
        draw_floor(p, g, image);
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        QImageWriter(&png, "png").write(image);
        benchmark::DoNotOptimize(png.data().size());
    }
}
BENCHMARK(BM_Floor_ReadFillDrawEncode)->Unit(benchmark::kMillisecond)->UseRealTime();

// Runs the command line tool; returns false when it fails. Keeps the largest peak memory,
// measured by /usr/bin/time (a child spawned from this large process would report this
// process's peak, which Linux carries across exec).
bool run_cli(const std::vector<const char*>& args, long& peak_rss_kb) {
    static const std::string report = std::string(P_tmpdir) + "/threadmill-bench-render-rss";
    std::vector<char*> argv;
    const bool timed = access("/usr/bin/time", X_OK) == 0;
    if (timed) {
        for (const char* a : {"/usr/bin/time", "-f", "%M", "-o", report.c_str()})
            argv.push_back(const_cast<char*>(a));
    }
    for (const char* a : args) argv.push_back(const_cast<char*>(a));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    const int failed = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (failed) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    if (timed) {
        if (std::FILE* f = std::fopen(report.c_str(), "r")) {
            long kb = 0;
            if (std::fscanf(f, "%ld", &kb) == 1) peak_rss_kb = std::max(peak_rss_kb, kb);
            std::fclose(f);
        }
        std::remove(report.c_str());
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Floor of a command-line run: the program starting and doing nothing (--help).
void BM_Floor_CliStart(benchmark::State& state) {
    const std::string cli = cli_path();
    if (access(cli.c_str(), X_OK) != 0) return state.SkipWithError("no threadmill-cli");
    long rss = 0;
    for (auto _ : state) {
        if (!run_cli({cli.c_str(), "--help"}, rss)) return state.SkipWithError("--help failed");
    }
    state.counters["cli_peak_rss_MB"] = rss / 1024.0;
}
BENCHMARK(BM_Floor_CliStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// `threadmill-cli COMMAND big.dst OUT ARGS...` as its own process: wall time and the
// child's peak resident memory. OUT is the design's name with `out_suffix` for its ".dst".
void time_cli_on_design(benchmark::State& state, const char* command, const char* out_suffix,
                        const std::vector<const char*>& args) {
    const std::string design = temp_design_path();
    const std::string cli = cli_path();
    if (design.empty()) return state.SkipWithError("could not write the DST file");
    if (access(cli.c_str(), X_OK) != 0) return state.SkipWithError("no threadmill-cli");
    const std::string out = design.substr(0, design.size() - 4) + out_suffix;
    std::vector<const char*> argv{cli.c_str(), command, design.c_str(), out.c_str()};
    argv.insert(argv.end(), args.begin(), args.end());
    long child_rss_kb = 0;
    for (auto _ : state) {
        if (!run_cli(argv, child_rss_kb))
            return state.SkipWithError(
                (std::string("threadmill-cli ") + command + " failed").c_str());
    }
    std::remove(out.c_str());
    state.counters["cli_peak_rss_MB"] = child_rss_kb / 1024.0;
}

// `threadmill-cli render big.dst out.png --size N`, flat and `--realistic`. At 1024 pixels
// the 200 mm fill's realistic thread is under two pixels and drawn flat; at 2048 it is four
// pixels wide, shaded and shadowed.
void BM_CliRender(benchmark::State& state) {
    const std::string size = std::to_string(state.range(0));
    std::vector<const char*> args{"--size", size.c_str()};
    if (state.range(1)) args.push_back("--realistic");
    time_cli_on_design(state, "render", ".png", args);
}
BENCHMARK(BM_CliRender)
    ->ArgsProduct({{1024, 2048}, {0, 1}})
    ->ArgNames({"size", "realistic"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// `threadmill-cli worksheet DESIGN out.pdf` of every PES design of the shared corpus (the
// worksheet's real use: threads with names), realistic, with the template page; the slowest.
void BM_CliWorksheetOfCorpusDesigns(benchmark::State& state) {
    const std::string cli = cli_path();
    const char* env = std::getenv("THREADMILL_CORPUS");
    const std::string folder =
        (env ? std::string(env) : cli.substr(0, cli.rfind('/')) + "/../../shared/corpus") + "/pes";
    QDir dir(QString::fromStdString(folder));
    const QStringList designs = dir.entryList({QStringLiteral("*.pes")}, QDir::Files);
    if (designs.isEmpty()) return state.SkipWithError("no corpus (THREADMILL_CORPUS)");
    if (access(cli.c_str(), X_OK) != 0) return state.SkipWithError("no threadmill-cli");
    const std::string out = temp_design_path() + "-sheet.pdf";
    double slowest = 0;
    long rss = 0;
    for (auto _ : state) {
        for (const QString& name : designs) {
            const std::string in = dir.filePath(name).toStdString();
            const auto start = Clock::now();
            if (!run_cli({cli.c_str(), "worksheet", in.c_str(), out.c_str(), "--realistic",
                          "--template", "--hoop", "130x180"},
                         rss))
                return state.SkipWithError(("worksheet failed on " + in).c_str());
            slowest = std::max(slowest, ms_since(start));
        }
    }
    std::remove(out.c_str());
    state.counters["designs"] = designs.size();
    state.counters["slowest_ms"] = slowest;
    state.counters["cli_peak_rss_MB"] = rss / 1024.0;
}
BENCHMARK(BM_CliWorksheetOfCorpusDesigns)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// What the render is held to: `threadmill-cli convert big.dst out.dst` of the same design.
void BM_CliConvertDst(benchmark::State& state) {
    time_cli_on_design(state, "convert", "-copy.dst", {});
}
BENCHMARK(BM_CliConvertDst)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The program under measurement keeps a recent-file list: not in the user's settings.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("nproc", std::to_string(sysconf(_SC_NPROCESSORS_ONLN)));
    benchmark::AddCustomContext("stitches", std::to_string(big_design().stitch_count));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
