// Add Lettering on a document with a view, the dialog answered by a test runner.
#include <QtTest>
#include <string>
#include <vector>

#include "document/document.h"
#include "lettering/letter_dialog.h"
#include "lettering/styles/styled_lettering.h"
#include "lettering/text_outline.h"
#include "report/status_line.h"
#include "view/view.h"

namespace {

// Keeps the kind of each hint in order of arrival, so a test can compare the whole list and notice
// a missing or repeated update.
class HintSpy : public DocumentView {
public:
    void OnUpdate(DocumentView*, const UpdateHint& hint) override { hints.push_back(hint.kind); }
    std::vector<int> hints;
};

class PaneSpy : public StatusSink {
public:
    // A later text replaces the earlier one, so the test sees the stitch pane as it was left.
    void set_pane_text(int pane, const std::string& text) override {
        if (pane == PANE_STITCHES) stitches = text;
        if (pane == PANE_MESSAGE) message_changed = true;
    }
    std::string stitches;
    bool message_changed = false;
};

}  // namespace

class AddLetteringTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and data row, also after a failed one. The
    // runner captures locals of the test by reference and the sink is a local too, so neither may
    // stay registered once the test has returned.
    void cleanup() {
        set_letter_dialog_runner(nullptr);
        app_status_line().set_sink(nullptr);
    }

    // Supplies the rows for the slot of the same name without _data. The design has entries 0 and
    // 1, so -1 and 2 are both outside it and the lettering falls back to the origin; index 1 is
    // the stitch at (5, 7).
    void okAppendsSelectedLetteringAtTheCurrentStitch_data() {
        QTest::addColumn<int>("current");
        QTest::addColumn<double>("posX");
        QTest::addColumn<double>("posY");
        QTest::addColumn<int>("style");
        QTest::newRow("current stitch") << 1 << 5.0 << 7.0 << int(STYLE_RUNNING);
        QTest::newRow("no current stitch") << -1 << 0.0 << 0.0 << int(STYLE_RUNNING);
        QTest::newRow("current past the end") << 2 << 0.0 << 0.0 << int(STYLE_RUNNING);
        QTest::newRow("fill") << 1 << 5.0 << 7.0 << int(STYLE_FILL);
        QTest::newRow("satin") << 1 << 5.0 << 7.0 << int(STYLE_SATIN);
    }
    void okAppendsSelectedLetteringAtTheCurrentStitch() {
        QFETCH(int, current);
        QFETCH(double, posX);
        QFETCH(double, posY);
        QFETCH(int, style);
        CEmbroideryDoc doc;
        doc.pattern.clear_pattern();
        // Gives the first block its colour, so the lettering's colour must land at index 1.
        doc.pattern.add_color(0x0000ff, "Red", "");
        doc.pattern.add_stitch_abs(1, 1, STITCH, 0);
        doc.pattern.add_stitch_abs(5, 7, STITCH, 0);
        doc.pattern.current_stitch = current;
        CEmbroideryView view(&doc);
        HintSpy spy;
        doc.AddView(&spy);
        PaneSpy panes;
        app_status_line().set_sink(&panes);

        LetteringSettings settings;
        QFont font;
        set_letter_dialog_runner([&](CLetterDialog& d) {
            // On failure QCOMPARE executes a plain return, which does not compile in a lambda
            // returning int. The inner void lambda takes that return, and the dialog is still
            // answered.
            [&] {
                QCOMPARE(d.m_posX, posX);
                QCOMPARE(d.m_posY, posY);
                // 48 points in the view's pixels, negated: at 96 dots per inch, 48 * 96 / 72 = 64
                // gives -64.
                QCOMPARE(d.m_logFont.height, -mul_div(48, view.logicalDpiY(), 72));
            }();
            d.m_text = QStringLiteral("Hi");
            d.m_threadCount = 1;
            d.m_scaleX = d.m_scaleY = 0.5;
            d.m_textColor = 0x00ff00;
            d.m_style = style;
            // Taken after the fields are set, so that the expected lettering below is built from
            // the same answers as the view's.
            settings = d.lettering_settings();
            font = d.lettering_font();
            return int(QDialog::Accepted);
        });
        view.OnAddLettering();

        // The same conversion, made here, shows where every entry must land: the running walk
        // over the outline in whole millimetres, fill and satin over the finer outline.
        TextPath path = GetTextPath(font, QStringLiteral("Hi"), 0, 0);
        // Only the running style uses this scaled path. Fill and satin get a fresh, unscaled
        // outline, so their scale of 0.5 can come only from the settings.
        ScaleTextPath(path, 0.5, 0.5);
        const LetteringPattern expected =
            style == STYLE_RUNNING
                ? BuildLetteringPattern(path, settings)
                : BuildStyledLettering(GetTextPath(font, QStringLiteral("Hi"), 0, 0, 16), settings);
        // Guards the loop below against passing on empty or nearly empty lettering.
        QVERIFY(expected->stitch_count > 3);
        QCOMPARE(doc.pattern.stitch_count, 2 + expected->stitch_count);
        const StitchEntry& first = doc.pattern.stitchlist[2];
        QCOMPARE(first.type, int(COLOR));
        QCOMPARE(first.x, posX);
        QCOMPARE(first.y, posY);
        // The lettering's y runs the other way from the design's, so x is added and y subtracted:
        // with the current stitch at (5, 7), a point at (2, 3) lands at (7, 4). The new entries
        // are selected and the old ones are not.
        for (int i = 0; i < expected->stitch_count; ++i) {
            const StitchEntry& e = doc.pattern.stitchlist[2 + i];
            QCOMPARE(e.type, expected->stitchlist[i].type);
            QCOMPARE(e.x, expected->stitchlist[i].x + posX);
            QCOMPARE(e.y, posY - expected->stitchlist[i].y);
            QCOMPARE(int(e.selected), 1);
        }
        QCOMPARE(int(doc.pattern.stitchlist[0].selected), 0);
        QCOMPARE(doc.pattern.color_count, 2);
        QCOMPARE(doc.pattern.colors[1].rgb, 0x00ff00);
        QCOMPARE(QString::fromLatin1(doc.pattern.colors[1].description),
                 QStringLiteral("Text Color"));
        // Fill and satin letters are tied in and off, and trimmed from one to the next: the H,
        // the i, and its dot.
        int trims = 0;
        for (int i = 0; i < doc.pattern.stitch_count; ++i)
            trims += doc.pattern.stitchlist[i].type == TRIM;
        QCOMPARE(trims, style == STYLE_RUNNING ? 0 : 2);
        // Exactly one hint for the whole insertion, however many stitches it adds.
        QCOMPARE(spy.hints, std::vector<int>{HINT_PATTERN_CHANGED});
        QCOMPARE(QString::fromStdString(panes.stitches),
                 QStringLiteral("Stitches: %1").arg(doc.pattern.stitch_count));
        doc.RemoveView(&spy);
    }

    void cancelLeavesTheDesignAlone() {
        CEmbroideryDoc doc;
        doc.pattern.clear_pattern();
        doc.pattern.add_stitch_abs(5, 7, STITCH, 0);
        CEmbroideryView view(&doc);
        HintSpy spy;
        doc.AddView(&spy);
        // The text is filled in all the same, so only the Rejected result can keep the design, its
        // colours and the views unchanged.
        set_letter_dialog_runner([](CLetterDialog& d) {
            d.m_text = QStringLiteral("Hi");
            return int(QDialog::Rejected);
        });
        view.OnAddLettering();
        QCOMPARE(doc.pattern.stitch_count, 1);
        QCOMPARE(doc.pattern.color_count, 0);
        QVERIFY(spy.hints.empty());
        doc.RemoveView(&spy);
    }
};

QTEST_MAIN(AddLetteringTest)
#include "add_lettering_qtest.moc"
