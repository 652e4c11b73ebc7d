// The Lettering dialog: a line of text, its font and colour, the running-stitch options,
// the size in millimetres, the position, and a live stitch preview.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

#include "lettering/walk/lettering_walk.h"
#include "platform/log_font.h"

class QPainter;
class QRect;

// The default lettering font: "Times New Roman", 48 points at `pixels_per_inch_y`
// (height -64 at 96 dots per inch), outline fonts only.
LogFont default_lettering_font(int pixels_per_inch_y);

// Control ids of the dialog template.
enum LetterDialogControl {
    IDC_CHANGE_FONT = 1000,
    IDC_PREVIEW = 1002,
    IDC_FONT_DESCRIPTION = 1003,
    IDC_RUNNING_OUTLINE = 1004,
    IDC_FILL_STITCH = 1005,
    IDC_UNDERLAY = 1006,
    IDC_SATIN_OUTLINE = 1007,
    IDC_CHANGE_FILL = 1008,
    IDC_FILL_DESCRIPTION = 1009,
    IDC_SATIN_WIDTH = 1010,
    IDC_THREAD_COUNT = 1011,
    IDC_PRESERVE_DETAILS = 1012,
    IDC_STITCH_LENGTH = 1013,
    IDC_SATIN_LENGTH = 1014,
    IDC_WIDTH = 1015,
    IDC_HEIGHT = 1016,
    IDC_PROPORTIONAL = 1017,
    IDC_SHOW_STITCHES = 1018,
    IDC_SHOW_JUMPS = 1019,
    IDC_ACTUAL_SIZE = 1020,
    IDC_TEXT = 1021,
    IDC_POS_X = 1022,
    IDC_POS_Y = 1023,
    // The stitch style group beside the template's controls.
    IDC_STYLE_GROUP = 1030,
    IDC_STYLE_RUNNING = 1031,
    IDC_STYLE_FILL = 1032,
    IDC_STYLE_SATIN = 1033,
    IDC_FILL_ANGLE = 1034,
    IDC_FILL_SPACING = 1035,
    IDC_FILL_STITCH_LENGTH = 1036,
    IDC_SATIN_DENSITY = 1037,
    IDC_PULL_COMPENSATION = 1038,
    IDC_STYLE_UNDERLAY = 1039,
};

class CLetterDialog : public QDialog {
    Q_OBJECT

public:
    enum { IDD = 143 };

    explicit CLetterDialog(QWidget* parent = nullptr);

    // Filled by the creator before the dialog runs; afterwards changed by Change Font only.
    LogFont m_logFont;
    int32_t m_textColor = 0;  // COLORREF layout: red in bits 0-7
    double m_scaleY = 1.0;    // mm per path unit
    double m_scaleX = 1.0;
    int m_textWidth = 0;  // extents of the outline at the last preview, path units
    int m_textHeight = 0;
    QString m_text;
    QString m_fontDescription;
    int m_runningOutline = 1;  // kept, but the running outline is always stitched
    int m_threadCount = 2;
    double m_stitchLength = 1.0;
    int m_proportional = 1;
    double m_heightMM = 0.0;
    double m_widthMM = 0.0;
    double m_posX = 0.0;
    double m_posY = 0.0;
    int m_showStitches = 0;
    int m_showJumps = 0;
    int m_preserveDetails = 1;
    // The stitch style group: running stitches (as above), fill or satin.
    int m_style = STYLE_RUNNING;
    double m_fillAngle = 45;
    double m_fillSpacing = 0.4;
    double m_fillStitchLength = 3.5;
    double m_satinDensity = 0.4;
    double m_pullCompensation = 0.2;
    int m_underlay = 1;

    // The conversion with this dialog's settings (lettering_walk.h, styled_lettering.h).
    LetteringSettings lettering_settings() const;
    QFont lettering_font() const;  // made from m_logFont
    // The text's outline at (x, y) as the chosen style sews it: whole pixels for the running
    // walk, finer for fill and satin.
    TextPath style_outline(int x, int y) const;
    double RunTo(Pattern& pattern, double x, double y, int exact) const;
    void ScaleTextPath(TextPath& path) const;
    LetteringPattern BuildLetteringPattern(const TextPath& path) const;
    static void FreeTextPath(TextPath& path);

    // Controls to members (true) or members to controls (false). Reading stops at the
    // first field that does not parse, says so in a message box, and returns false.
    bool UpdateData(bool save_and_validate = true);
    QWidget* control(int id) const;

    // Handlers of the controls.
    void OnChangeFont();
    void OnChangeText();
    void OnChangeHeight();
    void OnChangeWidth();
    void OnProportional();
    void OnOptionChanged();
    // Draws the preview control: the whole conversion, drawn one pixel per millimetre.
    void OnDrawItem(QPainter& painter, const QRect& rect);
    void DrawLetteringPreview(QPainter& painter, const Pattern& pattern) const;

    // How many preview conversions have run (for tests: the preview never converts with
    // a stitch length it cannot finish with).
    int preview_conversions() const { return preview_conversions_; }

    // Dialog units of the template to pixels of the dialog font.
    QRect dialog_units_to_pixels(int x, int y, int cx, int cy) const;

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool exchange(bool save, bool report);
    void finish_handler();
    void enable_style_fields();
    // The first setting of the chosen style that cannot be sewn: its control, or 0.
    int invalid_setting(const char** enter, const char** preview) const;
    void OnInitDialog();

    struct Control {
        int id;
        QWidget* widget;
    };
    std::vector<Control> controls_;
    QWidget* preview_ = nullptr;
    int base_x_ = 6;  // dialog base units: average character width and height
    int base_y_ = 13;
    bool initialized_ = false;
    bool in_exchange_ = false;
    int preview_conversions_ = 0;
};

// Runs the dialog modally (QDialog::exec) or through the installed runner, returning
// QDialog::Accepted or QDialog::Rejected. Tests install a runner that fills and accepts.
int run_letter_dialog(CLetterDialog& dialog);
using LetterDialogRunner = std::function<int(CLetterDialog&)>;
// An empty runner restores exec. Returns the previous runner.
LetterDialogRunner set_letter_dialog_runner(LetterDialogRunner runner);
