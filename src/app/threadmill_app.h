// The program's one application object: start-up, the two document templates, File New
// and File Open, the recent files, the About box, idle processing and the status line.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "document/design_loader.h"
#include "platform/command_target.h"
#include "view/idle_drawing.h"

class CEmbroideryDoc;
class CMainFrame;
class StatusLine;

// A document type: the fields of its template string, and the running number of the
// untitled documents it has named.
struct DocTemplate {
    int resource = 0;
    QString window_title, doc_name, file_new_name, filter_name, filter_ext, type_id, type_name;
    int untitled_count = 0;

    DocTemplate(int resource_id, const char* template_string);
};

class CThreadmillApp : public QObject, public CommandTarget {
    Q_OBJECT

public:
    static constexpr int RECENT_FILE_COUNT = 9;

    CThreadmillApp();
    ~CThreadmillApp() override;

    // The names settings and the desktop know the program by; before any window exists.
    static void set_application_names();

    // Creates the main frame with the window state of the last run, asks for the start-up
    // new document (which the document refuses), then opens the files named in `files` (the
    // arguments after the program name).
    bool InitInstance(const QStringList& files);

    // Opens `path` with the template of its extension, or activates the window that already
    // shows it: the file is read on a worker thread while the window goes on, and gets its
    // window once read. A file that cannot be read, or whose reading is cancelled, leaves no
    // window and the panes on the active document (File Open, the recent files, dropped
    // files, the command line).
    void start_opening(const QString& path);
    // The same, returning once the file is read: its document, or nullptr when it could not
    // be read.
    CEmbroideryDoc* OpenDocumentFile(const QString& path);
    // Stops the file being read and forgets those waiting (Esc, the status bar's Cancel).
    void cancel_opening();
    DesignLoader& loader() { return *loader_; }
    // File New with the first template; nullptr when the document refuses.
    CEmbroideryDoc* OnFileNew();
    void OnFileOpen();
    void OnAppAbout();
    void OnFilePrintSetup();
    // A second window on the active document.
    void OnWindowNew();

    // Idle work: continues unfinished design images. Non-zero while more is wanted.
    int OnIdle(int count);

    // Asks about every modified document; false when the user cancelled.
    bool SaveAllModified();

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

    CMainFrame* main_frame() const { return main_frame_.get(); }
    const std::vector<CEmbroideryDoc*>& documents() const { return documents_; }
    IdleDrawingQueue& idle_queue() { return idle_queue_; }
    StatusLine& m_statusLine;

    QStringList recent_files() const;
    void add_to_recent_file_list(const QString& path);

signals:
    void recentFilesChanged();

private:
    CEmbroideryDoc* create_document(DocTemplate& doc_template);
    // ".dst" and ".csv" have their own templates; every other design opens with the first.
    DocTemplate& template_for(const QString& path);
    CEmbroideryDoc* find_open_document(const QString& path) const;
    // The loader's end of one file: its window, or the reason it is not opened.
    void finish_opening(DesignLoader::Outcome& outcome);
    void open_window(CEmbroideryDoc* document);
    void forget_document(CEmbroideryDoc* document);

    IdleDrawingQueue idle_queue_;
    std::vector<std::unique_ptr<DocTemplate>> templates_;
    std::vector<CEmbroideryDoc*> documents_;  // owned through QObject parenting
    std::unique_ptr<CMainFrame> main_frame_;
    std::unique_ptr<DesignLoader> loader_;
};
