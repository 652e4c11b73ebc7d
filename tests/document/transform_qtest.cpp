// The design edits as the desktop program runs them: each command one step that Undo takes
// back bit for bit, named in the Edit menu, on the selection when there is one; and Rotate to
// Fit only when the hoop needs a quarter turn.
#include <QtTest>

#include "document/document.h"
#include "platform/message_box.h"
#include "res/commands.h"
#include "support/design_snapshot.h"
#include "view/hoop.h"
#include "view/view.h"

namespace {

// 180 x 120 mm in two blocks of one thread, with a trim, apart from each other.
void fill(Pattern& p) {
    // Threads run red, green, red, and the two COLOR entries split the points into entries 0-4,
    // 5-8 and 9-12, so Merge Same Colors has two red blocks with a green one between them.
    p.add_color(0x0000ff, "Red", "R1");
    p.add_color(0x00ff00, "Green", "G1");
    p.add_color(0x0000ff, "Red", "R1");
    const double points[][3] = {
        {0, 0, STITCH},   {60, 0, STITCH},   {60, 50, TRIM},     {60, 50, STITCH},  {60, 50, COLOR},
        {120, 0, JUMP},   {120, 0, STITCH},  {180, 120, STITCH}, {180, 120, COLOR}, {0, 120, JUMP},
        {0, 120, STITCH}, {40, 100, STITCH}, {40, 100, END}};
    // The type sits in the same double table as the coordinates, so it is cast back to an int
    // here.
    for (const auto& e : points) p.add_stitch_abs(e[0], e[1], static_cast<int>(e[2]), 0);
}

}  // namespace

// Qt Test finds the private slots through the meta-object and runs initTestCase once before the
// tests. Each test builds its own document, so only the message box handler is shared.
class TransformTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Answers every message box request with Ok, so that no dialog waits for a user during the
        // run.
        set_message_box_handler([](const MessageBoxRequest&) { return MessageBoxResult::Ok; });
    }

    void everyCommandIsOneStepThatUndoes_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("undo");
        QTest::newRow("left") << int(ID_ROTATE_LEFT) << QStringLiteral("&Undo Rotate Left");
        QTest::newRow("right") << int(ID_ROTATE_RIGHT) << QStringLiteral("&Undo Rotate Right");
        QTest::newRow("half") << int(ID_ROTATE_180) << QStringLiteral("&Undo Rotate 180 Degrees");
        QTest::newRow("mirror x") << int(ID_MIRROR_HORIZONTAL)
                                  << QStringLiteral("&Undo Mirror Horizontally");
        QTest::newRow("mirror y") << int(ID_MIRROR_VERTICAL)
                                  << QStringLiteral("&Undo Mirror Vertically");
        QTest::newRow("origin") << int(ID_FIRST_STITCH_TO_ORIGIN)
                                << QStringLiteral("&Undo First Stitch to Origin");
        QTest::newRow("merge") << int(ID_MERGE_SAME_COLORS)
                               << QStringLiteral("&Undo Merge Same Colors");
    }

    // Runs once per row of the _data slot, whose column names and types QFETCH must match.
    void everyCommandIsOneStepThatUndoes() {
        QFETCH(int, command);
        QFETCH(QString, undo);
        CEmbroideryDoc doc;
        fill(doc.pattern);
        doc.pattern.current_stitch = 0;
        // fill puts the first stitch at (0, 0), where this command would have nothing to move. The
        // shift comes before the snapshot, so Undo must return to x = 5.
        if (command == ID_FIRST_STITCH_TO_ORIGIN) doc.pattern.stitchlist[0].x = 5;
        const DesignSnapshot before(doc.pattern);
        CommandState state;
        QVERIFY(doc.OnUpdateCommand(command, state));
        QVERIFY(state.enabled);
        QVERIFY(doc.OnCommand(command));
        QCOMPARE(doc.history().size(), 1);
        QVERIFY(doc.IsModified());
        CommandState undo_state;
        doc.OnUpdateCommand(ID_EDIT_UNDO, undo_state);
        QCOMPARE(QString::fromStdString(undo_state.text), undo);
        const DesignSnapshot after(doc.pattern);
        // Without a real change here, the comparison after Undo would pass even if Undo did
        // nothing.
        QVERIFY(difference(before, after) != "");
        doc.OnEditUndo();
        QCOMPARE(QString::fromStdString(difference(before, DesignSnapshot(doc.pattern))),
                 QString());
        QVERIFY(!doc.IsModified());
        doc.OnEditRedo();
        QCOMPARE(QString::fromStdString(difference(after, DesignSnapshot(doc.pattern))), QString());
    }

    // Entries 6 and 7 span (120, 0) to (180, 120), with their centre at (150, 60), so a half turn
    // takes entry 6 to (180, 120). About the whole design's centre, (90, 60), it would land at
    // (60, 120) instead.
    void theSelectionTurnsAlone() {
        CEmbroideryDoc doc;
        fill(doc.pattern);
        for (int i = 6; i <= 7; ++i) doc.pattern.set_selected(i, 1);
        QVERIFY(doc.rotate(180));
        QCOMPARE(doc.pattern.stitchlist[6].x, 180.0);
        QCOMPARE(doc.pattern.stitchlist[6].y, 120.0);
        QCOMPARE(doc.pattern.stitchlist[0].x, 0.0);  // not selected: stays
    }

    void rotateToFitWhenTheHoopNeedsAQuarterTurn() {
        CEmbroideryDoc doc;
        fill(doc.pattern);
        HoopChoice hoop;
        // The view gets the address of the hoop choice, so later choose calls reach its commands.
        // Being declared last, it is destroyed before the document and the hoop.
        CEmbroideryView view(&doc, nullptr, &hoop);
        CommandState state;
        hoop.choose(HoopSize{200, 200});
        QVERIFY(view.OnUpdateCommand(ID_ROTATE_TO_FIT, state));
        QVERIFY(!state.enabled);  // it fits as it lies
        // The design is 180 mm wide, too much for 130, but turned it measures 120 x 180 and fills
        // the hoop's height exactly.
        hoop.choose(HoopSize{130, 180});
        view.OnUpdateCommand(ID_ROTATE_TO_FIT, state);
        QVERIFY(state.enabled);
        QVERIFY(view.OnCommand(ID_ROTATE_TO_FIT));
        const BoundingBox box = doc.pattern.pattern_extents();
        QCOMPARE(box.width(), 120.0);
        QCOMPARE(box.height(), 180.0);
        QCOMPARE(hoop_fit(box, hoop.size()), HOOP_FITS);
        // state still holds enabled from the check before the turn, so the update has to clear it.
        view.OnUpdateCommand(ID_ROTATE_TO_FIT, state);
        QVERIFY(!state.enabled);
        QCOMPARE(doc.history().size(), 1);  // the turn and the centring are one step
    }
};

QTEST_MAIN(TransformTest)
#include "transform_qtest.moc"
