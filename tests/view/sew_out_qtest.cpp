// The sew-out player: its position after steps, block jumps, playing and the end; the
// message pane's text; and the picture: sewn in colour, the rest faint or hidden, the same
// after any path of moves as drawn afresh, and the whole design again after leaving.
#include <QtTest>
#include <vector>

#include "document/document.h"
#include "view/sew_out_player.h"
#include "view/view.h"

namespace {

constexpr int32_t RED = 0x0000ff, BLUE = 0xff0000;

// Entries from letters: S stitch, C colour change, E end, all at (index, 0).
void fill(Pattern& p, const char* kinds) {
    for (int i = 0; kinds[i]; ++i)
        p.add_stitch_abs(i, 0, kinds[i] == 'S' ? STITCH : kinds[i] == 'C' ? COLOR : END, 0);
}

// Two blocks: a red line along y = 0 and a blue one along y = 30, 40 mm long, inside a jump
// from (-10, -10) and one to (50, 40), so every line lies well inside the window.
void two_lines(Pattern& p) {
    p.add_color(RED, "Red", "");
    p.add_color(BLUE, "Blue", "");
    p.add_stitch_abs(-10, -10, JUMP, 0);
    p.add_stitch_abs(0, 0, JUMP, 0);
    for (int i = 1; i <= 8; ++i) p.add_stitch_abs(5.0 * i, 0, STITCH, 0);
    p.add_stitch_abs(0, 30, COLOR, 0);
    p.add_stitch_abs(0, 30, JUMP, 0);
    for (int i = 1; i <= 8; ++i) p.add_stitch_abs(5.0 * i, 30, STITCH, 0);
    p.add_stitch_abs(50, 40, JUMP, 0);
    p.add_stitch_abs(50, 40, END, 0);
}

struct Window {
    CEmbroideryView view;
    explicit Window(CEmbroideryDoc& doc) : view(&doc) {
        view.resize(320, 320);
        view.show();
        view.OnInitialUpdate();
    }
    QImage picture() { return view.viewport()->grab().toImage(); }
    QRgb at(const QImage& image, double x, double y) {
        const IntPoint c = view.design_to_client(x, y);
        return image.pixel(c.x, c.y);
    }
};

bool faint_of(QRgb pixel, QRgb thread) {
    auto towards_white = [](int p, int t) { return p >= t && (t == 255 || p > t + 80); };
    return pixel != qRgb(255, 255, 255) && towards_white(qRed(pixel), qRed(thread)) &&
           towards_white(qGreen(pixel), qGreen(thread)) &&
           towards_white(qBlue(pixel), qBlue(thread));
}

}  // namespace

class SewOutTest : public QObject {
    Q_OBJECT

private slots:
    void playerMoves_data() {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("playing");
        // The design "SSSCSSCSSE": blocks end at 3, 6 and 10.
        QTest::newRow("steps") << "f f f b" << 2 << false;
        QTest::newRow("steps stop at the ends") << "b b f" << 1 << false;
        QTest::newRow("block forward goes to the block's end") << "f F" << 3 << false;
        QTest::newRow("block forward from an end") << "F F" << 6 << false;
        QTest::newRow("block back from inside a block") << "F F f B" << 6 << false;
        QTest::newRow("block back from an end") << "F F B" << 3 << false;
        QTest::newRow("block back to the start") << "F B B" << 0 << false;
        QTest::newRow("the last block ends at the end") << "F F F F" << 10 << false;
        QTest::newRow("play at 10 per second for 0.45 s") << "p 0.45" << 4 << true;
        QTest::newRow("fractions carry over") << "p 0.25 0.25" << 5 << true;
        QTest::newRow("playing stops at the end") << "p 5" << 10 << false;
        QTest::newRow("play from the end starts again") << "p 5 p 0.2" << 2 << true;
        QTest::newRow("pause at colour change") << "c p 0.8" << 3 << false;
        QTest::newRow("and on to the next") << "c p 0.8 p 0.8" << 6 << false;
    }
    void playerMoves() {
        QFETCH(QString, moves);
        QFETCH(int, position);
        QFETCH(bool, playing);
        ScopedPattern p;
        fill(*p, "SSSCSSCSSE");
        SewOutPlayer player;
        player.set_design(*p);
        player.set_speed(10);
        for (const QString& m : moves.split(QLatin1Char(' '))) {
            if (m == QLatin1String("f"))
                player.step(1);
            else if (m == QLatin1String("b"))
                player.step(-1);
            else if (m == QLatin1String("F"))
                player.step_block(1);
            else if (m == QLatin1String("B"))
                player.step_block(-1);
            else if (m == QLatin1String("p"))
                player.play();
            else if (m == QLatin1String("c"))
                player.pause_at_color_change = true;
            else
                player.advance(m.toDouble());
        }
        QCOMPARE(player.position(), position);
        QCOMPARE(player.playing(), playing);
    }

    void speedIsKeptInItsRange() {
        SewOutPlayer player;
        player.set_speed(1);
        QCOMPARE(player.speed(), 10.0);
        player.set_speed(1e9);
        QCOMPARE(player.speed(), 10000.0);
    }

    void positionFollowsEdits() {
        ScopedPattern p;
        fill(*p, "SSSCSSCSSE");
        SewOutPlayer player;
        player.set_design(*p);
        player.seek(9);
        while (p->stitch_count > 4) p->delete_stitch(p->stitch_count - 1);  // the end went
        player.set_design(*p);
        QCOMPARE(player.position(), 4);
        QCOMPARE(player.block_count(), 1);
    }

    void messagePaneText() {
        ScopedPattern p;
        p->add_color(0x000000, "Black", "");
        p->add_color(0x0000ff, "Red", "R");
        p->add_color(0x00ff00, "", "");
        for (int i = 0; i < 8731; ++i) {
            const int type = i == 1000 || i == 5000 ? COLOR : STITCH;
            p->add_stitch_abs(i % 50, 0, type, 0);
        }
        SewOutPlayer player;
        player.set_design(*p);
        player.seek(1234);
        QCOMPARE(sew_out_status_text(*p, player),
                 QStringLiteral("Stitch 1,234 of 8,731 \u00b7 thread 2 of 3 (Red)"));
        player.seek(0);
        QCOMPARE(sew_out_status_text(*p, player),
                 QStringLiteral("Stitch 0 of 8,731 \u00b7 thread 1 of 3 (Black)"));
        player.seek(8731);  // a thread without a name is named by its colour
        QCOMPARE(sew_out_status_text(*p, player),
                 QStringLiteral("Stitch 8,731 of 8,731 \u00b7 thread 3 of 3 (#00FF00)"));
        // A design with trims counts those sewn.
        p->stitchlist[2000].type = TRIM;
        p->stitchlist[6000].type = TRIM;
        player.set_design(*p);
        player.seek(2001);
        QCOMPARE(
            sew_out_status_text(*p, player),
            QStringLiteral("Stitch 2,001 of 8,731 \u00b7 thread 2 of 3 (Red) \u00b7 1 of 2 trims"));
    }

    void sewnInColourTheRestFaintOrHidden() {
        CEmbroideryDoc doc;
        two_lines(doc.pattern);
        Window w(doc);
        QVERIFY(QTest::qWaitForWindowExposed(&w.view));
        w.view.OnSewOut();
        QVERIFY(w.view.sew_out_active());
        w.view.sew_step_block(1);  // the red block sewn
        QCOMPARE(w.view.sew_player.position(), 10);
        QImage image = w.picture();
        QCOMPARE(w.at(image, 12, 0), qRgb(255, 0, 0));
        QVERIFY(faint_of(w.at(image, 12, 30), qRgb(0, 0, 255)));

        w.view.OnSewHideUnsewn();
        image = w.picture();
        QCOMPARE(w.at(image, 12, 0), qRgb(255, 0, 0));
        QCOMPARE(w.at(image, 12, 30), qRgb(255, 255, 255));
        w.view.OnSewHideUnsewn();

        w.view.sew_seek(0);  // back: the red line is unsewn again
        image = w.picture();
        QVERIFY(faint_of(w.at(image, 12, 0), qRgb(255, 0, 0)));

        w.view.OnSewOut();  // leaving shows the whole design
        QVERIFY(!w.view.sew_out_active());
        image = w.picture();
        QCOMPARE(w.at(image, 12, 0), qRgb(255, 0, 0));
        QCOMPARE(w.at(image, 12, 30), qRgb(0, 0, 255));
    }

    // Whatever path the position takes, forward in frames, back by stitches or blocks, the
    // picture ends as one drawn afresh at the same position: flat or realistic.
    void anyPathGivesTheFreshPicture_data() {
        QTest::addColumn<bool>("realistic");
        QTest::newRow("flat") << false;
        QTest::newRow("realistic") << true;
    }
    void anyPathGivesTheFreshPicture() {
        QFETCH(bool, realistic);
        CEmbroideryDoc doc;
        Pattern& p = doc.pattern;
        const int32_t colours[] = {RED, BLUE, 0x00a000};
        for (int32_t c : colours) p.add_color(c, "", "");
        // Three blocks of zig-zags that cross each other, so order matters where they meet.
        for (int block = 0; block < 3; ++block) {
            if (block > 0) p.add_stitch_abs(0, 0, COLOR, 0);
            for (int i = 0; i < 600; ++i) {
                const double t = i / 600.0;
                p.add_stitch_abs(40 * t + block * 5, (i % 2) * 20 + block * 7 - 10 * t, STITCH, 0);
            }
        }
        Window a(doc), b(doc);
        QVERIFY(QTest::qWaitForWindowExposed(&a.view));
        QVERIFY(QTest::qWaitForWindowExposed(&b.view));
        for (Window* w : {&a, &b})
            w->view.renderer.options.style = realistic ? ThreadStyle::REALISTIC : ThreadStyle::FLAT;
        a.view.OnSewOut();
        b.view.OnSewOut();
        for (int position : {300, 900, 1500, 1450, 1449, 700, 1300, 1800, 1000}) {
            a.view.sew_seek(position);
            a.picture();
        }
        a.view.sew_step_block(-1);
        a.picture();
        a.view.sew_step(5);
        const int final_position = a.view.sew_player.position();
        b.view.sew_seek(final_position);
        QCOMPARE(a.picture(), b.picture());
    }

    // A frame with little time still makes progress, and the picture catches up in steps.
    void framesKeepToTheirBudget() {
        CEmbroideryDoc doc;
        doc.pattern.add_color(RED, "", "");
        for (int i = 0; i < 20000; ++i) doc.pattern.add_stitch_abs(i % 40, i % 7, STITCH, 0);
        Window w(doc);
        QVERIFY(QTest::qWaitForWindowExposed(&w.view));
        w.view.OnSewOut();
        SewOutRenderer& r = w.view.sew_renderer;
        w.view.sync_geometry();
        while (r.catch_up(0, 1000)) {
        }
        int frames = 0;
        while (r.catch_up(20000, 0)) {
            ++frames;
            QVERIFY(r.shown_position() < 20000);
        }
        QCOMPARE(r.shown_position(), 20000);
        QVERIFY(frames > 1);
    }
};

QTEST_MAIN(SewOutTest)
#include "sew_out_qtest.moc"
