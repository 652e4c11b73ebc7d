// The program's one application object: start-up, the two document templates, File New
// and File Open, the recent files, the About box, idle processing, the status line, and the
// choices of hoop and of display (thread style, fabric, marks, messages) every window shows.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "app/main_frame_owner.h"
#include "document/design_loader.h"
#include "document/doc_template.h"
#include "view/display_choice.h"
#include "view/hoop.h"
#include "view/idle_drawing.h"

class CEmbroideryDoc;
class CMainFrame;
class QMdiSubWindow;
class StatusLine;

class CThreadmillApp : public QObject, public MainFrameOwner {
    Q_OBJECT

public:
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
    void start_opening(const QString& path) override;
    // The same, returning once the file is read: its document, or nullptr when it could not
    // be read.
    CEmbroideryDoc* OpenDocumentFile(const QString& path) override;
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
    // File > Library...: the library window on the folder of the last visit (asked for the
    // first time), or the window already open brought to the front. nullptr when the user
    // chose no folder.
    QMdiSubWindow* OnFileLibrary();
    // View > Hoop: every window shows `size` from now on, and the next run starts with it.
    void choose_hoop(const HoopSize& size);
    // View > Realistic Threads, Fabric Color, Trim Marks, Messages: every window shows
    // designs so from now on, and the next run starts with it.
    void choose_display(const DisplayValues& values);

    // Idle work: continues unfinished design images. Non-zero while more is wanted.
    int OnIdle(int count);

    bool SaveAllModified() override;

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

    CMainFrame* main_frame() const { return main_frame_.get(); }
    const std::vector<CEmbroideryDoc*>& documents() const override { return documents_; }
    IdleDrawingQueue& idle_queue() { return idle_queue_; }
    const HoopChoice& hoop() const { return hoop_; }
    const DisplayChoice& display() const { return display_; }
    StatusLine& m_statusLine;

    QStringList recent_files() const override;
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
    HoopChoice hoop_;
    DisplayChoice display_;
    std::vector<std::unique_ptr<DocTemplate>> templates_;
    std::vector<CEmbroideryDoc*> documents_;  // owned through QObject parenting
    std::unique_ptr<CMainFrame> main_frame_;
    QPointer<QMdiSubWindow> library_;
    std::unique_ptr<DesignLoader> loader_;
};
