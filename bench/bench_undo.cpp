// Undo and Redo on a 1,000,000-stitch fill: a move of 1,000 stitches, a delete sweep of
// 10,000, Enlarge, and a Paste of 1,000,000 entries, each taken back and made again through
// the document (no view: the repaint that follows is the drawing's, measured in
// bench_render), with the memory each step holds. Floor in the same run: one pass over the
// design (a step restores the selection of its moment) plus copying the entries it changed.
// The time the edit itself took is shown too (for the sweep: 10,000 deletions, one per mouse
// move, each added to the one step).
//
// Then the whole program on a 1,600 x 900 view: Paste, Cut and a rubber band over the whole
// window with 1,000,000 entries, each timed from the command to the moment the program is
// idle (the design image complete and no event waiting), wall clock and processor time, beside
// the time the drawing alone takes to fill the design image of the result from scratch.
//
// Run with the offscreen platform (set by main when QT_QPA_PLATFORM is unset).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QMdiSubWindow>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "app/threadmill_app.h"
#include "document/document.h"
#include "pattern/pattern.h"
#include "res/commands.h"
#include "view/idle_drawing.h"
#include "view/render.h"
#include "view/view.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

double cpu_ms() { return std::clock() * 1000.0 / CLOCKS_PER_SEC; }

constexpr int STITCHES = 1000000;
constexpr int VIEW_W = 1600, VIEW_H = 900;

// A fill of 200 x 130 mm: rows 0.4 mm apart of 1.5 to 3 mm stitches, in layers that cross,
// each layer a colour block opened by a colour change and a jump; an END last.
const Pattern& fill_design() {
    static ScopedPattern* design = [] {
        auto* sp = new ScopedPattern;
        Pattern& p = **sp;
        for (int layer = 0; p.stitch_count < STITCHES - 1; ++layer) {
            const bool across = layer % 2 == 0;
            const double run = across ? 200 : 130, rows = (across ? 130 : 200) / 0.4;
            p.add_color(random_color_rgb(), "Random", "");
            if (layer > 0) p.add_stitch_rel(0, 0, COLOR, 0);
            for (int r = 0; r < rows && p.stitch_count < STITCHES - 1; ++r) {
                const double offset = r * 0.4 + layer * 0.05;
                for (double s = 0; s <= run && p.stitch_count < STITCHES - 1;
                     s += 1.5 + 1.5 * ((r + int(s)) % 3) / 2) {
                    const double along = r % 2 ? run - s : s;
                    p.add_stitch_abs(across ? along : offset, across ? offset : along,
                                     s == 0 && r == 0 ? JUMP : STITCH, 0);
                }
            }
        }
        p.add_stitch_rel(0, 0, END, 0);
        return sp;
    }();
    return **design;
}

void load(Pattern& p, const Pattern& from) {
    p.clear_pattern();
    for (int i = 0; i < from.color_count; ++i)
        p.add_color(from.colors[i].rgb, from.colors[i].description, from.colors[i].catalog_number);
    p.reserve_stitches(from.stitch_count);
    std::memcpy(p.stitchlist, from.stitchlist, sizeof(StitchEntry) * size_t(from.stitch_count));
    p.stitch_count = from.stitch_count;
}

enum Edit { MOVE_1000, SWEEP_10000, ENLARGE, PASTE_1M };
const char* const kEditNames[] = {"move 1000", "sweep 10000", "enlarge", "paste 1M"};

// Makes the edit as the program makes it; returns how many entries it changed.
int make_edit(CEmbroideryDoc& doc, int edit) {
    Pattern& p = doc.pattern;
    switch (edit) {
        case MOVE_1000:
            for (int i = 500000; i < 501000; ++i) p.set_selected(i, 1);
            doc.run_edit(QStringLiteral("Move Stitches"),
                         [&](EditRecord& r) { p.move_selection(2.5, -1.5, LINES_MODE, &r); });
            return 1000;
        case SWEEP_10000: {
            // The mouse passes over a region: entries near each other, in no order.
            int step = 0;
            for (int k = 0; k < 10000; ++k) {
                const int n = 400000 + static_cast<int>((k * 7919L) % 20000);
                step = doc.continue_edit(
                    step, QStringLiteral("Delete Stitches"),
                    [&](EditRecord& r) { p.delete_stitch(n, &r); }, HINT_REPAINT);
            }
            return 10000;
        }
        case ENLARGE:
            doc.OnEnlarge();
            return p.stitch_count;
        default:
            p.select_all();
            doc.OnEditCopy();
            p.clear_selection();
            doc.OnEditPaste();
            return STITCHES;
    }
}

void BM_UndoRedo(benchmark::State& state) {
    const int edit = static_cast<int>(state.range(0));
    CEmbroideryDoc doc;
    load(doc.pattern, fill_design());
    const auto made = Clock::now();
    make_edit(doc, edit);
    const double edit_ms = ms_since(made);
    if (doc.history().size() != 1) return state.SkipWithError("not one step");
    double undo_ms = 0, redo_ms = 0, worst = 0, step_kb = 0;
    int rounds = 0;
    for (auto _ : state) {
        auto t = Clock::now();
        doc.OnEditUndo();
        const double u = ms_since(t);
        step_kb = std::max(step_kb, doc.history().bytes() / 1024.0);
        t = Clock::now();
        doc.OnEditRedo();
        const double r = ms_since(t);
        state.SetIterationTime((u + r) / 1000);
        undo_ms += u;
        redo_ms += r;
        worst = std::max(worst, std::max(u, r));
        ++rounds;
    }
    state.SetLabel(kEditNames[edit]);
    state.counters["undo_ms"] = undo_ms / rounds;
    state.counters["redo_ms"] = redo_ms / rounds;
    state.counters["worst_ms"] = worst;
    state.counters["step_kB"] = std::max(step_kb, doc.history().bytes() / 1024.0);
    // Making the edit itself; for the sweep, all its 10,000 deletions (one per mouse move).
    state.counters["edit_ms"] = edit_ms;
    QGuiApplication::clipboard()->clear();
}
BENCHMARK(BM_UndoRedo)
    ->DenseRange(MOVE_1000, PASTE_1M)
    ->ArgName("edit")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

// The unavoidable work of a step on the design: one pass over every entry (the selection of
// the step's moment is written back) and the changed entries copied out and in again.
void BM_Floor_PassAndCopy(benchmark::State& state) {
    const int changed = static_cast<int>(state.range(0));
    ScopedPattern p;
    load(*p, fill_design());
    std::vector<StitchEntry> held(static_cast<size_t>(changed));
    for (auto _ : state) {
        for (int i = 0; i < p->stitch_count; ++i) p->stitchlist[i].selected = i >= 500000;
        std::memcpy(held.data(), p->stitchlist, sizeof(StitchEntry) * held.size());
        std::memcpy(p->stitchlist, held.data(), sizeof(StitchEntry) * held.size());
        benchmark::DoNotOptimize(p->stitchlist);
    }
}
BENCHMARK(BM_Floor_PassAndCopy)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(STITCHES)
    ->ArgName("changed")
    ->Unit(benchmark::kMillisecond);

// ---- the whole program

std::string design_file() {
    static QTemporaryDir dir;
    static std::string path = [] {
        const std::string file = dir.filePath(QStringLiteral("fill.dst")).toStdString();
        ScopedPattern copy;
        load(*copy, fill_design());
        return copy->write_dst(file.c_str()) ? file : std::string();
    }();
    return path;
}

// Runs the event loop until the design images are complete and no event waits.
void until_idle(CThreadmillApp& app) {
    for (;;) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (app.idle_queue().empty()) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (app.idle_queue().empty()) return;
        }
    }
}

enum Action { PASTE, CUT, RUBBER_BAND };
const char* const kActionNames[] = {"paste 1M", "cut 1M", "rubber band 1M"};

void BM_ProgramUntilIdle(benchmark::State& state) {
    const int action = static_cast<int>(state.range(0));
    const std::string path = design_file();
    if (path.empty()) return state.SkipWithError("could not write the design");
    double command_ms = 0, idle_ms = 0, cpu = 0, redraw_ms = 0;
    int entries = 0;
    for (auto _ : state) {
        CEmbroideryDoc::reset_first_new_for_testing();
        CThreadmillApp app;
        app.InitInstance({});
        app.main_frame()->resize(VIEW_W + 400, VIEW_H + 400);
        app.main_frame()->show();
        app.OpenDocumentFile(QString::fromStdString(path));
        CEmbroideryView* view = app.main_frame()->active_view();
        if (!view) return state.SkipWithError("no view");
        QWidget* sub = view;
        while (sub && !qobject_cast<QMdiSubWindow*>(sub)) sub = sub->parentWidget();
        sub->resize(sub->size() + QSize(VIEW_W, VIEW_H) - view->viewport()->size());
        until_idle(app);
        view->OnZoomToFit();
        until_idle(app);
        CEmbroideryDoc* doc = view->GetDocument();
        Pattern& p = doc->pattern;
        if (action == PASTE) {
            p.select_all();
            doc->OnEditCopy();
            p.clear_selection();
        } else if (action == CUT) {
            // The pasted million goes again: the design is twice as large before the Cut.
            p.select_all();
            doc->OnEditCopy();
            p.clear_selection();
            app.main_frame()->dispatch_command(ID_EDIT_PASTE);
        }
        doc->UpdateAllViews(nullptr, HINT_REPAINT);
        until_idle(app);

        const auto start = Clock::now();
        const double cpu_start = cpu_ms();
        if (action == RUBBER_BAND) {
            const int w = view->viewport()->width(), h = view->viewport()->height();
            view->handle_view_input(LEFT_DOWN, MK_LBUTTON, 1, 1, 0);
            view->handle_view_input(MOUSE_MOVE, MK_LBUTTON, w / 2, h / 2, 0);
            view->handle_view_input(MOUSE_MOVE, MK_LBUTTON, w - 2, h - 2, 0);
            view->handle_view_input(LEFT_UP, 0, w - 2, h - 2, 0);
        } else {
            app.main_frame()->dispatch_command(action == PASTE ? ID_EDIT_PASTE : ID_EDIT_CUT);
        }
        command_ms = ms_since(start);
        until_idle(app);
        idle_ms = ms_since(start);
        cpu = cpu_ms() - cpu_start;
        state.SetIterationTime(idle_ms / 1000);
        entries = action == RUBBER_BAND ? p.count_selected() : p.stitch_count;

        // The drawing alone: the design image of the result filled from scratch.
        ViewGeometry g = view->geometry;
        PatternRenderer renderer(g, p);
        renderer.create_image(g.content_width, g.content_height);
        const auto fill = Clock::now();
        while (!renderer.image_complete) renderer.continue_design_image(100);
        redraw_ms = ms_since(fill);
        for (CEmbroideryDoc* d : app.documents()) d->SetModifiedFlag(false);
        QGuiApplication::clipboard()->clear();
    }
    state.SetLabel(kActionNames[action]);
    state.counters["command_ms"] = command_ms;
    state.counters["until_idle_ms"] = idle_ms;
    state.counters["cpu_ms"] = cpu;
    state.counters["image_fill_alone_ms"] = action == RUBBER_BAND ? 0 : redraw_ms;
    state.counters["entries"] = entries;
}
BENCHMARK(BM_ProgramUntilIdle)
    ->DenseRange(PASTE, RUBBER_BAND)
    ->ArgName("action")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The program under measurement keeps a recent-file list: not in the user's settings.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("nproc", std::to_string(sysconf(_SC_NPROCESSORS_ONLN)));
    benchmark::AddCustomContext("stitches", std::to_string(fill_design().stitch_count));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
