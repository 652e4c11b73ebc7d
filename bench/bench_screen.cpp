// The desktop program timed as a person sees it: a 1,600 x 900 view on the dense fill of
// fill_design.h, at the sizes given on the command line (default 1,000, 1,000,000 and
// 10,000,000 entries). Each action is timed from the command to the end of the paint that
// shows its result on the X server ("shown"), or to the moment the program is idle (the
// design image complete and no event waiting). While the first image fills, a 1 ms timer
// records the longest stall of the event loop. Prints one table. THREADMILL_BENCH_REALISTIC=1
// draws the threads realistic (View > Realistic Threads).
//
// Then a file of 20,000,001 entries, which is read and refused (a design holds at most
// 20,000,000) while the window goes on: the longest stall of the event loop from the open to
// the refusal, and how soon the Edit menu opens meanwhile.
//
// Run under a real X server with the xcb platform: bench/screen_timing.sh does both.
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "app/threadmill_app.h"
#include "document/document.h"
#include "fill_design.h"
#include "pattern/pattern.h"
#include "platform/message_box.h"
#include "res/commands.h"
#include "view/display_choice.h"
#include "view/idle_drawing.h"
#include "view/view.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

constexpr int VIEW_W = 1600, VIEW_H = 900;
constexpr double GIVE_UP_MS = 120000;

// Counts the paints of one widget, each with the moment it ended: the first event the
// application dispatches after the widget's paint began (the idle steps that may follow
// within the same pass of the event loop do not count as the paint).
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QObject* target) : target_(target) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int paints = 0;
    Clock::time_point ended;
    bool eventFilter(QObject* object, QEvent* event) override {
        if (object == target_ && event->type() == QEvent::Paint) {
            painting_ = true;
        } else if (painting_) {
            painting_ = false;
            ended = Clock::now();
            ++paints;
        }
        return false;
    }

private:
    QObject* target_;
    bool painting_ = false;
};

void pump() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Runs the event loop until `done` holds (or the time runs out); the milliseconds it took,
// after the X server has drawn what the program sent.
double until(Clock::time_point start, const std::function<bool()>& done) {
    while (!done() && ms_since(start) < GIVE_UP_MS) pump();
    QGuiApplication::sync();
    return ms_since(start);
}

// The design images complete and no event waiting.
bool idle(CThreadmillApp& app) {
    if (!app.idle_queue().empty()) return false;
    pump();
    return app.idle_queue().empty();
}

double until_idle(CThreadmillApp& app, Clock::time_point start) {
    return until(start, [&] { return idle(app); });
}

// Until a paint of `counter`'s widget after `before` paints has ended; the milliseconds to
// that end.
double until_shown(PaintCounter& counter, int before, Clock::time_point start) {
    until(start, [&] { return counter.paints > before; });
    if (counter.paints <= before) return ms_since(start);
    return std::chrono::duration<double, std::milli>(counter.ended - start).count();
}

struct Row {
    const char* action;
    std::vector<std::string> cells;
};

std::string ms_text(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, ms < 10 ? "%.1f ms" : "%.0f ms", ms);
    return text;
}

void measure(int entries, std::vector<Row>& rows) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("fill.dst")).toStdString();
    {
        ScopedPattern design;
        make_fill_design(*design, entries);
        if (!design->write_dst(path.c_str())) {
            std::fprintf(stderr, "could not write %s\n", path.c_str());
            std::exit(1);
        }
    }
    size_t row = 0;
    auto put = [&](const char* action, const std::string& cell) {
        if (row == rows.size()) rows.push_back({action, {}});
        rows[row++].cells.push_back(cell);
        std::fprintf(stderr, "%d entries: %s %s\n", entries, action, cell.c_str());
    };

    CEmbroideryDoc::reset_first_new_for_testing();
    CThreadmillApp app;
    DisplayValues look;
    look.realistic = qEnvironmentVariableIntValue("THREADMILL_BENCH_REALISTIC") == 1;
    app.choose_display(look);
    app.InitInstance({});
    CMainFrame* frame = app.main_frame();
    frame->resize(VIEW_W + 500, VIEW_H + 400);
    frame->show();
    until_idle(app, Clock::now());

    // Open: the file read, the window at its size, fitted, until its first paint is done.
    const auto opened = Clock::now();
    app.OpenDocumentFile(QString::fromStdString(path));
    CEmbroideryView* view = frame->active_view();
    if (!view) {
        std::fprintf(stderr, "%d entries: the design did not open\n", entries);
        std::exit(1);
    }
    PaintCounter painted(view->viewport());
    QWidget* sub = view;
    while (sub && !qobject_cast<QMdiSubWindow*>(sub)) sub = sub->parentWidget();
    sub->resize(sub->size() + QSize(VIEW_W, VIEW_H) - view->viewport()->size());
    QCoreApplication::sendPostedEvents();
    view->OnZoomToFit();
    put("open until the design is on screen", ms_text(until_shown(painted, 0, opened)));
    const auto shown = Clock::now();

    // The background fill, with the longest gap between the ticks of a 1 ms timer.
    double stall = 0;
    auto last_tick = Clock::now();
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        stall = std::max(stall, ms_since(last_tick));
        last_tick = Clock::now();
    });
    ticker.start();
    put("background fill until idle", ms_text(until_idle(app, shown)));
    ticker.stop();
    put("longest event-loop stall while it fills", ms_text(stall));

    // The Edit menu while a fresh image fills: from the click to the menu's first paint.
    CEmbroideryDoc* doc = view->GetDocument();
    doc->UpdateAllViews(nullptr, HINT_REPAINT);
    int before = painted.paints;
    until_shown(painted, before, Clock::now());
    QMenu* edit = nullptr;
    for (QAction* a : frame->menuBar()->actions())
        if (a->menu() && a->text().remove(QLatin1Char('&')) == QStringLiteral("Edit"))
            edit = a->menu();
    if (edit) {
        PaintCounter menu_painted(edit);
        const auto clicked = Clock::now();
        frame->menuBar()->setActiveAction(edit->menuAction());
        put("Edit menu opened while it fills", ms_text(until_shown(menu_painted, 0, clicked)));
        edit->hide();
        // The menu may leave the window area without an active window: the design's window
        // takes the commands again.
        frame->activateWindow();
        frame->mdi_area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(sub));
        view->setFocus();
        until_idle(app, Clock::now());
        if (frame->active_view() != view) std::fprintf(stderr, "the view is not active\n");
    } else {
        put("Edit menu opened while it fills", "no menu");
    }
    until_idle(app, Clock::now());

    // Zooms and a scroll: until shown, then until idle.
    auto timed = [&](const char* shown_name, const char* idle_name,
                     const std::function<void()>& act) {
        before = painted.paints;
        const auto start = Clock::now();
        act();
        put(shown_name, ms_text(until_shown(painted, before, start)));
        put(idle_name, ms_text(until_idle(app, start)));
    };
    timed("zoom in until shown", "zoom in until idle",
          [&] { frame->dispatch_command(ID_ZOOM_IN); });
    // A page down, or to the right when the design is too flat to scroll down.
    QScrollBar* bar = view->verticalScrollBar()->maximum() > 0 ? view->verticalScrollBar()
                                                               : view->horizontalScrollBar();
    if (bar->maximum() > bar->value()) {
        timed("scroll a page until shown", "scroll a page until idle",
              [&] { bar->triggerAction(QAbstractSlider::SliderPageStepAdd); });
    } else {
        put("scroll a page until shown", "no room");
        put("scroll a page until idle", "no room");
    }
    timed("zoom out until shown", "zoom out until idle",
          [&] { frame->dispatch_command(ID_ZOOM_OUT); });
    frame->dispatch_command(ID_ZOOM_IN);
    frame->dispatch_command(ID_ZOOM_IN);
    until_idle(app, Clock::now());
    timed("zoom to fit until shown", "zoom to fit until idle",
          [&] { frame->dispatch_command(ID_ZOOM_FIT); });

    // A rubber band over the whole window, then Copy and Paste, each until idle.
    const int w = view->viewport()->width(), h = view->viewport()->height();
    auto start = Clock::now();
    view->handle_view_input(LEFT_DOWN, MK_LBUTTON, 1, 1, 0);
    view->handle_view_input(MOUSE_MOVE, MK_LBUTTON, w / 2, h / 2, 0);
    view->handle_view_input(MOUSE_MOVE, MK_LBUTTON, w - 2, h - 2, 0);
    view->handle_view_input(LEFT_UP, 0, w - 2, h - 2, 0);
    put("rubber band over everything until idle", ms_text(until_idle(app, start)));
    std::string refused;
    set_message_box_handler([&](const MessageBoxRequest& request) {
        refused = request.text.toStdString();
        return MessageBoxResult{};
    });
    start = Clock::now();
    frame->dispatch_command(ID_EDIT_COPY);
    try {
        frame->dispatch_command(ID_EDIT_PASTE);
    } catch (const std::bad_alloc& e) {  // the program's notify() says so in a message box
        refused = e.what();
    }
    const double pasted = until_idle(app, start);
    put("Copy + Paste until idle", refused.empty() ? ms_text(pasted) : "refused");
    if (!refused.empty()) std::fprintf(stderr, "%d entries, Paste: %s\n", entries, refused.c_str());
    set_message_box_handler({});

    for (CEmbroideryDoc* d : app.documents()) d->SetModifiedFlag(false);
    QGuiApplication::clipboard()->clear();
}

// A DST file of `records` stitches of +-0.5 mm back and forth, then its end record.
bool write_long_dst(const std::string& path, long records) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    char header[512];
    std::memset(header, ' ', sizeof header);
    std::snprintf(header, sizeof header, "LA:%-16s\rST:%7d\rCO:%3d\r\x1a", "long", 9999999, 0);
    header[std::strlen(header)] = ' ';
    std::fwrite(header, 1, sizeof header, f);
    const unsigned char forth[3] = {0x05, 0x00, 0x03}, back[3] = {0x0a, 0x00, 0x03};
    for (long i = 0; i < records; ++i) std::fwrite(i % 2 ? back : forth, 1, 3, f);
    const unsigned char end[3] = {0x00, 0x00, 0xf3};
    std::fwrite(end, 1, 3, f);
    return std::fclose(f) == 0;
}

void measure_refused_open() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("too-many.dst"));
    if (!write_long_dst(path.toStdString(), MAX_STITCHES)) {
        std::fprintf(stderr, "could not write %s\n", path.toLocal8Bit().constData());
        std::exit(1);
    }
    CEmbroideryDoc::reset_first_new_for_testing();
    CThreadmillApp app;
    app.InitInstance({});
    CMainFrame* frame = app.main_frame();
    frame->show();
    until_idle(app, Clock::now());
    std::string refusal;
    set_message_box_handler([&](const MessageBoxRequest& request) {
        refusal = request.text.toStdString();
        return MessageBoxResult{};
    });
    QMenu* edit = nullptr;
    for (QAction* a : frame->menuBar()->actions())
        if (a->menu() && a->text().remove(QLatin1Char('&')) == QStringLiteral("Edit"))
            edit = a->menu();
    PaintCounter menu_painted(edit);

    double stall = 0, menu_ms = -1;
    auto last_tick = Clock::now();
    Clock::time_point clicked;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        stall = std::max(stall, ms_since(last_tick));
        last_tick = Clock::now();
    });
    const auto start = Clock::now();
    ticker.start();
    app.start_opening(path);
    // The menu is asked for a moment after the reading began.
    QTimer::singleShot(50, [&] {
        clicked = Clock::now();
        frame->menuBar()->setActiveAction(edit->menuAction());
    });
    const double refused = until(start, [&] {
        if (menu_ms < 0 && menu_painted.paints > 0)
            menu_ms =
                std::chrono::duration<double, std::milli>(menu_painted.ended - clicked).count();
        return !refusal.empty() && menu_ms >= 0;
    });
    ticker.stop();
    edit->hide();
    set_message_box_handler({});
    std::printf("\nA file of %d entries, read and refused while the window goes on:\n",
                MAX_STITCHES + 1);
    std::printf("| open until refused | longest event-loop stall | Edit menu shown after |\n");
    std::printf("|---|---|---|\n| %s | %s | %s |\n", ms_text(refused).c_str(),
                ms_text(stall).c_str(), ms_text(menu_ms).c_str());
    std::printf("refusal: %s\n", refusal.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The program under measurement keeps a recent-file list: not in the user's settings.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = {1000, 1000000, 10000000};

    std::vector<Row> rows;
    for (int entries : sizes) measure(entries, rows);

    std::printf(
        "platform %s, %ld cores, view %d x %d, %s threads\n\n",
        QGuiApplication::platformName().toUtf8().constData(), sysconf(_SC_NPROCESSORS_ONLN), VIEW_W,
        VIEW_H,
        qEnvironmentVariableIntValue("THREADMILL_BENCH_REALISTIC") == 1 ? "realistic" : "flat");
    std::printf("| action |");
    for (int entries : sizes) std::printf(" %d entries |", entries);
    std::printf("\n|---|");
    for (size_t i = 0; i < sizes.size(); ++i) std::printf("---|");
    std::printf("\n");
    for (const Row& r : rows) {
        std::printf("| %s |", r.action);
        for (const std::string& c : r.cells) std::printf(" %s |", c.c_str());
        std::printf("\n");
    }
    measure_refused_open();
    return 0;
}
