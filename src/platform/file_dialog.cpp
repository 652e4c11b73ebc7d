#include "platform/file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

QString qt_file_filter(const QString& bar_filter) {
    QStringList parts = bar_filter.split(QLatin1Char('|'));
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        if (description.isEmpty()) break;  // the "||" terminator
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns) p = p.trimmed();
        const QString joined = patterns.join(QLatin1Char(' '));
        const QString own = QLatin1Char('(') + joined + QLatin1Char(')');
        entries << (description.endsWith(own) ? description : description + QLatin1Char(' ') + own);
    }
    return entries.join(QStringLiteral(";;"));
}

static FileDialogHandler& installed_handler() {
    static FileDialogHandler handler;
    return handler;
}

FileDialogHandler set_file_dialog_handler(FileDialogHandler handler) {
    FileDialogHandler previous = std::move(installed_handler());
    installed_handler() = std::move(handler);
    return previous;
}

QString run_file_dialog(const FileDialogRequest& request) {
    if (installed_handler()) return installed_handler()(request);

    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (request.folder) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        if (!request.proposed_path.isEmpty()) dialog.setDirectory(request.proposed_path);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
        return dialog.selectedFiles().first();
    }
    dialog.setNameFilter(qt_file_filter(request.filter));
    if (!request.default_suffix.isEmpty()) dialog.setDefaultSuffix(request.default_suffix);
    if (!request.proposed_path.isEmpty()) {
        const QFileInfo proposed(request.proposed_path);
        dialog.setDirectory(proposed.absolutePath());
        dialog.selectFile(proposed.fileName());
    }
    // A save dialog asks before it replaces an existing file (Qt's default, kept on purpose).
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().first();
}
