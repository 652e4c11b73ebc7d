/*
 * Opens Qt's own font chooser, extended with a colour list and with accessible names for its
 * fields, and converts between LogFont pixel heights and the chooser's point sizes. Both
 * extensions search the widgets Qt has built and do nothing when the expected layout isn't there,
 * so the chooser still works without them. show_font_dialog hands the request to an installed
 * handler first and runs the real dialog otherwise.
 */
#include "platform/font_dialog.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QVBoxLayout>
#include <utility>

#include "platform/rgb_color.h"

namespace {

FontDialogHandler& handler() {
    static FontDialogHandler installed;
    return installed;
}

// The sixteen colours a font chooser's colour list offers.
struct NamedColor {
    const char* name;
    int32_t rgb;  // red in bits 0-7
};
// The names are only marked for translation here; add_color_list looks them up when a dialog
// opens, under the same "FontDialog" context.
constexpr NamedColor kColors[] = {
    {QT_TRANSLATE_NOOP("FontDialog", "Black"), 0x000000},
    {QT_TRANSLATE_NOOP("FontDialog", "Maroon"), 0x000080},
    {QT_TRANSLATE_NOOP("FontDialog", "Green"), 0x008000},
    {QT_TRANSLATE_NOOP("FontDialog", "Olive"), 0x008080},
    {QT_TRANSLATE_NOOP("FontDialog", "Navy"), 0x800000},
    {QT_TRANSLATE_NOOP("FontDialog", "Purple"), 0x800080},
    {QT_TRANSLATE_NOOP("FontDialog", "Teal"), 0x808000},
    {QT_TRANSLATE_NOOP("FontDialog", "Gray"), 0x808080},
    {QT_TRANSLATE_NOOP("FontDialog", "Silver"), 0xc0c0c0},
    {QT_TRANSLATE_NOOP("FontDialog", "Red"), 0x0000ff},
    {QT_TRANSLATE_NOOP("FontDialog", "Lime"), 0x00ff00},
    {QT_TRANSLATE_NOOP("FontDialog", "Yellow"), 0x00ffff},
    {QT_TRANSLATE_NOOP("FontDialog", "Blue"), 0xff0000},
    {QT_TRANSLATE_NOOP("FontDialog", "Fuchsia"), 0xff00ff},
    {QT_TRANSLATE_NOOP("FontDialog", "Aqua"), 0xffff00},
    {QT_TRANSLATE_NOOP("FontDialog", "White"), 0xffffff},
};

QIcon swatch(int32_t rgb) {
    QPixmap pixmap(16, 12);
    pixmap.fill(rgb_to_qcolor(rgb));
    return QIcon(pixmap);
}

// The effects box of Qt's own chooser holds the strike-out and underline boxes; the colour
// list joins them there.
QComboBox* add_color_list(QFontDialog& dialog, int32_t color) {
    // The effects box is recognised by the check boxes inside it, not by its title, which is
    // translated. If several boxes qualify, the last one is used.
    QGroupBox* effects = nullptr;
    for (QGroupBox* box : dialog.findChildren<QGroupBox*>()) {
        if (!box->findChildren<QCheckBox*>().isEmpty()) effects = box;
    }
    auto* layout = effects ? qobject_cast<QBoxLayout*>(effects->layout()) : nullptr;
    if (!layout) return nullptr;

    auto* combo = new QComboBox(effects);
    int current = -1;
    for (const NamedColor& c : kColors) {
        // The count before the item is added is the index the item will get.
        if (c.rgb == color) current = combo->count();
        combo->addItem(swatch(c.rgb), QCoreApplication::translate("FontDialog", c.name), c.rgb);
    }
    // A colour outside the list gets an entry of its own, so accepting the dialog without touching
    // the list returns that colour unchanged.
    if (current < 0) {
        current = combo->count();
        combo->addItem(swatch(color), QCoreApplication::translate("FontDialog", "Custom"), color);
    }
    combo->setCurrentIndex(current);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QCoreApplication::translate("FontDialog", "&Color:"), effects);
    label->setBuddy(combo);
    row->addWidget(label);
    row->addWidget(combo, 1);
    layout->addLayout(row);
    return combo;
}

// Qt's chooser heads the columns of its grid with labels ("Font", "Font style", "Size"), but a
// screen reader finds no name for the fields and lists under them: they take their column's.
void name_fields_by_column(QFontDialog& dialog) {
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid) return;
    for (int i = 0; i < grid->count(); ++i) {
        auto* label = qobject_cast<QLabel*>(grid->itemAt(i)->widget());
        if (!label) continue;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(i, &row, &column, &rows, &columns);
        const QString name = label->text().remove(QLatin1Char('&'));
        // Walks down from the first row under the label's span and stops at the first cell that is
        // empty or holds something other than a line edit or a list, so a label can't name
        // unrelated widgets further down.
        for (int below = row + rows; below < grid->rowCount(); ++below) {
            QLayoutItem* item = grid->itemAtPosition(below, column);
            QWidget* field = item ? item->widget() : nullptr;
            if (!qobject_cast<QLineEdit*>(field) && !qobject_cast<QAbstractItemView*>(field)) break;
            if (field->accessibleName().isEmpty()) field->setAccessibleName(name);
        }
    }
}

FontDialogResult run_dialog(const FontDialogRequest& request) {
    FontDialogResult result{false, request.font, request.color};
    QFontDialog dialog(request.parent);
    // The widgets searched below belong to Qt's own dialog; a native chooser would show neither
    // the colour list nor the names.
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setOption(QFontDialog::ScalableFonts);
    QFont initial = font_from_log_font(request.font);
    // The chooser works in points, at 72 to the inch: 32 pixels at 96 pixels per inch open as 24
    // points. The same resolution converts the chosen size back after the dialog closes.
    initial.setPointSizeF(initial.pixelSize() * 72.0 / request.pixels_per_inch_y);
    // The chooser lists real faces: open on the one a substituted name resolves to.
    initial.setFamily(QFontInfo(initial).family());
    dialog.setCurrentFont(initial);
    QComboBox* colors = add_color_list(dialog, request.color);
    name_fields_by_column(dialog);
    if (dialog.exec() != QDialog::Accepted) return result;
    result.accepted = true;
    result.font = log_font_from_font(dialog.selectedFont(), request.pixels_per_inch_y);
    // Without a colour list the result keeps the request's colour, set when it was initialised.
    if (colors) result.color = colors->currentData().toInt();
    return result;
}

}  // namespace

FontDialogResult show_font_dialog(const FontDialogRequest& request) {
    if (handler()) return handler()(request);
    return run_dialog(request);
}

FontDialogHandler set_font_dialog_handler(FontDialogHandler replacement) {
    return std::exchange(handler(), std::move(replacement));
}
