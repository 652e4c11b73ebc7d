// The library window on a folder of designs made here, some damaged: every design found with
// its facts, the damaged ones marked with their reasons, the cache used on the second visit,
// the search, filters and orders, opening, and batch conversion.
#include <sys/stat.h>
#include <utime.h>

#include <QDir>
#include <QFile>
#include <QListView>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <string>
#include <vector>

#include "formats/dispatch.h"
#include "formats/format_file.h"
#include "formats/format_table.h"
#include "library/index/design_facts.h"
#include "library/library_window.h"
#include "pattern/pattern.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"

namespace {

// These tests drive the real library window over a temporary folder that holds five generated
// designs and three files of plain text with design extensions. The set-up writes the files, reads
// each design back for its expected facts and replaces the message boxes and file dialogs with
// handlers. Each test then opens a window, waits for its index to finish and looks at the model,
// the filter or the grid. The tests share the folder and its cache, so their order matters: the
// first finds the cache empty, and later ones find it filled.
struct Made {
    const char* name;
    double width, height;  // mm
    int blocks;            // colour blocks
    int stitches;          // STITCH entries along the zigzag
};

// The designs the folder holds, in the order of their names.
const Made kDesigns[] = {
    {"alpha.csv", 40, 30, 1, 10},         {"flowers/big.dst", 190, 120, 3, 400},
    {"flowers/small.pes", 20, 10, 2, 50}, {"kids/deep/tiny.exp", 8, 6, 1, 5},
    {"zebra.jef", 120, 90, 4, 200},
};
// Files that are no designs, though named so.
const char* const kDamaged[] = {"broken.pes", "kids/short.dst", "noise.vp3"};

// A zigzag filling the box, with `blocks` colour blocks.
void make_design(Pattern& p, const Made& made) {
    // Multiples of one value give each block its own colour. With four blocks the largest is
    // 0x4080C0, still within 24 bits.
    for (int b = 0; b < made.blocks; ++b) p.add_color(0x102030 * (b + 1), "Thread", "");
    for (int i = 0; i < made.stitches; ++i) {
        // The added 1 keeps the number of blocks right when the division leaves a remainder. For
        // 400 stitches in 3 blocks the step is 134, with changes at 134 and 268. A step of 133
        // would add a third change at 399 and so a fourth block.
        if (i > 0 && i % (made.stitches / made.blocks + 1) == 0)
            p.add_stitch_abs(p.stitchlist[p.stitch_count - 1].x, 0, COLOR, 0);
        // Dividing by one less than the count puts the last stitch exactly at the full width, so a
        // design needs at least two stitches. Odd stitches go to the top edge and even ones to the
        // bottom.
        p.add_stitch_abs(made.width * i / (made.stitches - 1), i % 2 ? made.height : 0, STITCH, 0);
    }
    p.add_stitch_abs(made.width, 0, END, 0);
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase first. A new
// slot placed before findsEveryDesignWithItsFacts would fill the cache and break its counts.
class LibraryTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Both lie inside dir_, but side by side, so the cache's own files are never scanned as
    // designs.
    QString designs_, cache_;
    std::map<std::string, DesignFacts> expected_;  // by path, as read on their own
    // The hook and the handlers append to these lists across tests, so a test that counts entries
    // clears its list first.
    std::vector<QString> opened_;
    std::vector<MessageBoxRequest> boxes_;
    // The dialog handler reads this at the moment it is called, so a test sets it before the
    // action that asks for a folder.
    QString dialog_answer_;

    // A window on the folder, read to the end.
    std::unique_ptr<LibraryWindow> open_library() {
        LibraryWindow::Hooks hooks;
        hooks.open_design = [this](const QString& path) { opened_.push_back(path); };
        auto window = std::make_unique<LibraryWindow>(hooks, FactsCache(cache_.toStdString()), 3);
        // The spy is connected before the folder is opened. Its wait runs the event loop, which
        // lets the index report back to the window. After 20 seconds the result is null, which the
        // callers check before using the window.
        QSignalSpy finished(window.get(), &LibraryWindow::indexFinished);
        window->open_folder(designs_);
        if (!finished.wait(20000)) return nullptr;
        return window;
    }

    // Reads the rows through the filter and not from the model, so the list has the order and the
    // selection a user would see. The names come without their folders.
    static QStringList shown(LibraryWindow& window) {
        QStringList names;
        LibraryFilter& filter = window.filter();
        for (int row = 0; row < filter.rowCount(); ++row)
            names << filter.index(row, 0).data().toString();
        return names;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // The window remembers its last folder in the settings. Redirecting them before any window
        // exists keeps the test out of the user's own settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           dir_.filePath(QStringLiteral("settings")));
        designs_ = dir_.filePath(QStringLiteral("designs"));
        cache_ = dir_.filePath(QStringLiteral("cache"));
        QDir().mkpath(designs_ + QStringLiteral("/flowers"));
        // mkpath also creates the missing parent, so kids exists for the damaged file placed
        // there.
        QDir().mkpath(designs_ + QStringLiteral("/kids/deep"));
        for (const Made& made : kDesigns) {
            const std::string path = designs_.toStdString() + "/" + made.name;
            ScopedPattern p;
            make_design(*p, made);
            const FileFormat* format = format_for_path(path.c_str());
            QVERIFY(write_format_file(*p, path.c_str(), *format));
            ScopedPattern back;
            // The expected facts come from the written file and not from the pattern made above,
            // because a format may change the entries: DST cannot hold a move longer than 12.1 mm
            // in one record and splits it.
            expected_[path] = read_design_facts(path.c_str(), *back);
            QVERIFY2(!expected_[path].damaged(), expected_[path].error.c_str());
        }
        // The extension gets these files listed, and their content then fails to read as that
        // format.
        for (const char* name : kDamaged) {
            QFile file(designs_ + QLatin1Char('/') + QLatin1String(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a design at all");
        }
        // The handler records the request and answers at once, so no box waits for a click during
        // the run.
        set_message_box_handler([this](const MessageBoxRequest& r) {
            boxes_.push_back(r);
            return MessageBoxResult::Ok;
        });
        set_file_dialog_handler([this](const FileDialogRequest&) { return dialog_answer_; });
    }

    // Every design is found with the facts it has on its own; the damaged ones say why.
    void findsEveryDesignWithItsFacts() {
        auto window = open_library();
        QVERIFY(window);
        const LibraryModel& model = window->model();
        QCOMPARE(model.rowCount(), 8);
        // The cache is still empty here, so all eight files are read, the three damaged ones
        // included.
        QCOMPARE(window->indexer().read_from_files(), size_t{8});
        int damaged = 0;
        for (const LibraryDesign& d : model.designs()) {
            if (d.facts.damaged()) {
                ++damaged;
                // A damaged design has no picture, but its counts line must still hold some text
                // to show.
                QVERIFY(d.thumbnail.empty());
                QVERIFY(library_counts_line(d).size() > 5);
                continue;
            }
            // at throws for a path that was never written, where the index operator would quietly
            // add empty facts to compare with.
            const DesignFacts& want = expected_.at(d.file.path);
            QCOMPARE(d.facts.format, want.format);
            QCOMPARE(d.facts.stitches, want.stitches);
            QCOMPARE(d.facts.colors, want.colors);
            QCOMPARE(d.facts.width_mm, want.width_mm);
            QCOMPARE(d.facts.height_mm, want.height_mm);
            QVERIFY(!d.from_cache);
            QImage picture;
            QVERIFY(picture.loadFromData(reinterpret_cast<const uchar*>(d.thumbnail.data()),
                                         static_cast<int>(d.thumbnail.size()), "PNG"));
            // The longer side fills the thumbnail size and the shorter one follows from the
            // design's proportions.
            QCOMPARE(std::max(picture.width(), picture.height()), LIBRARY_THUMBNAIL_SIZE);
        }
        QCOMPARE(damaged, 3);
        QCOMPARE(window->summary(), QStringLiteral("8 designs, 3 damaged"));
        QCOMPARE(LibraryWindow::remembered_folder(), QDir::cleanPath(designs_));
    }

    // The second visit reads no design; a design changed since is read again.
    void secondVisitTakesTheCache() {
        auto first = open_library();
        QVERIFY(first);
        // The first window stays open so that its designs can be compared with those of the
        // second.
        auto second = open_library();
        QVERIFY(second);
        // Zero also covers the damaged files: their reasons are cached, so they are not tried
        // again.
        QCOMPARE(second->indexer().read_from_files(), size_t{0});
        QCOMPARE(second->model().rowCount(), 8);
        for (const LibraryDesign& d : second->model().designs()) {
            QVERIFY(d.from_cache);
            const LibraryDesign* before = nullptr;
            // Designs are matched by path, so the check does not depend on both models having the
            // same row order.
            for (const LibraryDesign& e : first->model().designs())
                if (e.file.path == d.file.path) before = &e;
            QVERIFY(before);
            QCOMPARE(d.facts.stitches, before->facts.stitches);
            QCOMPARE(d.facts.error, before->facts.error);
            QCOMPARE(d.thumbnail, before->thumbnail);
        }
        const std::string changed = designs_.toStdString() + "/alpha.csv";
        // Setting a fixed old time changes the file's key at once, without waiting for the clock.
        // The size and content stay as they were, so the time alone must make the entry stale.
        struct utimbuf times = {1000000000, 1000000000};
        QCOMPARE(::utime(changed.c_str(), &times), 0);
        auto third = open_library();
        QVERIFY(third);
        QCOMPARE(third->indexer().read_from_files(), size_t{1});
    }

    void searchesFiltersAndSorts() {
        auto window = open_library();
        QVERIFY(window);
        LibraryFilterSettings s;
        window->filter().set_settings(s);
        const QStringList all = {QStringLiteral("alpha.csv"),  QStringLiteral("big.dst"),
                                 QStringLiteral("broken.pes"), QStringLiteral("noise.vp3"),
                                 QStringLiteral("short.dst"),  QStringLiteral("small.pes"),
                                 QStringLiteral("tiny.exp"),   QStringLiteral("zebra.jef")};
        // The default settings hide nothing, damaged files included, and order the designs by
        // name.
        QCOMPARE(shown(*window), all);

        struct Case {
            const char* what;
            // A case changes just the fields it is about and leaves the others at their defaults.
            std::function<void(LibraryFilterSettings&)> set;
            QStringList names;
        };
        // The name search ignores case, so AL finds alpha and small. The kids folder includes its
        // subfolders. A minimum of one stitch drops the damaged files, which have none. The long
        // zigzag of big.dst is split on writing, which takes it from 400 stitches to more than
        // 2000 and out of that range.
        const Case cases[] = {
            {"name",
             [](auto& f) { f.name = QStringLiteral("AL"); },
             {QStringLiteral("alpha.csv"), QStringLiteral("small.pes")}},
            {"format",
             [](auto& f) { f.format = &file_format("dst"); },
             {QStringLiteral("big.dst"), QStringLiteral("short.dst")}},
            {"hoop",
             [](auto& f) {
                 // The 190 mm and 120 mm wide designs are too large for this hoop, and damaged
                 // files fit none.
                 f.hoop = {100, 100};
             },
             {QStringLiteral("alpha.csv"), QStringLiteral("small.pes"),
              QStringLiteral("tiny.exp")}},
            {"stitches",
             [](auto& f) { f.min_stitches = 60, f.max_stitches = 2000; },
             {QStringLiteral("zebra.jef")}},
            {"colours",
             [](auto& f) { f.min_colors = 2, f.max_colors = 3; },
             {QStringLiteral("big.dst"), QStringLiteral("small.pes")}},
            {"folder",
             [this](auto& f) { f.folder = designs_ + QStringLiteral("/kids"); },
             {QStringLiteral("short.dst"), QStringLiteral("tiny.exp")}},
            {"stitches order",
             [](auto& f) { f.order = LibraryOrder::STITCHES, f.min_stitches = 1; },
             {QStringLiteral("tiny.exp"), QStringLiteral("alpha.csv"), QStringLiteral("small.pes"),
              QStringLiteral("zebra.jef"), QStringLiteral("big.dst")}},
            {"size order, reversed",
             [](auto& f) {
                 // The 200 mm hoop is large enough for the five good designs and serves to drop
                 // the damaged ones. Each design in the expected list is smaller than the one
                 // before it in both width and height.
                 f.order = LibraryOrder::SIZE, f.descending = true, f.hoop = {200, 200};
             },
             {QStringLiteral("big.dst"), QStringLiteral("zebra.jef"), QStringLiteral("alpha.csv"),
              QStringLiteral("small.pes"), QStringLiteral("tiny.exp")}},
        };
        for (const Case& c : cases) {
            // Fresh settings for each case keep one filter from leaking into the next.
            LibraryFilterSettings f;
            c.set(f);
            window->filter().set_settings(f);
            QVERIFY2(
                shown(*window) == c.names,
                (std::string(c.what) + ": " + shown(*window).join(QLatin1Char(' ')).toStdString())
                    .c_str());
        }
        // Newest first: the design made last.
        const std::string newest = designs_.toStdString() + "/zebra.jef";
        // This time lies in 2033, later than that of the files made during the run, so the order
        // does not depend on how quickly they were written.
        struct utimbuf later = {2000000000, 2000000000};
        QCOMPARE(::utime(newest.c_str(), &later), 0);
        // The times are read while the folder is indexed, so a new window is needed to see the
        // change.
        window = open_library();
        LibraryFilterSettings f;
        f.order = LibraryOrder::DATE;
        f.descending = true;
        window->filter().set_settings(f);
        QCOMPARE(shown(*window).front(), QStringLiteral("zebra.jef"));
        QCOMPARE(window->summary(), QStringLiteral("8 designs, 3 damaged"));
        // A new order hides nothing and leaves the summary as it was. Once the name filter hides
        // designs, the number shown is added.
        f.name = QStringLiteral("zeb");
        window->filter().set_settings(f);
        QCOMPARE(window->summary(), QStringLiteral("8 designs, 3 damaged; 1 shown"));
    }

    void opensTheSelectedDesigns() {
        auto window = open_library();
        QVERIFY(window);
        // With the default name order and no filter, row 0 is alpha.csv.
        window->filter().set_settings(LibraryFilterSettings());
        opened_.clear();
        QListView* grid = window->grid();
        const QModelIndex first = window->filter().index(0, 0);
        grid->setCurrentIndex(first);
        // A signal emitted by hand brings no mouse press that would select the item, so the
        // selection is made here first.
        grid->selectionModel()->select(first, QItemSelectionModel::ClearAndSelect);
        emit grid->doubleClicked(first);
        QCOMPARE(opened_.size(), size_t{1});
        QCOMPARE(opened_[0], QDir::cleanPath(designs_) + QStringLiteral("/alpha.csv"));
    }

    // Convert To writes the selection into the chosen folder with the batch's own code and
    // names what failed in its summary.
    void convertsTheSelection() {
        auto window = open_library();
        QVERIFY(window);
        window->filter().set_settings(LibraryFilterSettings());
        // The damaged files are selected too, so the batch has to go on past its failures.
        window->grid()->selectAll();
        dialog_answer_ = dir_.filePath(QStringLiteral("converted"));
        boxes_.clear();
        window->convert_selected(file_format("dst"));
        // Failures are gathered into the one summary box and do not raise a box each.
        QCOMPARE(boxes_.size(), size_t{1});
        const QString text = boxes_[0].text;
        QVERIFY2(text.startsWith(QStringLiteral("Converted 5 of 8 designs to DST in ")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("3 failed:")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("noise.vp3: ")), qPrintable(text));
        // The results lie directly in the chosen folder, without flowers or kids/deep. big is
        // written as well, although it was DST already.
        for (const char* name : {"alpha", "big", "small", "tiny", "zebra"})
            QVERIFY(QFile::exists(dialog_answer_ + QLatin1Char('/') + QLatin1String(name) +
                                  QStringLiteral(".dst")));
        // A design that failed to convert leaves no output file behind.
        QVERIFY(!QFile::exists(dialog_answer_ + QStringLiteral("/broken.dst")));
    }
};

// The macro supplies main with the application object that the window and its grid need. The moc
// file is included below because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_MAIN(LibraryTest)
#include "library_qtest.moc"
