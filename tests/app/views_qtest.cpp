// The embroiderer's views in the running program: the thread list follows the active
// document, the hoop menu with its fit message, warning colour, settings and print, Center
// Design, the sew-out toolbar, the zoom keys beside the menus' own, and the names a screen
// reader gives the window's controls and its dialogs' fields.
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QMdiArea>
#include <QPainter>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <memory>

#include "app/calibration_dialog.h"
#include "app/child_frame.h"
#include "app/hoop_dialog.h"
#include "app/main_frame.h"
#include "app/sew_out_bar.h"
#include "app/threadmill_app.h"
#include "document/document.h"
#include "platform/color_dialog.h"
#include "platform/message_box.h"
#include "res/commands.h"
#include "res/resources.h"
#include "support/accessible_names.h"
#include "view/hoop.h"
#include "view/thread_list.h"
#include "view/view.h"

namespace {

// The hoop outline's colour when the design does not fit.
const QRgb kWarning = qRgb(0xd3, 0x2f, 0x2f);

// Counts exact matches only, so pixels blended by antialiasing are left out. The callers therefore
// compare the result with zero or a lower bound, never with an exact number.
int count_colour(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
    return n;
}

}  // namespace

class ViewsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Declared after dir_, so it is destroyed first, while the directory still exists.
    std::unique_ptr<CThreadmillApp> app_;

    CMainFrame& frame() { return *app_->main_frame(); }
    void run(int id) { frame().dispatch_command(id); }
    CEmbroideryView* view() { return frame().active_view(); }
    const HoopSize& hoop() { return app_->hoop().size(); }
    QString pane(int i) { return frame().pane_text(i); }
    void start() {
        CEmbroideryDoc::reset_first_new_for_testing();
        app_ = std::make_unique<CThreadmillApp>();
        QVERIFY(app_->InitInstance({}));
        frame().resize(1100, 750);
        QVERIFY(QTest::qWaitForWindowExposed(&frame()));
    }
    // A zig-zag of `blocks` colour blocks of 20 stitches, from (left, bottom), `width` x
    // `height` mm, opened through a CSV file.
    CEmbroideryDoc* open_design(const char* name, double left, double bottom, double width,
                                double height, int blocks = 1) {
        ScopedPattern p;
        for (int b = 0; b < blocks; ++b) {
            p->add_color(0x2080ff + b * 0x30, "Thread", "");
            if (b > 0) p->add_stitch_abs(left, bottom, COLOR, 0);
            for (int i = 0; i < 20; ++i)
                p->add_stitch_abs(left + width * i / 19, bottom + (i % 2 ? height : 0), STITCH, 0);
        }
        const QString file = dir_.filePath(QString::fromLatin1(name));
        if (!p->write_csv(file.toLocal8Bit().constData())) return nullptr;
        return app_->OpenDocumentFile(file);
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
        set_message_box_handler([](const MessageBoxRequest&) { return MessageBoxResult::Discard; });
    }
    void init() { start(); }
    void cleanup() {
        app_.reset();
        QSettings(QStringLiteral("Threadmill"), QStringLiteral("threadmill")).clear();
    }

    void threadListFollowsTheActiveDocument() {
        QVERIFY(!frame().thread_list_dock()->isHidden());  // on by default
        QVERIFY(frame().action(ID_VIEW_THREAD_LIST)->isChecked());
        QCOMPARE(frame().thread_list()->list_model().rowCount(), 0);
        CEmbroideryDoc* one = open_design("one.csv", 0, 0, 50, 20, 1);
        CEmbroideryDoc* three = open_design("three.csv", 0, 0, 50, 20, 3);
        QCOMPARE(frame().thread_list()->document(), three);
        QCOMPARE(frame().thread_list()->list_model().rowCount(), 3);
        app_->OpenDocumentFile(one->GetPathName());  // activates its window
        QCOMPARE(frame().thread_list()->document(), one);
        QCOMPARE(frame().thread_list()->list_model().rowCount(), 1);

        // A menu taking the focus leaves the window area without an active window for a
        // moment: the list stays on its document and does not rebuild its rows.
        QSignalSpy resets(&frame().thread_list()->list_model(), &QAbstractItemModel::modelReset);
        QEvent deactivate(QEvent::ApplicationDeactivate);
        QCoreApplication::sendEvent(qApp, &deactivate);
        QVERIFY(!frame().active_view());
        QCOMPARE(frame().thread_list()->document(), one);
        QCOMPARE(resets.count(), 0);
        QEvent activate(QEvent::ApplicationActivate);
        QCoreApplication::sendEvent(qApp, &activate);

        run(ID_VIEW_THREAD_LIST);
        QVERIFY(frame().thread_list_dock()->isHidden());
        QVERIFY(!frame().action(ID_VIEW_THREAD_LIST)->isChecked());
        run(ID_VIEW_THREAD_LIST);

        // The list keeps no document open: closing the windows closes the documents.
        frame().mdi_area()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(app_->documents().empty());
        QCOMPARE(frame().thread_list()->list_model().rowCount(), 0);
    }

    void hoopFitsOrWarnsWithBothSizes() {
        open_design("small.csv", -25, -20, 50, 40);
        run(ID_HOOP_100X100);
        QCOMPARE(pane(0), QStringLiteral("The design (50.0 x 40.0 mm) fits the 100 x 100 mm hoop"));
        QVERIFY(frame().action(ID_HOOP_100X100)->isChecked());
        QVERIFY(!frame().action(ID_HOOP_NONE)->isChecked());
        QVERIFY(view()->geometry.hoop_fits);
        // The view fits the whole hoop, not just the design.
        const IntRect field = view()->box_to_client(hoop().field());
        QVERIFY(field.left >= 0 && field.right <= view()->viewport()->width());
        QVERIFY(field.top >= 0 && field.bottom <= view()->viewport()->height());
        QCOMPARE(count_colour(view()->viewport()->grab().toImage(), kWarning), 0);

        open_design("wide.csv", -75, -20, 150, 40);
        QCOMPARE(pane(0),
                 QStringLiteral("The design (150.0 x 40.0 mm) does not fit the 100 x 100 mm hoop"));
        QVERIFY(!view()->geometry.hoop_fits);
        QVERIFY(count_colour(view()->viewport()->grab().toImage(), kWarning) > 100);

        run(ID_HOOP_200X200);  // a larger hoop takes it in
        QCOMPARE(pane(0),
                 QStringLiteral("The design (150.0 x 40.0 mm) fits the 200 x 200 mm hoop"));
        QVERIFY(view()->geometry.hoop_fits);
        // Every window shows the one choice, the one behind too.
        QCOMPARE(frame().child_frames().size(), size_t(2));
        for (CChildFrame* f : frame().child_frames())
            QVERIFY(f->active_view()->geometry.hoop == (HoopSize{200, 200}));

        // The message is always the active window's, and goes with the hoop.
        run(ID_HOOP_100X100);
        frame().mdi_area()->activatePreviousSubWindow();
        QCOMPARE(pane(0), QStringLiteral("The design (50.0 x 40.0 mm) fits the 100 x 100 mm hoop"));
        QCOMPARE(pane(1), QStringLiteral("Size: 50.0 x 40.0 mm"));
        frame().mdi_area()->activateNextSubWindow();
        QCOMPARE(pane(0),
                 QStringLiteral("The design (150.0 x 40.0 mm) does not fit the 100 x 100 mm hoop"));
        run(ID_HOOP_NONE);
        QCOMPARE(pane(0), QStringLiteral("No hoop"));
        frame().mdi_area()->activatePreviousSubWindow();
        QCOMPARE(pane(0), QStringLiteral("No hoop"));
        QCOMPARE(pane(1), QStringLiteral("Size: 50.0 x 40.0 mm"));
    }

    // A click on a thread-list row selects the block and says how much; closing the last
    // design leaves no pane describing it.
    void threadListSelectionAndTheLastDesignGoing() {
        open_design("blocks.csv", 0, 0, 50, 20, 2);
        CThreadList* list = frame().thread_list();
        const QRect row = list->visualRect(list->list_model().index(1, ThreadListModel::STITCHES));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        QCOMPARE(view()->GetDocument()->pattern.count_selected(), 21);  // its change, 20 stitches
        QCOMPARE(pane(0), QStringLiteral("21 stitches selected"));
        QCOMPARE(pane(3), QStringLiteral("Colors: 2"));

        frame().mdi_area()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (int i = 1; i <= 4; ++i) QCOMPARE(pane(i), QString());
    }

    void hoopIsRememberedAndCustomSizesWork() {
        set_custom_hoop_handler([](HoopSize& size) {
            size = HoopSize{126.5, 110};
            return true;
        });
        run(ID_HOOP_CUSTOM);
        set_custom_hoop_handler(nullptr);
        QCOMPARE(hoop().width, 126.5);
        QCOMPARE(hoop().height, 110.0);
        QVERIFY(frame().action(ID_HOOP_CUSTOM)->isChecked());
        QCOMPARE(pane(0), QStringLiteral("Hoop: 126.5 x 110 mm"));

        // The next run starts with it.
        app_.reset();
        start();
        QCOMPARE(hoop().width, 126.5);
        QCOMPARE(hoop().height, 110.0);
        run(ID_HOOP_NONE);
        QVERIFY(hoop().none());
        QVERIFY(frame().action(ID_HOOP_NONE)->isChecked());
    }

    // View > Realistic Threads, Fabric Color, Trim Marks and Messages reach every window at
    // once, show in the picture and the menu, and the next run starts with them.
    void displayChoicesReachEveryViewAndAreRemembered() {
        open_design("look.csv", 0, 0, 50, 20);
        QVERIFY(!frame().action(ID_REALISTIC_THREADS)->isChecked());
        QVERIFY(frame().action(ID_SHOW_TRIM_MARKS)->isChecked());
        QVERIFY(frame().action(ID_SHOW_MESSAGES)->isChecked());
        CEmbroideryView* first = view();
        QCOMPARE(first->renderer.options.fabric, QColor(Qt::white));
        run(ID_WINDOW_NEW);
        CEmbroideryView* second = view();
        QVERIFY(second != first);

        const QColor navy(0x1f, 0x3a, 0x5c);
        set_color_dialog_handler([&](const QColor&, const QString&) { return navy; });
        run(ID_FABRIC_COLOR);
        set_color_dialog_handler({});
        run(ID_REALISTIC_THREADS);
        run(ID_SHOW_TRIM_MARKS);
        run(ID_SHOW_MESSAGES);
        for (CEmbroideryView* v : {first, second}) {
            QCOMPARE(v->renderer.options.fabric, navy);
            QCOMPARE(v->renderer.options.style, ThreadStyle::REALISTIC);
            QVERIFY(!v->renderer.options.trim_marks);
            QVERIFY(!v->renderer.show_messages);
        }
        QVERIFY(frame().action(ID_REALISTIC_THREADS)->isChecked());
        QVERIFY(!frame().action(ID_SHOW_MESSAGES)->isChecked());
        QCOMPARE(second->viewport()->grab().toImage().pixel(1, 1), navy.rgb());

        app_.reset();
        start();
        open_design("again.csv", 0, 0, 50, 20);
        QCOMPARE(view()->renderer.options.fabric, navy);
        QCOMPARE(view()->renderer.options.style, ThreadStyle::REALISTIC);
        QVERIFY(!view()->renderer.options.trim_marks);
        QVERIFY(!view()->renderer.show_messages);
    }

    // Center Design: there whenever a design and a hoop are, and nothing but centring.
    void centerDesignMovesItIntoTheHoop() {
        QAction* center = frame().action(ID_CENTER_DESIGN);
        QVERIFY(!center->isEnabled());
        CEmbroideryDoc* doc = open_design("aside.csv", 20, 10, 60, 30);
        QVERIFY(!center->isEnabled());  // no hoop
        run(ID_HOOP_100X100);
        QCOMPARE(pane(0),
                 QStringLiteral("The design (60.0 x 30.0 mm) lies partly outside the 100 x "
                                "100 mm hoop; Edit > Center Design moves it in"));
        QVERIFY(center->isEnabled());
        QVERIFY(!doc->IsModified());
        run(ID_ENLARGE);
        QCOMPARE(center->text(), QStringLiteral("Center &Design"));
        run(ID_EDIT_UNDO);
        QVERIFY(!doc->IsModified());
        center->trigger();
        QCOMPARE(doc->history().size(), 1);  // the undone Enlarge gave way to it
        QCOMPARE(frame().action(ID_EDIT_UNDO)->text(), QStringLiteral("&Undo Center Design"));
        const BoundingBox box = doc->pattern.pattern_extents();
        QCOMPARE(box.left, -30.0);
        QCOMPARE(box.right, 30.0);
        QCOMPARE(box.top, 15.0);
        QCOMPARE(box.bottom, -15.0);
        QVERIFY(doc->IsModified());
        QVERIFY(view()->geometry.hoop_fits);
        QCOMPARE(pane(0), QStringLiteral("The design (60.0 x 30.0 mm) fits the 100 x 100 mm hoop"));
    }

    void printingDrawsTheHoop() {
        open_design("print.csv", -75, -20, 150, 40);
        run(ID_HOOP_100X100);
        QImage page(1240, 1754, QImage::Format_RGB32);  // A4 at 150 dpi
        // Gives the page its physical scale. At 150 dpi a 100 mm side is about 591 pixels, so the
        // two sides counted below need more than 1181.
        page.setDotsPerMeterX(qRound(150 / 0.0254));
        page.setDotsPerMeterY(qRound(150 / 0.0254));
        page.fill(Qt::white);
        {
            // The inner scope ends the painter before the page's pixels are read.
            QPainter painter(&page);
            view()->OnBeginPrinting();
            view()->OnPrint(painter, page);
            view()->OnEndPrinting();
        }
        // The outline, out of fit, in the warning colour: at least its two 100 mm sides.
        QVERIFY(count_colour(page, kWarning) > 2 * 100 * 150 / 25.4);
    }

    void sewOutToolbarFollowsThePlayer() {
        open_design("sew.csv", 0, 0, 50, 20, 2);
        SewOutBar* bar = frame().sew_out_bar();
        QVERIFY(bar->isHidden());
        QVERIFY(!frame().action(ID_SEW_PLAY)->isEnabled());
        run(ID_SEW_OUT);
        QVERIFY(!bar->isHidden());
        QVERIFY(frame().action(ID_SEW_OUT)->isChecked());
        QCOMPARE(pane(0), QStringLiteral("Stitch 0 of 41 \u00b7 thread 1 of 2 (Thread)"));
        QVERIFY(!frame().action(ID_SEW_STEP_BACK)->isEnabled());
        // Stops after the 20 stitches of the first block, at the colour change, so the thread is
        // still 1 of 2.
        run(ID_SEW_BLOCK_FORWARD);
        QCOMPARE(view()->sew_player.position(), 20);
        QCOMPARE(bar->position_slider()->value(), 20);
        QCOMPARE(pane(0), QStringLiteral("Stitch 20 of 41 \u00b7 thread 1 of 2 (Thread)"));
        QVERIFY(frame().action(ID_SEW_STEP_BACK)->isEnabled());
        bar->position_slider()->setValue(30);  // the slider moves the player
        QCOMPARE(view()->sew_player.position(), 30);
        // step_of() turns a speed into a slider step, and the step must convert back to exactly
        // 10000.
        bar->speed_slider()->setValue(SewOutBar::step_of(10000));
        QCOMPARE(view()->sew_player.speed(), 10000.0);
        run(ID_SEW_PLAY);
        QVERIFY(frame().action(ID_SEW_PLAY)->isChecked());
        // Playing needs a running event loop, which QTRY_VERIFY provides while it polls. From
        // position 30 there are 41 - 30 = 11 left, and the player must stop by itself at the end.
        QTRY_VERIFY(!view()->sew_player.playing());  // 11 stitches take a frame or two
        QCOMPARE(view()->sew_player.position(), 41);
        QVERIFY(!frame().action(ID_SEW_PLAY)->isChecked());
        run(ID_SEW_OUT);
        QVERIFY(bar->isHidden());
        QVERIFY(!view()->sew_out_active());
    }

    // The zoom keys reach the zoom commands, and no key is bound to two commands.
    void zoomKeysBesideTheMenusOwn() {
        const std::map<QString, int> wanted = {
            {QStringLiteral("Ctrl+="), ID_ZOOM_IN},     {QStringLiteral("Ctrl++"), ID_ZOOM_IN},
            {QStringLiteral("Ctrl+-"), ID_ZOOM_OUT},    {QStringLiteral("Ctrl+0"), ID_ZOOM_FIT},
            {QStringLiteral("Ctrl+1"), ID_ZOOM_ACTUAL}, {QStringLiteral("Ctrl+S"), ID_FILE_SAVE},
            {QStringLiteral("Ctrl+Z"), ID_EDIT_UNDO},   {QStringLiteral("F6"), ID_NEXT_PANE}};
        // Looks for each key among the action's shortcuts, so further shortcuts on the same action
        // do no harm.
        for (const auto& [keys, id] : wanted)
            QVERIFY2(frame().action(id)->shortcuts().contains(QKeySequence(keys)),
                     qPrintable(keys));
        std::map<QString, int> bound;
        for (const AcceleratorResource& a : kAccelerators) {
            // The round trip through QKeySequence gives different spellings of a key one form, so
            // they collide in the map. Emplace fails on a key already present, which is accepted
            // only if it is bound to the same command again.
            const QString keys = QKeySequence(QString::fromLatin1(a.keys)).toString();
            QVERIFY2(bound.emplace(keys, a.id).second || bound[keys] == a.id, qPrintable(keys));
        }
    }

    // Every control of the window, the sew-out player's among them, has a name, the design
    // view and the thread list's colours too; so has every field of the window's dialogs.
    void screenReadersNameEveryControl() {
        open_design("named.csv", 0, 0, 50, 20, 2);
        run(ID_SEW_OUT);
        QCOMPARE(accessible_name(view()), QStringLiteral("Design"));
        QCOMPARE(unnamed_controls(&frame()), QString());
        const QModelIndex colour =
            frame().thread_list()->list_model().index(1, ThreadListModel::NUMBER);
        QCOMPARE(colour.data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Thread 2, colour ") +
                     colour.data(Qt::DecorationRole).value<QColor>().name().toUpper());
        QCOMPARE(frame().sew_out_bar()->speed_slider()->accessibleDescription(),
                 QStringLiteral("1,000 stitches per second"));

        CalibrationDialog calibration(96, 96, &frame());
        calibration.show();
        QCOMPARE(unnamed_controls(&calibration), QString());

        QString hoop_unnamed = QStringLiteral("the dialog never opened");
        QTimer::singleShot(0, &frame(), [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) return;
            hoop_unnamed = unnamed_controls(dialog);
            dialog->close();
        });
        HoopSize size;
        QVERIFY(!ask_custom_hoop(&frame(), size));
        QCOMPARE(hoop_unnamed, QString());
    }
};

QTEST_MAIN(ViewsTest)
#include "views_qtest.moc"
