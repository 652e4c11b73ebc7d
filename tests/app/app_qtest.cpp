// The desktop program through its application object: start-up, opening, saving, the
// document commands, their check marks and status panes, and the questions before closing.
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QtTest>
#include <deque>
#include <memory>
#include <set>
#include <string>

#include "app/child_frame.h"
#include "app/main_frame.h"
#include "app/threadmill_app.h"
#include "document/design_clipboard.h"
#include "document/document.h"
#include "formats/clipboard_design.h"
#include "formats/dispatch.h"
#include "formats/format_file.h"
#include "formats/format_table.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "res/commands.h"
#include "view/thread_list.h"
#include "view/view.h"

namespace {

// A 100 x 50 mm design with two colours and `count` entries.
void fill_rectangle(Pattern& p, int count = 4) {
    // Two colours go in before the first entry, and the Colors pane later reads 2 from them. For
    // the default count of 4 the entries are a JUMP at (0, 0), stitches at (50, 50) and (100, 0),
    // and the END at (100, 50).
    p.add_color(0x0000ff, "Red", "");
    p.add_color(0xff0000, "Blue", "");
    p.add_stitch_abs(0, 0, JUMP, 0);
    // The zigzag spreads count - 2 stitches evenly over the width: with count 6 they fall at x =
    // 25, 50, 75 and 100, with y alternating between 50 and 0. With a count of 2 or less the loop
    // does not run, so nothing is divided by zero, but two entries are still made.
    for (int i = 1; i < count - 1; ++i)
        p.add_stitch_abs(100.0 * i / (count - 2), 50.0 * (i % 2), STITCH, 0);
    // The END sits on the far corner, so with the JUMP at the origin the box is 100 x 50 whatever
    // the count is.
    p.add_stitch_abs(100, 50, END, 0);
}

// A reader that goes on until it is stopped: a stitch a millisecond, as long as the test
// needs a design to be still in reading.
int endless_reader(Pattern& p, const unsigned char*, size_t, const char*) {
    for (;;) {
        p.add_stitch_abs(0, 0, STITCH, 0);
        QThread::msleep(1);
    }
}

}  // namespace

class AppTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<CThreadmillApp> app_;
    std::vector<MessageBoxRequest> boxes_;
    std::deque<MessageBoxResult> answers_;
    std::vector<FileDialogRequest> dialogs_;
    QString dialog_answer_;
    QString dialog_filter_;

    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    static QByteArray read_all(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void start(const QStringList& files = {}) {
        CEmbroideryDoc::reset_first_new_for_testing();
        app_ = std::make_unique<CThreadmillApp>();
        QVERIFY(app_->InitInstance(files));
        // The files named at start-up are read on the worker thread; the tests go on once
        // they are open.
        app_->loader().wait();
    }
    CMainFrame& frame() { return *app_->main_frame(); }
    int windows() { return static_cast<int>(frame().mdi_area()->subWindowList().size()); }
    void run(int id) { frame().dispatch_command(id); }
    QAction& action(int id) { return *frame().action(id); }
    QString pane(int i) { return frame().pane_text(i); }
    CEmbroideryDoc* active_document() {
        CEmbroideryView* view = frame().active_view();
        return view ? view->GetDocument() : nullptr;
    }
    // A CSV design written with our own writer.
    QString write_design(const char* name, int count = 4) {
        ScopedPattern p;
        fill_rectangle(p.get(), count);
        const QString file = path(name);
        const QByteArray local = file.toLocal8Bit();
        const bool dst = file.endsWith(QStringLiteral(".dst"));
        const int ok = dst ? p->write_dst(local.constData()) : p->write_csv(local.constData());
        return ok ? file : QString();
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           dir_.filePath(QStringLiteral("settings")));
        set_message_box_handler([this](const MessageBoxRequest& r) {
            boxes_.push_back(r);
            if (answers_.empty())
                return r.buttons == MessageBoxButtons::Ok ? MessageBoxResult::Ok
                                                          : MessageBoxResult::Cancel;
            MessageBoxResult a = answers_.front();
            answers_.pop_front();
            return a;
        });
        // The user types dialog_answer_ with the filter entry dialog_filter_ chosen.
        set_file_dialog_handler([this](const FileDialogRequest& r) {
            dialogs_.push_back(r);
            QString filter = dialog_filter_.isEmpty() ? r.selected_filter : dialog_filter_;
            if (!filter.isEmpty() && filter_patterns(r.filter, filter).isEmpty())
                filter = QStringLiteral("(not in the dialog)");
            return FileDialogAnswer(dialog_answer_, filter);
        });
    }
    void init() {
        boxes_.clear();
        answers_.clear();
        dialogs_.clear();
        dialog_answer_.clear();
        dialog_filter_.clear();
    }
    void cleanup() {
        if (app_) {
            for (CEmbroideryDoc* d : app_->documents()) d->SetModifiedFlag(false);
        }
        app_.reset();
        QGuiApplication::clipboard()->clear();
    }

    void startsWithoutDocumentThenNewCreatesOne() {
        start();
        QCOMPARE(windows(), 0);
        // Without a document the panes show zero-padded placeholders, while an empty document
        // reads "0.0 x 0.0" and "Empty". The two states are checked apart here and after New
        // below.
        QCOMPARE(pane(1), QStringLiteral("Size: 000.0 x 000.0 mm"));
        QCOMPARE(pane(4), QStringLiteral("Stitches: 000000"));
        QVERIFY(!action(ID_ZOOM_IN).isEnabled());
        QVERIFY(!action(ID_EDIT_UNDO).isEnabled());  // no handler: greyed

        run(ID_FILE_NEW);
        QCOMPARE(windows(), 1);
        QCOMPARE(active_document()->GetTitle(), QStringLiteral("Embroidery1"));
        QCOMPARE(pane(1), QStringLiteral("Size: 0.0 x 0.0 mm"));
        QCOMPARE(pane(2), QStringLiteral("Scale: 1.00 x"));
        QCOMPARE(pane(3), QStringLiteral("Colors: 0"));
        QCOMPARE(pane(4), QStringLiteral("Empty"));
        QVERIFY(action(ID_ZOOM_IN).isEnabled());
        QVERIFY(action(ID_LINES_MODE).isChecked());
        QVERIFY(action(ID_SELECT_MODE).isChecked());
    }

    // Only the start-up New is refused: after a file named on the command line the first New
    // the user asks for makes a document.
    void firstNewAfterAFileOnTheCommandLineMakesADocument() {
        const QString file = write_design("start.csv");
        QVERIFY(!file.isEmpty());
        start({file});
        QCOMPARE(windows(), 1);
        run(ID_FILE_NEW);
        QCOMPARE(windows(), 2);
        // The file opened at start takes its title from its own name and uses up no number, so the
        // first new document is still number 1.
        QCOMPARE(active_document()->GetTitle(), QStringLiteral("Embroidery1"));
    }

    // The program's name appears once: the main window says it before the design, dialogs
    // and message boxes get no " — threadmill" from Qt.
    void titlesNameTheProgramOnce() {
        CThreadmillApp::set_application_names();
        // Qt adds the display name to every title only when one is set; without one it reads
        // as the application name, whatever that is.
        const QString name = QCoreApplication::applicationName();
        // A made-up name shows whether the display name merely follows the application name. Had a
        // display name been set, it would stay as it was and the comparison would fail.
        QCoreApplication::setApplicationName(QStringLiteral("probe"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("probe"));
        // Put back before start(), because the QCoreApplication outlives this test and the later
        // ones share the name.
        QCoreApplication::setApplicationName(name);

        start({write_design("flower.csv")});
        QCOMPARE(frame().windowTitle(), QStringLiteral("threadmill - flower.csv"));
        run(ID_ENLARGE);  // modified: the mark is the child window's, not the main title's
        QCOMPARE(frame().windowTitle(), QStringLiteral("threadmill - flower.csv"));
        // A second window on the same document makes the titles count windows, hence the ":2".
        run(ID_WINDOW_NEW);
        QCOMPARE(frame().windowTitle(), QStringLiteral("threadmill - flower.csv:2"));
    }

    // Ctrl+W closes the active design (the window's own Ctrl+W must not make it ambiguous),
    // Ctrl+Shift+S is Save As.
    void desktopShortcuts() {
        start({write_design("keys.csv")});
        frame().activateWindow();
        // Shortcuts reach their actions only in an active window, so the keys must not be sent
        // before the window system has activated the frame.
        QVERIFY(QTest::qWaitForWindowActive(&frame()));
        // The empty answer cancels the Save As dialog, so the design keeps its name and stays
        // unmodified, and Ctrl+W can close it without a question.
        dialog_answer_.clear();
        QTest::keyClick(frame().active_view(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(dialogs_.size(), size_t(1));
        QVERIFY(dialogs_[0].save);
        QTest::keyClick(frame().active_view(), Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(windows(), 0);
    }

    // Window > Cascade gives every window the size a new one gets, stepped down and right.
    void cascadeKeepsWindowsUsable() {
        start({write_design("one.csv"), write_design("two.csv"), write_design("three.csv")});
        // Room for three steps beside the thread list.
        frame().resize(1400, 1000);
        // Lets the resize reach the MDI area first; the area measured next is what the cascaded
        // sizes are compared with.
        QCoreApplication::processEvents();
        const QSize area = frame().mdi_area()->viewport()->size();
        // Shrinks the windows well below the expected minimum, so the check passes only if Cascade
        // really sets the sizes.
        for (CChildFrame* f : frame().child_frames()) f->resize(100, 80);
        run(ID_WINDOW_CASCADE);
        QList<QRect> places;
        // Stacking order lists the bottom window first and the topmost last, which is the order in
        // which the cascade steps to the right.
        for (QMdiSubWindow* w : frame().mdi_area()->subWindowList(QMdiArea::StackingOrder))
            places << w->geometry();
        QCOMPARE(places.size(), 3);
        for (int i = 0; i < 3; ++i) {
            // The expected width is three quarters of the area but at least 360: an area 1000 wide
            // asks for 750, one 400 wide would ask for 360 instead of 300. The height works alike
            // with 280.
            QVERIFY(places[i].width() >= std::max(360, area.width() * 3 / 4));
            QVERIFY(places[i].height() >= std::max(280, area.height() * 3 / 4));
            if (i) QVERIFY(places[i].topLeft().x() > places[i - 1].topLeft().x());
        }
        QCOMPARE(frame().mdi_area()->subWindowList(QMdiArea::StackingOrder).last(),
                 frame().mdi_area()->activeSubWindow());
    }

    // The main window comes back as it was left: size, toolbars shown or hidden.
    void windowLayoutIsRemembered() {
        start();
        frame().resize(700, 500);
        frame().toolbars()[1]->hide();
        QVERIFY(frame().close());
        // The first application must be gone before the second is built, because start() alone
        // would have both alive for a moment.
        app_.reset();
        start();
        QCOMPARE(frame().size(), QSize(700, 500));
        QVERIFY(frame().toolbars()[1]->isHidden());
        QVERIFY(!frame().toolbars()[0]->isHidden());
        // Shows the toolbar again and closes once more, so the layout left in the shared settings
        // does not hide it from the tests that follow.
        frame().toolbars()[1]->show();
        QVERIFY(frame().close());
    }

    // Qt Test runs the function of the same name without "_data" once for each row here, with
    // init() and cleanup() around each run.
    void opensEachFormatThroughTheDocument_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("csv") << QStringLiteral("a.csv");
        QTest::newRow("dst") << QStringLiteral("a.dst");
        QTest::newRow("upper case DST") << QStringLiteral("B.DST");
        QTest::newRow("exp") << QStringLiteral("a.exp");
        QTest::newRow("pcs") << QStringLiteral("a.pcs");
        QTest::newRow("ksm") << QStringLiteral("a.ksm");
    }
    void opensEachFormatThroughTheDocument() {
        QFETCH(QString, name);
        ScopedPattern p;
        fill_rectangle(p.get(), 6);
        const QString file = dir_.filePath(name);
        const QByteArray local = file.toLocal8Bit();
        // Lower case is used only to pick the writer, so "B.DST" is written as DST while the file
        // keeps its upper-case name for the program to recognise.
        const QString ext = name.right(3).toLower();
        // Whatever is not csv, dst, exp or pcs goes to the KSM writer, so a row for another format
        // needs its own branch here.
        int written = ext == QStringLiteral("csv")   ? p->write_csv(local.constData())
                      : ext == QStringLiteral("dst") ? p->write_dst(local.constData())
                      : ext == QStringLiteral("exp") ? p->write_exp(local.constData())
                      : ext == QStringLiteral("pcs") ? p->write_pcs(local.constData())
                                                     : p->write_ksm(local.constData());
        QVERIFY(written);
        start({file});
        QCOMPARE(windows(), 1);
        CEmbroideryDoc* doc = active_document();
        QVERIFY(doc->pattern.stitch_count > 0);
        QCOMPARE(pane(0), QStringLiteral("Done loading ") + file);
        QVERIFY(pane(1).startsWith(QStringLiteral("Size: 100.0 x 50.0 mm")));
        QVERIFY(!doc->IsModified());
        QVERIFY(boxes_.empty());
        // ".csv" has its own template; everything else opens with the first (DST) one.
        QCOMPARE(doc->doc_template()->resource, ext == QStringLiteral("csv") ? 131 : 129);
        // Opening it again activates the window it already has.
        QCOMPARE(app_->OpenDocumentFile(file), doc);
        QCOMPARE(windows(), 1);
        // The newest file stands first in the recent list, stored with its absolute path.
        QCOMPARE(app_->recent_files().value(0), QFileInfo(file).absoluteFilePath());
    }

    void failedOpenExplainsAndLeavesNoWindow() {
        start();
        QFile unknown(path("design.dst2"));
        // The file is created empty so that it exists and the open fails over its type; the
        // missing file is a separate case below.
        QVERIFY(unknown.open(QIODevice::WriteOnly));
        unknown.close();
        QVERIFY(!app_->OpenDocumentFile(unknown.fileName()));
        QCOMPARE(windows(), 0);
        // The message quotes the last three characters of the name, so "design.dst2" is reported
        // as "st2".
        QCOMPARE(pane(0), QStringLiteral("Error: Unknown file type st2"));
        QCOMPARE(boxes_.size(), size_t(1));
        QCOMPARE(boxes_[0].text, QStringLiteral("Error: Unknwon file type"));

        boxes_.clear();
        const QString missing = path("missing.dst");
        QVERIFY(!app_->OpenDocumentFile(missing));
        QCOMPARE(windows(), 0);
        QCOMPARE(boxes_.size(), size_t(1));
        QVERIFY2(boxes_[0].text.contains(missing), qPrintable(boxes_[0].text));
        QVERIFY(pane(0).contains(missing));
    }

    // A HUS design opens (its colours and a stand-in shape) but is never saved as stitches.
    void husDesignOpensButIsNotSaved() {
        QByteArray hus(44, '\0');
        hus[8] = 1;  // one colour, index 0: Black
        QFile file(path("cat.hus"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(hus) == hus.size());
        file.close();
        start({file.fileName()});
        QCOMPARE(windows(), 1);
        QVERIFY(boxes_.empty());
        dialog_answer_ = path("cat.dst");
        // The Save As dialog is answered with a DST name, a type the program can write, so the
        // refusal comes from the design and not from the chosen format.
        run(ID_FILE_SAVE_AS);
        QCOMPARE(boxes_.size(), size_t(1));
        QVERIFY2(boxes_[0].text.contains(QStringLiteral("HUS stitch data is not decoded")),
                 qPrintable(boxes_[0].text));
        QVERIFY(!QFile::exists(dialog_answer_));
        QCOMPARE(active_document()->GetTitle(), QStringLiteral("cat.hus"));
    }

    // A FIFO, a link to a device and a design that outgrows its colour table each fail on
    // their own, at once, with the reason; the design already open keeps its changes.
    void hostileFilesFailAloneAndKeepOtherDocuments() {
        start();
        CEmbroideryDoc* kept = app_->OpenDocumentFile(write_design("kept.csv"));
        QVERIFY(kept);
        // Changing the pattern directly bypasses run_edit and so the document's history; that is
        // why the modified flag is set by hand on the next line. The design now has 4 + 1 = 5
        // entries, the count checked at the end.
        kept->pattern.add_stitch_abs(1, 1, STITCH, 0);
        kept->SetModifiedFlag(true);

        const QByteArray fifo = path("fifo.dst").toLocal8Bit();
        // An ordinary open of a FIFO for reading waits until someone writes to it, so a loader
        // that did not check the kind of file first would hang here.
        QCOMPARE(mkfifo(fifo.constData(), 0644), 0);
        const QByteArray zero = path("zero.pes").toLocal8Bit();
        // The link's target never reaches an end of file, so reading it whole would not finish.
        // The name ends in ".pes" to get it past the check for a known type.
        QCOMPARE(symlink("/dev/zero", zero.constData()), 0);
        QFile colours(path("colours.dst"));
        QVERIFY(colours.open(QIODevice::WriteOnly));
        // After 512 blanks come MAX_COLORS + 1 copies of a six-byte group, one more than the limit
        // allows. The length 6 is passed explicitly because the group starts with a zero byte,
        // which would otherwise end the string at once.
        colours.write(QByteArray(512, ' '));
        // A stitch in every block, so every block asks for a colour.
        colours.write(QByteArray("\x00\x00\x03\x00\x00\xc3", 6).repeated(MAX_COLORS + 1));
        colours.close();
        const struct {
            QString file;
            QString reason;
        } cases[] = {
            {path("fifo.dst"), QStringLiteral("not an ordinary file (a named pipe)")},
            {path("zero.pes"), QStringLiteral("not an ordinary file (a character device)")},
            {path("colours.dst"), QStringLiteral("more than 1000000 colours")},
        };
        for (const auto& c : cases) {
            boxes_.clear();
            QVERIFY(!app_->OpenDocumentFile(c.file));
            QCOMPARE(boxes_.size(), size_t(1));
            QVERIFY2(boxes_[0].text.contains(c.file) && boxes_[0].text.contains(c.reason),
                     qPrintable(boxes_[0].text));
        }
        QCOMPARE(windows(), 1);
        QCOMPARE(app_->documents().size(), size_t(1));
        QVERIFY(kept->IsModified());
        QCOMPARE(kept->pattern.stitch_count, 5);
    }

    // A design is read on a worker thread: until it is read the window goes on (the other
    // documents work), a progress bar shows after a moment, and Esc or Cancel stop it,
    // leaving no window and the panes on the active document.
    void openingReadsOnAWorkerAndCanBeCancelled() {
        start();
        CEmbroideryDoc* other = app_->OpenDocumentFile(write_design("other.csv"));
        QVERIFY(other);
        FileFormat endless = file_format("exp");
        endless.read.bytes = endless_reader;
        const QString slow = write_design("slow.exp.csv", 2000);
        app_->loader().load(slow, endless);
        QVERIFY(action(ID_FILE_CANCEL_OPEN).isEnabled());
        QVERIFY(action(ID_FILE_CANCEL_OPEN).shortcuts().contains(QKeySequence(Qt::Key_Escape)));
        QVERIFY(!frame().loading_shown());
        QTRY_VERIFY(frame().loading_shown());

        run(ID_ENLARGE);
        QVERIFY(other->IsModified());
        QCOMPARE(pane(2), QStringLiteral("Scale: 1.20 x"));
        const QString size = pane(1);
        QVERIFY(app_->loader().busy());

        action(ID_FILE_CANCEL_OPEN).trigger();
        QTRY_VERIFY(!app_->loader().busy());
        QCOMPARE(windows(), 1);
        QCOMPARE(app_->documents().size(), size_t(1));
        QCOMPARE(pane(0), QStringLiteral("Cancelled loading ") + slow);
        QCOMPARE(pane(1), size);
        QVERIFY(boxes_.empty());
        QVERIFY(!frame().loading_shown());
        QVERIFY(!action(ID_FILE_CANCEL_OPEN).isEnabled());
    }

    // Opening returns at once: the design's window comes when it is read, and a file that
    // is refused shows its reason and leaves the panes on the active document.
    void openingEndsOnTheInterfaceThread() {
        start();
        QVERIFY(app_->OpenDocumentFile(write_design("kept.csv", 6)));
        const QString next = write_design("next.csv", 9);
        app_->start_opening(next);
        QCOMPARE(windows(), 1);     // the outcome waits for the event loop
        app_->start_opening(next);  // asked twice: read once
        QTRY_COMPARE(windows(), 2);
        QCOMPARE(active_document()->pattern.stitch_count, 9);
        QCOMPARE(pane(0), QStringLiteral("Done loading ") + next);
        QCOMPARE(pane(4), QStringLiteral("Stitches: 9"));
        const QString size = pane(1);

        const QString missing = path("missing.pes");
        app_->start_opening(missing);
        QTRY_COMPARE(boxes_.size(), size_t(1));
        QVERIFY2(boxes_[0].text.contains(missing), qPrintable(boxes_[0].text));
        QCOMPARE(windows(), 2);
        QCOMPARE(pane(1), size);
        QCOMPARE(pane(4), QStringLiteral("Stitches: 9"));
        QVERIFY(pane(0).startsWith(QStringLiteral("Error loading ") + missing));
    }

    void modeCheckMarksFollowTheActiveDocument() {
        start();
        run(ID_FILE_NEW);
        CEmbroideryDoc* first = active_document();
        run(ID_FILE_NEW);
        CEmbroideryDoc* second = active_document();
        QVERIFY(first != second);
        // Only the second document, the active one, gets the new modes. The first keeps its
        // defaults, so any shared state would show up after the switch below.
        run(ID_POINTS_MODE);
        run(ID_DELETE_MODE);
        QVERIFY(action(ID_POINTS_MODE).isChecked());
        QVERIFY(!action(ID_LINES_MODE).isChecked());
        QVERIFY(action(ID_DELETE_MODE).isChecked());
        QVERIFY(!action(ID_SELECT_MODE).isChecked());
        QCOMPARE(second->pick_mode, int(POINTS_MODE));

        // Activating the other document is the only action here; the check marks have to change
        // without any mode command being run.
        app_->main_frame()->activate_document(first);
        QCOMPARE(active_document(), first);
        QVERIFY(!action(ID_POINTS_MODE).isChecked());
        QVERIFY(action(ID_LINES_MODE).isChecked());
        QVERIFY(action(ID_SELECT_MODE).isChecked());
        QCOMPARE(first->pick_mode, int(LINES_MODE));
    }

    void enlargeThenReduceRestoresWidthAndPanes() {
        start({write_design("wide.csv", 1234)});
        CEmbroideryDoc* doc = active_document();
        QCOMPARE(pane(1), QStringLiteral("Size: 100.0 x 50.0 mm"));
        QCOMPARE(pane(3), QStringLiteral("Colors: 1"));  // two in the table, one sewn
        QCOMPARE(pane(4), QStringLiteral("Stitches: 1234"));

        run(ID_ENLARGE);
        QCOMPARE(pane(0), QStringLiteral("Ready"));
        QCOMPARE(pane(1), QStringLiteral("Size: 120.0 x 60.0 mm"));
        QCOMPARE(pane(2), QStringLiteral("Scale: 1.20 x"));
        QVERIFY(doc->IsModified());  // an edit: closing now would ask
        QVERIFY(frame().active_child()->isWindowModified());
        QVERIFY(doc->pattern.messages.data && doc->pattern.messages.data[0]);  // the report

        run(ID_REDUCE);
        QCOMPARE(pane(1), QStringLiteral("Size: 100.0 x 50.0 mm"));
        QCOMPARE(pane(2), QStringLiteral("Scale: 1.00 x"));
        QVERIFY(qAbs(doc->pattern.pattern_extents().width() - 100.0) < 1e-9);
        QVERIFY(qAbs(doc->pattern.scale - 1.0) < 1e-12);

        run(ID_CLEAR_TEXT);
        QVERIFY(!doc->pattern.messages.data || !doc->pattern.messages.data[0]);
    }

    void clipboardAcrossDocuments() {
        start({write_design("source.csv", 8)});
        CEmbroideryDoc* source = active_document();
        run(ID_FILE_NEW);
        CEmbroideryDoc* target = active_document();
        QVERIFY(target && target != source);
        QVERIFY(!action(ID_EDIT_PASTE).isEnabled());

        for (int i : {1, 2, 3}) source->pattern.set_selected(i, 1);
        app_->main_frame()->activate_document(source);
        run(ID_EDIT_COPY);
        ScopedPattern holder;
        const Pattern* clip = design_on_clipboard(holder);
        QVERIFY(clip);
        QCOMPARE(clip->stitch_count, 3);
        QVERIFY(!source->IsModified());  // copying changes nothing

        app_->main_frame()->activate_document(target);
        QVERIFY(action(ID_EDIT_PASTE).isEnabled());
        run(ID_EDIT_PASTE);
        run(ID_EDIT_PASTE);
        QCOMPARE(target->pattern.stitch_count, 6);
        for (int i = 0; i < 6; ++i) {
            const StitchEntry& e = target->pattern.stitchlist[i];
            const StitchEntry& s = source->pattern.stitchlist[1 + i % 3];
            QVERIFY(e.selected);
            QCOMPARE(e.x, s.x);
            QCOMPARE(e.y, s.y);
        }
        QVERIFY(target->IsModified());

        app_->main_frame()->activate_document(source);
        run(ID_EDIT_CUT);
        QCOMPARE(source->pattern.stitch_count, 5);
        clip = design_on_clipboard(holder);
        QVERIFY(clip);
        QCOMPARE(clip->stitch_count, 3);
        QVERIFY(source->IsModified());

        // Pasted into a design that ends with END, the entries go before it.
        run(ID_EDIT_PASTE);
        const Pattern& p = source->pattern;
        QCOMPARE(p.stitch_count, 8);
        QCOMPARE(p.stitchlist[4].x, clip->stitchlist[0].x);
        QCOMPARE(p.stitchlist[7].type, int(END));
        QCOMPARE(p.stitchlist[7].x, p.stitchlist[6].x);
    }

    // Copy puts the copied blocks with their threads on the system clipboard, in the
    // program's own form and as CSV text; what another running copy put there pastes too,
    // each block on its own thread.
    void clipboardCarriesThreadsToAnotherCopy() {
        ScopedPattern two;  // red stitches, then blue ones
        two->add_color(0x0000ff, "Red", "R1");
        two->add_color(0xff0000, "Blue", "B2");
        for (int i = 0; i < 4; ++i) two->add_stitch_abs(10 * i, 0, STITCH, 0);
        two->add_stitch_abs(30, 0, COLOR, 0);
        for (int i = 0; i < 4; ++i) two->add_stitch_abs(10 * i, 20, STITCH, 0);
        two->add_stitch_abs(30, 20, END, 0);
        const QString file = path("two.csv");
        QVERIFY(write_format_file(*two, file.toLocal8Bit().constData(), file_format("csv")));
        start({file});
        CEmbroideryDoc* source = active_document();

        // Cutting the red block takes its thread along, Undo brings it back; the thread list
        // and the colour pane agree all the while.
        CThreadList* list = frame().thread_list();
        frame().thread_list()->select_block(0);
        run(ID_EDIT_CUT);
        QCOMPARE(list->list_model().rowCount(), 1);
        QCOMPARE(list->list_model().index(0, ThreadListModel::DESCRIPTION).data().toString(),
                 QStringLiteral("Blue"));
        QCOMPARE(pane(3), QStringLiteral("Colors: 1"));
        run(ID_EDIT_UNDO);
        QCOMPARE(list->list_model().rowCount(), 2);
        QCOMPARE(list->list_model().index(0, ThreadListModel::DESCRIPTION).data().toString(),
                 QStringLiteral("Red"));
        QCOMPARE(pane(3), QStringLiteral("Colors: 2"));
        frame().thread_list()->select_block(1);  // a click on the blue row
        run(ID_EDIT_COPY);
        const QString mime = QString::fromLatin1(kClipboardDesignMime);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data->hasFormat(mime));
        QVERIFY(data->text().startsWith(QStringLiteral("\"#CSV Embroidery File\"")));
        QVERIFY(data->text().contains(QStringLiteral("$1,0,0,255,\"Blue\",\"B2\"")));

        // As another process's copy arrives: the private form alone.
        auto* foreign = new QMimeData;
        foreign->setData(mime, data->data(mime));
        QGuiApplication::clipboard()->setMimeData(foreign);
        run(ID_FILE_NEW);
        CEmbroideryDoc* target = active_document();
        QVERIFY(action(ID_EDIT_PASTE).isEnabled());
        run(ID_EDIT_PASTE);
        const Pattern& p = target->pattern;
        QCOMPARE(p.stitch_count, 4);  // the blue stitches: the colour change and END stay out
        QCOMPARE(p.color_count, 1);
        QCOMPARE(p.colors[0].rgb, 0xff0000);
        QCOMPARE(QString::fromLatin1(p.colors[0].description), QStringLiteral("Blue"));
        QCOMPARE(QString::fromLatin1(p.colors[0].catalog_number), QStringLiteral("B2"));
        QCOMPARE(pane(3), QStringLiteral("Colors: 1"));

        // Into the source after its blue block: the blue thread carries on. After a red
        // block of the new design's own, the blue stitches get a block of their own.
        app_->main_frame()->activate_document(source);
        run(ID_EDIT_PASTE);
        QCOMPARE(source->pattern.stitch_count, 14);
        QCOMPARE(source->pattern.color_count, 2);
        app_->main_frame()->activate_document(target);
        target->change_thread(0, source->pattern.colors[0]);
        run(ID_EDIT_PASTE);
        QCOMPARE(p.stitch_count, 9);
        QCOMPARE(p.stitchlist[4].type, int(COLOR));
        QCOMPARE(p.color_count, 2);
        QCOMPARE(QString::fromLatin1(p.colors[0].description), QStringLiteral("Red"));
        QCOMPARE(QString::fromLatin1(p.colors[1].description), QStringLiteral("Blue"));

        // Bytes of the private form that are not whole paste nothing and say so.
        auto* broken = new QMimeData;
        broken->setData(mime, QByteArray("TMCLIP"));
        QGuiApplication::clipboard()->setMimeData(broken);
        run(ID_EDIT_PASTE);
        QCOMPARE(p.stitch_count, 9);
        QCOMPARE(pane(0), QStringLiteral("The clipboard holds no design to paste"));
        // Copy with nothing selected empties the clipboard.
        target->pattern.clear_selection();
        run(ID_EDIT_COPY);
        QVERIFY(!action(ID_EDIT_PASTE).isEnabled());
    }

    // Every edit refreshes the size, colour and stitch panes, whichever command made it.
    void panesFollowEveryEdit() {
        start({write_design("edits.csv", 8)});
        CEmbroideryDoc* doc = active_document();
        CEmbroideryView* view = frame().active_view();
        QCOMPARE(pane(4), QStringLiteral("Stitches: 8"));
        // Selecting directly on the pattern does not touch the panes, so the change from 8 to 6
        // comes from the Delete key alone.
        for (int i : {5, 6}) doc->pattern.set_selected(i, 1);
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(pane(4), QStringLiteral("Stitches: 6"));

        for (int i : {1, 2, 3}) doc->pattern.set_selected(i, 1);
        run(ID_EDIT_CUT);
        QCOMPARE(pane(4), QStringLiteral("Stitches: 3"));
        QCOMPARE(pane(1), QStringLiteral("Size: 100.0 x 50.0 mm"));  // the END stays at (100, 50)
        run(ID_EDIT_PASTE);
        QCOMPARE(pane(4), QStringLiteral("Stitches: 6"));

        // In insert mode the left press itself adds an entry after the current one, so a single
        // click takes the count from 6 to 7.
        run(ID_INSERT_MODE);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->viewport()->rect().center());
        QCOMPARE(pane(4), QStringLiteral("Stitches: 7"));
        // clear_pattern bypasses run_edit, which would have told the views; the hint is sent by
        // hand so the panes read the empty pattern.
        doc->pattern.clear_pattern();
        doc->UpdateAllViews(nullptr, HINT_PATTERN_CHANGED);
        QCOMPARE(pane(4), QStringLiteral("Empty"));
        QCOMPARE(pane(1), QStringLiteral("Size: 0.0 x 0.0 mm"));
    }

    // Undo and Redo as the user reaches them: the Edit menu's texts name the step, the
    // toolbar has both, the keys work, and the title's modified mark follows the file.
    void undoAndRedoThroughTheKeysAndTheEditMenu() {
        start({write_design("undo.csv", 8)});
        CEmbroideryDoc* doc = active_document();
        CEmbroideryView* view = frame().active_view();
        QVERIFY(QTest::qWaitForWindowActive(&frame()));
        // The view needs the keyboard focus as well as an active window, since Delete is handled
        // by the view's own key handler and not by a menu shortcut.
        view->setFocus();
        QVERIFY(!action(ID_EDIT_UNDO).isEnabled());
        QCOMPARE(action(ID_EDIT_UNDO).text(), QStringLiteral("&Undo"));
        QVERIFY(action(ID_EDIT_UNDO)
                    .shortcuts()
                    .contains(QKeySequence(QStringLiteral("Alt+Backspace"))));
        bool on_toolbar = false;
        // Both actions must be on the same toolbar; Undo on one bar and Redo on another would not
        // count.
        for (QToolBar* bar : frame().findChildren<QToolBar*>())
            on_toolbar |= bar->actions().contains(&action(ID_EDIT_UNDO)) &&
                          bar->actions().contains(&action(ID_EDIT_REDO));
        QVERIFY(on_toolbar);

        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        // Select All takes every entry, the JUMP and the END included, hence 8 for a design of 8.
        QCOMPARE(doc->pattern.count_selected(), 8);
        QCOMPARE(pane(0), QStringLiteral("8 stitches selected"));
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(doc->pattern.count_selected(), 0);
        for (int i : {2, 3}) doc->pattern.set_selected(i, 1);
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(doc->pattern.stitch_count, 6);
        // The text after "Undo" is the name the view's key handler passes to run_edit for this
        // step.
        QCOMPARE(action(ID_EDIT_UNDO).text(), QStringLiteral("&Undo Delete Stitches"));
        QCOMPARE(action(ID_EDIT_UNDO).toolTip(), QStringLiteral("Undo Delete Stitches"));
        QVERIFY(frame().active_child()->isWindowModified());

        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(doc->pattern.stitch_count, 8);
        QCOMPARE(pane(4), QStringLiteral("Stitches: 8"));
        // Undoing the only step brings back the state of the file, so the modified mark goes away
        // although nothing was saved.
        QVERIFY(!frame().active_child()->isWindowModified());
        QVERIFY(!action(ID_EDIT_UNDO).isEnabled());
        QCOMPARE(action(ID_EDIT_REDO).text(), QStringLiteral("&Redo Delete Stitches"));
        QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(doc->pattern.stitch_count, 6);
        // The view's key handler reads Backspace as a delete key whatever modifiers are held. A
        // count going back from 6 to 8 shows that the shortcut ran Undo instead.
        QTest::keyClick(view, Qt::Key_Backspace, Qt::AltModifier);
        QCOMPARE(doc->pattern.stitch_count, 8);
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(doc->pattern.stitch_count, 6);
        QVERIFY(frame().active_child()->isWindowModified());

        // Closing asks only while the design differs from the file.
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        run(ID_FILE_CLOSE);
        QVERIFY(boxes_.empty());
        QCOMPARE(windows(), 0);
    }

    // View > Analyze asks where to write, proposing lines.csv beside the design.
    void analyzeAsksWhereToSave() {
        const QString design = write_design("corners.csv", 6);
        start({design});
        CEmbroideryDoc* doc = active_document();
        // init() left the dialog answer empty, so this first run is cancelled.
        run(ID_ANALYZE);  // cancelled: nothing written
        QCOMPARE(dialogs_.size(), size_t(1));
        QVERIFY(dialogs_[0].save);
        QCOMPARE(dialogs_[0].proposed_path, path("lines.csv"));
        QCOMPARE(dialogs_[0].default_suffix, QStringLiteral("csv"));
        QVERIFY(!QFile::exists(path("lines.csv")));

        // The name differs from the proposed lines.csv, so the checks can tell a file written
        // where the user chose from one written to the proposal.
        dialog_answer_ = path("chosen.csv");
        run(ID_ANALYZE);
        QVERIFY(QFile::exists(dialog_answer_));
        QCOMPARE(pane(0), QStringLiteral("Wrote file ") + dialog_answer_);  // not "Running..."
        QVERIFY(QString::fromLocal8Bit(doc->pattern.messages.data)
                    .contains(QStringLiteral("Wrote file ") + dialog_answer_));
        QVERIFY(!QFile::exists(path("lines.csv")));
    }

    void saveWritesCsvWithoutDialog() {
        const QString file = write_design("save.csv", 10);
        start({file});
        CEmbroideryDoc* doc = active_document();
        run(ID_ENLARGE);
        QVERIFY(doc->IsModified());
        run(ID_FILE_SAVE);
        QVERIFY(dialogs_.empty());
        QVERIFY(!doc->IsModified());
        QCOMPARE(pane(0), QStringLiteral("Done saving ") + file);
        ScopedPattern back;
        // Reading the file back proves that Save wrote the enlarged design, 100 x 1.2 = 120 wide,
        // and did not just clear the modified flag. The tolerance is wider than for a pattern in
        // memory because the numbers have passed through the file's text.
        QVERIFY(back->read_csv(file.toLocal8Bit().constData()));
        QVERIFY(qAbs(back->pattern_extents().width() - 120.0) < 1e-5);
    }

    void saveAsOnNewDocumentAndFailedSave() {
        start();
        run(ID_FILE_NEW);
        CEmbroideryDoc* doc = active_document();
        doc->run_edit(QStringLiteral("Insert Stitch"), [&](EditRecord& record) {
            doc->pattern.insert_stitch(0, 10, 10, STITCH, 1, &record);
        });
        QVERIFY(doc->IsModified());

        // Cancelled: nothing happens.
        run(ID_FILE_SAVE);
        QCOMPARE(dialogs_.size(), size_t(1));
        QVERIFY(dialogs_[0].save);
        QCOMPARE(dialogs_[0].default_suffix, QStringLiteral("csv"));
        QVERIFY(doc->IsModified());

        // A type no writer handles: the reason, the old name and the modified flag stay.
        dialog_answer_ = path("copy.hus");
        run(ID_FILE_SAVE_AS);
        QCOMPARE(pane(0), QStringLiteral("Error: Unknown file type hus"));
        QCOMPARE(boxes_.size(), size_t(1));
        QVERIFY(boxes_[0].text.contains(dialog_answer_));
        QVERIFY(doc->IsModified());
        QCOMPARE(doc->GetTitle(), QStringLiteral("Embroidery1"));

        dialog_answer_ = path("new.csv");
        run(ID_FILE_SAVE_AS);
        QVERIFY(!doc->IsModified());
        QCOMPARE(doc->GetTitle(), QStringLiteral("new.csv"));
        QVERIFY(QFile::exists(dialog_answer_));
        QCOMPARE(frame().active_child()->windowTitle(), QStringLiteral("new.csv[*]"));
    }

    // Every format the program writes can be chosen in Save As and reopens as it was saved;
    // Save of a design from a format the program only reads asks for a new name instead.
    void saveAsEveryWrittenFormat() {
        start({write_design("source.dst", 10)});
        CEmbroideryDoc* doc = active_document();
        ScopedPattern opened;
        for (int i = 0; i < doc->pattern.stitch_count; ++i) {
            const StitchEntry& e = doc->pattern.stitchlist[i];
            opened->add_stitch_abs(e.x, e.y, e.type, 0);
        }
        // The formats whose files keep every record of a DST design reopen as the very
        // entries saved; the others (EXP, KSM mark moves their own way) reopen with them all.
        const std::set<std::string> exact = {"dst", "csv", "pes", "pcs", "jef", "xxx", "vp3"};
        for (const FileFormat& format : file_formats()) {
            if (!format.writable()) continue;
            const std::string name = std::string("copy.") + format.extension;
            dialog_answer_ = path(name.c_str());
            run(ID_FILE_SAVE_AS);
            QVERIFY2(pane(0).startsWith(QStringLiteral("Done saving")), qPrintable(pane(0)));
            ScopedPattern back;
            const QByteArray local = dialog_answer_.toLocal8Bit();
            QCOMPARE(read_format_file(*back, local.constData(), format), 1);
            if (!exact.count(format.extension)) {
                QVERIFY2(back->stitch_count >= opened->stitch_count, name.c_str());
                continue;
            }
            QCOMPARE(back->stitch_count, opened->stitch_count);
            for (int i = 0; i < opened->stitch_count; ++i) {
                const StitchEntry &a = opened->stitchlist[i], &b = back->stitchlist[i];
                QVERIFY2(
                    a.type == b.type && round_to_int(a.x * 10) == round_to_int(b.x * 10) &&
                        round_to_int(a.y * 10) == round_to_int(b.y * 10),
                    qPrintable(
                        QStringLiteral("%1, entry %2").arg(QLatin1String(name.c_str())).arg(i)));
            }
        }

        QByteArray hus(44, '\0');
        hus[4] = 0x10;
        hus[5] = 0x22;
        hus[8] = 1;
        QFile file(path("cat.hus"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(hus);
        file.close();
        app_->OpenDocumentFile(path("cat.hus"));
        dialogs_.clear();
        dialog_answer_.clear();  // cancelled
        run(ID_FILE_SAVE);
        QCOMPARE(dialogs_.size(), size_t(1));
        QVERIFY(dialogs_[0].save);
        QCOMPARE(dialogs_[0].proposed_path, path("cat.csv"));  // a type the program writes
        QCOMPARE(dialogs_[0].selected_filter, QStringLiteral("Excel (*.csv)"));
    }

    // Save As proposes the design's own name and format; the type chosen in the dialog
    // gives a name without a format's extension its own, and a format's extension typed
    // in the name wins over the type.
    void saveAsSavesTheChosenType() {
        ScopedPattern design;
        fill_rectangle(*design, 10);
        const QString pes = path("cat.pes");
        QVERIFY(write_format_file(*design, pes.toLocal8Bit().constData(), file_format("pes")));
        start({pes});
        CEmbroideryDoc* doc = active_document();
        run(ID_FILE_SAVE_AS);  // cancelled
        QCOMPARE(dialogs_.back().proposed_path, pes);
        QCOMPARE(dialogs_.back().selected_filter, QStringLiteral("Baby Lock (*.pes)"));
        QCOMPARE(dialogs_.back().default_suffix, QStringLiteral("pes"));

        struct Case {
            const char* typed;
            const char* filter;
            const char* written;
            const char* starts;  // the file's first bytes
        } cases[] = {
            {"cat_saved", "Baby Lock (*.pes)", "cat_saved.pes", "#PES"},
            {"cat_other", "Embroidery Formats", "cat_other.pes", "#PES"},  // the design's own
            {"cat_all", "All Files (*.*)", "cat_all.pes", "#PES"},
            {"cat_saved", "Tajima (*.dst)", "cat_saved.dst", "LA:"},
            {"cat_saved.csv", "Tajima (*.dst)", "cat_saved.csv", "\"#CSV"},
            {"Rose 1.5", "Excel (*.csv)", "Rose 1.5.csv", "\"#CSV"},  // "5" is no format's
        };
        for (const Case& c : cases) {
            dialog_answer_ = path(c.typed);
            dialog_filter_ = QString::fromLatin1(c.filter);
            const QString own = QFileInfo(doc->GetPathName()).completeBaseName() +
                                QLatin1Char('.') + QFileInfo(doc->GetPathName()).suffix();
            run(ID_FILE_SAVE_AS);
            QCOMPARE(QFileInfo(dialogs_.back().proposed_path).fileName(), own);
            QVERIFY2(pane(0) == QStringLiteral("Done saving ") + path(c.written),
                     qPrintable(pane(0)));
            QCOMPARE(doc->GetTitle(), QString::fromLatin1(c.written));
            QFile file(path(c.written));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(file.read(8).startsWith(c.starts), c.written);
            QVERIFY(!doc->IsModified());
        }

        // A name the type's extension was added to asks before it replaces that file.
        doc->run_edit(QStringLiteral("Insert Stitch"), [&](EditRecord& record) {
            doc->pattern.insert_stitch(0, 10, 10, STITCH, 1, &record);
        });
        const QByteArray before = read_all(path("Rose 1.5.csv"));
        dialog_answer_ = path("Rose 1.5");
        dialog_filter_ = QStringLiteral("Excel (*.csv)");
        boxes_.clear();
        answers_ = {MessageBoxResult::No};
        run(ID_FILE_SAVE_AS);
        QCOMPARE(boxes_.size(), size_t(1));
        QCOMPARE(boxes_[0].buttons, MessageBoxButtons::YesNo);
        QVERIFY(boxes_[0].text.contains(QStringLiteral("Rose 1.5.csv")));
        QCOMPARE(read_all(path("Rose 1.5.csv")), before);
        QVERIFY(doc->IsModified());
        answers_ = {MessageBoxResult::Yes};
        run(ID_FILE_SAVE_AS);
        QVERIFY(read_all(path("Rose 1.5.csv")) != before);
        QVERIFY(!doc->IsModified());
    }

    // As an embroiderer works: a design with moves longer than a DST record reaches, Enlarge,
    // Save As DST, Undo, Save As CSV: the CSV holds the design as it was opened.
    void undoAfterSavingAsDstGivesBackTheOpenedDesign() {
        ScopedPattern far;
        far->add_color(0x2080ff, "Orange", "");
        const double xs[] = {0, 14, 40, 41, 41, 70};
        const int types[] = {JUMP, STITCH, STITCH, JUMP, STITCH, END};
        for (int i = 0; i < 6; ++i) far->add_stitch_abs(xs[i], i % 2 ? 11 : 0, types[i], 0);
        const QString opened = path("far.csv");
        QVERIFY(write_format_file(*far, opened.toLocal8Bit().constData(), file_format("csv")));
        start({opened});
        run(ID_ENLARGE);
        dialog_answer_ = path("far.dst");
        run(ID_FILE_SAVE_AS);
        QCOMPARE(pane(0), QStringLiteral("Done saving ") + dialog_answer_);
        run(ID_EDIT_UNDO);
        dialog_answer_ = path("far_again.csv");
        run(ID_FILE_SAVE_AS);
        ScopedPattern back;
        QVERIFY(
            read_format_file(*back, dialog_answer_.toLocal8Bit().constData(), file_format("csv")));
        QEXPECT_FAIL("", "the DST writer inserts its jumps into the design", Abort);
        QCOMPARE(back->stitch_count, far->stitch_count);
        for (int i = 0; i < far->stitch_count; ++i) {
            const StitchEntry &a = far->stitchlist[i], &b = back->stitchlist[i];
            QVERIFY2(a.type == b.type && qAbs(a.x - b.x) < 1e-6 && qAbs(a.y - b.y) < 1e-6,
                     qPrintable(QString::number(i)));
        }
    }

    void closingModifiedAsks() {
        start({write_design("close.csv", 6)});
        CEmbroideryDoc* doc = active_document();
        run(ID_ENLARGE);

        answers_ = {MessageBoxResult::Cancel};
        run(ID_FILE_CLOSE);
        QCOMPARE(windows(), 1);
        QCOMPARE(boxes_.size(), size_t(1));
        QCOMPARE(boxes_[0].buttons, MessageBoxButtons::SaveDiscardCancel);
        QVERIFY(boxes_[0].text.contains(QStringLiteral("close.csv")));

        // The program asks too; Cancel keeps it running.
        answers_ = {MessageBoxResult::Cancel};
        // A refused close makes QWidget::close() return false, which is how the cancelled question
        // reaches the caller.
        QVERIFY(!frame().close());
        QCOMPARE(windows(), 1);

        // A second window closes without a question; the last one asks. Discard closes.
        run(ID_WINDOW_NEW);
        QCOMPARE(windows(), 2);
        boxes_.clear();
        frame().active_child()->close();
        QCOMPARE(windows(), 1);
        QVERIFY(boxes_.empty());
        answers_ = {MessageBoxResult::Discard};
        frame().active_child()->close();
        QCOMPARE(windows(), 0);
        QCOMPARE(boxes_.size(), size_t(1));
        // Closed windows are destroyed by deferred deletion, which normally waits for the event
        // loop. None is running at this point, so the pending deletions are carried out here
        // before the document list is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(app_->documents().empty());
        Q_UNUSED(doc);
    }

    void droppedFilesOpenAndRecentFilesKeepNine() {
        start();
        const QString a = write_design("drop_a.csv");
        const QString b = write_design("drop_b.dst");
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)});
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &mime, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(&frame(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&frame(), &drop);
        app_->loader().wait();  // dropped files are read on the worker thread
        QCOMPARE(windows(), 2);

        for (int i = 0; i < 12; ++i)
            app_->add_to_recent_file_list(path("recent") + QString::number(i) +
                                          QStringLiteral(".csv"));
        const QStringList recent = app_->recent_files();
        QCOMPARE(recent.size(), CThreadmillApp::RECENT_FILE_COUNT);
        QCOMPARE(recent.first(), path("recent11.csv"));
        QVERIFY(frame().action(ID_FILE_MRU_FILE1 + 8)->isVisible());
        QVERIFY(frame().action(ID_FILE_MRU_FILE1)->text().endsWith(QStringLiteral("recent11.csv")));
    }

    // The real dialog: it opens on the entry asked for, and the entry the user picks gives a
    // name typed without an extension its own.
    void saveDialogAddsTheChosenTypesExtension() {
        const FileDialogHandler test_handler = set_file_dialog_handler(nullptr);
        FileDialogRequest request;
        request.save = true;
        request.filter = QStringLiteral(
            "Both|*.pes; *.dst|Baby Lock (*.pes)|*.pes|Tajima (*.dst)|"
            "*.dst|All Files (*.*)|*.*||");
        request.default_suffix = QStringLiteral("pes");
        request.selected_filter = QStringLiteral("Baby Lock (*.pes)");
        request.proposed_path = path("proposed.pes");
        QString opened_on;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            opened_on = dialog->selectedNameFilter();
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            QVERIFY(types);
            types->setFocus();
            QTest::keyClick(types, Qt::Key_Down);  // the user picks the next entry
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(QStringLiteral("typed"));
            QTest::keyClick(name, Qt::Key_Return);
        });
        const FileDialogAnswer answer = run_file_dialog(request);
        set_file_dialog_handler(test_handler);
        QCOMPARE(opened_on, QStringLiteral("Baby Lock (*.pes)"));
        QCOMPARE(answer.filter, QStringLiteral("Tajima (*.dst)"));
        QCOMPARE(answer.path, path("typed.dst"));
    }

    void fileFilterInQtForm() {
        // The input is pairs of label and patterns separated by "|" and closed by "||". A label
        // that already shows its pattern in brackets is kept as it is, while plain "Formats" gets
        // its patterns appended, with "; " turned into a space. No application is started for this
        // test.
        const QString filter = qt_file_filter(
            QStringLiteral("Tajima (*.dst)|*.dst|Formats|*.dst; *.csv|All Files (*.*)|*.*||"));
        QCOMPARE(filter, QStringLiteral("Tajima (*.dst);;Formats (*.dst *.csv);;All Files (*.*)"));
    }

    // Open lists the formats exactly as it always has; formats added to the format table
    // follow in the list of all of them and before "All Files". Save As lists the formats
    // the program writes, in the same order.
    void openAndSaveAsFilter() {
        start();
        // Both dialogs are cancelled by the empty answer; only their requests matter. The New in
        // between supplies the document that Save As needs.
        run(ID_FILE_OPEN);
        run(ID_FILE_NEW);
        run(ID_FILE_SAVE_AS);
        QCOMPARE(dialogs_.size(), size_t(2));
        QVERIFY(!dialogs_[0].save);
        QVERIFY(dialogs_[1].save);
        const QString& open = dialogs_[0].filter;
        QVERIFY2(open.startsWith(QStringLiteral(
                     "Embroidery Formats|*.dst; *.csv; *.exp; *.pes; *.pcs; *.ksm; *.hus")),
                 qPrintable(open));
        QVERIFY2(open.contains(QStringLiteral(
                     "|KSM|*.ksm|HUS|*.hus|Baby Lock (*.pes)|*.pes|PCS|*.pcs|EXP|*.exp|"
                     "Tajima (*.dst)|*.dst|Excel (*.csv)|*.csv|")),
                 qPrintable(open));
        const QString& save = dialogs_[1].filter;
        // Where Open has "*.hus" after "*.ksm", Save As must go straight on to another pattern, so
        // the prefix stops at "*." and leaves open which format follows.
        QVERIFY2(save.startsWith(QStringLiteral(
                     "Embroidery Formats|*.dst; *.csv; *.exp; *.pes; *.pcs; *.ksm; *.")),
                 qPrintable(save));
        QVERIFY2(
            save.contains(QStringLiteral("|KSM|*.ksm|Baby Lock (*.pes)|*.pes|PCS|*.pcs|EXP|*.exp|"
                                         "Tajima (*.dst)|*.dst|Excel (*.csv)|*.csv|")),
            qPrintable(save));
        QVERIFY2(!save.contains(QStringLiteral("*.hus")), qPrintable(save));
        for (const QString& filter : {open, save})
            QVERIFY2(filter.endsWith(QStringLiteral("|All Files (*.*)|*.*||")), qPrintable(filter));
    }
};

// Supplies main() with a single QApplication for the whole run and calls the private slots in the
// order they are declared. Application-wide state therefore outlives each app_. The .moc file is
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(AppTest)
#include "app_qtest.moc"
