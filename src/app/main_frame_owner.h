// What the main window asks of the program that owns it, and all it knows of it: the end of
// the command chain, the open documents, opening a file, the recent files and the question
// whether to save before closing. The application implements it and makes the main frame;
// the main frame includes nothing else of the application.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/command_target.h"

class CEmbroideryDoc;

class MainFrameOwner : public CommandTarget {
public:
    // The recent-file list holds this many files.
    static constexpr int RECENT_FILE_COUNT = 9;

    virtual const std::vector<CEmbroideryDoc*>& documents() const = 0;
    // Opens `path` (or activates the window that shows it); nullptr when it cannot be read.
    virtual CEmbroideryDoc* OpenDocumentFile(const QString& path) = 0;
    // The same without waiting: the file is read on a worker thread and gets its window once
    // read (a dropped file).
    virtual void start_opening(const QString& path) = 0;
    // Newest first, at most RECENT_FILE_COUNT.
    virtual QStringList recent_files() const = 0;
    // Asks about every modified document; false when the user cancelled.
    virtual bool SaveAllModified() = 0;
};
