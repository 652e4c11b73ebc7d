/*
 * Turns a bar-separated filter into entries, shows an open or save dialog built from them, and
 * reports the chosen path and filter. Each public function parses the filter string afresh through
 * filter_entries, so the Qt form and the description of an entry always come from the same rules.
 * An installed handler answers a request before any window is made.
 */
#include "platform/file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <utility>
#include <vector>

namespace {

struct FilterEntry {
    QString description;
    QStringList patterns;
    QString qt_form;  // "Baby Lock (*.pes)"
};

std::vector<FilterEntry> filter_entries(const QString& bar_filter) {
    const QStringList parts = bar_filter.split(QLatin1Char('|'));
    std::vector<FilterEntry> entries;
    // Parts are taken in pairs: "Name|*.a; *.b|Other|*.c||" splits into six parts, giving two
    // entries and then an empty description at index 4. A last description without patterns is
    // dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        FilterEntry entry;
        entry.description = parts[i].trimmed();
        if (entry.description.isEmpty()) break;  // the "||" terminator
        entry.patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : entry.patterns) p = p.trimmed();
        const QString own =
            QLatin1Char('(') + entry.patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
        // "Tajima (*.dst)" with the pattern *.dst already ends in "(*.dst)" and stays as it is,
        // while "Name" with *.a and *.b becomes "Name (*.a *.b)".
        entry.qt_form = entry.description.endsWith(own)
                            ? entry.description
                            : entry.description + QLatin1Char(' ') + own;
        entries.push_back(std::move(entry));
    }
    return entries;
}

// The extension an entry of one pattern ("*.pes") gives a name without one.
QString entry_suffix(const QStringList& patterns) {
    // "*.pes" gives "pes". An entry with several patterns, or a wildcard such as "*.*", names no
    // single extension and gives an empty string.
    if (patterns.size() != 1 || !patterns[0].startsWith(QLatin1String("*."))) return QString();
    const QString suffix = patterns[0].mid(2);
    return suffix.contains(QLatin1Char('*')) ? QString() : suffix;
}

FileDialogHandler& installed_handler() {
    static FileDialogHandler handler;
    return handler;
}

}  // namespace

QString qt_file_filter(const QString& bar_filter) {
    QStringList forms;
    for (const FilterEntry& entry : filter_entries(bar_filter)) forms << entry.qt_form;
    return forms.join(QStringLiteral(";;"));
}

QStringList filter_patterns(const QString& bar_filter, const QString& description) {
    for (const FilterEntry& entry : filter_entries(bar_filter))
        if (entry.description == description) return entry.patterns;
    return QStringList();
}

FileDialogHandler set_file_dialog_handler(FileDialogHandler handler) {
    // A moved-from std::function has an unspecified state, so the slot must be assigned again
    // straight away.
    FileDialogHandler previous = std::move(installed_handler());
    installed_handler() = std::move(handler);
    return previous;
}

FileDialogAnswer run_file_dialog(const FileDialogRequest& request) {
    if (installed_handler()) return installed_handler()(request);

    const std::vector<FilterEntry> entries = filter_entries(request.filter);
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(qt_file_filter(request.filter));
    // The chosen type's extension, else the request's, goes on a name without one.
    auto follow_filter = [&](const QString& qt_form) {
        QString suffix = request.default_suffix;
        for (const FilterEntry& entry : entries)
            if (entry.qt_form == qt_form && !entry_suffix(entry.patterns).isEmpty())
                suffix = entry_suffix(entry.patterns);
        dialog.setDefaultSuffix(suffix);
    };
    // The name filters must be set before one can be selected. A description that matches no entry
    // leaves the dialog on its first filter.
    for (const FilterEntry& entry : entries)
        if (entry.description == request.selected_filter) dialog.selectNameFilter(entry.qt_form);
    if (request.save) {
        // The signal reports only later choices, so the suffix for the entry the dialog opens with
        // is set here by hand.
        follow_filter(dialog.selectedNameFilter());
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow_filter);
    } else if (!request.default_suffix.isEmpty()) {
        dialog.setDefaultSuffix(request.default_suffix);
    }
    if (!request.proposed_path.isEmpty()) {
        const QFileInfo proposed(request.proposed_path);
        dialog.setDirectory(proposed.absolutePath());
        dialog.selectFile(proposed.fileName());
    }
    // A save dialog asks before it replaces an existing file (Qt's default, kept on purpose).
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    QString chosen;
    // The dialog knows entries by their Qt form; this maps it back to the description, which is
    // what filter_patterns looks up.
    for (const FilterEntry& entry : entries)
        if (entry.qt_form == dialog.selectedNameFilter()) chosen = entry.description;
    return {dialog.selectedFiles().first(), chosen};
}
