// The design view inside the running program: zoom commands and Enlarge keep the centre,
// the zoom stays finite, windows of one document follow each other, hints, printing.
#include <QMdiArea>
#include <QPainter>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/child_frame.h"
#include "app/main_frame.h"
#include "app/threadmill_app.h"
#include "document/document.h"
#include "platform/message_box.h"
#include "platform/screen_resolution.h"
#include "res/commands.h"
#include "view/view.h"

class ViewTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<CThreadmillApp> app_;

    CMainFrame& frame() { return *app_->main_frame(); }
    void run(int id) { frame().dispatch_command(id); }
    CEmbroideryView* view() { return frame().active_view(); }

    // Opens a zig-zag of `count` stitches, `width` x `height` mm, through a CSV file.
    CEmbroideryDoc* open_design(const char* name, int count = 40, double width = 100,
                                double height = 50) {
        ScopedPattern p;
        p->add_color(0x2080ff, "Orange", "");
        for (int i = 0; i < count; ++i)
            p->add_stitch_abs(width * i / (count - 1), (i % 2) ? height : 0.0, STITCH, 0);
        const QString file = dir_.filePath(QString::fromLatin1(name));
        if (!p->write_csv(file.toLocal8Bit().constData())) return nullptr;
        return app_->OpenDocumentFile(file);
    }
    static double distance(DesignPoint a, DesignPoint b) {
        return std::hypot(a.x - b.x, a.y - b.y);
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
        set_message_box_handler([](const MessageBoxRequest&) { return MessageBoxResult::Discard; });
    }
    void init() {
        CEmbroideryDoc::reset_first_new_for_testing();
        app_ = std::make_unique<CThreadmillApp>();
        QVERIFY(app_->InitInstance({}));
        frame().resize(1000, 700);
        QVERIFY(QTest::qWaitForWindowExposed(&frame()));
    }
    void cleanup() { app_.reset(); }

    void opensFittedAndZoomCommandsKeepTheCentre() {
        // Larger than the window at actual size, so every zoom below can keep the centre.
        QVERIFY(open_design("zoom.csv", 40, 400, 200));
        CEmbroideryView* v = view();
        const int window_width = v->viewport()->width();
        // Fitted: the design fills the width (it is the tighter axis here) or the height.
        QVERIFY(v->geometry.content_width == window_width ||
                v->geometry.content_height == v->viewport()->height());

        for (int i = 0; i < 3; ++i) run(ID_ZOOM_IN);
        v->ScrollToPosition(QPoint(v->geometry.content_width / 3, v->geometry.content_height / 3));
        const double tolerance = 1.5 / v->geometry.pixels_per_mm;  // a pixel and a half

        for (int id : {ID_ZOOM_IN, ID_ZOOM_OUT, ID_ZOOM_ACTUAL, ID_ZOOM_IN}) {
            const DesignPoint before = v->client_centre_in_design();
            run(id);
            QVERIFY2(distance(before, v->client_centre_in_design()) <
                         tolerance + 1.5 / v->geometry.pixels_per_mm,
                     qPrintable(QStringLiteral("command %1").arg(id)));
        }
        const double zoom = v->geometry.zoom;
        run(ID_ZOOM_IN);
        run(ID_ZOOM_OUT);
        QVERIFY(std::abs(v->geometry.zoom - zoom) < 1e-12);
    }

    // Actual size is real size: a kept calibration first, then the screen's physical
    // resolution when it is believable, else the logical one (which is all printing ignores).
    void actualSizeUsesTheRealResolution_data() {
        QTest::addColumn<double>("calibrated");
        QTest::addColumn<double>("physical_x");
        QTest::addColumn<double>("physical_y");
        QTest::addColumn<double>("chosen");
        QTest::newRow("laptop") << 0.0 << 157.0 << 157.5 << 157.0;
        QTest::newRow("calibrated") << 120.0 << 157.0 << 157.0 << 120.0;
        QTest::newRow("no size known") << 0.0 << 0.0 << 0.0 << 96.0;
        QTest::newRow("absurd size") << 0.0 << 2500.0 << 2500.0 << 96.0;
        QTest::newRow("pixels far from square") << 0.0 << 90.0 << 140.0 << 96.0;
        QTest::newRow("calibration out of range") << 20.0 << 157.0 << 157.0 << 157.0;
    }
    void actualSizeUsesTheRealResolution() {
        QFETCH(double, calibrated);
        QFETCH(double, physical_x);
        QFETCH(double, physical_y);
        QFETCH(double, chosen);
        QCOMPARE(choose_pixels_per_inch(calibrated, physical_x, physical_y, 96), chosen);
    }

    // A calibration reaches the open views at once, and Zoom to Actual Size then shows a
    // millimetre as that many pixels; it is kept for the next run.
    void calibrationReachesOpenViews() {
        QVERIFY(open_design("ruler.csv", 40, 100, 50));
        set_calibrated_pixels_per_inch(127);
        frame().screen_resolution_changed();
        run(ID_ZOOM_ACTUAL);
        QCOMPARE(view()->geometry.content_width, 500);  // 100 mm at 5 pixels per mm
        QCOMPARE(calibrated_pixels_per_inch(), 127.0);
        set_calibrated_pixels_per_inch(0);
        QCOMPARE(calibrated_pixels_per_inch(), 0.0);
    }

    void enlargeKeepsTheCentreOfAScrolledView() {
        QVERIFY(open_design("enlarge.csv"));
        CEmbroideryView* v = view();
        for (int i = 0; i < 4; ++i) run(ID_ZOOM_IN);
        v->ScrollToPosition(QPoint(v->geometry.content_width / 4, v->geometry.content_height / 5));
        const DesignPoint before = v->client_centre_in_design();
        run(ID_ENLARGE);
        const DesignPoint after = v->client_centre_in_design();
        QVERIFY(distance(DesignPoint{before.x * 1.2, before.y * 1.2}, after) <
                2.0 / v->geometry.pixels_per_mm);
    }

    void zoomToSelection() {
        CEmbroideryDoc* doc = open_design("selection.csv");
        CEmbroideryView* v = view();
        run(ID_ZOOM_IN);
        // One point in points mode has no extent: the whole design is fitted.
        run(ID_POINTS_MODE);
        doc->pattern.set_selected(5, 1);
        run(ID_ZOOM_SELECTION);
        const double fit = v->geometry.fit_zoom(doc->pattern.pattern_extents());
        QCOMPARE(v->geometry.zoom, fit);

        doc->pattern.set_selected(5, 0);
        doc->pattern.set_selected(19, 1);  // (48.7, 50) to (51.3, 0): a tall narrow box
        doc->pattern.set_selected(20, 1);
        run(ID_ZOOM_SELECTION);
        const BoundingBox box = doc->pattern.selected_extents(POINTS_MODE);
        const DesignPoint centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
        QVERIFY(v->geometry.zoom > fit);
        QVERIFY(distance(centre, v->client_centre_in_design()) < 2.0 / v->geometry.pixels_per_mm);
    }

    void zoomStaysFiniteOnDegenerateDesigns() {
        run(ID_FILE_NEW);  // the start-up New was the refused one
        CEmbroideryView* v = view();
        QVERIFY(v);
        QCOMPARE(v->geometry.zoom, 1.0);  // nothing to fit: the initial zoom stays
        for (int i = 0; i < 200; ++i) run(ID_ZOOM_IN);
        QVERIFY(std::isfinite(v->geometry.zoom));
        QVERIFY(v->geometry.zoom <= ViewGeometry::MAX_ZOOM);
        for (int i = 0; i < 400; ++i) run(ID_ZOOM_OUT);
        QVERIFY(v->geometry.zoom >= ViewGeometry::MIN_ZOOM);

        CEmbroideryDoc* doc = v->GetDocument();
        doc->pattern.add_stitch_abs(5, 5, STITCH, 1);
        doc->UpdateAllViews(nullptr, HINT_PATTERN_CHANGED);
        run(ID_ZOOM_FIT);
        run(ID_ZOOM_SELECTION);
        QVERIFY(std::isfinite(v->geometry.zoom) && v->geometry.zoom > 0);

        // A large design zoomed far in: the content size stays within the cap.
        doc->pattern.add_stitch_abs(5000, 3000, STITCH, 0);
        doc->UpdateAllViews(nullptr, HINT_PATTERN_CHANGED);
        for (int i = 0; i < 200; ++i) run(ID_ZOOM_IN);
        QVERIFY(v->geometry.content_width <= ViewGeometry::MAX_CONTENT_PIXELS);
        QVERIFY(v->geometry.content_width > ViewGeometry::MAX_CONTENT_PIXELS / 2);
        v->viewport()->repaint();  // paints without building an enormous image
    }

    void windowsOfOneDocumentFollowEachOther() {
        CEmbroideryDoc* doc = open_design("two.csv", 20);
        CEmbroideryView* first = view();
        run(ID_WINDOW_NEW);
        CEmbroideryView* second = view();
        QVERIFY(second != first);
        QCOMPARE(second->GetDocument(), doc);
        QVERIFY(frame().active_child()->windowTitle().startsWith(QStringLiteral("two.csv:2")));

        // Each window keeps its own zoom and jump setting.
        const double first_zoom = first->geometry.zoom;
        run(ID_ZOOM_IN);
        run(ID_SHOW_JUMPS);
        QCOMPARE(first->geometry.zoom, first_zoom);
        QVERIFY(second->renderer.options.show_jumps && !first->renderer.options.show_jumps);
        QVERIFY(frame().action(ID_SHOW_JUMPS)->isChecked());

        // An edit through one reaches both.
        const int first_width = first->geometry.content_width;
        const int second_width = second->geometry.content_width;
        doc->pattern.add_stitch_abs(200, 0, STITCH, 0);
        doc->UpdateAllViews(nullptr, HINT_PATTERN_CHANGED);
        QVERIFY(first->geometry.content_width > first_width);
        QVERIFY(second->geometry.content_width > second_width);

        // Split adds a pane on the same document beside the first one.
        run(ID_WINDOW_SPLIT);
        CChildFrame* child = frame().active_child();
        QCOMPARE(child->views().size(), size_t(2));
        CEmbroideryView* pane = child->views().back();
        QCOMPARE(pane->GetDocument(), doc);
        QVERIFY(pane->view_ready);
        const int pane_width = pane->geometry.content_width;
        run(ID_ENLARGE);
        QVERIFY(pane->geometry.content_width > pane_width);
        run(ID_WINDOW_SPLIT);
        QCOMPARE(child->views().size(), size_t(1));

        // Activating another document's window refreshes the design panes.
        open_design("small.csv", 2, 30, 0);
        QCOMPARE(frame().pane_text(1), QStringLiteral("Size: 30.0 x 0.0 mm"));
        frame().activate_document(doc);
        QCOMPARE(frame().pane_text(1), QStringLiteral("Size: 240.0 x 60.0 mm"));
    }

    void everyWindowGetsTheIdleQueueFromItsFrame() {
        open_design("idle.csv", 20);
        run(ID_WINDOW_NEW);
        run(ID_WINDOW_SPLIT);
        IdleDrawingQueue* queue = &app_->idle_queue();
        int windows = 0;  // the thread list follows the document too, but draws no design
        for (CEmbroideryDoc* doc : app_->documents()) {
            for (DocumentView* v : doc->views()) {
                if (auto* view = dynamic_cast<CEmbroideryView*>(v)) {
                    QCOMPARE(view->renderer.idle_queue, queue);
                    ++windows;
                }
            }
        }
        QCOMPARE(windows, 3);
    }

    void overlayHintsKeepTheDesignImage() {
        CEmbroideryDoc* doc = open_design("hints.csv");
        CEmbroideryView* v = view();
        v->viewport()->repaint();
        QVERIFY(v->renderer.has_design_image());
        BoundingBox box;
        box.right = 10;
        box.top = 10;
        doc->UpdateAllViews(nullptr, UpdateHint::selection_box(box));
        doc->UpdateAllViews(nullptr, UpdateHint::stitch_marker(3));
        doc->UpdateAllViews(nullptr, UpdateHint::stitch_marker(-1));
        QVERIFY(v->renderer.has_design_image());
        QVERIFY(!doc->IsModified());
        doc->UpdateAllViews(nullptr, HINT_REPAINT);
        QVERIFY(!v->renderer.has_design_image());
    }

    // The view keeps the design's extents between changes; every edit that moves entries, its
    // Undo and Redo, Center Design, Enlarge and Reduce bring them up to date, and with them
    // the content size.
    void editsKeepTheMeasuredExtentsCurrent() {
        CEmbroideryDoc* doc = open_design("extents.csv", 40, 100, 50);
        CEmbroideryView* v = view();
        Pattern& p = doc->pattern;
        const std::vector<std::pair<const char*, std::function<void()>>> steps = {
            {"move",
             [&] {
                 for (int i = 0; i < 10; ++i) p.set_selected(i, 1);
                 doc->run_edit(QStringLiteral("Move Stitches"), [&](EditRecord& record) {
                     p.move_selection(-70, 40, doc->pick_mode, &record);
                 });
             }},
            {"undo", [&] { doc->OnEditUndo(); }},
            {"redo", [&] { doc->OnEditRedo(); }},
            {"center", [&] { doc->OnCenterDesign(); }},
            {"enlarge", [&] { doc->OnEnlarge(); }},
            {"reduce", [&] { doc->OnReduce(); }},
            {"undo reduce", [&] { doc->OnEditUndo(); }},
            {"cut", [&] { doc->OnEditCut(); }},
            {"undo cut", [&] { doc->OnEditUndo(); }},
        };
        for (const auto& [name, step] : steps) {
            const BoundingBox before = v->geometry.design_extents;
            step();
            const BoundingBox now = p.pattern_extents();
            const BoundingBox& kept = v->geometry.design_extents;
            QVERIFY2(kept.left == now.left && kept.right == now.right && kept.top == now.top &&
                         kept.bottom == now.bottom,
                     name);
            ViewGeometry fresh = v->geometry;
            fresh.update_content_size(p);
            QCOMPARE(v->geometry.content_width, fresh.content_width);
            QCOMPARE(v->geometry.content_height, fresh.content_height);
            if (std::string(name) == "move")
                QVERIFY2(now.left < before.left && now.top > before.top, "the edit moved it");
        }
    }

    void printsAtRealSizeAtTheTopOfThePage() {
        QVERIFY(open_design("print.csv"));
        CEmbroideryView* v = view();
        const ViewGeometry screen = v->geometry;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = dir_.filePath(QStringLiteral("page.pdf"));
        printer.setOutputFileName(pdf);
        QVERIFY(v->print_pages(printer));

        // The page has a layout of its own: real size, across the middle, at the top; the
        // view's stays as it was.
        const Pattern& p = v->GetDocument()->pattern;
        const PrintPlan plan = plan_print(p, HoopSize{}, printer, PrintFit::FIT_TO_PAGE);
        QCOMPARE(plan.pages(), 1);
        const ViewGeometry page = page_geometry(plan, 0, p, HoopSize{}, printer);
        const double dpi = printer.logicalDpiX();
        QCOMPARE(page.content_width, int(std::floor(100 * dpi / 25.4 + 0.5)));
        QCOMPARE(page.origin_offset.x, (printer.width() - page.content_width) / 2);
        QCOMPARE(page.design_to_client(0, 50).y, 0);
        QVERIFY(!v->geometry.printing);
        QCOMPARE(v->geometry.content_width, screen.content_width);
        QCOMPARE(v->geometry.pixels_per_inch, screen.pixels_per_inch);
        QVERIFY(QFileInfo(pdf).size() > 0);
    }
};

QTEST_MAIN(ViewTest)
#include "view_qtest.moc"
