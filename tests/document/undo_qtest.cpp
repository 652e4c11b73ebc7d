// Undo and Redo on a document with a view: every kind of edit, made as a user makes it (mouse,
// keys, commands, the Lettering dialog), is one step; Undo brings back the whole design as it
// was, Redo the design as the edit left it, and the modified flag follows the saved state.
// Select All and Select None change the selection without a step and report it.
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>
#include <string>

#include "document/document.h"
#include "formats/format_table.h"
#include "lettering/letter_dialog.h"
#include "report/status_line.h"
#include "res/commands.h"
#include "support/design_snapshot.h"
#include "support/view_fixture.h"
#include "view/view.h"

namespace {

// What the user sees of a design: its entries (type, position and selection, bit for bit),
// the current stitch, the scale and the threads.
struct ShownDesign {
    DesignSnapshot all;
    explicit ShownDesign(const Pattern& p) : all(p) {}
    // The first difference, or an empty text.
    QString difference(const ShownDesign& other) const {
        if (all.entries.size() != other.all.entries.size())
            return QStringLiteral("%1 entries, not %2")
                .arg(all.entries.size())
                .arg(other.all.entries.size());
        for (size_t i = 0; i < all.entries.size(); ++i) {
            const StitchEntry &a = all.entries[i], &b = other.all.entries[i];
            if (a.type != b.type || a.selected != b.selected || !same_bits(a.x, b.x) ||
                !same_bits(a.y, b.y))
                return QStringLiteral("entry %1").arg(i);
        }
        if (all.current != other.all.current) return QStringLiteral("current stitch");
        if (!same_bits(all.scale, other.all.scale)) return QStringLiteral("scale");
        if (all.colors != other.all.colors) return QStringLiteral("threads");
        return QString();
    }
};

// Makes edits on a document in a shown view and compares snapshots of the design before and after
// each Undo and Redo. kEditKinds pairs each edit with its step name and its preparation;
// everyEditIsOneStep runs one row at a time on a new Fixture, going through prepare, edit, Undo,
// Redo and Undo again. The other tests go through chosen orders of steps, saves and selections.
// MessageSpy takes the place of the status line's sink and keeps the last text of the message
// pane, and cleanup detaches it after each test because it lives on the test's stack.
class MessageSpy : public StatusSink {
public:
    void set_pane_text(int pane, const std::string& text) override {
        if (pane == PANE_MESSAGE) message = text;
    }
    std::string message;
};

// A saved design in a fitted view: a zig-zag of 29 stitches, entry i at (5 i, 10 (i % 2)) mm,
// a jump at 14, a colour change at 20, an END; two colours and a variable.
struct Fixture : ViewFixture {
    QTemporaryDir dir;

    Fixture() {
        Pattern& p = doc.pattern;
        p.clear_pattern();
        p.add_color(0x2080ff, "Orange", "O1");
        p.add_color(0x20ff80, "Green", "G1");
        for (int i = 0; i < 29; ++i) {
            const int type = i == 14 ? JUMP : i == 20 ? COLOR : STITCH;
            p.add_stitch_abs(5.0 * i, (i % 2) ? 10.0 : 0.0, type, 0);
        }
        p.add_stitch_abs(140, 0, END, 0);
        p.set_variable("Design_Name", "zig-zag");
        p.current_stitch = 3;
        show_view();
        doc.DoSave(dir.filePath(QStringLiteral("saved.csv")));
    }
    void select(int first, int last) {
        for (int i = first; i <= last; ++i) p().set_selected(i, 1);
    }
    std::string menu_text(int id) {
        CommandState state;
        doc.OnUpdateCommand(id, state);
        return state.enabled ? state.text : "(greyed)";
    }
};

struct EditKind {
    const char* row;
    const char* step;                       // the step's name in the Edit menu
    // May be null. It sets modes, the selection or the clipboard but must not change the design:
    // the test checks afterwards that the document is unmodified and has nothing to undo.
    std::function<void(Fixture&)> prepare;  // before the state Undo must bring back
    std::function<void(Fixture&)> edit;
};

const EditKind kEditKinds[] = {
    {"move drag, lines mode", "Move Stitches",
     [](Fixture& f) {
         f.doc.edit_mode = MOVE_MODE;
         f.select(9, 12);
     },
     [](Fixture& f) {
         // The drag starts in the middle of the box around the selected entries, worked out in
         // client coordinates. The offset added below is in pixels, not millimetres.
         const IntRect box = f.view->box_to_client(f.p().selected_extents(f.doc.pick_mode));
         const QPoint from((box.left + box.right) / 2, (box.top + box.bottom) / 2);
         f.drag(from, from + QPoint(40, 15));
     }},
    {"point drag", "Move Stitch",
     [](Fixture& f) {
         f.doc.edit_mode = MOVE_MODE;
         f.doc.pick_mode = POINTS_MODE;
     },
     [](Fixture& f) { f.drag(f.at_entry(3), f.at_entry(3) + QPoint(-20, 12)); }},
    {"insert click", "Insert Stitch", [](Fixture& f) { f.doc.edit_mode = INSERT_MODE; },
     [](Fixture& f) {
         QTest::mouseClick(f.port(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 120));
     }},
    {"Insert key", "Insert Stitch", [](Fixture& f) { f.doc.edit_mode = INSERT_MODE; },
     [](Fixture& f) { QTest::keyClick(f.view.get(), Qt::Key_Insert); }},
    {"Delete key on the selection", "Delete Stitches", [](Fixture& f) { f.select(7, 9); },
     [](Fixture& f) { QTest::keyClick(f.view.get(), Qt::Key_Delete); }},
    {"Backspace in delete mode", "Delete Stitch", [](Fixture& f) { f.doc.edit_mode = DELETE_MODE; },
     [](Fixture& f) { QTest::keyClick(f.view.get(), Qt::Key_Backspace); }},
    {"delete sweep: press and moves, one step", "Delete Stitches",
     [](Fixture& f) {
         f.doc.edit_mode = DELETE_MODE;
         f.doc.pick_mode = POINTS_MODE;
     },
     [](Fixture& f) {
         // The three points are worked out before the press. Each deletion moves later entries
         // down the list, so looking up entry 16 during the sweep would give another stitch.
         const QPoint a = f.at_entry(5), b = f.at_entry(9), c = f.at_entry(16);
         QTest::mousePress(f.port(), Qt::LeftButton, Qt::NoModifier, a);
         QTest::mouseMove(f.port(), b);
         QTest::mouseMove(f.port(), c);
         QTest::mouseRelease(f.port(), Qt::LeftButton, Qt::NoModifier, c);
         // Three of the 30 entries are gone, one for the press and one for each move.
         QCOMPARE(f.p().stitch_count, 27);
     }},
    {"Convert to Jump Stitch", "Convert to Jump Stitch", nullptr,
     [](Fixture& f) {
         // Stands for the place where a context menu was opened, which the command then acts on:
         // the line ending at entry 7.
         f.view->context_point = f.at_line(7);
         f.view->OnCommand(ID_CONVERT_TO_JUMP);
     }},
    {"Delete Point", "Delete Stitch", nullptr,
     [](Fixture& f) {
         f.view->context_point = f.at_line(7);
         f.view->OnCommand(ID_DELETE_POINT);
     }},
    {"Enlarge", "Enlarge", nullptr, [](Fixture& f) { f.doc.OnCommand(ID_ENLARGE); }},
    {"Reduce", "Reduce", nullptr, [](Fixture& f) { f.doc.OnCommand(ID_REDUCE); }},
    {"Cut", "Cut", [](Fixture& f) { f.select(20, 24); },
     [](Fixture& f) { f.doc.OnCommand(ID_EDIT_CUT); }},
    {"Paste", "Paste",
     [](Fixture& f) {
         f.select(2, 4);
         // Copying belongs to the preparation, since it is no step: the history must still be
         // empty after it.
         f.doc.OnCommand(ID_EDIT_COPY);
     },
     [](Fixture& f) { f.doc.OnCommand(ID_EDIT_PASTE); }},
    {"Add Lettering", "Add Lettering", nullptr,
     [](Fixture& f) {
         // Replaces showing the dialog: the function fills in the text and colour and accepts, so
         // no modal window waits for a user. It is reset to null after the command, so that it
         // does not stay set for later tests.
         set_letter_dialog_runner([](CLetterDialog& d) {
             d.m_text = QStringLiteral("Ab");
             d.m_textColor = 0x00ff00;
             return int(QDialog::Accepted);
         });
         f.view->OnCommand(ID_ADD_LETTERING);
         set_letter_dialog_runner(nullptr);
     }},
    {"Center Design", "Center Design", nullptr,
     [](Fixture& f) { f.doc.OnCommand(ID_CENTER_DESIGN); }},
    {"Change Thread", "Change Thread", nullptr,
     [](Fixture& f) {
         // Starts from a copy of the second thread, so whatever is not replaced here stays as it
         // was.
         ColorEntry thread = f.p().colors[1];
         thread.rgb = 0x112233;
         thread.description = const_cast<char*>("Navy");
         f.doc.change_thread(1, thread);
     }},
};

}  // namespace

class UndoTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { app_status_line().set_sink(nullptr); }

    void everyEditIsOneStep_data() {
        QTest::addColumn<int>("kind");
        // The column holds an index into kEditKinds, a type that Qt can store as test data; the
        // row's text names it in the output.
        for (int i = 0; i < int(std::size(kEditKinds)); ++i) QTest::newRow(kEditKinds[i].row) << i;
    }
    void everyEditIsOneStep() {
        QFETCH(int, kind);
        const EditKind& k = kEditKinds[kind];
        Fixture f;
        // The edits send mouse and key events to the window, so it has to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
        if (k.prepare) k.prepare(f);
        // Taken after the preparation, so that a selection made there belongs to the state Undo
        // must restore.
        const DesignSnapshot before(f.p());
        // Enlarge and other edits can change the design's extent, so Undo must bring back the
        // view's scroll size as well as the pattern.
        const int width = f.view->geometry.content_width;
        QVERIFY(!f.doc.IsModified());
        QCOMPARE(f.menu_text(ID_EDIT_UNDO), std::string("(greyed)"));

        k.edit(f);
        const DesignSnapshot after(f.p());
        // Guards the checks below: an edit that missed its target would leave nothing to undo, and
        // comparing the snapshots would prove nothing.
        QVERIFY(!difference(before, after).empty());
        QCOMPARE(f.doc.history().size(), 1);
        QCOMPARE(f.menu_text(ID_EDIT_UNDO), "&Undo " + std::string(k.step));
        QCOMPARE(f.menu_text(ID_EDIT_REDO), std::string("(greyed)"));
        QVERIFY(f.doc.IsModified());

        f.doc.OnCommand(ID_EDIT_UNDO);
        // An empty text means that the two designs are equal; otherwise the failure message shows
        // what differs.
        QCOMPARE(difference(before, DesignSnapshot(f.p())), std::string());
        QVERIFY(!f.doc.IsModified());  // back at the saved design: closing asks nothing
        QCOMPARE(f.view->geometry.content_width, width);
        QCOMPARE(f.menu_text(ID_EDIT_REDO), "&Redo " + std::string(k.step));

        f.doc.OnCommand(ID_EDIT_REDO);
        QCOMPARE(difference(after, DesignSnapshot(f.p())), std::string());
        QVERIFY(f.doc.IsModified());
        // The second Undo checks that the flag follows the place in the history and does not stay
        // set after a Redo.
        f.doc.OnCommand(ID_EDIT_UNDO);
        QVERIFY(!f.doc.IsModified());
    }

    // Selecting between steps is no step, and each step brings back its own selection and
    // current stitch.
    void stepsBringBackTheSelectionOfTheirMoment() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
        f.select(9, 12);
        f.doc.OnCommand(ID_ENLARGE);
        const DesignSnapshot enlarged(f.p());
        // Replaces the four selected entries with one and moves the current stitch to 20, without
        // a step. Undo must go back to the state before Enlarge, not to this click.
        QTest::mouseClick(f.port(), Qt::LeftButton, Qt::NoModifier, f.at_line(20));
        QCOMPARE(f.p().count_selected(), 1);
        QCOMPARE(f.p().current_stitch, 20);
        QCOMPARE(f.doc.history().size(), 1);
        MessageSpy spy;
        app_status_line().set_sink(&spy);
        f.doc.OnCommand(ID_EDIT_UNDO);
        QCOMPARE(f.p().count_selected(), 4);
        QCOMPARE(spy.message, std::string("4 stitches selected"));
        QVERIFY(f.p().stitchlist[9].selected && f.p().stitchlist[12].selected);
        QCOMPARE(f.p().current_stitch, 3);
        // The snapshot was taken before the click, so Redo is measured against the design as
        // Enlarge left it.
        f.doc.OnCommand(ID_EDIT_REDO);
        QCOMPARE(difference(enlarged, DesignSnapshot(f.p())), std::string());
    }

    void saveAfterUndoAndANewStepLoseTheRedo() {
        Fixture f;
        f.doc.OnCommand(ID_ENLARGE);
        f.doc.OnCommand(ID_REDUCE);
        f.doc.OnCommand(ID_EDIT_UNDO);
        // The saved state is now the enlarged design, in the middle of the history, and the undone
        // Reduce must survive the save for the Redo that follows.
        QVERIFY(f.doc.DoSave(f.dir.filePath(QStringLiteral("enlarged.csv"))));
        QVERIFY(!f.doc.IsModified());
        f.doc.OnCommand(ID_EDIT_REDO);  // Reduce again: differs from the file
        QVERIFY(f.doc.IsModified());
        f.doc.OnCommand(ID_EDIT_UNDO);
        QVERIFY(!f.doc.IsModified());
        f.doc.OnCommand(ID_EDIT_UNDO);
        QVERIFY(f.doc.IsModified());  // the design before Enlarge is not the saved one
        f.doc.OnCommand(ID_EDIT_REDO);
        // The history stands after the first Enlarge with Reduce still to redo. The new step takes
        // the place of Reduce, so two steps remain, both Enlarge, and nothing can be redone.
        f.doc.OnCommand(ID_ENLARGE);
        QCOMPARE(f.menu_text(ID_EDIT_REDO), std::string("(greyed)"));
        QCOMPARE(f.doc.history().size(), 2);
    }

    // Saving in any format leaves the open design exactly as it was: Undo and Redo after a
    // save step through the same designs as without it. The design has moves longer than
    // any format's record (12.1 mm in DST), which a writer must split in its bytes only.
    void savingLeavesTheDesignAlone_data() {
        QTest::addColumn<QString>("extension");
        for (const FileFormat& format : file_formats())
            if (format.writable())
                QTest::newRow(format.extension) << QString::fromLatin1(format.extension);
    }
    void savingLeavesTheDesignAlone() {
        QFETCH(QString, extension);
        QTemporaryDir dir;
        CEmbroideryDoc doc;
        Pattern& p = doc.pattern;
        p.add_color(0x2080ff, "Orange", "O1");
        p.add_color(0x20ff80, "Green", "G1");
        const double xs[] = {0, 15, 30, 31, 60, 60, 75, 95, 96};
        const int types[] = {JUMP, STITCH, STITCH, STITCH, JUMP, COLOR, STITCH, STITCH, END};
        for (int i = 0; i < 9; ++i) p.add_stitch_abs(xs[i], i % 2 ? 12.5 : -3.25, types[i], 0);
        p.set_selected(2, 1);
        p.current_stitch = 4;
        const ShownDesign opened(p);

        doc.OnEnlarge();
        const ShownDesign enlarged(p);
        const QString path = dir.filePath(QStringLiteral("saved.") + extension);
        QVERIFY(doc.DoSave(path));
        // These writers still split long moves in the design itself.
        for (const char* changing : {"dst", "exp", "vp3"})
            QEXPECT_FAIL(changing, "the writer inserts its jumps into the design", Abort);
        QCOMPARE(ShownDesign(p).difference(enlarged), QString());
        doc.OnEditUndo();
        QCOMPARE(ShownDesign(p).difference(opened), QString());
        QVERIFY(doc.DoSave(path));
        QCOMPARE(ShownDesign(p).difference(opened), QString());
        doc.OnEditRedo();
        QCOMPARE(ShownDesign(p).difference(enlarged), QString());
    }

    void selectAllAndNoneReportTheCount() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
        MessageSpy spy;
        app_status_line().set_sink(&spy);
        f.doc.OnCommand(ID_EDIT_SELECT_ALL);
        // 29 entries from the loop and the END, which is selected and counted like the others.
        QCOMPARE(f.p().count_selected(), 30);
        QCOMPARE(spy.message, std::string("30 stitches selected"));
        QTest::keyClick(f.view.get(), Qt::Key_Escape);  // nothing dragged: Select None
        QCOMPARE(f.p().count_selected(), 0);
        QCOMPARE(spy.message, std::string("No stitches selected"));
        QTest::mouseClick(f.port(), Qt::LeftButton, Qt::NoModifier, f.at_line(6));
        QCOMPARE(spy.message, std::string("1 stitch selected"));
        f.doc.OnCommand(ID_EDIT_SELECT_NONE);
        QCOMPARE(f.p().count_selected(), 0);
        QCOMPARE(f.doc.history().size(), 0);  // selecting is not an edit
        QVERIFY(!f.doc.IsModified());
    }
};

// Supplies main with the application object that widgets need. The class is defined in this source
// file, so the code moc generates for its Q_OBJECT has to be included below it.
QTEST_MAIN(UndoTest)
#include "undo_qtest.moc"
