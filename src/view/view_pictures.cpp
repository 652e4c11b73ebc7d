// The view's File > Print Worksheet and File > Export: the design as the view shows it
// (style and fabric), on a worksheet through the print dialog, or as a PNG, SVG or PDF file.
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <string>

#include "document/document.h"
#include "formats/file_target.h"
#include "platform/app_settings.h"
#include "platform/core_text.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "platform/status_bar_sink.h"
#include "report/status_line.h"
#include "res/resources.h"
#include "view/export.h"
#include "view/hoop.h"
#include "view/view.h"
#include "view/worksheet.h"

namespace {

// The constructor reads these keys and remember() writes them, so both must use the same spelling
// or the saved choice is lost between runs.
const QString kSpeedKey = QStringLiteral("Worksheet/RenderSpeed");
const QString kTemplateKey = QStringLiteral("Worksheet/RenderTemplatePage");
// The longer side of an exported PNG.
constexpr int EXPORT_PNG_SIZE = 1024;

// The print dialog's Worksheet tab: the machine's speed and the template page.
class WorksheetTab : public QWidget {
public:
    WorksheetTab() {
        setWindowTitle(CEmbroideryView::tr("Worksheet"));
        auto* form = new QFormLayout(this);
        speed_ = new QSpinBox(this);
        // The range goes in before the value: a new spin box accepts 0 to 99 only, so setting 700
        // first would leave 99. It also pulls a stored speed outside the limits back to the nearer
        // one.
        speed_->setRange(static_cast<int>(MIN_STITCHES_PER_MINUTE),
                         static_cast<int>(MAX_STITCHES_PER_MINUTE));
        speed_->setSingleStep(50);
        speed_->setSuffix(CEmbroideryView::tr(" stitches a minute"));
        // 700 applies only while nothing is stored; a stored text that is not a number reads as 0
        // and is then brought into the range.
        speed_->setValue(app_settings().value(kSpeedKey, 700).toInt());
        speed_->setAccessibleName(CEmbroideryView::tr("Sewing speed"));
        form->addRow(CEmbroideryView::tr("Sewing &speed:"), speed_);
        template_ = new QCheckBox(
            CEmbroideryView::tr("Add a &template: the design at actual size with the hoop"), this);
        template_->setChecked(app_settings().value(kTemplateKey, false).toBool());
        form->addRow(template_);
    }
    // Called once the dialog is accepted, so cancelling leaves the stored speed and template
    // choice as they were.
    void remember() const {
        app_settings().setValue(kSpeedKey, speed_->value());
        app_settings().setValue(kTemplateKey, template_->isChecked());
    }
    double speed() const { return speed_->value(); }
    bool template_page() const { return template_->isChecked(); }

private:
    // Both widgets are children of the tab and are deleted with it.
    QSpinBox* speed_;
    QCheckBox* template_;
};

void warn(const QString& text) {
    MessageBoxRequest request;
    request.caption = QString::fromLatin1(kAppTitle);
    request.text = text;
    request.icon = MessageBoxIcon::Warning;
    show_message_box(request);
}

}  // namespace

void CEmbroideryView::OnFilePrintWorksheet() {
    QPrinter& printer = shared_printer();
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print Worksheet"));
    // Created without a parent because setOptionTabs hands ownership to the dialog. The tab lives
    // as long as `dialog`, so its values can still be read after exec() returns. Its window title
    // becomes the tab's label.
    auto* tab = new WorksheetTab;
    dialog.setOptionTabs({tab});
    if (dialog.exec() != QDialog::Accepted) return;
    tab->remember();

    WorksheetOptions options;
    const QString& path = document_->GetPathName();
    // A design that has no path yet passes the document's title instead.
    options.name =
        worksheet_name(document_->pattern, path.isEmpty() ? document_->GetTitle() : path);
    options.file = path;
    options.stitches_per_minute = tab->speed();
    options.template_page = tab->template_page();
    // With no hoop object the size stays 0 x 0, which stands for no hoop.
    options.hoop = hoop_ ? hoop_->size() : HoopSize{};
    options.picture = picture_options();
    QPainter painter;
    // The order matters: draw_worksheet runs only on a painter that has begun on the printer. A
    // false from either step leads to the same warning.
    if (!painter.begin(&printer) ||
        !draw_worksheet(painter, printer, document_->pattern, options)) {
        // An empty printer name is replaced by the output file's name, so the message still names
        // a destination.
        warn(tr("Printing the worksheet failed: the printer %1 could not be opened.")
                 .arg(printer.printerName().isEmpty() ? printer.outputFileName()
                                                      : printer.printerName()));
    }
}

void CEmbroideryView::OnFileExport() {
    FileDialogRequest request;
    request.save = true;
    request.filter = tr(
        "PNG picture (*.png)|*.png|SVG drawing (*.svg)|*.svg|PDF at actual size (*.pdf)|*.pdf||");
    // The chosen entry gives a name without an extension its own.
    request.selected_filter = request.filter.section(QLatin1Char('|'), 0, 0);
    const QString& path = document_->GetPathName();
    if (!path.isEmpty()) {
        const QFileInfo design(path);
        // completeBaseName drops only the last extension: "rose.v2.dst" proposes "rose.v2.png" in
        // the design's own folder.
        request.proposed_path =
            design.dir().filePath(design.completeBaseName() + QStringLiteral(".png"));
    }
    const QString target = run_file_dialog(request).path;
    if (target.isEmpty()) return;

    ExportSettings settings;
    settings.options = picture_options();
    settings.size = EXPORT_PNG_SIZE;
    QByteArray bytes;
    QString reason;
    bool in_time = true;
    const QByteArray name = target.toLocal8Bit();
    std::string refused;
    // The target is checked before the picture is made, so a refused name costs no rendering and
    // writes nothing.
    if (!check_write_target(name.constData(), refused)) {
        // The file is written only after export_picture succeeds. That call reports its failure
        // through `reason` directly, while a failed write leaves its text in `refused`, which is
        // translated here.
        reason = translated_core_text(refused);
    } else if (export_picture(document_->pattern, picture_format_of(target), settings, bytes,
                              reason, in_time) &&
               !write_file_bytes(name.constData(), bytes.constData(),
                                 static_cast<size_t>(bytes.size()), refused)) {
        reason = translated_core_text(refused);
    }
    // `reason` alone decides the outcome, so each failing step has to fill it.
    if (!reason.isEmpty()) {
        warn(tr("%1 could not be exported: %2.").arg(target, reason));
        return;
    }
    show_status_message(tr("Exported %1").arg(target));
}
