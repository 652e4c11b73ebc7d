// Open and save file dialogs, with filters written as "Name|*.a; *.b|Other|*.c||" and shown
// in Qt's "Name (*.a *.b);;Other (*.c)" form. Tests install a handler instead of a window.
#pragma once

#include <QString>
#include <functional>

struct FileDialogRequest {
    bool save = false;
    bool folder = false;     // an existing folder is chosen, not a file (no filter)
    QString filter;          // bar-separated description|patterns pairs
    QString default_suffix;  // without the dot, e.g. "csv"; empty for none
    QString proposed_path;   // the folder and name the dialog starts with; empty for none
};

// Converts a bar-separated filter into Qt's form. Descriptions that already end in their
// own patterns, as "Tajima (*.dst)" does, are not given them twice.
QString qt_file_filter(const QString& bar_filter);

// The chosen path, or an empty text when the user cancelled.
QString run_file_dialog(const FileDialogRequest& request);

using FileDialogHandler = std::function<QString(const FileDialogRequest&)>;
FileDialogHandler set_file_dialog_handler(FileDialogHandler handler);
