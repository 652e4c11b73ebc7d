// Mouse and keyboard editing in the design view: clicks, rubber bands, double clicks, move
// drags with their jumps, insert and delete modes, the keys, and the context menu. Events go
// through Qt to the view's viewport, as a user's would.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "document/document.h"
#include "report/status_line.h"
#include "support/view_fixture.h"
#include "view/view.h"

namespace {

// Drives the design view with synthetic mouse, wheel and key events, then checks what they leave
// in the pattern, the selection, the drag state, the scroll position and the document's modified
// flag. Each test builds its own Fixture, a document with a zig-zag of known coordinates, so the
// expected entries and distances can be worked out by hand, and waits for the window to be exposed
// before it sends anything. Mouse targets are mostly mapped from millimetres or entry numbers to
// pixels, since the fitted scale depends on the window. MessageSpy collects message texts so that
// a test can compare them as one list.
class MessageSpy : public StatusSink {
public:
    // Texts for other panes are dropped, so a test can compare the whole list exactly.
    void set_pane_text(int pane, const std::string& text) override {
        if (pane == PANE_MESSAGE) messages.push_back(text);
    }
    std::vector<std::string> messages;
};

// A document with a zig-zag of `count` stitches, entry i at (5 i, 10 (i % 2)) mm, shown in
// a fitted view.
struct Fixture : ViewFixture {
    // The modes are written before show_view, so the view is first shown with them in force. A
    // count of 0 adds no stitches and leaves an empty pattern.
    explicit Fixture(int count = 20, int edit = SELECT_MODE, int pick = LINES_MODE) {
        Pattern& p = doc.pattern;
        p.clear_pattern();
        p.add_color(0x2080ff, "Orange", "");
        // Every entry has its own x, so x alone identifies an entry after others have been
        // removed: entry 3 is at (15, 10), entry 10 at (50, 0), entry 19 at (95, 10).
        for (int i = 0; i < count; ++i) p.add_stitch_abs(5.0 * i, (i % 2) ? 10.0 : 0.0, STITCH, 0);
        p.current_stitch = 0;
        doc.edit_mode = edit;
        doc.pick_mode = pick;
        show_view();
    }
    bool exposed() { return QTest::qWaitForWindowExposed(view.get()); }
    QList<int> selected() {
        QList<int> s;
        for (int i = 0; i < p().stitch_count; ++i)
            if (p().stitchlist[i].selected) s.push_back(i);
        return s;
    }
};

// Both ends are included: range(4, 6) is 4, 5, 6. A first above last gives an empty list.
QList<int> range(int first, int last) {
    QList<int> v;
    for (int i = first; i <= last; ++i) v.push_back(i);
    return v;
}

}  // namespace

// QtTest runs the private slots as tests; a slot ending in _data fills the table for its namesake,
// which then runs once per row.
class ViewInputTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test and each data row, also when a check has failed and returned early. A
    // MessageSpy is a local of its test, so the status line must not keep pointing to it.
    void cleanup() { app_status_line().set_sink(nullptr); }

    void selectModeClick_data() {
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("click replaces the selection") << false << QList<int>{8};
        QTest::newRow("ctrl click adds to it") << true << QList<int>{2, 8};
    }
    void selectModeClick() {
        QFETCH(bool, ctrl);
        QFETCH(QList<int>, expected);
        Fixture f;
        QVERIFY(f.exposed());
        // Entry 2 is selected beforehand so that the two rows differ: a plain click drops it, a
        // Ctrl click keeps it.
        f.p().set_selected(2, 1);
        QTest::mouseClick(f.port(), Qt::LeftButton, ctrl ? Qt::ControlModifier : Qt::NoModifier,
                          f.at_line(8));
        QCOMPARE(f.selected(), expected);
        QCOMPARE(f.p().current_stitch, 8);
        // The int cast is there because QCOMPARE wants both sides to have the same type.
        QCOMPARE(f.view->drag_state, int(DRAG_NONE));
        QVERIFY(!f.doc.IsModified());  // selecting is not an edit
    }

    void rubberBandInLinesModeNeedsTheLineInside() {
        Fixture f;
        QVERIFY(f.exposed());
        // Entry 15, at x = 75, lies far outside the band and shows that the release replaces the
        // old selection.
        f.p().set_selected(15, 1);
        const QPoint from = f.at_mm(14, 12), to = f.at_mm(31, -2);  // entries 3 to 6
        QTest::mousePress(f.port(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(f.port(), to);
        QVERIFY(f.view->drag_feedback.rect_valid);
        // The viewport holds the mouse grab for as long as the band is open, and the release must
        // give it back.
        QCOMPARE(QWidget::mouseGrabber(), f.port());
        QTest::mouseRelease(f.port(), Qt::LeftButton, Qt::NoModifier, to);
        QVERIFY(!f.view->drag_feedback.rect_valid);
        QVERIFY(!QWidget::mouseGrabber());
        // Entry 3's line starts at entry 2, outside the band; the old selection is gone.
        QCOMPARE(f.selected(), range(4, 6));
        // Unlike a click, a band leaves the current stitch where it was.
        QCOMPARE(f.p().current_stitch, 0);
    }

    void escapeDuringRubberBandSelectsNothing() {
        Fixture f;
        QVERIFY(f.exposed());
        const QPoint from = f.at_mm(14, 12), to = f.at_mm(31, -2);
        QTest::mousePress(f.port(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(f.port(), to);
        // The key goes to the view, while the mouse events go to its viewport.
        QTest::keyClick(f.view.get(), Qt::Key_Escape);
        QVERIFY(!f.view->drag_feedback.rect_valid);
        QCOMPARE(f.view->drag_state, int(DRAG_NONE));
        QVERIFY(!QWidget::mouseGrabber());
        // The button is still down when Escape arrives, so a release follows with no drag open. It
        // must not finish the band that was cancelled.
        QTest::mouseRelease(f.port(), Qt::LeftButton, Qt::NoModifier, to);
        QVERIFY(f.selected().empty());
    }

    void doubleClickSelectsTheRunWithItsOpeningEntry() {
        Fixture f;
        QVERIFY(f.exposed());
        // The jumps at 3 and 9 bound the run around entry 6. The opening jump belongs to the run
        // and the next one does not, which gives 3 to 8; entry 15 loses its selection.
        f.p().stitchlist[3].type = JUMP;
        f.p().stitchlist[9].type = JUMP;
        f.p().set_selected(15, 1);
        QTest::mouseDClick(f.port(), Qt::LeftButton, Qt::NoModifier, f.at_line(6));
        QCOMPARE(f.selected(), range(3, 8));
        QCOMPARE(f.p().current_stitch, 6);
    }

    void selectionDrag_data() {
        QTest::addColumn<int>("pick");
        QTest::newRow("lines mode") << int(LINES_MODE);
        QTest::newRow("points mode") << int(POINTS_MODE);
    }
    void selectionDrag() {
        QFETCH(int, pick);
        Fixture f(20, MOVE_MODE, pick);
        QVERIFY(f.exposed());
        for (int i = 10; i <= 12; ++i) f.p().set_selected(i, 1);
        // Copied by value, because the drag changes the list in place and the checks need the old
        // coordinates.
        std::vector<StitchEntry> before(f.p().stitchlist, f.p().stitchlist + 20);
        // The extents depend on the pick mode, so the box is asked for with the same mode. Its
        // centre is a point inside the selection, where a press picks up the whole block.
        const IntRect box = f.view->box_to_client(f.p().selected_extents(pick));
        const QPoint from((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        const QPoint to = from + QPoint(round_to_int(5 * f.view->geometry.pixels_per_mm), 0);
        // The 5 mm were rounded to whole pixels, so the real shift is slightly different. Mapping
        // both pixel positions back gives the distance the view itself works with.
        const double dx = f.view->client_to_design(to.x(), to.y()).x -
                          f.view->client_to_design(from.x(), from.y()).x;

        QTest::mousePress(f.port(), Qt::LeftButton, Qt::NoModifier, from);
        QCOMPARE(f.view->drag_state, int(DRAG_SELECTION));
        QCOMPARE(f.port()->cursor().shape(), Qt::SizeAllCursor);
        QTest::mouseMove(f.port(), to);
        QVERIFY(f.view->drag_feedback.image_shown);
        QTest::mouseRelease(f.port(), Qt::LeftButton, Qt::NoModifier, to);
        QVERIFY(!f.view->drag_feedback.image_shown);
        QVERIFY(f.doc.IsModified());

        // Taken after the release, so it points to the list as the drag left it.
        const StitchEntry* e = f.p().stitchlist;
        // The drag is purely horizontal, so y must be exactly unchanged, while x is allowed a
        // rounding error.
        auto moved = [&](const StitchEntry& now, const StitchEntry& old) {
            return qAbs(now.x - (old.x + dx)) < 1e-9 && now.y == old.y && now.selected;
        };
        // In points mode the entries move on their own: no jumps are added, the indexes stay, and
        // neighbour 13 does not follow.
        if (pick == POINTS_MODE) {
            QCOMPARE(f.p().stitch_count, 20);
            for (int i = 10; i <= 12; ++i) QVERIFY(moved(e[i], before[i]));
            QCOMPARE(e[13].x, before[13].x);
            return;
        }
        // A jump to where entry 9 would lie after the move, the block, a jump back to where
        // entry 12 was.
        QCOMPARE(f.p().stitch_count, 22);
        QCOMPARE(e[10].type, int(JUMP));
        QVERIFY(qAbs(e[10].x - (before[9].x + dx)) < 1e-9 && e[10].y == before[9].y);
        // The jump put in at 10 shifts the block by one, so old entries 10 to 12 are now 11 to 13.
        for (int i = 11; i <= 13; ++i) QVERIFY(moved(e[i], before[i - 1]));
        QCOMPARE(e[14].type, int(JUMP));
        QVERIFY(e[14].x == before[12].x && e[14].y == before[12].y);
        // The neighbours stay put. With two jumps inserted before it, old entry 13 is now 15.
        QVERIFY(e[9].x == before[9].x && e[15].x == before[13].x);
    }

    void pointDragMovesTheCurrentStitchOnly() {
        Fixture f(20, MOVE_MODE, POINTS_MODE);
        QVERIFY(f.exposed());
        f.p().current_stitch = 5;
        f.p().set_selected(5, 1);
        // Entry 6 is selected as well, to show that a point drag moves the current stitch and not
        // the selection.
        f.p().set_selected(6, 1);
        const StitchEntry old5 = f.p().stitchlist[5], old6 = f.p().stitchlist[6];
        // The press is 6 pixels off the entry on each axis. The stitch must move by the mouse's
        // travel, b - a, and not snap to the cursor, which would add that offset.
        const QPoint from = f.at_entry(5) + QPoint(6, -6), to = from + QPoint(-20, 12);
        const DesignPoint a = f.view->client_to_design(from.x(), from.y());
        const DesignPoint b = f.view->client_to_design(to.x(), to.y());
        QTest::mousePress(f.port(), Qt::LeftButton, Qt::NoModifier, from);
        QCOMPARE(f.view->drag_state, int(DRAG_POINT));
        QVERIFY(!f.view->drag_image.isNull());
        QTest::mouseMove(f.port(), to);
        QTest::mouseRelease(f.port(), Qt::LeftButton, Qt::NoModifier, to);
        QVERIFY(qAbs(f.p().stitchlist[5].x - (old5.x + b.x - a.x)) < 1e-9);
        QVERIFY(qAbs(f.p().stitchlist[5].y - (old5.y + b.y - a.y)) < 1e-9);
        QCOMPARE(f.p().stitchlist[6].x, old6.x);
        QCOMPARE(f.p().stitch_count, 20);
    }

    void zoomedInSelectionDragCopiesOnlyTheWindow() {
        Fixture f(20, MOVE_MODE);
        QVERIFY(f.exposed());
        for (int i = 0; i < 20; ++i) f.p().set_selected(i, 1);
        for (int i = 0; i < 12; ++i) f.view->OnZoomIn();  // the selection: some 15 windows wide
        const QPoint centre = f.port()->rect().center();
        QTest::mousePress(f.port(), Qt::LeftButton, Qt::NoModifier, centre);
        QCOMPARE(f.view->drag_state, int(DRAG_SELECTION));
        // The drag image is limited to the viewport; its size must not grow with the zoomed
        // selection.
        QVERIFY(f.port()->rect().contains(f.view->drag_feedback.image_rect));
        // Entry 0 is at the far left end of the design, so its move shows that the edit covers the
        // whole selection and not just the part in the window.
        const double before = f.p().stitchlist[0].x;
        QTest::mouseMove(f.port(), centre + QPoint(30, 0));
        QTest::mouseRelease(f.port(), Qt::LeftButton, Qt::NoModifier, centre + QPoint(30, 0));
        QVERIFY(f.p().stitchlist[0].x > before);
    }

    void insertModeClick_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("closed");  // the last entry is an END
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("inserted");
        QTest::newRow("empty pattern: the first click makes entry 0") << 0 << false << 0 << 0;
        QTest::newRow("after the current stitch") << 20 << false << 2 << 3;
        QTest::newRow("current is the last: appended") << 20 << false << 19 << 20;
        // The END at 19 is pushed to 20 and the new stitch takes 19, so the END stays last.
        QTest::newRow("current is the closing END: before it") << 20 << true << 19 << 19;
    }
    void insertModeClick() {
        QFETCH(int, count);
        QFETCH(bool, closed);
        QFETCH(int, current);
        QFETCH(int, inserted);
        Fixture f(count, INSERT_MODE);
        QVERIFY(f.exposed());
        if (closed) f.p().stitchlist[count - 1].type = END;
        f.p().current_stitch = current;
        const QPoint click(200, 100);
        // Mapped before the click, because the new stitch can change the design's extents and with
        // them the mapping.
        const DesignPoint mm = f.view->client_to_design(click.x(), click.y());
        QTest::mouseClick(f.port(), Qt::LeftButton, Qt::NoModifier, click);
        QCOMPARE(f.p().stitch_count, count + 1);
        QCOMPARE(f.p().current_stitch, inserted);
        const StitchEntry& e = f.p().stitchlist[inserted];
        QCOMPARE(e.type, int(STITCH));
        QVERIFY(qAbs(e.x - mm.x) < 1e-9 && qAbs(e.y - mm.y) < 1e-9);
        if (closed) QCOMPARE(f.p().stitchlist[count].type, int(END));
        QCOMPARE(f.view->drag_state, int(DRAG_NONE));
        QVERIFY(f.doc.IsModified());
    }

    void insertKeyHalvesTheSegmentTowardsTheFirst() {
        Fixture f(20, INSERT_MODE);
        QVERIFY(f.exposed());
        // The first press starts with current stitch 0 and puts the midpoint of entries 0 and 1,
        // (2.5, 5), at index 1. The second starts from 1, halves the piece between entry 0 and
        // that point, and puts (1.25, 2.5) at index 1 again.
        for (double x : {2.5, 1.25}) {
            QTest::keyClick(f.view.get(), Qt::Key_Insert);
            QCOMPARE(f.p().current_stitch, 1);
            QCOMPARE(f.p().stitchlist[1].x, x);
            QCOMPARE(f.p().stitchlist[1].y, x + x);  // on the line from (0, 0) to (5, 10)
        }
        QCOMPARE(f.p().stitch_count, 22);
        QVERIFY(f.doc.IsModified());
    }

    void deleteModePressAndDragDelete() {
        Fixture f(20, DELETE_MODE, POINTS_MODE);
        QVERIFY(f.exposed());
        MessageSpy spy;
        app_status_line().set_sink(&spy);
        const double x10 = f.p().stitchlist[10].x;
        // Both positions are taken before the press, while the indexes still match the original
        // entries.
        const QPoint start = f.at_entry(5), over = f.at_entry(10);
        QTest::mousePress(f.port(), Qt::LeftButton, Qt::NoModifier, start);
        QCOMPARE(f.p().stitch_count, 19);
        QCOMPARE(f.p().current_stitch, 4);
        QCOMPARE(f.view->drag_state, int(DRAG_DELETE));
        // The press has already marked the document as modified. Clearing the flag makes the later
        // check speak for the deletion during the move alone.
        f.doc.SetModifiedFlag(false);
        QTest::mouseMove(f.port(), over);  // the former entry 10 is now 9
        QTest::mouseRelease(f.port(), Qt::LeftButton, Qt::NoModifier, over);
        QCOMPARE(f.p().stitch_count, 18);
        for (int i = 0; i < f.p().stitch_count; ++i) QVERIFY(f.p().stitchlist[i].x != x10);
        QVERIFY(f.doc.IsModified());  // the move sends a plain repaint, yet it is an edit
        QCOMPARE(f.view->drag_state, int(DRAG_NONE));
        QVERIFY(!QWidget::mouseGrabber());
        // Each message gives the index the entry had when it was removed, hence 9 for the former
        // entry 10.
        const std::vector<std::string> expected{"Delete stitch  5", "Delete stitch  9"};
        QCOMPARE(spy.messages, expected);
    }

    void keys_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("count");          // afterwards; 20 before
        QTest::addColumn<int>("after");          // current_stitch afterwards
        QTest::addColumn<double>("first_gone");  // x of the entry removed first, or -1
        const int L = Qt::Key_Left, R = Qt::Key_Right, B = Qt::Key_Backspace, D = Qt::Key_Delete;
        QTest::newRow("Left at 0 wraps to the last")
            << int(SELECT_MODE) << L << 0 << 20 << 19 << -1.0;
        QTest::newRow("Right at the last wraps to 0")
            << int(MOVE_MODE) << R << 19 << 20 << 0 << -1.0;
        QTest::newRow("Left steps back") << int(DELETE_MODE) << L << 5 << 20 << 4 << -1.0;
        // The test selects entries 7 and 8, so two go and the first of them was at 5 * 7 = 35. The
        // current stitch, 5, is not part of it.
        QTest::newRow("select mode: Delete removes the selection")
            << int(SELECT_MODE) << D << 5 << 18 << 5 << 35.0;
        // Here the selection plays no part: entry 5, at x = 25, goes, and the index then names the
        // entry that followed it.
        QTest::newRow("delete mode: Delete removes the current")
            << int(DELETE_MODE) << D << 5 << 19 << 5 << 25.0;
        QTest::newRow("insert mode: Backspace removes the current and steps back")
            << int(INSERT_MODE) << B << 5 << 19 << 4 << 25.0;
        // Index 20 is one past the last of 20 entries; entry 19, at x = 95, is removed and the
        // current index stays 20.
        QTest::newRow("delete mode past the end: the last goes")
            << int(DELETE_MODE) << D << 20 << 19 << 20 << 95.0;
        QTest::newRow("insert mode: Insert at the end inserts nothing")
            << int(INSERT_MODE) << int(Qt::Key_Insert) << 20 << 20 << 20 << -1.0;
    }
    void keys() {
        QFETCH(int, mode);
        QFETCH(int, key);
        QFETCH(int, current);
        QFETCH(int, count);
        QFETCH(int, after);
        QFETCH(double, first_gone);
        Fixture f(20, mode);
        QVERIFY(f.exposed());
        f.p().current_stitch = current;
        f.p().set_selected(7, 1);
        f.p().set_selected(8, 1);
        QTest::keyClick(f.view.get(), Qt::Key(key));
        QCOMPARE(f.p().stitch_count, count);
        QCOMPARE(f.p().current_stitch, after);
        // Rows that remove nothing pass -1, which matches no entry since x runs from 0 to 95.
        for (int i = 0; i < f.p().stitch_count; ++i) QVERIFY(f.p().stitchlist[i].x != first_gone);
        // The keys that only move the current stitch, and an Insert that does nothing, must leave
        // the document unmodified.
        QCOMPARE(f.doc.IsModified(), count != 20);
    }

    // Ctrl + wheel zooms as Zoom In and Out do, about the point under the cursor; the
    // wheel alone scrolls, with Shift sideways; a middle-button drag moves the design with
    // the mouse.
    void wheelZoomsAndScrollsAndTheMiddleButtonPans() {
        Fixture f(200);  // 995 mm long: room to scroll
        QVERIFY(f.exposed());
        f.view->OnZoomActualSize();
        // On the design's middle line: the design is lower than the window, so only that
        // line can stay where it is vertically.
        const QPoint at(150, f.view->design_to_client(0, 5).y);
        auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
            // Built by hand to set the angle delta and modifiers; 120 is one wheel notch.
            QWheelEvent event(at, f.port()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                              Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
            QApplication::sendEvent(f.port(), &event);
        };
        // One and a half pixels at the starting scale, as scroll positions are whole pixels. The
        // loop adds the same allowance at the scale reached after each step.
        const double tolerance = 1.5 / f.view->geometry.pixels_per_mm;
        for (int delta : {120, 120, -120, 240}) {
            const DesignPoint under = f.view->client_to_design(at.x(), at.y());
            const double zoom = f.view->geometry.zoom;
            wheel(delta, Qt::ControlModifier);
            // A delta of 240 counts as two steps, a factor of 1.5625, and -120 divides by 1.25.
            QCOMPARE(f.view->geometry.zoom, zoom * std::pow(1.25, delta / 120.0));
            const DesignPoint now = f.view->client_to_design(at.x(), at.y());
            QVERIFY2(std::hypot(now.x - under.x, now.y - under.y) <
                         tolerance + 1.5 / f.view->geometry.pixels_per_mm,
                     qPrintable(QStringLiteral("wheel %1").arg(delta)));
        }

        const double zoom = f.view->geometry.zoom;
        const QPoint before = f.view->GetScrollPosition();
        wheel(-120, Qt::NoModifier);  // scrolls (up and down: this design has no room for it)
        QCOMPARE(f.view->geometry.zoom, zoom);
        wheel(-120, Qt::ShiftModifier);  // sideways
        QVERIFY(f.view->GetScrollPosition().x() > before.x());

        const QPoint start = f.view->GetScrollPosition();
        QTest::mousePress(f.port(), Qt::MiddleButton, Qt::NoModifier, QPoint(200, 100));
        // A move has no button of its own, so the middle button is given only as held down.
        QMouseEvent move(QEvent::MouseMove, QPointF(170, 100),
                         f.port()->mapToGlobal(QPointF(170, 100)), Qt::NoButton, Qt::MiddleButton,
                         Qt::NoModifier);
        QApplication::sendEvent(f.port(), &move);
        QTest::mouseRelease(f.port(), Qt::MiddleButton, Qt::NoModifier, QPoint(170, 100));
        // The mouse went 30 pixels left, from 200 to 170. For the design to follow it, the scroll
        // position must grow by 30.
        QCOMPARE(f.view->GetScrollPosition().x(), start.x() + 30);
        QCOMPARE(f.p().count_selected(), 0);  // no edit on the way
    }

    void contextMenuCommands_data() {
        QTest::addColumn<bool>("on_entry");
        QTest::newRow("on empty space nothing changes") << false;
        QTest::newRow("on an entry it becomes a jump") << true;
    }
    void contextMenuCommands() {
        QFETCH(bool, on_entry);
        Fixture f;
        QVERIFY(f.exposed());
        bool change_color_greyed = false;  // offered only on an entry, for its block
        // Queued before the click, because an open popup can hold up the code after the click in
        // an event loop of its own; the timer then fires inside that loop. Without a popup the
        // lambda returns at once and the checks below fail in both rows.
        QTimer::singleShot(0, [&] {
            QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction* a : menu->actions()) {
                if (a->text() == QLatin1String("Change Color"))
                    change_color_greyed = !a->isEnabled();
                // Making the action active lets the Return key below trigger it as a user's
                // keyboard choice would.
                if (a->text() == QLatin1String("Convert to Jump Stitch")) menu->setActiveAction(a);
            }
            QTest::keyClick(menu, Qt::Key_Return);
        });
        // Pixel (3, 3) is in the corner of the viewport, away from the stitches.
        const QPoint at = on_entry ? f.at_line(7) : QPoint(3, 3);
        QTest::mousePress(f.port(), Qt::RightButton, Qt::NoModifier, at);
        QTest::mouseRelease(f.port(), Qt::RightButton, Qt::NoModifier, at);
        QCOMPARE(change_color_greyed, !on_entry);
        QCOMPARE(f.view->context_point, at);
        // Counting the jumps in the whole pattern shows that no entry besides 7 was converted.
        int jumps = 0;
        for (int i = 0; i < f.p().stitch_count; ++i) jumps += f.p().stitchlist[i].type == JUMP;
        QCOMPARE(jumps, on_entry ? 1 : 0);
        QCOMPARE(f.p().stitchlist[7].type, on_entry ? int(JUMP) : int(STITCH));
        QCOMPARE(f.doc.IsModified(), on_entry);
    }
};

// Supplies main with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(ViewInputTest)
#include "view_input_qtest.moc"
