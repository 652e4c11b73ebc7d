// The thread list beside a design view: its rows for a small design and after edits, the
// selection a click makes, and a thread change through the list, which changes what the
// view draws and what CSV save writes.
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "document/document.h"
#include "platform/color_dialog.h"
#include "platform/message_box.h"
#include "view/thread_list.h"
#include "view/view.h"

namespace {

constexpr int32_t RED = 0x0000ff, BLUE = 0xff0000;

// A jump into the design from a corner below it, so the lines lie inside the window; block 0:
// three stitches along y = 0, 10 mm each, in red ("Red", "R-1"); block 1: two stitches 40 mm
// up, 5 mm each, in blue; then the end.
struct Fixture {
    CEmbroideryDoc doc;
    CEmbroideryView view{&doc};
    CThreadList list;

    Fixture() {
        Pattern& p = doc.pattern;
        p.add_color(RED, "Red", "R-1");
        p.add_color(BLUE, "Blue", "");
        p.add_stitch_abs(-10, -10, JUMP, 0);
        for (int i = 0; i < 4; ++i) p.add_stitch_abs(10.0 * i, 0, i == 0 ? JUMP : STITCH, 0);
        p.add_stitch_abs(0, 40, COLOR, 0);
        p.add_stitch_abs(0, 40, JUMP, 0);
        p.add_stitch_abs(5, 40, STITCH, 0);
        p.add_stitch_abs(10, 40, STITCH, 0);
        p.add_stitch_abs(10, 40, END, 0);
        view.resize(400, 400);
        view.show();
        view.OnInitialUpdate();
        list.resize(500, 200);
        list.show();
        list.set_document(&doc);
    }
    QString cell(int row, int column) {
        return list.list_model().index(row, column).data().toString();
    }
    QRgb drawn_at(double x, double y) {
        const QImage image = view.viewport()->grab().toImage();
        const IntPoint c = view.design_to_client(x, y);
        return image.pixel(c.x, c.y);
    }
};

}  // namespace

class ThreadListTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        set_message_box_handler([](const MessageBoxRequest&) { return MessageBoxResult::Ok; });
    }

    void rowsOfASmallDesign() {
        Fixture f;
        QCOMPARE(f.list.list_model().rowCount(), 2);
        const QStringList row0 = {QStringLiteral("1"), QStringLiteral("Red"), QStringLiteral("R-1"),
                                  QStringLiteral("3"), QStringLiteral("30.0")};
        const QStringList row1 = {QStringLiteral("2"), QStringLiteral("Blue"), QString(),
                                  QStringLiteral("2"), QStringLiteral("10.0")};
        for (int c = 0; c < ThreadListModel::COLUMN_COUNT; ++c) {
            QCOMPARE(f.cell(0, c), row0[c]);
            QCOMPARE(f.cell(1, c), row1[c]);
        }
        const QModelIndex swatch = f.list.list_model().index(1, ThreadListModel::NUMBER);
        QCOMPARE(swatch.data(Qt::DecorationRole).value<QColor>(), QColor(0, 0, 255));
    }

    void rowsFollowEditsAndTheDocument() {
        Fixture f;
        // Cut the colour change and the block after it: one block is left.
        for (int i = 5; i < 9; ++i) f.doc.pattern.set_selected(i, 1);
        f.doc.OnEditCut();
        QCOMPARE(f.list.list_model().rowCount(), 1);
        QCOMPARE(f.cell(0, ThreadListModel::STITCHES), QStringLiteral("3"));
        // Paste brings it back: the pasted change opens block 1 again, still in blue.
        f.doc.OnEditPaste();
        QCOMPARE(f.list.list_model().rowCount(), 2);
        QCOMPARE(f.cell(1, ThreadListModel::DESCRIPTION), QStringLiteral("Blue"));

        // The list follows another document, and empties when its document goes.
        auto other = std::make_unique<CEmbroideryDoc>();
        other->pattern.add_stitch_abs(1, 1, STITCH, 0);
        f.list.set_document(other.get());
        QCOMPARE(f.list.list_model().rowCount(), 1);
        QCOMPARE(f.doc.views().size(), size_t(1));  // the list left the first document
        other.reset();
        QCOMPARE(f.list.list_model().rowCount(), 0);
        QVERIFY(!f.list.document());
    }

    void clickSelectsTheBlocksEntries() {
        Fixture f;
        f.doc.pattern.set_selected(0, 1);
        const QRect row1 = f.list.visualRect(f.list.list_model().index(1, 2));
        QTest::mouseClick(f.list.viewport(), Qt::LeftButton, Qt::NoModifier, row1.center());
        for (int i = 0; i < f.doc.pattern.stitch_count; ++i)
            QCOMPARE(f.doc.pattern.stitchlist[i].selected, uint8_t(i >= 5 ? 1 : 0));
        QVERIFY(!f.doc.IsModified());  // selecting is no edit
    }

    void descriptionIsEditedInPlace() {
        Fixture f;
        const QModelIndex index = f.list.list_model().index(0, ThreadListModel::CATALOG);
        QVERIFY(f.list.list_model().flags(index) & Qt::ItemIsEditable);
        QVERIFY(!(f.list.list_model().flags(f.list.list_model().index(0, 3)) & Qt::ItemIsEditable));
        QVERIFY(f.list.list_model().setData(index, QStringLiteral("Madeira 1147"), Qt::EditRole));
        QCOMPARE(QString::fromLatin1(f.doc.pattern.colors[0].catalog_number),
                 QStringLiteral("Madeira 1147"));
        QCOMPARE(QString::fromLatin1(f.doc.pattern.colors[0].description), QStringLiteral("Red"));
        QCOMPARE(f.cell(0, ThreadListModel::CATALOG), QStringLiteral("Madeira 1147"));
        QVERIFY(f.doc.IsModified());
    }

    // Double-click on a row's colour: the dialog starts at the thread's colour; the one
    // chosen is drawn at once and written by CSV save.
    void doubleClickChangesTheColourDrawnAndSaved() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        QCOMPARE(f.drawn_at(5, 0), qRgb(255, 0, 0));
        QColor offered;
        set_color_dialog_handler([&](const QColor& initial, const QString&) {
            offered = initial;
            return QColor(0x20, 0xa0, 0x40);
        });
        const QRect swatch =
            f.list.visualRect(f.list.list_model().index(0, ThreadListModel::NUMBER));
        // A double click as the mouse makes it: a click, then the second press.
        QTest::mouseClick(f.list.viewport(), Qt::LeftButton, Qt::NoModifier, swatch.center());
        QTest::mouseDClick(f.list.viewport(), Qt::LeftButton, Qt::NoModifier, swatch.center());
        set_color_dialog_handler(nullptr);
        QCOMPARE(offered, QColor(255, 0, 0));
        QCOMPARE(f.doc.pattern.colors[0].rgb, 0x20 | 0xa0 << 8 | 0x40 << 16);
        QVERIFY(f.doc.IsModified());
        f.doc.pattern.clear_selection();  // the click selected the block: look at its thread
        QCOMPARE(f.drawn_at(5, 0), qRgb(0x20, 0xa0, 0x40));
        QCOMPARE(f.drawn_at(7.5, 40), qRgb(0, 0, 255));  // the other block keeps its colour

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("changed.csv"));
        QVERIFY(f.doc.DoSave(path));
        ScopedPattern back;
        QCOMPARE(back->read_csv(path.toLocal8Bit().constData()), 1);
        QCOMPARE(back->colors[0].rgb, 0x20 | 0xa0 << 8 | 0x40 << 16);
        QCOMPARE(QString::fromLatin1(back->colors[0].description), QStringLiteral("Red"));
        QCOMPARE(back->colors[1].rgb, BLUE);

        // Cancelling the dialog changes nothing.
        f.doc.SetModifiedFlag(false);
        set_color_dialog_handler([](const QColor&, const QString&) { return QColor(); });
        f.list.change_color(1);
        set_color_dialog_handler(nullptr);
        QCOMPARE(f.doc.pattern.colors[1].rgb, BLUE);
        QVERIFY(!f.doc.IsModified());
    }

    // A block the colour table does not reach (stitches added by hand to a new design) keeps
    // one colour from paint to paint.
    void blocksWithoutAColourStayPut() {
        CEmbroideryDoc doc;
        doc.pattern.add_stitch_abs(0, 0, STITCH, 0);
        doc.pattern.add_stitch_abs(40, 0, STITCH, 0);
        CEmbroideryView view(&doc);
        view.resize(300, 200);
        view.show();
        view.OnInitialUpdate();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto pixel = [&] {
            const IntPoint c = view.design_to_client(20, 0);
            return view.viewport()->grab().toImage().pixel(c.x, c.y);
        };
        const QRgb first = pixel();
        QVERIFY(first != qRgb(255, 255, 255));
        for (int i = 0; i < 3; ++i) {
            doc.UpdateAllViews(nullptr, HINT_REPAINT);  // a new design image each time
            QCOMPARE(pixel(), first);
        }
    }

    // A row dropped on another takes its place in the sewing order with its thread; Undo puts
    // it back; Delete and Alt+Up remove and move the current block.
    void dragDeleteAndMoveBlocks() {
        Fixture f;
        ThreadListModel& model = f.list.list_model();
        std::unique_ptr<QMimeData> dragged(model.mimeData({model.index(1, 0)}));
        QVERIFY(dragged);
        QVERIFY(model.canDropMimeData(dragged.get(), Qt::MoveAction, -1, -1, model.index(0, 0)));
        model.dropMimeData(dragged.get(), Qt::MoveAction, -1, -1, model.index(0, 0));
        QCoreApplication::processEvents();  // the move runs once the drop is over
        QCOMPARE(f.cell(0, ThreadListModel::DESCRIPTION), QStringLiteral("Blue"));
        QCOMPARE(f.cell(0, ThreadListModel::STITCHES), QStringLiteral("2"));
        QCOMPARE(f.cell(1, ThreadListModel::DESCRIPTION), QStringLiteral("Red"));
        QCOMPARE(f.list.currentIndex().row(), 0);
        QCOMPARE(f.drawn_at(7.5, 40), qRgb(0, 0, 255));  // the blue stitches stay blue
        f.doc.OnEditUndo();
        QCOMPARE(f.cell(0, ThreadListModel::DESCRIPTION), QStringLiteral("Red"));

        f.list.setCurrentIndex(model.index(1, 0));
        QTest::keyClick(&f.list, Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(f.cell(0, ThreadListModel::DESCRIPTION), QStringLiteral("Blue"));
        QTest::keyClick(&f.list, Qt::Key_Delete);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(f.cell(0, ThreadListModel::DESCRIPTION), QStringLiteral("Red"));
        QCOMPARE(f.doc.pattern.color_count, 1);
        QCOMPARE(f.doc.history().undo_name(), std::string("Delete Block"));
    }
};

QTEST_MAIN(ThreadListTest)
#include "thread_list_qtest.moc"
