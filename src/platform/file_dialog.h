// Open and save file dialogs, with filters written as "Name|*.a; *.b|Other|*.c||" and shown
// in Qt's "Name (*.a *.b);;Other (*.c)" form. Tests install a handler instead of a window.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

struct FileDialogRequest {
    bool save = false;
    QString filter;          // bar-separated description|patterns pairs
    QString default_suffix;  // without the dot, e.g. "csv"; empty for none
    QString proposed_path;   // the folder and name the dialog starts with; empty for none
    // The filter entry shown first, by its description ("Baby Lock (*.pes)"); empty for the
    // first entry. While an entry with one pattern ("*.pes") is chosen, a save dialog adds
    // its extension to a name without one, and asks before replacing that file.
    QString selected_filter;
};

struct FileDialogAnswer {
    FileDialogAnswer(QString chosen_path = QString(), QString chosen_filter = QString())
        : path(std::move(chosen_path)), filter(std::move(chosen_filter)) {}
    QString path;    // empty when the user cancelled
    QString filter;  // the description of the filter entry chosen last
};

// Converts a bar-separated filter into Qt's form. Descriptions that already end in their
// own patterns, as "Tajima (*.dst)" does, are not given them twice.
QString qt_file_filter(const QString& bar_filter);
// The patterns of the entry described `description` in a bar-separated filter ("*.pes");
// none when there is no such entry.
QStringList filter_patterns(const QString& bar_filter, const QString& description);

FileDialogAnswer run_file_dialog(const FileDialogRequest& request);

using FileDialogHandler = std::function<FileDialogAnswer(const FileDialogRequest&)>;
FileDialogHandler set_file_dialog_handler(FileDialogHandler handler);
