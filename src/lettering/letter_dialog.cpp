/*
 * Runs the lettering dialog: it builds the controls from a table of dialog units, moves numbers
 * and text between fields and members, and draws a live preview. A handler saves the fields,
 * adjusts scales or sizes, writes the members back and asks for a repaint. The paint saves the
 * fields again, measures the outline at scale 1, derives the sizes in mm from extents times scale,
 * and converts and draws the lettering. Handlers therefore work with the extents left by the last
 * paint. OK closes the dialog once the numbers parse, the style's settings are in range and the
 * stitch count is acceptable.
 */
#include "lettering/letter_dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLine>
#include <QLineEdit>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "lettering/styles/satin_columns.h"
#include "lettering/styles/stitch_run.h"
#include "lettering/styles/styled_lettering.h"
#include "lettering/text_outline.h"
#include "platform/core_text.h"
#include "platform/font_dialog.h"
#include "platform/message_box.h"
#include "platform/rgb_color.h"
#include "res/resources.h"

namespace {

// ---- The dialog template: 267 x 313 dialog units, "MS Sans Serif" 8 point, and the stitch
// style group to the right of it.

constexpr int kDialogWidth = 425;
// The bottom buttons end at 292 + 14 = 306, which leaves a margin of 7 units; the style group
// leaves the same on the right, 267 + 151 = 418 of 425.
constexpr int kDialogHeight = 313;

// Selects the widget the constructor makes for an item. A new kind needs a case in its switch,
// since the code after the switch uses the widget without a null check.
enum Kind {
    DEF_PUSH_BUTTON,
    PUSH_BUTTON,
    LTEXT,
    RTEXT,
    EDIT,
    AUTO_CHECK,
    AUTO_RADIO,
    GROUP_BOX,
    OWNER_DRAW
};
// Bits that can be combined, as the fill description does with READ_ONLY | DISABLED. READ_ONLY is
// looked at for EDIT items alone.
enum Flags { NONE = 0, READ_ONLY = 1, DISABLED = 2 };

// One control of the dialog. The constructor walks these in order and turns each into a child
// widget.
struct TemplateItem {
    Kind kind;
    int id;  // -1 for static texts
    // Source text marked for translation and passed to tr() when the control is made; an empty
    // string skips tr() and gives an empty label.
    const char* text;
    // Dialog units, not pixels: x and cx count quarters of base_x_, y and cy eighths of base_y_.
    int x, y, cx, cy;
    int flags;
};

// In template order, which is also the tab order.
constexpr TemplateItem kTemplate[] = {
    {DEF_PUSH_BUTTON, 1, QT_TRANSLATE_NOOP("CLetterDialog", "OK"), 151, 292, 50, 14, NONE},
    {PUSH_BUTTON, 2, QT_TRANSLATE_NOOP("CLetterDialog", "Cancel"), 210, 292, 50, 14, NONE},
    {PUSH_BUTTON, IDC_CHANGE_FONT, QT_TRANSLATE_NOOP("CLetterDialog", "Change Font"), 7, 139, 50,
     14, NONE},
    {LTEXT, -1, QT_TRANSLATE_NOOP("CLetterDialog", "Enter Text:"), 7, 7, 36, 8, NONE},
    {LTEXT, -1, QT_TRANSLATE_NOOP("CLetterDialog", "Preview:"), 7, 213, 28, 8, NONE},
    {EDIT, IDC_FONT_DESCRIPTION, "", 59, 140, 201, 14, READ_ONLY},
    {EDIT, IDC_WIDTH, "", 166, 172, 40, 14, NONE},
    {AUTO_CHECK, IDC_RUNNING_OUTLINE, QT_TRANSLATE_NOOP("CLetterDialog", "Running Stitch Outline"),
     7, 42, 87, 10, NONE},
    {AUTO_CHECK, IDC_FILL_STITCH, QT_TRANSLATE_NOOP("CLetterDialog", "Fill Stitch"), 7, 111, 44, 10,
     DISABLED},
    {EDIT, IDC_THREAD_COUNT, "", 183, 34, 40, 14, NONE},
    {PUSH_BUTTON, IDC_CHANGE_FILL, QT_TRANSLATE_NOOP("CLetterDialog", "Change Fill"), 83, 115, 50,
     14, DISABLED},
    {RTEXT, -1, QT_TRANSLATE_NOOP("CLetterDialog", "Width (mm):"), 122, 176, 38, 8, NONE},
    {EDIT, IDC_SATIN_WIDTH, "", 183, 78, 40, 14, DISABLED},
    {EDIT, IDC_FILL_DESCRIPTION, "", 135, 115, 125, 14, READ_ONLY | DISABLED},
    {AUTO_CHECK, IDC_SATIN_OUTLINE, QT_TRANSLATE_NOOP("CLetterDialog", "Satin Stitch Outline"), 7,
     81, 76, 10, DISABLED},
    {AUTO_CHECK, IDC_UNDERLAY, QT_TRANSLATE_NOOP("CLetterDialog", "Underlay Stitches"), 7, 121, 71,
     10, DISABLED},
    {RTEXT, -1, QT_TRANSLATE_NOOP("CLetterDialog", "# Running Threads:"), 113, 36, 64, 8, NONE},
    {EDIT, IDC_HEIGHT, "", 166, 187, 40, 14, NONE},
    {AUTO_CHECK, IDC_PRESERVE_DETAILS,
     QT_TRANSLATE_NOOP("CLetterDialog", "Preserve Details (Can result in some short stitches)"), 51,
     66, 174, 10, NONE},
    {RTEXT, -1, QT_TRANSLATE_NOOP("CLetterDialog", "Satin Width (mm):"), 121, 80, 56, 8, DISABLED},
    {EDIT, IDC_STITCH_LENGTH, "", 183, 49, 40, 14, NONE},
    {EDIT, IDC_SATIN_LENGTH, "", 183, 93, 40, 14, DISABLED},
    {RTEXT, -1, QT_TRANSLATE_NOOP("CLetterDialog", "Height (mm):"), 120, 190, 40, 8, NONE},
    {RTEXT, -1, QT_TRANSLATE_NOOP("CLetterDialog", "Running Stitch Length (mm):"), 87, 52, 90, 8,
     NONE},
    // "Proprtional" (sic) is the check box's established label: keep it.
    {AUTO_CHECK, IDC_PROPORTIONAL, QT_TRANSLATE_NOOP("CLetterDialog", "Proprtional"), 211, 181, 49,
     10, NONE},
    {RTEXT, -1, QT_TRANSLATE_NOOP("CLetterDialog", "Satin Length (mm):"), 117, 95, 60, 8, DISABLED},
    {LTEXT, -1, QT_TRANSLATE_NOOP("CLetterDialog", "Size:"), 177, 162, 16, 8, NONE},
    {AUTO_CHECK, IDC_SHOW_STITCHES, QT_TRANSLATE_NOOP("CLetterDialog", "Show Stitches"), 63, 211,
     61, 10, NONE},
    {AUTO_CHECK, IDC_SHOW_JUMPS, QT_TRANSLATE_NOOP("CLetterDialog", "Show Jumps"), 126, 211, 56, 10,
     NONE},
    {AUTO_CHECK, IDC_ACTUAL_SIZE, QT_TRANSLATE_NOOP("CLetterDialog", "Display Actual Size"), 184,
     211, 76, 10, DISABLED},
    {EDIT, IDC_TEXT, "", 7, 16, 253, 14, NONE},
    {EDIT, IDC_POS_X, "", 39, 172, 40, 14, NONE},
    {RTEXT, -1, QT_TRANSLATE_NOOP("CLetterDialog", "X (mm):"), 7, 177, 24, 8, NONE},
    {EDIT, IDC_POS_Y, "", 39, 188, 40, 14, NONE},
    {RTEXT, -1, QT_TRANSLATE_NOOP("CLetterDialog", "Y (mm):"), 7, 191, 24, 8, NONE},
    {LTEXT, -1, QT_TRANSLATE_NOOP("CLetterDialog", "Position:"), 44, 162, 28, 8, NONE},
    {OWNER_DRAW, IDC_PREVIEW, QT_TRANSLATE_NOOP("CLetterDialog", "Preview"), 7, 223, 253, 67, NONE},
    {GROUP_BOX, IDC_STYLE_GROUP, QT_TRANSLATE_NOOP("CLetterDialog", "Stitch Style"), 267, 4, 151,
     197, NONE},
    {AUTO_RADIO, IDC_STYLE_RUNNING, QT_TRANSLATE_NOOP("CLetterDialog", "Running Stitch Outline"),
     274, 18, 130, 10, NONE},
    {AUTO_RADIO, IDC_STYLE_FILL, QT_TRANSLATE_NOOP("CLetterDialog", "Fill"), 274, 31, 60, 10, NONE},
    {RTEXT, -1, QT_TRANSLATE_NOOP("CLetterDialog", "Fill Angle (degrees):"), 274, 47, 92, 8, NONE},
    {EDIT, IDC_FILL_ANGLE, "", 370, 44, 40, 14, NONE},
    {RTEXT, -1, QT_TRANSLATE_NOOP("CLetterDialog", "Row Spacing (mm):"), 274, 63, 92, 8, NONE},
    {EDIT, IDC_FILL_SPACING, "", 370, 60, 40, 14, NONE},
    {RTEXT, -1, QT_TRANSLATE_NOOP("CLetterDialog", "Fill Stitch Length (mm):"), 274, 79, 92, 8,
     NONE},
    {EDIT, IDC_FILL_STITCH_LENGTH, "", 370, 76, 40, 14, NONE},
    {AUTO_RADIO, IDC_STYLE_SATIN, QT_TRANSLATE_NOOP("CLetterDialog", "Satin"), 274, 97, 60, 10,
     NONE},
    {RTEXT, -1, QT_TRANSLATE_NOOP("CLetterDialog", "Satin Density (mm):"), 274, 113, 92, 8, NONE},
    {EDIT, IDC_SATIN_DENSITY, "", 370, 110, 40, 14, NONE},
    {RTEXT, -1, QT_TRANSLATE_NOOP("CLetterDialog", "Pull Compensation (mm):"), 274, 129, 92, 8,
     NONE},
    {EDIT, IDC_PULL_COMPENSATION, "", 370, 126, 40, 14, NONE},
    {AUTO_CHECK, IDC_STYLE_UNDERLAY,
     QT_TRANSLATE_NOOP("CLetterDialog", "Underlay (fill and satin)"), 274, 149, 130, 10, NONE},
    {LTEXT, -1,
     QT_TRANSLATE_NOOP(
         "CLetterDialog",
         "Fill and satin letters are tied in and off, and trimmed from one letter to the next "
         "when they are more than 2 mm apart."),
     274, 166, 137, 30, NONE},
};

// What a screen reader calls each field and the preview: the static texts beside them name
// them only by where they stand ("Size:" over "Width (mm):").
struct AccessibleName {
    int id;
    const char* name;
};
constexpr AccessibleName kAccessibleNames[] = {
    {IDC_TEXT, QT_TRANSLATE_NOOP("CLetterDialog", "Text")},
    {IDC_FONT_DESCRIPTION, QT_TRANSLATE_NOOP("CLetterDialog", "Font")},
    {IDC_THREAD_COUNT, QT_TRANSLATE_NOOP("CLetterDialog", "Running threads")},
    {IDC_STITCH_LENGTH, QT_TRANSLATE_NOOP("CLetterDialog", "Running stitch length (mm)")},
    {IDC_SATIN_WIDTH, QT_TRANSLATE_NOOP("CLetterDialog", "Satin width (mm)")},
    {IDC_SATIN_LENGTH, QT_TRANSLATE_NOOP("CLetterDialog", "Satin length (mm)")},
    {IDC_FILL_DESCRIPTION, QT_TRANSLATE_NOOP("CLetterDialog", "Fill")},
    {IDC_POS_X, QT_TRANSLATE_NOOP("CLetterDialog", "Position X (mm)")},
    {IDC_POS_Y, QT_TRANSLATE_NOOP("CLetterDialog", "Position Y (mm)")},
    {IDC_WIDTH, QT_TRANSLATE_NOOP("CLetterDialog", "Width (mm)")},
    {IDC_HEIGHT, QT_TRANSLATE_NOOP("CLetterDialog", "Height (mm)")},
    {IDC_PREVIEW, QT_TRANSLATE_NOOP("CLetterDialog", "Preview")},
    {IDC_FILL_ANGLE, QT_TRANSLATE_NOOP("CLetterDialog", "Fill angle (degrees)")},
    {IDC_FILL_SPACING, QT_TRANSLATE_NOOP("CLetterDialog", "Fill row spacing (mm)")},
    {IDC_FILL_STITCH_LENGTH, QT_TRANSLATE_NOOP("CLetterDialog", "Fill stitch length (mm)")},
    {IDC_SATIN_DENSITY, QT_TRANSLATE_NOOP("CLetterDialog", "Satin density (mm)")},
    {IDC_PULL_COMPENSATION, QT_TRANSLATE_NOOP("CLetterDialog", "Satin pull compensation (mm)")},
};

// Marked here so the translation tools find them; exchange() passes the one that suits the field's
// kind to tr().
const char kNotANumber[] = QT_TRANSLATE_NOOP("CLetterDialog", "Enter a number.");
const char kNotAnInteger[] = QT_TRANSLATE_NOOP("CLetterDialog", "Enter an integer.");
// What to use instead when a request in `style` would make too many stitches.
QString too_many_stitches_hint(int style) {
    // Indexed by style value, so the order must stay running, fill, satin. The leading space
    // separates the hint from the problem text it is appended to.
    static const char* const hints[] = {
        QT_TRANSLATE_NOOP("CLetterDialog",
                          " Use a longer running stitch, fewer running threads or a smaller size."),
        QT_TRANSLATE_NOOP("CLetterDialog",
                          " Use a wider row spacing, a longer fill stitch or a smaller size."),
        QT_TRANSLATE_NOOP("CLetterDialog", " Use a wider satin density or a smaller size."),
    };
    // The clamp keeps a style outside the table from reading past it: style 5 would get the last
    // hint.
    return CLetterDialog::tr(hints[std::clamp(style, 0, 2)]);
}

// The settings each style needs within range: the message on OK, and the preview's text.
struct SettingCheck {
    // A check counts only while this style is chosen, so a bad satin density does not block fill
    // lettering.
    int style;
    // The field that accept() focuses when the check fails; invalid_setting() returns it.
    int control;
    // Reads the members, not the fields, so the fields must have been saved by exchange() first.
    bool (*ok)(const CLetterDialog&);
    const char* enter;
    const char* preview;
};
// Order matters within a style: invalid_setting() stops at the first failure, so with both fill
// values wrong the row spacing is reported before the stitch length.
const SettingCheck kSettingChecks[] = {
    {STYLE_RUNNING, IDC_STITCH_LENGTH,
     [](const CLetterDialog& d) { return valid_stitch_length(d.m_stitchLength); },
     QT_TRANSLATE_NOOP("CLetterDialog", "Enter a running stitch length greater than 0 mm."),
     QT_TRANSLATE_NOOP("CLetterDialog", "The running stitch length must be greater than 0 mm.")},
    {STYLE_FILL, IDC_FILL_SPACING, [](const CLetterDialog& d) { return d.m_fillSpacing > 0; },
     QT_TRANSLATE_NOOP("CLetterDialog", "Enter a row spacing greater than 0 mm."),
     QT_TRANSLATE_NOOP("CLetterDialog", "The row spacing must be greater than 0 mm.")},
    {STYLE_FILL, IDC_FILL_STITCH_LENGTH,
     [](const CLetterDialog& d) {
         // Both texts below spell this limit out as 7 mm, so they and their translations must
         // change together with MAX_STITCH_MM.
         return d.m_fillStitchLength > 0 && d.m_fillStitchLength <= MAX_STITCH_MM;
     },
     QT_TRANSLATE_NOOP("CLetterDialog", "Enter a fill stitch length above 0 mm and at most 7 mm."),
     QT_TRANSLATE_NOOP("CLetterDialog",
                       "The fill stitch length must be above 0 mm and at most 7 mm.")},
    {STYLE_SATIN, IDC_SATIN_DENSITY, [](const CLetterDialog& d) { return d.m_satinDensity > 0; },
     QT_TRANSLATE_NOOP("CLetterDialog", "Enter a satin density greater than 0 mm."),
     QT_TRANSLATE_NOOP("CLetterDialog", "The satin density must be greater than 0 mm.")},
    {STYLE_SATIN, IDC_PULL_COMPENSATION,
     [](const CLetterDialog& d) {
         // Zero is allowed here, unlike in the other checks, and means no compensation. The texts
         // name the upper limit as 2 mm and must follow MAX_PULL_COMPENSATION_MM.
         return d.m_pullCompensation >= 0 && d.m_pullCompensation <= MAX_PULL_COMPENSATION_MM;
     },
     QT_TRANSLATE_NOOP("CLetterDialog", "Enter a pull compensation from 0 to 2 mm."),
     QT_TRANSLATE_NOOP("CLetterDialog", "The pull compensation must be from 0 to 2 mm.")},
};

// ---- Numbers as the data exchange reads and writes them, independent of the locale.

QByteArray trimmed_number(const QString& text) {
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are taken off here:
    // " +2.5 " becomes "2.5".
    QByteArray bytes = text.trimmed().toLatin1();
    if (bytes.startsWith('+')) bytes.remove(0, 1);
    return bytes;
}

// Accepts the text only when the whole of it is one finite number: "1,5" stops at the comma and
// fails, and so does "2 mm". On failure `value` keeps what it held, which lets exchange() pass a
// member directly.
bool parse_double(const QString& text, double& value) {
    const QByteArray bytes = trimmed_number(text);
    const char* end = bytes.constData() + bytes.size();
    double parsed = 0;
    const auto r = std::from_chars(bytes.constData(), end, parsed, std::chars_format::general);
    // The finite test is needed because from_chars also reads "inf" and "nan" as numbers. A number
    // too large for a double is caught by r.ec.
    if (bytes.isEmpty() || r.ec != std::errc() || r.ptr != end || !std::isfinite(parsed)) {
        return false;
    }
    value = parsed;
    return true;
}

// Like parse_double() for whole numbers: "1.5" fails because parsing stops at the point, and
// 3000000000 fails because it overflows an int. `value` changes on success alone.
bool parse_int(const QString& text, int& value) {
    const QByteArray bytes = trimmed_number(text);
    const char* end = bytes.constData() + bytes.size();
    int parsed = 0;
    const auto r = std::from_chars(bytes.constData(), end, parsed);
    if (bytes.isEmpty() || r.ec != std::errc() || r.ptr != end) return false;
    value = parsed;
    return true;
}

// Millimetres to 0.1 mm, the precision a machine sews; the member keeps its exact value.
QString format_double(double value) {
    // Large enough for the longest result: the greatest double has 309 digits before the point,
    // and sign, point and decimal bring that to 312 characters. to_chars adds no terminating zero,
    // so the length comes from r.ptr.
    char buffer[400];
    const auto r =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    const QString text = QString::fromLatin1(buffer, static_cast<int>(r.ptr - buffer));
    // A small negative such as -0.04 rounds to "-0.0", which is shown without its sign.
    return text == QLatin1String("-0.0") ? QStringLiteral("0.0") : text;
}

// A field written while the user is elsewhere shows its text from the first character: a
// long number ("12.3304940870001") must not show only its last digits.
void set_field_text(QLineEdit* edit, const QString& text) {
    // setText() also clears the line edit's modified flag, and exchange() relies on that to tell a
    // written value from a typed one.
    edit->setText(text);
    if (!edit->hasFocus()) edit->setCursorPosition(0);
}

// Writing a member back leaves a field alone when its text already says the same number,
// so the field being typed in keeps what the user typed ("1." on the way to "1.5").
void write_double(QLineEdit* edit, double value) {
    const QString formatted = format_double(value);
    double shown = 0;
    // Both sides are compared after rounding to one decimal: a field with "12.34" stays as it is
    // for a member of 12.31, since both give "12.3". Text that does not parse is replaced.
    if (parse_double(edit->text(), shown) && format_double(shown) == formatted) return;
    set_field_text(edit, formatted);
}

// Leaves "+3" or "03" alone when the value is 3; an empty or unreadable field is overwritten with
// the member.
void write_int(QLineEdit* edit, int value) {
    int shown = 0;
    if (parse_int(edit->text(), shown) && shown == value) return;
    set_field_text(edit, QString::number(value));
}

void write_text(QLineEdit* edit, const QString& value) {
    // Setting equal text would still move the cursor to the end. As the fields are written back
    // after each edit, typing in the middle of the text would then be impossible.
    if (edit->text() != value) set_field_text(edit, value);
}

// A cosmetic pen stays one pixel wide whatever transform the painter has.
QPen solid_pen(const QColor& color) {
    QPen pen(color, 1);
    pen.setCosmetic(true);
    return pen;
}

// Millimetres to preview pixels: truncated toward zero, kept in the int range.
int preview_coordinate(double v) {
    // NaN is the one value unequal to itself. Without this line fmin() would discard the NaN and
    // return 1e9, putting the point far outside the preview.
    if (!(v == v)) return 0;
    return static_cast<int>(std::fmax(-1e9, std::fmin(1e9, v)));
}

// Builds a text such as "Times New Roman, Bold, Italic". A weight other than exactly FW_BOLD adds
// nothing.
QString describe_font(const LogFont& font) {
    QString text = QString::fromStdString(font.face_name);
    if (font.weight == FW_BOLD) text += CLetterDialog::tr(", Bold");
    if (font.italic) text += CLetterDialog::tr(", Italic");
    if (font.underline) text += CLetterDialog::tr(", Underline");
    if (font.strike_out) text += CLetterDialog::tr(", Strikeout");
    return text;
}

// The owner-drawn preview control: the dialog draws it.
class PreviewControl : public QWidget {
public:
    // The dialog is the parent and so owns this widget, which keeps dialog_ valid for as long as
    // the control exists.
    PreviewControl(CLetterDialog* dialog) : QWidget(dialog), dialog_(dialog) {
        setAttribute(Qt::WA_OpaquePaintEvent);  // invalidated without erasing
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        dialog_->OnDrawItem(painter, rect());
    }

private:
    CLetterDialog* dialog_;
};

// Holds the replacement for the modal loop, empty until set_letter_dialog_runner() installs one. A
// function-local static is constructed on first use, so callers do not depend on the order of
// static initialization.
LetterDialogRunner& runner() {
    static LetterDialogRunner installed;
    return installed;
}

}  // namespace

LogFont default_lettering_font(int pixels_per_inch_y) {
    LogFont font;
    // 48 points in pixels, negative because a LOGFONT height below zero means the character height
    // rather than the cell height. At 96 pixels per inch this is -(48 * 96 / 72) = -64.
    font.height = -mul_div(48, pixels_per_inch_y, 72);
    font.weight = FW_NORMAL;
    font.out_precision = OUT_TT_ONLY_PRECIS;
    font.face_name = "Times New Roman";
    return font;
}

// Order matters here: the font is set first because the base units are measured from it, the
// controls are made next because the connections look them up by id, and the fields are filled
// last.
CLetterDialog::CLetterDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_fontDescription(QStringLiteral("Times New Roman")) {
    setWindowTitle(tr("Lettering"));
    QFont dialog_font(QStringLiteral("MS Sans Serif"));
    dialog_font.setPointSize(8);
    dialog_font.setStyleHint(QFont::SansSerif);
    setFont(dialog_font);

    // Dialog base units: the average width of the alphabet and the height of the font.
    const QFontMetrics metrics(font());
    const int alphabet = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The 52 letters give twice the average width when divided by 26; adding 1 and halving rounds
    // it. An alphabet 312 pixels wide gives 312 / 26 = 12, then 13 / 2 = 6. The minimum of 1 keeps
    // a font without usable metrics from collapsing the layout to nothing.
    base_x_ = std::max(1, (alphabet / 26 + 1) / 2);
    base_y_ = std::max(1, metrics.height());

    for (const TemplateItem& item : kTemplate) {
        const QString text = item.text[0] ? tr(item.text) : QString();
        QRect box = dialog_units_to_pixels(item.x, item.y, item.cx, item.cy);
        QWidget* widget = nullptr;
        switch (item.kind) {
            case DEF_PUSH_BUTTON:
            case PUSH_BUTTON: {
                auto* button = new QPushButton(text, this);
                // Set explicitly for both kinds so that Enter goes to OK.
                button->setDefault(item.kind == DEF_PUSH_BUTTON);
                widget = button;
                break;
            }
            case LTEXT:
            case RTEXT: {
                auto* label = new QLabel(text, this);
                label->setAlignment((item.kind == LTEXT ? Qt::AlignLeft : Qt::AlignRight) |
                                    Qt::AlignTop);
                // A text taller than a line is a note, wrapped in its box.
                label->setWordWrap(item.cy > 8);
                // Substitute faces run a little wider than the template's: grow the box
                // away from its aligned edge rather than cut the text.
                const int needed = label->sizeHint().width();
                if (label->wordWrap()) {
                    // Wrapped text keeps its width and grows downwards instead, to the height it
                    // needs at that width.
                    box.setHeight(std::max(box.height(), label->heightForWidth(box.width())));
                } else {
                    if (needed > box.width()) {
                        if (item.kind == LTEXT) {
                            box.setWidth(needed);
                        } else {
                            // QRect::right() is the last pixel inside, hence the + 1. A box from
                            // 100 to 149 that needs 60 pixels gets its left edge at 90 and still
                            // ends at 149.
                            box.setLeft(box.right() + 1 - needed);
                        }
                    }
                    box.setHeight(std::max(box.height(), label->sizeHint().height()));
                }
                widget = label;
                break;
            }
            case EDIT: {
                auto* edit = new QLineEdit(this);
                edit->setReadOnly(item.flags & READ_ONLY);
                widget = edit;
                break;
            }
            case AUTO_CHECK:
            case AUTO_RADIO: {
                QAbstractButton* check =
                    item.kind == AUTO_CHECK
                        ? static_cast<QAbstractButton*>(new QCheckBox(text, this))
                        : new QRadioButton(text, this);
                box.setWidth(std::max(box.width(), check->sizeHint().width()));
                // Centres the button on the template's box. setTop() moves the top edge and leaves
                // the bottom, so the centre must be read before it and the height set after it: a
                // box at 100 of height 16 has its centre at 107, and a button 20 high then goes to
                // 97.
                box.setTop(box.center().y() - check->sizeHint().height() / 2);
                box.setHeight(check->sizeHint().height());
                widget = check;
                break;
            }
            case GROUP_BOX:
                widget = new QGroupBox(text, this);
                break;
            case OWNER_DRAW:
                widget = new PreviewControl(this);
                // Kept apart from the id list because finish_handler() asks this widget to
                // repaint; the template has one OWNER_DRAW item.
                preview_ = widget;
                break;
        }
        widget->setGeometry(box);
        if (item.flags & DISABLED) widget->setEnabled(false);
        // Static texts carry -1 and are left out of controls_, so control() cannot find them. The
        // object name gives the others a stable handle, such as "control_1" for OK.
        if (item.id >= 0) {
            widget->setObjectName(QStringLiteral("control_%1").arg(item.id));
            controls_.push_back({item.id, widget});
        }
    }
    setFixedSize(dialog_units_to_pixels(0, 0, kDialogWidth, kDialogHeight).size());
    for (const AccessibleName& field : kAccessibleNames)
        if (QWidget* widget = control(field.id)) widget->setAccessibleName(tr(field.name));

    // These casts are unchecked: an id passed to `edit` must be an EDIT item in kTemplate, and one
    // passed to `button` a push button, check box or radio button.
    auto edit = [this](int id) { return static_cast<QLineEdit*>(control(id)); };
    auto button = [this](int id) { return static_cast<QAbstractButton*>(control(id)); };
    connect(button(1), &QAbstractButton::clicked, this, &CLetterDialog::accept);
    connect(button(2), &QAbstractButton::clicked, this, &CLetterDialog::reject);
    connect(button(IDC_CHANGE_FONT), &QAbstractButton::clicked, this, &CLetterDialog::OnChangeFont);
    // textEdited and clicked fire for the user's actions, not for setText() or setChecked(). With
    // textChanged or toggled instead, writing members back would call the handlers again from
    // inside themselves.
    connect(edit(IDC_TEXT), &QLineEdit::textEdited, this, &CLetterDialog::OnChangeText);
    connect(edit(IDC_HEIGHT), &QLineEdit::textEdited, this, &CLetterDialog::OnChangeHeight);
    connect(edit(IDC_WIDTH), &QLineEdit::textEdited, this, &CLetterDialog::OnChangeWidth);
    connect(button(IDC_PROPORTIONAL), &QAbstractButton::clicked, this,
            &CLetterDialog::OnProportional);
    for (int id : {IDC_SHOW_STITCHES, IDC_SHOW_JUMPS, IDC_RUNNING_OUTLINE, IDC_PRESERVE_DETAILS}) {
        connect(button(id), &QAbstractButton::clicked, this, &CLetterDialog::OnOptionChanged);
    }
    for (int id : {IDC_STITCH_LENGTH, IDC_THREAD_COUNT}) {
        connect(edit(id), &QLineEdit::textEdited, this, &CLetterDialog::OnOptionChanged);
    }
    for (int id : {IDC_STYLE_RUNNING, IDC_STYLE_FILL, IDC_STYLE_SATIN, IDC_STYLE_UNDERLAY}) {
        connect(button(id), &QAbstractButton::clicked, this, &CLetterDialog::OnOptionChanged);
    }
    for (int id : {IDC_FILL_ANGLE, IDC_FILL_SPACING, IDC_FILL_STITCH_LENGTH, IDC_SATIN_DENSITY,
                   IDC_PULL_COMPENSATION}) {
        connect(edit(id), &QLineEdit::textEdited, this, &CLetterDialog::OnOptionChanged);
    }
    // Fills the new fields from the members' initial values, without messages.
    exchange(false, false);
    enable_style_fields();
}

QRect CLetterDialog::dialog_units_to_pixels(int x, int y, int cx, int cy) const {
    // A base unit is 4 horizontal or 8 vertical dialog units. With base_x_ = 6 and base_y_ = 13, a
    // width of 50 becomes 50 * 6 / 4 = 75 pixels and a height of 8 becomes 13.
    return QRect(mul_div(x, base_x_, 4), mul_div(y, base_y_, 8), mul_div(cx, base_x_, 4),
                 mul_div(cy, base_y_, 8));
}

// Null for an id that is not in the template. Most callers use the result without a test, so a
// control removed from kTemplate must also go from the id lists in this code.
QWidget* CLetterDialog::control(int id) const {
    for (const Control& c : controls_) {
        if (c.id == id) return c.widget;
    }
    return nullptr;
}

// ---- Conversion with the dialog's settings

LetteringSettings CLetterDialog::lettering_settings() const {
    // A snapshot of the members as last saved from the fields. The text and font are not part of
    // it: they reach the conversion through the outline.
    LetteringSettings s;
    s.text_color = m_textColor;
    s.scale_x = m_scaleX;
    s.scale_y = m_scaleY;
    s.stitch_length = m_stitchLength;
    s.thread_count = m_threadCount;
    s.preserve_details = m_preserveDetails;
    s.style = m_style;
    s.fill_angle = m_fillAngle;
    s.fill_spacing = m_fillSpacing;
    s.fill_stitch_length = m_fillStitchLength;
    s.satin_density = m_satinDensity;
    s.pull_compensation = m_pullCompensation;
    s.underlay = m_underlay;
    return s;
}

QFont CLetterDialog::lettering_font() const { return font_from_log_font(m_logFont); }

TextPath CLetterDialog::style_outline(int x, int y) const {
    // Traces the text at the resolution the chosen style asks for. accept() and the preview of
    // fill and satin both use it, so the stitch bound is judged on the same kind of outline.
    return GetTextPath(lettering_font(), m_text, x, y, outline_units_per_pixel(m_style));
}

// Returns the control of the first failed check for the current style, or 0 when the settings are
// usable. Either output may be null, and both are left untouched when nothing fails.
int CLetterDialog::invalid_setting(const char** enter, const char** preview) const {
    for (const SettingCheck& c : kSettingChecks) {
        if (c.style != m_style || c.ok(*this)) continue;
        if (enter) *enter = c.enter;
        if (preview) *preview = c.preview;
        return c.control;
    }
    return 0;
}

double CLetterDialog::RunTo(Pattern& pattern, double x, double y, int exact) const {
    // The leading :: selects the free function; inside the class the plain name would find this
    // member first.
    return ::RunTo(pattern, x, y, exact, lettering_settings());
}

void CLetterDialog::ScaleTextPath(TextPath& path) const {
    ::ScaleTextPath(path, m_scaleX, m_scaleY);
}

LetteringPattern CLetterDialog::BuildLetteringPattern(const TextPath& path) const {
    return ::BuildLetteringPattern(path, lettering_settings());
}

// Without the :: this body would call itself without end.
void CLetterDialog::FreeTextPath(TextPath& path) { ::FreeTextPath(path); }

// ---- Data exchange

bool CLetterDialog::UpdateData(bool save_and_validate) { return exchange(save_and_validate, true); }

// Moves values between fields and members, to the members when `save` is true. Saving stops at the
// first number that does not parse: the members listed before it are already updated, while it and
// the later ones keep their old values. `report` decides whether the user is told, and must be
// false while painting.
bool CLetterDialog::exchange(bool save, bool report) {
    enum FieldKind { TEXT, CHECK, INT, DOUBLE, RADIO };
    struct Field {
        FieldKind kind;
        int id;
        // The type behind the pointer has to match the kind, as nothing checks it: QString for
        // TEXT, double for DOUBLE, and int for CHECK, INT and RADIO.
        void* member;
    };
    const Field fields[] = {
        {TEXT, IDC_TEXT, &m_text},
        {TEXT, IDC_FONT_DESCRIPTION, &m_fontDescription},
        {CHECK, IDC_RUNNING_OUTLINE, &m_runningOutline},
        {INT, IDC_THREAD_COUNT, &m_threadCount},
        {DOUBLE, IDC_STITCH_LENGTH, &m_stitchLength},
        {CHECK, IDC_PROPORTIONAL, &m_proportional},
        {DOUBLE, IDC_HEIGHT, &m_heightMM},
        {DOUBLE, IDC_WIDTH, &m_widthMM},
        {DOUBLE, IDC_POS_X, &m_posX},
        {DOUBLE, IDC_POS_Y, &m_posY},
        {CHECK, IDC_SHOW_STITCHES, &m_showStitches},
        {CHECK, IDC_SHOW_JUMPS, &m_showJumps},
        {CHECK, IDC_PRESERVE_DETAILS, &m_preserveDetails},
        {RADIO, IDC_STYLE_RUNNING, &m_style},
        {DOUBLE, IDC_FILL_ANGLE, &m_fillAngle},
        {DOUBLE, IDC_FILL_SPACING, &m_fillSpacing},
        {DOUBLE, IDC_FILL_STITCH_LENGTH, &m_fillStitchLength},
        {DOUBLE, IDC_SATIN_DENSITY, &m_satinDensity},
        {DOUBLE, IDC_PULL_COMPENSATION, &m_pullCompensation},
        {CHECK, IDC_STYLE_UNDERLAY, &m_underlay},
    };
    // The style's three buttons, in order of the style values.
    auto radio = [this](int index) {
        // Relies on the three radio button ids being consecutive, starting at IDC_STYLE_RUNNING.
        return static_cast<QAbstractButton*>(control(IDC_STYLE_RUNNING + index));
    };
    for (const Field& f : fields) {
        QWidget* widget = control(f.id);
        // A cast that does not match the widget gives null. For the RADIO row both are null, and
        // that kind goes through radio() instead.
        auto* edit = qobject_cast<QLineEdit*>(widget);
        auto* check = qobject_cast<QCheckBox*>(widget);
        if (!save) {
            switch (f.kind) {
                case TEXT:
                    write_text(edit, *static_cast<QString*>(f.member));
                    break;
                case CHECK:
                    check->setChecked(*static_cast<int*>(f.member) != 0);
                    break;
                case INT:
                    write_int(edit, *static_cast<int*>(f.member));
                    break;
                case DOUBLE:
                    write_double(edit, *static_cast<double*>(f.member));
                    break;
                case RADIO: {
                    const int value = *static_cast<int*>(f.member);
                    // A style outside 0 to 2 shows as the first button. Checking one radio button
                    // clears its siblings, so the others need no call.
                    radio(value >= 0 && value < 3 ? value : 0)->setChecked(true);
                    break;
                }
            }
            continue;
        }
        bool ok = true;
        switch (f.kind) {
            case TEXT:
                *static_cast<QString*>(f.member) = edit->text();
                break;
            case CHECK:
                *static_cast<int*>(f.member) = check->isChecked() ? 1 : 0;
                break;
            case INT:
                ok = parse_int(edit->text(), *static_cast<int*>(f.member));
                break;
            case DOUBLE: {
                // A field that still shows what was written there, the member rounded, leaves
                // the member its exact value.
                double& member = *static_cast<double*>(f.member);
                // With a member of 12.34 the field shows "12.3". Untouched, it is neither modified
                // nor different from the rounded member, so 12.34 survives the save; if the user
                // types "12.3", the modified flag is set and the member becomes 12.3.
                if (edit->isModified() || edit->text().trimmed() != format_double(member))
                    ok = parse_double(edit->text(), member);
                break;
            }
            case RADIO:
                for (int i = 0; i < 3; ++i)
                    if (radio(i)->isChecked()) *static_cast<int*>(f.member) = i;
                break;
        }
        // Only INT and DOUBLE can fail, and both are line edits, so `edit` is not null below.
        if (!ok) {
            if (report) {
                MessageBoxRequest request;
                request.caption = QString::fromLatin1(kAppTitle);
                request.text = tr(f.kind == INT ? kNotAnInteger : kNotANumber);
                request.icon = MessageBoxIcon::Warning;
                show_message_box(request);
                edit->setFocus();
                edit->selectAll();
            }
            return false;
        }
    }
    return true;
}

// ---- Handlers

void CLetterDialog::finish_handler() {
    // Fields are written before the repaint because the paint starts by reading them back; stale
    // text would overwrite what the handler has just computed.
    UpdateData(false);
    enable_style_fields();
    // update() queues the paint rather than running it, so the new extents are not yet known when
    // the handler returns.
    preview_->update();
}

// Follows m_style, so it must run after the style has been saved or changed. Underlay serves fill
// and satin alike, and so is off for running stitches alone.
void CLetterDialog::enable_style_fields() {
    for (int id : {IDC_FILL_ANGLE, IDC_FILL_SPACING, IDC_FILL_STITCH_LENGTH})
        control(id)->setEnabled(m_style == STYLE_FILL);
    for (int id : {IDC_SATIN_DENSITY, IDC_PULL_COMPENSATION})
        control(id)->setEnabled(m_style == STYLE_SATIN);
    control(IDC_STYLE_UNDERLAY)->setEnabled(m_style != STYLE_RUNNING);
}

void CLetterDialog::OnChangeText() {
    // The text is saved first, but the extents below still belong to the text last painted. The
    // repaint measures the new text and corrects both sizes; the scales stay as they are.
    UpdateData(true);
    m_heightMM = m_textHeight * m_scaleY;
    m_widthMM = m_textWidth * m_scaleX;
    finish_handler();
}

void CLetterDialog::OnChangeHeight() {
    UpdateData(true);
    // Guards the division when the last paint measured no height, as there is then no scale that
    // could give the height asked for.
    if (m_textHeight == 0) return;
    // With a measured height of 40, entering 20 gives a scale of 0.5. If proportions are kept and
    // the measured width is 100, the width becomes 50.
    m_scaleY = m_heightMM / m_textHeight;
    if (m_proportional) {
        m_scaleX = m_scaleY;
        m_widthMM = m_scaleX * m_textWidth;
    }
    finish_handler();
}

void CLetterDialog::OnChangeWidth() {
    UpdateData(true);
    // The same guard as for the height: a measured width of 0 gives no scale.
    if (m_textWidth == 0) return;
    m_scaleX = m_widthMM / m_textWidth;
    // Mirrors OnChangeHeight(): here the width leads and the height follows.
    if (m_proportional) {
        m_scaleY = m_scaleX;
        m_heightMM = m_scaleY * m_textHeight;
    }
    finish_handler();
}

void CLetterDialog::OnProportional() {
    UpdateData(true);
    if (m_proportional && m_scaleX != m_scaleY) {
        // Switching proportions on takes the smaller scale for both directions, so the design does
        // not grow: 0.8 across and 0.5 down become 0.5 each.
        if (m_scaleY < m_scaleX) {
            m_scaleX = m_scaleY;
        } else {
            m_scaleY = m_scaleX;
        }
    }
    // The sizes are recomputed even if the scales did not change, which puts them back in step
    // with scale times extents.
    m_widthMM = m_textWidth * m_scaleX;
    m_heightMM = m_textHeight * m_scaleY;
    finish_handler();
}

void CLetterDialog::OnOptionChanged() {
    // The result is not needed here: after a number that does not parse, finish_handler() puts the
    // member's old value back into that field.
    UpdateData(true);
    finish_handler();
}

void CLetterDialog::OnChangeFont() {
    // Saves pending edits first, because finish_handler() later writes the members over the
    // fields.
    UpdateData(true);
    FontDialogRequest request;
    request.parent = this;
    request.font = m_logFont;
    request.color = 0;  // the chooser always opens with black
    // The chooser needs this to convert between point sizes and the font's height in pixels.
    request.pixels_per_inch_y = logicalDpiY();
    const FontDialogResult chosen = show_font_dialog(request);
    if (chosen.accepted) m_logFont = chosen.font;
    m_textColor = chosen.color;
    m_fontDescription = describe_font(m_logFont);
    // These sizes use the extents of the font last painted. The scales carry over to the new font,
    // and the repaint replaces the sizes with measured ones.
    m_widthMM = m_textWidth * m_scaleX;
    m_heightMM = m_textHeight * m_scaleY;
    finish_handler();
}

void CLetterDialog::OnInitDialog() {
    // Repeats what the constructor did, since the caller may have set members between construction
    // and showing.
    UpdateData(false);
    enable_style_fields();
    control(IDC_TEXT)->setFocus();
}

void CLetterDialog::showEvent(QShowEvent* event) {
    // A dialog can be shown more than once; the flag keeps a later showing from writing the
    // members over the fields and moving the focus again.
    if (!initialized_) {
        initialized_ = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

void CLetterDialog::accept() {
    // Saves and checks in order of cost: first that the numbers parse, then their ranges, then the
    // outline. Each failure returns without calling QDialog::accept(), which leaves the dialog
    // open.
    if (!UpdateData(true)) return;
    auto refuse = [this](const QString& text, int focus) {
        MessageBoxRequest request;
        request.caption = QString::fromLatin1(kAppTitle);
        request.text = text;
        request.icon = MessageBoxIcon::Warning;
        show_message_box(request);
        // A focus of 0 means no single field is to blame, as when the request has too many
        // stitches.
        if (focus) {
            auto* edit = static_cast<QLineEdit*>(control(focus));
            edit->setFocus();
            edit->selectAll();
        }
    };
    const char* enter = nullptr;
    // Tests the members that UpdateData() has just saved; 0 ends the condition when nothing is
    // wrong.
    if (const int field = invalid_setting(&enter, nullptr)) {
        refuse(tr(enter), field);
        return;
    }
    // The position does not matter for this check, so the outline starts at the origin. The
    // lettering itself is not built here.
    const TextPath path = style_outline(0, 0);
    const std::string problem = lettering_request_problem(path, lettering_settings());
    if (!problem.empty()) {
        refuse(translated_core_text(problem) + too_many_stitches_hint(m_style), 0);
        return;
    }
    QDialog::accept();
}

// ---- Preview

void CLetterDialog::OnDrawItem(QPainter& painter, const QRect& rect) {
    // Reading the fields here must not open message boxes from inside a paint.
    exchange(true, false);
    // The control is marked as opaque, so Qt does not clear it first: the whole rectangle has to
    // be painted here.
    painter.fillRect(rect, QColor(155, 155, 155));

    TextPath path = GetTextPath(lettering_font(), m_text, rect.left(), rect.top());
    // Measured on the unscaled outline at the default resolution in every style, so that a change
    // of style does not alter the measured size. The handlers divide and multiply by these two
    // extents.
    const PathRect extents = GetPathExtents(path);
    m_textWidth = extents.right - extents.left;
    m_textHeight = extents.bottom - extents.top;
    // The scales are the lasting values and the sizes follow from them: a measured width of 100 at
    // a scale of 0.5 shows as 50.0.
    m_widthMM = m_textWidth * m_scaleX;
    m_heightMM = m_textHeight * m_scaleY;
    const char* invalid = nullptr;
    if (!invalid_setting(nullptr, &invalid)) {
        // Running stitches reuse the outline just measured; the other styles trace the text again
        // at their own resolution.
        const TextPath styled =
            m_style == STYLE_RUNNING ? path : style_outline(rect.left(), rect.top());
        // A request beyond the stitch bound is only described, so typing stays quick.
        const std::string problem = lettering_request_problem(styled, lettering_settings());
        if (problem.empty()) {
            const LetteringPattern pattern = build_lettering(styled, lettering_settings());
            // Counts conversions actually made; a paint that shows a message instead leaves it
            // unchanged.
            ++preview_conversions_;
            DrawLetteringPreview(painter, *pattern);
        } else {
            painter.setPen(Qt::black);
            painter.drawText(rect, Qt::AlignCenter | Qt::TextWordWrap,
                             translated_core_text(problem) + too_many_stitches_hint(m_style));
        }
    } else {
        painter.setPen(Qt::black);
        // Takes the place of the lettering while a setting is out of range, for example while a
        // number is half typed, so no message box interrupts the typing.
        painter.drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, tr(invalid));
    }
    FreeTextPath(path);
    // Shows the sizes just computed. This does not start a cycle of repaints: fields that already
    // agree are not written, and setText() does not trigger the edit handlers.
    exchange(false, false);
}

void CLetterDialog::DrawLetteringPreview(QPainter& painter, const Pattern& pattern) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int n = pattern.stitch_count;
    const StitchEntry* e = pattern.stitchlist;
    auto point = [](const StitchEntry& s) {
        return QPoint(preview_coordinate(s.x), preview_coordinate(s.y));
    };

    // Stitches, one pen per colour block. A COLOR entry changes the pen only: the line
    // into the next stitch still starts from the point before it.
    std::vector<QLine> lines;
    // An entry adds at most one line, so n is enough for both this pass and the one for jumps.
    lines.reserve(n);
    painter.setPen(solid_pen(pattern.color_count > 0 ? rgb_to_qcolor(pattern.colors[0].rgb)
                                                     : QColor(Qt::black)));
    int color_counter = 0;
    QPoint previous(0, 0);
    for (int i = 0; i < n; ++i) {
        if (e[i].type == COLOR) {
            // Lines are collected and drawn in one call per colour, so those gathered so far must
            // be drawn before the pen changes.
            painter.drawLines(lines.data(), static_cast<int>(lines.size()));
            lines.clear();
            const int32_t rgb = color_counter < pattern.color_count
                                    ? pattern.colors[color_counter].rgb
                                    : random_color_rgb();
            painter.setPen(solid_pen(rgb_to_qcolor(rgb)));
            ++color_counter;
            continue;
        }
        const QPoint p = point(e[i]);
        // Entries that are not stitches move the point without drawing. A stitch to A, a jump to B
        // and a stitch to C give lines from the start to A and from B to C.
        if (e[i].type == STITCH) lines.emplace_back(previous, p);
        previous = p;
    }
    // Draws the last colour block, which has no COLOR entry after it to do so.
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));

    if (m_showStitches) {
        painter.setPen(solid_pen(Qt::black));
        // Eight corners and the first one again, because drawPolyline() does not close the shape.
        QPoint octagon[9];
        for (int i = 0; i < n; ++i) {
            // Marks the entries flagged as selected; COLOR entries are passed over, as in the line
            // drawing above.
            if (e[i].type == COLOR || !e[i].selected) continue;
            const QPoint c = point(e[i]);
            octagon[0] = c + QPoint(4, 0);
            for (int k = 1; k <= 8; ++k) {
                // Corners lie 4 pixels from the centre, 45 degrees apart. For k = 1 both offsets
                // are 2.83 and round to 3; k = 8 comes back to (4, 0).
                octagon[k] = c + QPoint(round_to_int(4 * std::cos(k * 6.283185307 / 8)),
                                        round_to_int(4 * std::sin(k * 6.283185307 / 8)));
            }
            painter.drawPolyline(octagon, 9);
        }
    }

    if (m_showJumps) {
        QPen dash_dot = solid_pen(Qt::black);
        dash_dot.setStyle(Qt::DashDotLine);
        painter.setPen(dash_dot);
        // The vector is reused, so the last block's stitches must go or they would be drawn again
        // as jumps.
        lines.clear();
        QPoint from(0, 0);
        for (int i = 0; i < n; ++i) {
            if (e[i].type == END) continue;
            const QPoint p = point(e[i]);
            // Runs from the entry before the jump to the jump's own position, so a row of jumps
            // shows as a connected dashed path.
            if (e[i].type == JUMP) lines.emplace_back(from, p);
            from = p;
        }
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    }
}

// ---- Running the dialog

int run_letter_dialog(CLetterDialog& dialog) {
    // An installed runner replaces the modal loop, and its result goes to the caller in place of
    // the one from exec().
    if (runner()) return runner()(dialog);
    return dialog.exec();
}

LetterDialogRunner set_letter_dialog_runner(LetterDialogRunner replacement) {
    // Returns the previous runner so that the caller can put it back later; installing an empty
    // one brings back exec().
    return std::exchange(runner(), std::move(replacement));
}
