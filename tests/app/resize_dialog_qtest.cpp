// The Resize dialog: locked proportions, an exact size in millimetres, and the live report of
// what the resize does to the stitches, with the density warning past 20 %.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QtTest>

#include "app/resize_dialog.h"
#include "support/accessible_names.h"

class ResizeDialogTest : public QObject {
    Q_OBJECT

private slots:
    void resizeDialogReportsAndKeepsProportions() {
        // 180 x 120 mm: two stitches of 60 mm, then a jump.
        ScopedPattern p;
        const double points[][2] = {{0, 0}, {60, 0}, {120, 0}, {120, 0}, {180, 120}};
        for (int i = 0; i < 5; ++i)
            p->add_stitch_abs(points[i][0], points[i][1], i == 3 ? JUMP : STITCH, 0);
        ResizeDialog dialog(*p);
        QCOMPARE(dialog.width_mm()->value(), 180.0);
        QVERIFY(!dialog.density_warning_shown());
        dialog.show();
        QCOMPARE(unnamed_controls(&dialog), QString());
        dialog.width_percent()->setValue(50);
        QCOMPARE(dialog.height_percent()->value(), 50.0);
        QCOMPARE(dialog.height_mm()->value(), 60.0);
        QVERIFY(dialog.report_text().contains(QStringLiteral("New size: 90.0 x 60.0 mm")));
        QVERIFY(dialog.density_warning_shown());
        // Unlocked, the width alone changes; an exact millimetre size is kept exactly.
        dialog.keep_proportions()->setChecked(false);
        dialog.width_mm()->setValue(200);
        QCOMPARE(dialog.height_mm()->value(), 60.0);
        QCOMPARE(dialog.choice().fx, 200.0 / 180.0);
        QCOMPARE(dialog.choice().fy, 0.5);
        // Its two stitches were and stay longer than a machine sews: written as jumps.
        QVERIFY2(dialog.report_text().contains(
                     QStringLiteral("(written as jumps): 2 stitches (before: 2)")),
                 qPrintable(dialog.report_text()));
    }
};

QTEST_MAIN(ResizeDialogTest)
#include "resize_dialog_qtest.moc"
