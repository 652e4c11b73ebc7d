// The library window on a folder of designs (bench/make_library.sh makes one), timed as a user
// meets it: how soon its first screen of thumbnails is there, how long until the whole folder
// is read, the longest the interface thread went without handling an event, and the peak
// memory; then the same with the cache of the first visit. A fresh cache is made for the
// first visit, so the figures are those of a folder never seen.
// Usage: bench_library DIR [JOBS]  (offscreen unless QT_QPA_PLATFORM says otherwise)
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "library/index/work_pool.h"
#include "library/library_window.h"

namespace {

struct Visit {
    double first_screen_ms = -1;  // the cells the grid shows at first are all there
    double whole_ms = 0;          // every design is in the grid
    double longest_stall_ms = 0;  // between two turns of the event loop
    int designs = 0, from_files = 0;
};

Visit visit(const QString& folder, const QString& cache, int jobs) {
    LibraryWindow window(LibraryWindow::Hooks{}, FactsCache(cache.toStdString()), jobs);
    window.resize(1280, 800);
    window.show();
    QApplication::processEvents();
    // How many cells the grid shows at once.
    QListView* grid = window.grid();
    const QSize cell = grid->itemDelegate()->sizeHint(QStyleOptionViewItem(), QModelIndex());
    const QSize room = grid->viewport()->size();
    const int screen = std::max(1, room.width() / (cell.width() + 2 * grid->spacing())) *
                       std::max(1, room.height() / (cell.height() + 2 * grid->spacing()) + 1);

    Visit v;
    QElapsedTimer clock, beat;
    // A timer that fires whenever the loop is free: the gap between two firings is the
    // longest the interface could not answer.
    QTimer heart;
    heart.setInterval(0);
    QObject::connect(&heart, &QTimer::timeout, [&] {
        v.longest_stall_ms = std::max(v.longest_stall_ms, beat.nsecsElapsed() / 1e6);
        beat.restart();
        if (v.first_screen_ms < 0 && window.filter().rowCount() >= screen) {
            grid->viewport()->repaint();  // the thumbnails of that screen decoded and drawn
            v.first_screen_ms = clock.nsecsElapsed() / 1e6;
        }
    });
    bool done = false;
    QObject::connect(&window, &LibraryWindow::indexFinished, [&] { done = true; });
    clock.start();
    beat.start();
    heart.start();
    window.open_folder(folder);
    while (!done) QApplication::processEvents(QEventLoop::AllEvents, 5);
    v.whole_ms = clock.nsecsElapsed() / 1e6;
    QApplication::processEvents();
    heart.stop();
    v.designs = window.model().rowCount();
    v.from_files = static_cast<int>(window.indexer().read_from_files());
    if (v.first_screen_ms < 0) v.first_screen_ms = v.whole_ms;
    return v;
}

void print(const char* name, const Visit& v) {
    std::printf(
        "%-13s %6d designs (%5d read from their files)  first screen %7.1f ms  "
        "whole grid %8.1f ms  longest stall %6.1f ms\n",
        name, v.designs, v.from_files, v.first_screen_ms, v.whole_ms, v.longest_stall_ms);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_library DIR [JOBS]\n");
        return 2;
    }
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int jobs = argc > 2 ? std::atoi(argv[2]) : 0;
    QTemporaryDir cache;
    std::printf("cores: %d (nproc %ld), jobs: %d\n", usable_cores(), sysconf(_SC_NPROCESSORS_ONLN),
                jobs > 0 ? jobs : usable_cores());
    print("first visit", visit(folder, cache.path(), jobs));
    print("second visit", visit(folder, cache.path(), jobs));
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory %.1f MB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
