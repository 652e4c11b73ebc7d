// The Lettering dialog driven through its controls, offscreen.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "lettering/letter_dialog.h"
#include "platform/font_dialog.h"
#include "platform/message_box.h"
#include "support/accessible_names.h"

namespace {

// The cast gives null when the id belongs to another kind of control, and the tests use the result
// unchecked, so pass only ids of line edits.
QLineEdit* edit(CLetterDialog& d, int id) { return qobject_cast<QLineEdit*>(d.control(id)); }
// Works through the common base class, so check boxes, radio buttons and push buttons can all be
// clicked and queried the same way.
QAbstractButton* button(CLetterDialog& d, int id) {
    return qobject_cast<QAbstractButton*>(d.control(id));
}

// Replaces the field's text as typing over a selection does.
void type_over(CLetterDialog& d, int id, const QString& text) {
    QLineEdit* e = edit(d, id);
    e->setFocus();
    // The selection makes the first key replace the old text. Each later key is an edit of its
    // own, so the dialog also sees the prefixes: typing "300" passes through "3" and "30".
    e->selectAll();
    QTest::keyClicks(e, text);
}

// A length as the number fields show it.
QString mm(double value) { return QString::number(value, 'f', 1); }

}  // namespace

// Each test builds its own dialog, drives it through its controls or handlers, and compares the
// field texts with the dialog's public members. QtTest runs init and cleanup around every data
// row, so the message and font handlers and the recorded messages never carry over from one row to
// the next.
class LetterDialogTest : public QObject {
    Q_OBJECT

private:
    // Texts of the message boxes raised in the current row, oldest first. An empty list at the end
    // of a test shows that nothing was refused on the way.
    QStringList messages_;

    // A shown dialog whose preview has measured `text`.
    void open(CLetterDialog& d, const QString& text) {
        d.m_logFont = default_lettering_font(96);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        type_over(d, IDC_TEXT, text);
        // repaint() paints before it returns, so the extents can be read on the next line without
        // running the event loop.
        d.control(IDC_PREVIEW)->repaint();
        // Callers divide by the measured height to work out the scales they expect, so it must not
        // be zero.
        QVERIFY(d.m_textHeight > 0);
    }

private slots:
    void init() {
        messages_.clear();
        // Answers at once in place of a modal box, which would otherwise wait for a user and stall
        // the run.
        set_message_box_handler([this](const MessageBoxRequest& r) {
            messages_ << r.text;
            return MessageBoxResult::Ok;
        });
    }
    // Both handlers capture by reference or pointer; the font handler holds locals of its test
    // function. They are removed here so that no later dialog calls into a finished test.
    void cleanup() {
        set_message_box_handler(nullptr);
        set_font_dialog_handler(nullptr);
    }

    // Skips open() on purpose: no text is typed and no font is set, so the checks see the values
    // the dialog starts with.
    void templateControlsAndInitialValues() {
        CLetterDialog d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.windowTitle(), QStringLiteral("Lettering"));
        // Expected sizes go through the dialog's own unit conversion, so the test does not depend
        // on the pixel size of the font in use.
        QCOMPARE(d.size(), d.dialog_units_to_pixels(0, 0, 425, 313).size());
        QCOMPARE(d.control(IDC_TEXT)->geometry(), d.dialog_units_to_pixels(7, 16, 253, 14));
        QCOMPARE(d.control(IDC_PREVIEW)->geometry(), d.dialog_units_to_pixels(7, 223, 253, 67));
        for (int id : {IDC_FILL_STITCH, IDC_UNDERLAY, IDC_SATIN_OUTLINE, IDC_CHANGE_FILL,
                       IDC_FILL_DESCRIPTION, IDC_SATIN_WIDTH, IDC_SATIN_LENGTH, IDC_ACTUAL_SIZE}) {
            QVERIFY2(!d.control(id)->isEnabled(), qPrintable(QString::number(id)));
        }
        QVERIFY(edit(d, IDC_FONT_DESCRIPTION)->isReadOnly());
        QCOMPARE(button(d, IDC_PROPORTIONAL)->text(), QStringLiteral("Proprtional"));
        QCOMPARE(edit(d, IDC_FONT_DESCRIPTION)->text(), QStringLiteral("Times New Roman"));
        QCOMPARE(edit(d, IDC_THREAD_COUNT)->text(), QStringLiteral("2"));
        QCOMPARE(edit(d, IDC_STITCH_LENGTH)->text(), QStringLiteral("1.0"));
        QVERIFY(button(d, IDC_PROPORTIONAL)->isChecked());
        QVERIFY(button(d, IDC_PRESERVE_DETAILS)->isChecked());
        QVERIFY(!button(d, IDC_SHOW_STITCHES)->isChecked());
        // Id 1 is the button that refusedSettingsNeverConvert clicks to accept the dialog.
        QVERIFY(qobject_cast<QPushButton*>(d.control(1))->isDefault());
        // Focus can arrive some events after the window is shown, so this polls instead of
        // comparing once.
        QTRY_COMPARE(QApplication::focusWidget(), d.control(IDC_TEXT));
        // A screen reader names every field, disabled ones too, and the preview.
        QCOMPARE(unnamed_controls(&d), QString());
        QCOMPARE(accessible_name(d.control(IDC_POS_X)), QStringLiteral("Position X (mm)"));
        QCOMPARE(accessible_name(d.control(IDC_PREVIEW)), QStringLiteral("Preview"));

        // So does the font chooser that Change Font opens, the colour list it adds included.
        QString font_unnamed = QStringLiteral("the chooser never opened");
        // Must be queued before the click, because the click does not return while the chooser is
        // open. The timer fires inside the chooser's own event loop, inspects it and closes it,
        // which lets the click return. If no modal window is found, the starting text stays in
        // font_unnamed and the comparison below fails.
        QTimer::singleShot(0, &d, [&] {
            QWidget* chooser = QApplication::activeModalWidget();
            if (!chooser) return;
            font_unnamed = unnamed_controls(chooser);
            chooser->close();
        });
        QTest::mouseClick(button(d, IDC_CHANGE_FONT), Qt::LeftButton);
        QCOMPARE(font_unnamed, QString());
    }

    // The stitch style group: the running stitch by default, each style's fields enabled
    // with it, and the preview converting in the chosen style.
    void styleGroupEnablesTheChosenStylesFields() {
        CLetterDialog d;
        open(d, QStringLiteral("A"));
        QVERIFY(button(d, IDC_STYLE_RUNNING)->isChecked());
        const int fill[] = {IDC_FILL_ANGLE, IDC_FILL_SPACING, IDC_FILL_STITCH_LENGTH};
        const int satin[] = {IDC_SATIN_DENSITY, IDC_PULL_COMPENSATION};
        // Listed in the same order as the ids in the loop below; k steps through both together, so
        // a change to one needs the same change to the other.
        const QString defaults[] = {QStringLiteral("45.0"), QStringLiteral("0.4"),
                                    QStringLiteral("3.5"), QStringLiteral("0.4"),
                                    QStringLiteral("0.2")};
        int k = 0;
        for (int id : {IDC_FILL_ANGLE, IDC_FILL_SPACING, IDC_FILL_STITCH_LENGTH, IDC_SATIN_DENSITY,
                       IDC_PULL_COMPENSATION})
            QCOMPARE(edit(d, id)->text(), defaults[k++]);
        // The box is checked even while the running stitch, which disables it, is chosen: being
        // checked and being enabled are separate states.
        QVERIFY(button(d, IDC_STYLE_UNDERLAY)->isChecked());
        struct Case {
            int radio, style;
            bool fill, satin, underlay;
        };
        for (const Case c : {Case{IDC_STYLE_RUNNING, STYLE_RUNNING, false, false, false},
                             Case{IDC_STYLE_FILL, STYLE_FILL, true, false, true},
                             Case{IDC_STYLE_SATIN, STYLE_SATIN, false, true, true}}) {
            button(d, c.radio)->click();
            QCOMPARE(d.m_style, c.style);
            for (int id : fill) QCOMPARE(d.control(id)->isEnabled(), c.fill);
            for (int id : satin) QCOMPARE(d.control(id)->isEnabled(), c.satin);
            QCOMPARE(d.control(IDC_STYLE_UNDERLAY)->isEnabled(), c.underlay);
            // The running style's own fields stay as the dialog always had them.
            QVERIFY(d.control(IDC_STITCH_LENGTH)->isEnabled());
            // Read after the click and just before the repaint, so the difference counts that one
            // paint alone: valid settings convert exactly once.
            const int conversions = d.preview_conversions();
            d.control(IDC_PREVIEW)->repaint();
            QCOMPARE(d.preview_conversions(), conversions + 1);
            QCOMPARE(d.lettering_settings().style, c.style);
        }
        QVERIFY(messages_.isEmpty());
    }

    // A measured text of 200 x 50 path units at scale 1.0; a height of 10 is typed.
    void typedHeightSetsScales_data() {
        QTest::addColumn<bool>("proportional");
        QTest::addColumn<double>("scaleX");
        QTest::addColumn<QString>("width");
        // The typed height gives 10 / 50 = 0.2 for the vertical scale in both rows. Proportional
        // carries it to the width, 200 x 0.2 = 40.0; independent leaves the horizontal scale at
        // 1.0 and the width at 200.0.
        QTest::newRow("proportional") << true << 0.2 << QStringLiteral("40.0");
        QTest::newRow("independent") << false << 1.0 << QStringLiteral("200.0");
    }
    void typedHeightSetsScales() {
        QFETCH(bool, proportional);
        QFETCH(double, scaleX);
        QFETCH(QString, width);
        CLetterDialog d;
        // The extents are set by hand and the dialog is never shown, so the expected numbers do
        // not depend on any font.
        d.m_textWidth = 200;
        d.m_textHeight = 50;
        d.m_widthMM = 200;
        d.m_heightMM = 50;
        d.m_proportional = proportional;
        // With false, the members are written to the fields. The handler then finds fields that
        // agree with the members, apart from the height changed next.
        d.UpdateData(false);
        edit(d, IDC_HEIGHT)->setText(QStringLiteral("10"));
        d.OnChangeHeight();
        QCOMPARE(d.m_scaleY, 0.2);
        QCOMPARE(d.m_scaleX, scaleX);
        QCOMPARE(edit(d, IDC_WIDTH)->text(), width);
        QVERIFY(messages_.isEmpty());
    }

    void typingFollowsTheMeasuredText() {
        CLetterDialog d;
        open(d, QStringLiteral("Hello"));
        // Kept as the baseline for every scale below. The fields equal the plain extents here
        // because both scales are still 1.
        const int w = d.m_textWidth, h = d.m_textHeight;
        QCOMPARE(edit(d, IDC_WIDTH)->text(), mm(w));
        QCOMPARE(edit(d, IDC_HEIGHT)->text(), mm(h));

        type_over(d, IDC_HEIGHT, QStringLiteral("20"));
        // The scale comes from the measured height, not from the previous scale, so the "2" seen
        // after the first key leaves no trace in the result.
        QCOMPARE(d.m_scaleY, 20.0 / h);
        QCOMPARE(d.m_scaleX, d.m_scaleY);
        QCOMPARE(edit(d, IDC_WIDTH)->text(), mm(d.m_scaleX * w));

        // Unchecked, only the typed dimension's scale changes.
        QTest::mouseClick(button(d, IDC_PROPORTIONAL), Qt::LeftButton);
        QCOMPARE(d.m_proportional, 0);
        type_over(d, IDC_WIDTH, QStringLiteral("300"));
        QCOMPARE(d.m_scaleX, 300.0 / w);
        QCOMPARE(d.m_scaleY, 20.0 / h);
        // Still "20" and not "20.0": typing in the width field does not reformat a height that was
        // typed earlier.
        QCOMPARE(edit(d, IDC_HEIGHT)->text(), QStringLiteral("20"));

        // Checking it again shrinks the larger scale to the smaller one.
        QTest::mouseClick(button(d, IDC_PROPORTIONAL), Qt::LeftButton);
        // With extents of 200 x 50, for example, the scales would be 1.5 and 0.4, and both would
        // become 0.4.
        const double smaller = std::min(300.0 / w, 20.0 / h);
        QCOMPARE(d.m_scaleX, smaller);
        QCOMPARE(d.m_scaleY, smaller);

        // A new text keeps the scales; the sizes follow its extents after the repaint.
        type_over(d, IDC_TEXT, QStringLiteral("Hello, world"));
        d.control(IDC_PREVIEW)->repaint();
        // The longer text must measure wider, or the width check below could pass without the
        // field having been updated.
        QVERIFY(d.m_textWidth > w);
        QCOMPARE(d.m_scaleX, smaller);
        QCOMPARE(edit(d, IDC_WIDTH)->text(), mm(d.m_textWidth * smaller));
    }

    void fieldBeingTypedKeepsItsText() {
        CLetterDialog d;
        open(d, QStringLiteral("A"));
        // "1." already reads as a number, but rewriting it as "1.0" at this point would put the
        // next key into a different text, and 1.5 could not be typed.
        type_over(d, IDC_STITCH_LENGTH, QStringLiteral("1."));
        QCOMPARE(edit(d, IDC_STITCH_LENGTH)->text(), QStringLiteral("1."));
        QTest::keyClicks(edit(d, IDC_STITCH_LENGTH), QStringLiteral("5"));
        QCOMPARE(d.m_stitchLength, 1.5);
    }

    // The number fields show millimetres to 0.1 mm, from their first digit while the user
    // types elsewhere; the position keeps its exact value until the user types another.
    void numbersShowRoundedFromTheirFirstDigit() {
        CLetterDialog d;
        d.m_posX = -23.3999999;
        d.m_posY = 123456.04999;
        open(d, QStringLiteral("A"));
        QCOMPARE(edit(d, IDC_POS_X)->text(), QStringLiteral("-23.4"));
        QCOMPARE(edit(d, IDC_POS_Y)->text(), QStringLiteral("123456.0"));
        // A cursor at the start keeps the leading digits of a long number in view, while the text
        // field being typed in keeps its cursor after the "A".
        QCOMPARE(edit(d, IDC_POS_Y)->cursorPosition(), 0);
        QCOMPARE(edit(d, IDC_TEXT)->cursorPosition(), 1);
        type_over(d, IDC_STITCH_LENGTH, QStringLiteral("1.25"));  // read with every field
        QCOMPARE(d.m_posX, -23.3999999);
        QCOMPARE(edit(d, IDC_STITCH_LENGTH)->text(), QStringLiteral("1.25"));
        type_over(d, IDC_STITCH_LENGTH, QStringLiteral("1.0"));  // typed, so taken
        QCOMPARE(d.m_stitchLength, 1.0);
        // Rounds to zero at one decimal, and the field must then show "0.0" without a minus sign.
        d.m_posX = -0.04;
        d.UpdateData(false);
        QCOMPARE(edit(d, IDC_POS_X)->text(), QStringLiteral("0.0"));
        // The first key leaves a lone minus in the field. It has to survive, as do "-0" and "-0.",
        // for the exact value to arrive.
        type_over(d, IDC_POS_X, QStringLiteral("-0.04"));
        QCOMPARE(d.m_posX, -0.04);
    }

    void unparsableFieldsAreRefused_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("restored");
        // The ids are cast because QtTest checks the type of each value against its column, and an
        // enumerator is not an int there.
        QTest::newRow("letters in a number")
            << int(IDC_STITCH_LENGTH) << QStringLiteral("abc") << QStringLiteral("Enter a number.")
            << QStringLiteral("1.0");
        QTest::newRow("lone point") << int(IDC_STITCH_LENGTH) << QStringLiteral(".")
                                    << QStringLiteral("Enter a number.") << QStringLiteral("1.0");
        QTest::newRow("lone minus in an integer")
            << int(IDC_THREAD_COUNT) << QStringLiteral("-") << QStringLiteral("Enter an integer.")
            << QStringLiteral("2");
        QTest::newRow("letter in an integer")
            << int(IDC_THREAD_COUNT) << QStringLiteral("x") << QStringLiteral("Enter an integer.")
            << QStringLiteral("2");
    }
    void unparsableFieldsAreRefused() {
        QFETCH(int, id);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, restored);
        CLetterDialog d;
        open(d, QStringLiteral("A"));
        edit(d, id)->setFocus();
        edit(d, id)->selectAll();
        QTest::keyClicks(edit(d, id), typed);
        // Each refused key can raise its own message, so the test compares the first one and does
        // not count them.
        QVERIFY(!messages_.isEmpty());
        QCOMPARE(messages_.first(), message);
        QCOMPARE(edit(d, id)->text(), restored);  // the last good value is written back
    }

    // Settings that cannot be stitched (no length, or millions of stitches) are described
    // in the preview without converting, so typing stays quick; OK refuses them.
    void refusedSettingsNeverConvert_data() {
        // Holds the id of the radio button to click, not a STYLE_ value.
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("good");
        const int running = IDC_STYLE_RUNNING, fill = IDC_STYLE_FILL, satin = IDC_STYLE_SATIN;
        QTest::newRow("zero length") << running << int(IDC_STITCH_LENGTH) << QStringLiteral("0")
                                     << QStringLiteral("greater than 0") << QStringLiteral("2");
        QTest::newRow("negative length")
            << running << int(IDC_STITCH_LENGTH) << QStringLiteral("-2")
            << QStringLiteral("greater than 0") << QStringLiteral("2");
        // Greater than 0, so it passes the range check; the estimated number of stitches is what
        // refuses it.
        QTest::newRow("length of a tenth of a micrometre")
            << running << int(IDC_STITCH_LENGTH) << QStringLiteral("0.0001")
            << QStringLiteral("would need about") << QStringLiteral("2");
        QTest::newRow("a million threads")
            << running << int(IDC_THREAD_COUNT) << QStringLiteral("1000000")
            << QStringLiteral("would need about") << QStringLiteral("2");
        QTest::newRow("no row spacing")
            << fill << int(IDC_FILL_SPACING) << QStringLiteral("0")
            << QStringLiteral("row spacing greater than 0") << QStringLiteral("0.5");
        QTest::newRow("rows a micrometre apart")
            << fill << int(IDC_FILL_SPACING) << QStringLiteral("0.0001")
            << QStringLiteral("would need about") << QStringLiteral("0.5");
        QTest::newRow("fill stitch too long")
            << fill << int(IDC_FILL_STITCH_LENGTH) << QStringLiteral("8")
            << QStringLiteral("at most 7 mm") << QStringLiteral("4");
        QTest::newRow("no satin density")
            << satin << int(IDC_SATIN_DENSITY) << QStringLiteral("0")
            << QStringLiteral("density greater than 0") << QStringLiteral("0.5");
        QTest::newRow("pull compensation too wide")
            << satin << int(IDC_PULL_COMPENSATION) << QStringLiteral("3")
            << QStringLiteral("from 0 to 2 mm") << QStringLiteral("0.3");
    }
    void refusedSettingsNeverConvert() {
        QFETCH(int, style);
        QFETCH(int, id);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(QString, good);
        CLetterDialog d;
        open(d, QStringLiteral("A"));
        button(d, style)->click();
        // A conversion with valid settings comes first, so a counter that stands still later means
        // the settings were refused and not that the preview never paints.
        QTRY_VERIFY(d.preview_conversions() > 0);
        // Set in one step, because typing would pass through valid prefixes: "1000000" starts with
        // "1" and "10", which may convert.
        edit(d, id)->setText(value);
        d.OnOptionChanged();
        QVERIFY(messages_.isEmpty());
        // Lets paints that are already pending run before the count is taken, so they cannot be
        // mistaken for the repaint below.
        QTest::qWait(50);
        const int conversions = d.preview_conversions();
        d.control(IDC_PREVIEW)->repaint();
        QCOMPARE(d.preview_conversions(), conversions);

        QTest::mouseClick(button(d, 1), Qt::LeftButton);
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_.first().contains(message), qPrintable(messages_.first()));
        QVERIFY(d.isVisible());
        // Rejected is also the result a QDialog has before it is closed, so together with the
        // visible window this shows that OK did not accept.
        QCOMPARE(d.result(), int(QDialog::Rejected));
        messages_.clear();

        // Typed key by key, so "0.5" passes through "0", a refused setting. The empty list at the
        // end shows that such a step raises no message box.
        type_over(d, id, good);
        QTest::mouseClick(button(d, 1), Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(messages_.isEmpty());
    }

    void changeFontDescribesTheChosenFont_data() {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("color");
        QTest::newRow("bold italic")
            << true << 700 << true << QStringLiteral("Arial, Bold, Italic") << 0x0000ff;
        // The description says Bold for a weight of 700 but not for 600.
        QTest::newRow("semibold is not bold")
            << true << 600 << false << QStringLiteral("Arial") << 0x0000ff;
        // The weight and italic of this row are never applied, because the handler changes the
        // font only when it accepts.
        QTest::newRow("cancel") << false << 700 << true << QStringLiteral("Times New Roman") << 0;
    }
    void changeFontDescribesTheChosenFont() {
        QFETCH(bool, accept);
        QFETCH(int, weight);
        QFETCH(bool, italic);
        QFETCH(QString, description);
        QFETCH(int, color);
        // Differs from the expected 0, so the test fails if the handler is never called.
        int opened_with = -1;
        set_font_dialog_handler([&](const FontDialogRequest& request) {
            opened_with = request.color;
            FontDialogResult r{accept, request.font, request.color};
            if (accept) {
                r.font.face_name = "Arial";
                r.font.weight = weight;
                r.font.italic = italic;
                r.color = 0x0000ff;
            }
            return r;
        });
        CLetterDialog d;
        open(d, QStringLiteral("A"));
        // A colour other than black, so the check below can tell a fixed opening colour from the
        // dialog's current one. The cancel row also ends with 0, not with this value.
        d.m_textColor = 0x00ff00;
        QTest::mouseClick(button(d, IDC_CHANGE_FONT), Qt::LeftButton);
        QCOMPARE(opened_with, 0);  // the chooser always opens with black
        QCOMPARE(d.m_textColor, color);
        QCOMPARE(edit(d, IDC_FONT_DESCRIPTION)->text(), description);
        // The handler passes the height through untouched, so it must be the same in every row,
        // accepted or cancelled.
        QCOMPARE(d.m_logFont.height, -64);
    }
};

// Creates the QApplication that widgets need and runs the private slots as tests. The moc include
// after it is required because a Q_OBJECT class is defined in a source file.
QTEST_MAIN(LetterDialogTest)
#include "letter_dialog_qtest.moc"
