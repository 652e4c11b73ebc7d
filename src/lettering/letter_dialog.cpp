#include "lettering/letter_dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLine>
#include <QLineEdit>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "lettering/text_outline.h"
#include "platform/font_dialog.h"
#include "platform/message_box.h"
#include "platform/rgb_color.h"
#include "res/resources.h"

namespace {

// ---- The dialog template: 267 x 313 dialog units, "MS Sans Serif" 8 point.

constexpr int kDialogWidth = 267;
constexpr int kDialogHeight = 313;

enum Kind { DEF_PUSH_BUTTON, PUSH_BUTTON, LTEXT, RTEXT, EDIT, AUTO_CHECK, OWNER_DRAW };
enum Flags { NONE = 0, READ_ONLY = 1, DISABLED = 2 };

struct TemplateItem {
    Kind kind;
    int id;  // -1 for static texts
    const char* text;
    int x, y, cx, cy;
    int flags;
};

// In template order, which is also the tab order.
constexpr TemplateItem kTemplate[] = {
    {DEF_PUSH_BUTTON, 1, "OK", 151, 292, 50, 14, NONE},
    {PUSH_BUTTON, 2, "Cancel", 210, 292, 50, 14, NONE},
    {PUSH_BUTTON, IDC_CHANGE_FONT, "Change Font", 7, 139, 50, 14, NONE},
    {LTEXT, -1, "Enter Text:", 7, 7, 36, 8, NONE},
    {LTEXT, -1, "Preview:", 7, 213, 28, 8, NONE},
    {EDIT, IDC_FONT_DESCRIPTION, "", 59, 140, 201, 14, READ_ONLY},
    {EDIT, IDC_WIDTH, "", 166, 172, 40, 14, NONE},
    {AUTO_CHECK, IDC_RUNNING_OUTLINE, "Running Stitch Outline", 7, 42, 87, 10, NONE},
    {AUTO_CHECK, IDC_FILL_STITCH, "Fill Stitch", 7, 111, 44, 10, DISABLED},
    {EDIT, IDC_THREAD_COUNT, "", 183, 34, 40, 14, NONE},
    {PUSH_BUTTON, IDC_CHANGE_FILL, "Change Fill", 83, 115, 50, 14, DISABLED},
    {RTEXT, -1, "Width (mm):", 122, 176, 38, 8, NONE},
    {EDIT, IDC_SATIN_WIDTH, "", 183, 78, 40, 14, DISABLED},
    {EDIT, IDC_FILL_DESCRIPTION, "", 135, 115, 125, 14, READ_ONLY | DISABLED},
    {AUTO_CHECK, IDC_SATIN_OUTLINE, "Satin Stitch Outline", 7, 81, 76, 10, DISABLED},
    {AUTO_CHECK, IDC_UNDERLAY, "Underlay Stitches", 7, 121, 71, 10, DISABLED},
    {RTEXT, -1, "# Running Threads:", 113, 36, 64, 8, NONE},
    {EDIT, IDC_HEIGHT, "", 166, 187, 40, 14, NONE},
    {AUTO_CHECK, IDC_PRESERVE_DETAILS, "Preserve Details (Can result in some short stitches)", 51,
     66, 174, 10, NONE},
    {RTEXT, -1, "Satin Width (mm):", 121, 80, 56, 8, DISABLED},
    {EDIT, IDC_STITCH_LENGTH, "", 183, 49, 40, 14, NONE},
    {EDIT, IDC_SATIN_LENGTH, "", 183, 93, 40, 14, DISABLED},
    {RTEXT, -1, "Height (mm):", 120, 190, 40, 8, NONE},
    {RTEXT, -1, "Running Stitch Length (mm):", 87, 52, 90, 8, NONE},
    // "Proprtional" (sic) is the check box's established label: keep it.
    {AUTO_CHECK, IDC_PROPORTIONAL, "Proprtional", 211, 181, 49, 10, NONE},
    {RTEXT, -1, "Satin Length (mm):", 117, 95, 60, 8, DISABLED},
    {LTEXT, -1, "Size:", 177, 162, 16, 8, NONE},
    {AUTO_CHECK, IDC_SHOW_STITCHES, "Show Stitches", 63, 211, 61, 10, NONE},
    {AUTO_CHECK, IDC_SHOW_JUMPS, "Show Jumps", 126, 211, 56, 10, NONE},
    {AUTO_CHECK, IDC_ACTUAL_SIZE, "Display Actual Size", 184, 211, 76, 10, DISABLED},
    {EDIT, IDC_TEXT, "", 7, 16, 253, 14, NONE},
    {EDIT, IDC_POS_X, "", 39, 172, 40, 14, NONE},
    {RTEXT, -1, "X (mm):", 7, 177, 24, 8, NONE},
    {EDIT, IDC_POS_Y, "", 39, 188, 40, 14, NONE},
    {RTEXT, -1, "Y (mm):", 7, 191, 24, 8, NONE},
    {LTEXT, -1, "Position:", 44, 162, 28, 8, NONE},
    {OWNER_DRAW, IDC_PREVIEW, "Preview", 7, 223, 253, 67, NONE},
};

const char kNotANumber[] = "Enter a number.";
const char kNotAnInteger[] = "Enter an integer.";
const char kStitchLengthTooSmall[] = "Enter a running stitch length greater than 0 mm.";
const char kPreviewNeedsStitchLength[] = "The running stitch length must be greater than 0 mm.";
const char kTooManyStitchesHint[] =
    " Use a longer running stitch, fewer running threads or a smaller size.";

// ---- Numbers as the data exchange reads and writes them, independent of the locale.

QByteArray trimmed_number(const QString& text) {
    QByteArray bytes = text.trimmed().toLatin1();
    if (bytes.startsWith('+')) bytes.remove(0, 1);
    return bytes;
}

bool parse_double(const QString& text, double& value) {
    const QByteArray bytes = trimmed_number(text);
    const char* end = bytes.constData() + bytes.size();
    double parsed = 0;
    const auto r = std::from_chars(bytes.constData(), end, parsed, std::chars_format::general);
    if (bytes.isEmpty() || r.ec != std::errc() || r.ptr != end || !std::isfinite(parsed)) {
        return false;
    }
    value = parsed;
    return true;
}

bool parse_int(const QString& text, int& value) {
    const QByteArray bytes = trimmed_number(text);
    const char* end = bytes.constData() + bytes.size();
    int parsed = 0;
    const auto r = std::from_chars(bytes.constData(), end, parsed);
    if (bytes.isEmpty() || r.ec != std::errc() || r.ptr != end) return false;
    value = parsed;
    return true;
}

// Up to 15 significant digits, as "%.15g" prints them.
QString format_double(double value) {
    char buffer[64];
    const auto r =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return QString::fromLatin1(buffer, static_cast<int>(r.ptr - buffer));
}

// A field written while the user is elsewhere shows its text from the first character: a
// long number ("12.3304940870001") must not show only its last digits.
void set_field_text(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    if (!edit->hasFocus()) edit->setCursorPosition(0);
}

// Writing a member back leaves a field alone when its text already says the same number,
// so the field being typed in keeps what the user typed ("1." on the way to "1.5").
void write_double(QLineEdit* edit, double value) {
    const QString formatted = format_double(value);
    double shown = 0;
    if (parse_double(edit->text(), shown) && format_double(shown) == formatted) return;
    set_field_text(edit, formatted);
}

void write_int(QLineEdit* edit, int value) {
    int shown = 0;
    if (parse_int(edit->text(), shown) && shown == value) return;
    set_field_text(edit, QString::number(value));
}

void write_text(QLineEdit* edit, const QString& value) {
    if (edit->text() != value) set_field_text(edit, value);
}

QPen solid_pen(const QColor& color) {
    QPen pen(color, 1);
    pen.setCosmetic(true);
    return pen;
}

// Millimetres to preview pixels: truncated toward zero, kept in the int range.
int preview_coordinate(double v) {
    if (!(v == v)) return 0;
    return static_cast<int>(std::fmax(-1e9, std::fmin(1e9, v)));
}

QString describe_font(const LogFont& font) {
    QString text = QString::fromStdString(font.face_name);
    if (font.weight == FW_BOLD) text += QStringLiteral(", Bold");
    if (font.italic) text += QStringLiteral(", Italic");
    if (font.underline) text += QStringLiteral(", Underline");
    if (font.strike_out) text += QStringLiteral(", Strikeout");
    return text;
}

// The owner-drawn preview control: the dialog draws it.
class PreviewControl : public QWidget {
public:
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

LetterDialogRunner& runner() {
    static LetterDialogRunner installed;
    return installed;
}

}  // namespace

LogFont default_lettering_font(int pixels_per_inch_y) {
    LogFont font;
    font.height = -mul_div(48, pixels_per_inch_y, 72);
    font.weight = FW_NORMAL;
    font.out_precision = OUT_TT_ONLY_PRECIS;
    font.face_name = "Times New Roman";
    return font;
}

CLetterDialog::CLetterDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_fontDescription(QStringLiteral("Times New Roman")) {
    setWindowTitle(QStringLiteral("Lettering"));
    QFont dialog_font(QStringLiteral("MS Sans Serif"));
    dialog_font.setPointSize(8);
    dialog_font.setStyleHint(QFont::SansSerif);
    setFont(dialog_font);

    // Dialog base units: the average width of the alphabet and the height of the font.
    const QFontMetrics metrics(font());
    const int alphabet = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    base_x_ = std::max(1, (alphabet / 26 + 1) / 2);
    base_y_ = std::max(1, metrics.height());

    for (const TemplateItem& item : kTemplate) {
        const QString text = QString::fromLatin1(item.text);
        QRect box = dialog_units_to_pixels(item.x, item.y, item.cx, item.cy);
        QWidget* widget = nullptr;
        switch (item.kind) {
            case DEF_PUSH_BUTTON:
            case PUSH_BUTTON: {
                auto* button = new QPushButton(text, this);
                button->setDefault(item.kind == DEF_PUSH_BUTTON);
                widget = button;
                break;
            }
            case LTEXT:
            case RTEXT: {
                auto* label = new QLabel(text, this);
                label->setAlignment((item.kind == LTEXT ? Qt::AlignLeft : Qt::AlignRight) |
                                    Qt::AlignTop);
                // Substitute faces run a little wider than the template's: grow the box
                // away from its aligned edge rather than cut the text.
                const int needed = label->sizeHint().width();
                if (needed > box.width()) {
                    if (item.kind == LTEXT) {
                        box.setWidth(needed);
                    } else {
                        box.setLeft(box.right() + 1 - needed);
                    }
                }
                box.setHeight(std::max(box.height(), label->sizeHint().height()));
                widget = label;
                break;
            }
            case EDIT: {
                auto* edit = new QLineEdit(this);
                edit->setReadOnly(item.flags & READ_ONLY);
                widget = edit;
                break;
            }
            case AUTO_CHECK: {
                auto* check = new QCheckBox(text, this);
                box.setWidth(std::max(box.width(), check->sizeHint().width()));
                box.setTop(box.center().y() - check->sizeHint().height() / 2);
                box.setHeight(check->sizeHint().height());
                widget = check;
                break;
            }
            case OWNER_DRAW:
                widget = new PreviewControl(this);
                preview_ = widget;
                break;
        }
        widget->setGeometry(box);
        if (item.flags & DISABLED) widget->setEnabled(false);
        if (item.id >= 0) {
            widget->setObjectName(QStringLiteral("control_%1").arg(item.id));
            controls_.push_back({item.id, widget});
        }
    }
    setFixedSize(dialog_units_to_pixels(0, 0, kDialogWidth, kDialogHeight).size());

    auto edit = [this](int id) { return static_cast<QLineEdit*>(control(id)); };
    auto button = [this](int id) { return static_cast<QAbstractButton*>(control(id)); };
    connect(button(1), &QAbstractButton::clicked, this, &CLetterDialog::accept);
    connect(button(2), &QAbstractButton::clicked, this, &CLetterDialog::reject);
    connect(button(IDC_CHANGE_FONT), &QAbstractButton::clicked, this, &CLetterDialog::OnChangeFont);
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
    exchange(false, false);
}

QRect CLetterDialog::dialog_units_to_pixels(int x, int y, int cx, int cy) const {
    return QRect(mul_div(x, base_x_, 4), mul_div(y, base_y_, 8), mul_div(cx, base_x_, 4),
                 mul_div(cy, base_y_, 8));
}

QWidget* CLetterDialog::control(int id) const {
    for (const Control& c : controls_) {
        if (c.id == id) return c.widget;
    }
    return nullptr;
}

// ---- Conversion with the dialog's settings

LetteringSettings CLetterDialog::lettering_settings() const {
    LetteringSettings s;
    s.text_color = m_textColor;
    s.scale_x = m_scaleX;
    s.scale_y = m_scaleY;
    s.stitch_length = m_stitchLength;
    s.thread_count = m_threadCount;
    s.preserve_details = m_preserveDetails;
    return s;
}

QFont CLetterDialog::lettering_font() const { return font_from_log_font(m_logFont); }

double CLetterDialog::RunTo(Pattern& pattern, double x, double y, int exact) const {
    return ::RunTo(pattern, x, y, exact, lettering_settings());
}

void CLetterDialog::ScaleTextPath(TextPath& path) const {
    ::ScaleTextPath(path, m_scaleX, m_scaleY);
}

LetteringPattern CLetterDialog::BuildLetteringPattern(const TextPath& path) const {
    return ::BuildLetteringPattern(path, lettering_settings());
}

void CLetterDialog::FreeTextPath(TextPath& path) { ::FreeTextPath(path); }

// ---- Data exchange

bool CLetterDialog::UpdateData(bool save_and_validate) { return exchange(save_and_validate, true); }

bool CLetterDialog::exchange(bool save, bool report) {
    enum FieldKind { TEXT, CHECK, INT, DOUBLE };
    struct Field {
        FieldKind kind;
        int id;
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
    };
    for (const Field& f : fields) {
        QWidget* widget = control(f.id);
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
            case DOUBLE:
                ok = parse_double(edit->text(), *static_cast<double*>(f.member));
                break;
        }
        if (!ok) {
            if (report) {
                MessageBoxRequest request;
                request.caption = QString::fromLatin1(kAppTitle);
                request.text = QString::fromLatin1(f.kind == INT ? kNotAnInteger : kNotANumber);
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
    UpdateData(false);
    preview_->update();
}

void CLetterDialog::OnChangeText() {
    UpdateData(true);
    m_heightMM = m_textHeight * m_scaleY;
    m_widthMM = m_textWidth * m_scaleX;
    finish_handler();
}

void CLetterDialog::OnChangeHeight() {
    UpdateData(true);
    if (m_textHeight == 0) return;
    m_scaleY = m_heightMM / m_textHeight;
    if (m_proportional) {
        m_scaleX = m_scaleY;
        m_widthMM = m_scaleX * m_textWidth;
    }
    finish_handler();
}

void CLetterDialog::OnChangeWidth() {
    UpdateData(true);
    if (m_textWidth == 0) return;
    m_scaleX = m_widthMM / m_textWidth;
    if (m_proportional) {
        m_scaleY = m_scaleX;
        m_heightMM = m_scaleY * m_textHeight;
    }
    finish_handler();
}

void CLetterDialog::OnProportional() {
    UpdateData(true);
    if (m_proportional && m_scaleX != m_scaleY) {
        if (m_scaleY < m_scaleX) {
            m_scaleX = m_scaleY;
        } else {
            m_scaleY = m_scaleX;
        }
    }
    m_widthMM = m_textWidth * m_scaleX;
    m_heightMM = m_textHeight * m_scaleY;
    finish_handler();
}

void CLetterDialog::OnOptionChanged() {
    UpdateData(true);
    finish_handler();
}

void CLetterDialog::OnChangeFont() {
    UpdateData(true);
    FontDialogRequest request;
    request.parent = this;
    request.font = m_logFont;
    request.color = 0;  // the chooser always opens with black
    request.pixels_per_inch_y = logicalDpiY();
    const FontDialogResult chosen = show_font_dialog(request);
    if (chosen.accepted) m_logFont = chosen.font;
    m_textColor = chosen.color;
    m_fontDescription = describe_font(m_logFont);
    m_widthMM = m_textWidth * m_scaleX;
    m_heightMM = m_textHeight * m_scaleY;
    finish_handler();
}

void CLetterDialog::OnInitDialog() {
    UpdateData(false);
    control(IDC_TEXT)->setFocus();
}

void CLetterDialog::showEvent(QShowEvent* event) {
    if (!initialized_) {
        initialized_ = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

void CLetterDialog::accept() {
    if (!UpdateData(true)) return;
    if (!valid_stitch_length(m_stitchLength)) {
        MessageBoxRequest request;
        request.caption = QString::fromLatin1(kAppTitle);
        request.text = QString::fromLatin1(kStitchLengthTooSmall);
        request.icon = MessageBoxIcon::Warning;
        show_message_box(request);
        auto* edit = static_cast<QLineEdit*>(control(IDC_STITCH_LENGTH));
        edit->setFocus();
        edit->selectAll();
        return;
    }
    TextPath path = GetTextPath(lettering_font(), m_text, 0, 0);
    ScaleTextPath(path);
    const std::string problem = lettering_bound_problem(path, lettering_settings());
    FreeTextPath(path);
    if (!problem.empty()) {
        MessageBoxRequest request;
        request.caption = QString::fromLatin1(kAppTitle);
        request.text = QString::fromStdString(problem) + QString::fromLatin1(kTooManyStitchesHint);
        request.icon = MessageBoxIcon::Warning;
        show_message_box(request);
        return;
    }
    QDialog::accept();
}

// ---- Preview

void CLetterDialog::OnDrawItem(QPainter& painter, const QRect& rect) {
    // Reading the fields here must not open message boxes from inside a paint.
    exchange(true, false);
    painter.fillRect(rect, QColor(155, 155, 155));

    TextPath path = GetTextPath(lettering_font(), m_text, rect.left(), rect.top());
    const PathRect extents = GetPathExtents(path);
    m_textWidth = extents.right - extents.left;
    m_textHeight = extents.bottom - extents.top;
    m_widthMM = m_textWidth * m_scaleX;
    m_heightMM = m_textHeight * m_scaleY;
    if (valid_stitch_length(m_stitchLength)) {
        ScaleTextPath(path);
        // A request beyond the stitch bound is only described, so typing stays quick.
        const std::string problem = lettering_bound_problem(path, lettering_settings());
        if (problem.empty()) {
            const LetteringPattern pattern = BuildLetteringPattern(path);
            ++preview_conversions_;
            DrawLetteringPreview(painter, *pattern);
        } else {
            painter.setPen(Qt::black);
            painter.drawText(
                rect, Qt::AlignCenter | Qt::TextWordWrap,
                QString::fromStdString(problem) + QString::fromLatin1(kTooManyStitchesHint));
        }
    } else {
        painter.setPen(Qt::black);
        painter.drawText(rect, Qt::AlignCenter | Qt::TextWordWrap,
                         QString::fromLatin1(kPreviewNeedsStitchLength));
    }
    FreeTextPath(path);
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
    lines.reserve(n);
    painter.setPen(solid_pen(pattern.color_count > 0 ? rgb_to_qcolor(pattern.colors[0].rgb)
                                                     : QColor(Qt::black)));
    int color_counter = 0;
    QPoint previous(0, 0);
    for (int i = 0; i < n; ++i) {
        if (e[i].type == COLOR) {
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
        if (e[i].type == STITCH) lines.emplace_back(previous, p);
        previous = p;
    }
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));

    if (m_showStitches) {
        painter.setPen(solid_pen(Qt::black));
        QPoint octagon[9];
        for (int i = 0; i < n; ++i) {
            if (e[i].type == COLOR || !e[i].selected) continue;
            const QPoint c = point(e[i]);
            octagon[0] = c + QPoint(4, 0);
            for (int k = 1; k <= 8; ++k) {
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
        lines.clear();
        QPoint from(0, 0);
        for (int i = 0; i < n; ++i) {
            if (e[i].type == END) continue;
            const QPoint p = point(e[i]);
            if (e[i].type == JUMP) lines.emplace_back(from, p);
            from = p;
        }
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    }
}

// ---- Running the dialog

int run_letter_dialog(CLetterDialog& dialog) {
    if (runner()) return runner()(dialog);
    return dialog.exec();
}

LetterDialogRunner set_letter_dialog_runner(LetterDialogRunner replacement) {
    return std::exchange(runner(), std::move(replacement));
}
