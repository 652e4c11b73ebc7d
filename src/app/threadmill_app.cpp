/*
 * Runs the program's lifetime: it holds the documents, the main window, the file loader, the
 * recent files and the hoop and display choices that the windows share. Opening a file starts in
 * start_opening, which activates a document already open, refuses the type or hands the file to
 * the loader; finish_opening later makes the document and its window. Commands reach OnCommand and
 * their states OnUpdateCommand. A document leaves documents_ when its last view is removed or the
 * application ends. InitInstance has to run before files are opened or commands handled, since it
 * makes main_frame_.
 */
#include "app/threadmill_app.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageSetupDialog>
#include <algorithm>

#include "app/about_dialog.h"
#include "app/child_frame.h"
#include "app/hoop_dialog.h"
#include "app/main_frame.h"
#include "document/design_file_filter.h"
#include "document/document.h"
#include "formats/dispatch.h"
#include "formats/format_table.h"
#include "library/index/facts_cache.h"
#include "library/library_window.h"
#include "platform/app_settings.h"
#include "platform/color_dialog.h"
#include "platform/core_text.h"
#include "platform/file_dialog.h"
#include "platform/idle.h"
#include "platform/printer.h"
#include "platform/status_bar_sink.h"
#include "report/status_line.h"
#include "res/resources.h"
#include "view/view.h"

namespace {

// Saved settings are stored under these names. Changing one makes the values of earlier runs read
// as the defaults.
const QString kRecentFilesKey = QStringLiteral("Recent File List");
const QString kHoopWidthKey = QStringLiteral("Hoop/Width");
const QString kHoopHeightKey = QStringLiteral("Hoop/Height");
const QString kRealisticKey = QStringLiteral("View/RenderRealisticThreads");
const QString kFabricKey = QStringLiteral("View/RenderFabricColor");
const QString kTrimMarksKey = QStringLiteral("View/RenderTrimMarks");
const QString kMessagesKey = QStringLiteral("View/RenderMessages");

// The preset of a hoop command, or none.
const HoopResource* hoop_resource(int id) {
    for (const HoopResource& h : kHoops)
        if (h.id == id) return &h;
    return nullptr;
}

// Two paths name the same file when their canonical forms agree.
QString canonical(const QString& path) {
    // The canonical path resolves links and is empty for a file that does not exist; the absolute
    // path stands in then.
    const QString c = QFileInfo(path).canonicalFilePath();
    return c.isEmpty() ? QFileInfo(path).absoluteFilePath() : c;
}

}  // namespace

CThreadmillApp::CThreadmillApp()
    : m_statusLine(app_status_line()),
      loader_(std::make_unique<DesignLoader>(
          [this](DesignLoader::Outcome& outcome) { finish_opening(outcome); })) {
    // The order matters: the first template serves File > New and any path that matches no
    // template's extension.
    templates_.push_back(std::make_unique<DocTemplate>(129, kDstTemplate));
    templates_.push_back(std::make_unique<DocTemplate>(131, kCsvTemplate));
    idle_queue_.set_wake([] { request_idle_processing(); });
    connect(loader_.get(), &DesignLoader::started, this,
            [this](const QString& path, const FileFormat* format) {
                m_statusLine.set_message_str(format->read.loading_text,
                                             path.toLocal8Bit().constData());
            });
    // The queue's wake asks for idle processing, which comes back through this handler to OnIdle
    // and the queue. The handler holds this, so the destructor takes it away again.
    set_idle_handler([this](int count) { return OnIdle(count); });
    // Settings not yet saved fall back to a 0 x 0 hoop, realistic threads off, white fabric, and
    // trim marks and messages on.
    const QSettings settings = app_settings();
    hoop_.choose(HoopSize{settings.value(kHoopWidthKey, 0).toDouble(),
                          settings.value(kHoopHeightKey, 0).toDouble()});
    DisplayValues display;
    display.realistic = settings.value(kRealisticKey, false).toBool();
    display.fabric = QColor(settings.value(kFabricKey, QStringLiteral("#ffffff")).toString());
    display.trim_marks = settings.value(kTrimMarksKey, true).toBool();
    display.messages = settings.value(kMessagesKey, true).toBool();
    display_.choose(display);
}

CThreadmillApp::~CThreadmillApp() {
    // A file still being read is given up before anything it would open into goes.
    loader_.reset();
    set_idle_handler(nullptr);
    // The sink belongs to the main frame, so the status line has to let go of it before the frame
    // is destroyed.
    m_statusLine.set_sink(nullptr);
    // Views withdraw their idle requests as they go, so the frame goes before the queue.
    main_frame_.reset();
    // What is left here are the documents that were not forgotten while the frame went down.
    for (CEmbroideryDoc* document : documents_) delete document;
    documents_.clear();
}

void CThreadmillApp::set_application_names() {
    QCoreApplication::setOrganizationName(QStringLiteral("Threadmill"));
    QCoreApplication::setApplicationName(QStringLiteral("threadmill"));
    QCoreApplication::setApplicationVersion(QStringLiteral(THREADMILL_VERSION));
    // No display name: Qt would add it to every window title ("Lettering — threadmill"),
    // and the main window's title names the program already.
    QGuiApplication::setDesktopFileName(QStringLiteral("threadmill"));
}

bool CThreadmillApp::InitInstance(const QStringList& files) {
    main_frame_ = std::make_unique<CMainFrame>(this);
    m_statusLine.set_sink(main_frame_->status_sink());
    connect(this, &CThreadmillApp::recentFilesChanged, main_frame_.get(),
            &CMainFrame::update_recent_files);
    // Connected before the files below go to the loader, so the frame hears of the first one too.
    connect(loader_.get(), &DesignLoader::busyChanged, main_frame_.get(),
            &CMainFrame::show_loading);
    main_frame_->update_recent_files();
    main_frame_->restore_window_state();

    // Shown first, so the windows of the files below open at their size and fit to it.
    main_frame_->show();
    // The start-up New is asked for, and refused, whether files follow or not: the program
    // starts without an empty document, and the first New the user asks for makes one.
    OnFileNew();
    for (const QString& file : files) start_opening(file);
    main_frame_->update_command_states();
    return true;
}

// Makes a document and connects it, but does not list it. The caller fills it and adds it to
// documents_, or deletes it when that fails.
CEmbroideryDoc* CThreadmillApp::create_document(DocTemplate& doc_template) {
    auto* document = new CEmbroideryDoc(&doc_template, this);
    connect(document, &CEmbroideryDoc::pathUsed, this, &CThreadmillApp::add_to_recent_file_list);
    connect(document, &DocumentBase::lastViewRemoved, this,
            [this, document] { forget_document(document); });
    return document;
}

// Runs when a document's last view is gone. A document that is not listed is ignored, so a second
// call does no harm.
void CThreadmillApp::forget_document(CEmbroideryDoc* document) {
    auto it = std::find(documents_.begin(), documents_.end(), document);
    if (it == documents_.end()) return;
    documents_.erase(it);
    // The signal that led here comes from the document itself, which is still running its own
    // code, so it may only be deleted later.
    document->deleteLater();
    // main_frame_ is already null while the destructor takes the frame down, because reset clears
    // the pointer before it deletes.
    if (main_frame_) main_frame_->update_command_states();
}

// The windows share one idle queue, one hoop and one display choice by pointer, so these must
// outlive the frames. A second window on the same document comes through here as well.
void CThreadmillApp::open_window(CEmbroideryDoc* document) {
    main_frame_->add_child_frame(new CChildFrame(document, &idle_queue_, &hoop_, &display_));
}

CEmbroideryDoc* CThreadmillApp::OnFileNew() {
    DocTemplate& doc_template = *templates_.front();
    CEmbroideryDoc* document = create_document(doc_template);
    if (!document->OnNewDocument()) {
        // Not listed and without a window yet, so it can be deleted directly.
        delete document;
        return nullptr;
    }
    // The counter rises only once the new document has been accepted, so a refused New uses up no
    // number.
    document->SetTitle(doc_template.doc_name + QString::number(++doc_template.untitled_count));
    documents_.push_back(document);
    open_window(document);
    return document;
}

// The match ignores case and the last matching template wins. A path with another extension gets
// the first template.
DocTemplate& CThreadmillApp::template_for(const QString& path) {
    DocTemplate* chosen = templates_.front().get();
    for (auto& t : templates_)
        if (path.endsWith(t->filter_ext, Qt::CaseInsensitive)) chosen = t.get();
    return *chosen;
}

// Compares canonical paths, so a relative path or a link finds the document opened under the
// file's full name. Documents without a path yet are skipped.
CEmbroideryDoc* CThreadmillApp::find_open_document(const QString& path) const {
    const QString wanted = canonical(path);
    for (CEmbroideryDoc* document : documents_)
        if (!document->GetPathName().isEmpty() && canonical(document->GetPathName()) == wanted)
            return document;
    return nullptr;
}

void CThreadmillApp::start_opening(const QString& path) {
    if (CEmbroideryDoc* document = find_open_document(path)) {
        main_frame_->activate_document(document);
        return;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Asking again for a file that is still pending does not load it a second time.
    if (loader_->is_pending(absolute)) return;
    const QByteArray local = path.toLocal8Bit();
    const FileFormat* format = format_for_path(local.constData());
    if (!format || !format->readable()) {
        // Refused at once, without a window, and the panes stay on the active document.
        refuse_unknown_type(local.constData(), show_design_warning);
        return;
    }
    loader_->load(absolute, *format);
    main_frame_->update_command_states();
}

// The result arrives through finish_opening, not as a return value, so the document is looked up
// again after the wait. This relies on wait delivering the outcome before it returns. A refused,
// failed or cancelled file is not listed and gives nullptr.
CEmbroideryDoc* CThreadmillApp::OpenDocumentFile(const QString& path) {
    start_opening(path);
    loader_->wait();
    return find_open_document(path);
}

void CThreadmillApp::cancel_opening() { loader_->cancel(); }

// The loader's callback for a file that was read, cancelled or failed. The document is made only
// for a file that was read, so the other two leave nothing to remove.
void CThreadmillApp::finish_opening(DesignLoader::Outcome& outcome) {
    if (outcome.read) {
        CEmbroideryDoc* document = create_document(template_for(outcome.path));
        document->adopt_design(outcome.path, *outcome.design);
        document->SetPathName(outcome.path);
        add_to_recent_file_list(outcome.path);
        // Listed before the window opens, because forget_document ignores a document that is not
        // in the list and would not free it.
        documents_.push_back(document);
        open_window(document);
    } else {
        // The refused design was never shown: the panes stay on the active document.
        const QByteArray local = outcome.path.toLocal8Bit();
        // Cancelling was the user's own wish and gets only a status message. A failure also brings
        // up a warning with the reason.
        if (outcome.cancelled) {
            show_status_message(tr("Cancelled loading %1").arg(outcome.path));
        } else {
            const std::string text = open_failure_text(local.constData(), outcome.reason);
            m_statusLine.set_message(text.c_str());
            show_design_warning(text);
        }
    }
    if (main_frame_) main_frame_->update_command_states();
}

void CThreadmillApp::OnFileOpen() {
    FileDialogRequest request;
    request.filter = design_file_filter(FilterFor::Opening);
    const QString path = run_file_dialog(request).path;
    if (!path.isEmpty()) start_opening(path);
}

// Keeps at most one library window: a second call restores it if minimized and brings it to the
// front.
QMdiSubWindow* CThreadmillApp::OnFileLibrary() {
    QMdiArea* area = main_frame_->mdi_area();
    if (library_) {
        if (library_->isMinimized()) library_->showNormal();
        area->setActiveSubWindow(library_);
        return library_;
    }
    LibraryWindow::Hooks hooks;
    // Opened as File Open opens: read on a worker thread while the windows go on.
    hooks.open_design = [this](const QString& path) { start_opening(path); };
    hooks.hoop = &hoop_;
    auto* library = new LibraryWindow(std::move(hooks), FactsCache(default_cache_folder()));
    const QString folder = LibraryWindow::remembered_folder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        // Without a usable remembered folder the user is asked for one. Declining drops the
        // library before it was ever put in the MDI area, so it can be deleted directly.
        if (!library->choose_folder()) {
            delete library;
            return nullptr;
        }
    } else {
        library->open_folder(folder);
    }
    library_ = area->addSubWindow(library);
    // Closing deletes the window, so library_ has to become null with it for the next call to make
    // a new one.
    library_->setAttribute(Qt::WA_DeleteOnClose);
    library_->setWindowIcon(QIcon(QStringLiteral(":/icons/open.svg")));
    // The whole area: the library is where designs are chosen; they open in front of it.
    library_->setGeometry(QRect(QPoint(0, 0), area->viewport()->size()));
    library_->show();
    area->setActiveSubWindow(library_);
    return library_;
}

void CThreadmillApp::OnAppAbout() {
    CAboutDlg dialog(main_frame_.get());
    dialog.exec();
}

void CThreadmillApp::OnFilePrintSetup() {
    QPageSetupDialog dialog(&shared_printer(), main_frame_.get());
    dialog.exec();
}

void CThreadmillApp::OnWindowNew() {
    CEmbroideryView* view = main_frame_->active_view();
    if (view) open_window(view->GetDocument());
}

void CThreadmillApp::choose_hoop(const HoopSize& size) {
    hoop_.choose(size);
    QSettings settings = app_settings();
    // Stored as hoop_ holds it after the choice, not as the argument came in, so the next start
    // restores what is in use now.
    settings.setValue(kHoopWidthKey, hoop_.size().width);
    settings.setValue(kHoopHeightKey, hoop_.size().height);
    if (CEmbroideryView* view = main_frame_->active_view())
        view->report_hoop_fit(true);
    else
        show_status_message(hoop_.size().none() ? tr("No hoop")
                                                : tr("Hoop: %1")
                                                      .arg(localized_numbers(QString::fromStdString(
                                                          hoop_size_text(hoop_.size())))));
}

void CThreadmillApp::choose_display(const DisplayValues& values) {
    display_.choose(values);
    // Read back after choosing, so the settings hold what is in effect.
    const DisplayValues& chosen = display_.values();
    QSettings settings = app_settings();
    settings.setValue(kRealisticKey, chosen.realistic);
    settings.setValue(kFabricKey, chosen.fabric.name());
    settings.setValue(kTrimMarksKey, chosen.trim_marks);
    settings.setValue(kMessagesKey, chosen.messages);
}

int CThreadmillApp::OnIdle(int) { return idle_queue_.run_idle_drawing(); }

// Each modified document is activated before its question, so the user sees which design it is
// about. The first cancel ends the loop, and documents handled before it stay as they were
// answered. Nothing called here may add to or remove from documents_ while the loop runs over it.
bool CThreadmillApp::SaveAllModified() {
    for (CEmbroideryDoc* document : documents_) {
        if (document->IsModified()) {
            main_frame_->activate_document(document);
            if (!document->SaveModified()) return false;
        }
    }
    return true;
}

QStringList CThreadmillApp::recent_files() const {
    return app_settings().value(kRecentFilesKey).toStringList();
}

void CThreadmillApp::add_to_recent_file_list(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = recent_files();
    // Removing the path first moves a reopened file to the front instead of listing it twice. With
    // nine files listed, a new one makes ten and the oldest drops off, while reopening the third
    // leaves nine.
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > RECENT_FILE_COUNT) files.removeLast();
    app_settings().setValue(kRecentFilesKey, files);
    emit recentFilesChanged();
}

// Returns true for a command handled here, even if the user then cancels its dialog, and false for
// one that is not.
bool CThreadmillApp::OnCommand(int id) {
    if (const HoopResource* hoop = hoop_resource(id)) {
        choose_hoop(HoopSize{hoop->width, hoop->height});
        return true;
    }
    if (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_LAST) {
        const QStringList files = recent_files();
        // The first recent-file command is index 0, so the third opens files[2]. A number past the
        // end of the list does nothing but still counts as handled.
        const int index = id - ID_FILE_MRU_FILE1;
        if (index < files.size()) start_opening(files[index]);
        return true;
    }
    switch (id) {
        case ID_FILE_NEW:
            OnFileNew();
            return true;
        case ID_FILE_OPEN:
            OnFileOpen();
            return true;
        case ID_FILE_LIBRARY:
            OnFileLibrary();
            return true;
        case ID_FILE_PRINT_SETUP:
            OnFilePrintSetup();
            return true;
        case ID_APP_ABOUT:
            OnAppAbout();
            return true;
        case ID_WINDOW_NEW:
            OnWindowNew();
            return true;
        case ID_FILE_CANCEL_OPEN:
            cancel_opening();
            return true;
        case ID_HOOP_NONE:
            choose_hoop(HoopSize{});
            return true;
        case ID_HOOP_CUSTOM: {
            // The dialog starts from the hoop in use, and only a confirmed size is chosen.
            HoopSize size = hoop_.size();
            if (ask_custom_hoop(main_frame_.get(), size)) choose_hoop(size);
            return true;
        }
        case ID_REALISTIC_THREADS:
        case ID_SHOW_TRIM_MARKS:
        case ID_SHOW_MESSAGES: {
            DisplayValues values = display_.values();
            // Refers to one flag inside the copied values. Flipping it and passing the whole copy
            // on leaves the other settings as they were.
            bool& toggled = id == ID_REALISTIC_THREADS ? values.realistic
                            : id == ID_SHOW_TRIM_MARKS ? values.trim_marks
                                                       : values.messages;
            toggled = !toggled;
            choose_display(values);
            return true;
        }
        case ID_FABRIC_COLOR: {
            DisplayValues values = display_.values();
            const QColor chosen = run_color_dialog(values.fabric, tr("Fabric Color"));
            // An invalid colour means that none was chosen, so the fabric stays as it is.
            if (!chosen.isValid()) return true;
            values.fabric = chosen;
            choose_display(values);
            return true;
        }
        default:
            return false;
    }
}

bool CThreadmillApp::OnUpdateCommand(int id, CommandState& state) {
    const HoopSize& hoop = hoop_.size();
    if (const HoopResource* preset = hoop_resource(id)) {
        // Compared by size, not by the command last used: a custom hoop with the measurements of a
        // preset ticks that preset.
        state.checked = hoop == HoopSize{preset->width, preset->height};
        return true;
    }
    // Claimed without touching the state, which stays as the caller set it up.
    if (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_LAST) return true;
    switch (id) {
        case ID_HOOP_NONE:
            state.checked = hoop.none();
            return true;
        case ID_HOOP_CUSTOM: {
            // Custom is ticked only for a hoop that is set and equals no preset, so at most one of
            // None, the presets and Custom describes the current size.
            bool preset = false;
            for (const HoopResource& h : kHoops) preset |= hoop == HoopSize{h.width, h.height};
            state.checked = !hoop.none() && !preset;
            return true;
        }
        case ID_WINDOW_NEW:
            // main_frame_ is still null while CMainFrame is being constructed, so a state asked
            // for during that time must not reach through it.
            state.enabled = main_frame_ && main_frame_->active_view();
            return true;
        case ID_FILE_CANCEL_OPEN:
            state.enabled = loader_->busy();
            return true;
        case ID_REALISTIC_THREADS:
            state.checked = display_.values().realistic;
            return true;
        case ID_SHOW_TRIM_MARKS:
            state.checked = display_.values().trim_marks;
            return true;
        case ID_SHOW_MESSAGES:
            state.checked = display_.values().messages;
            return true;
        // These are available at all times: they are recognized here and their state is left
        // alone.
        case ID_FABRIC_COLOR:
        case ID_FILE_NEW:
        case ID_FILE_OPEN:
        case ID_FILE_LIBRARY:
        case ID_FILE_PRINT_SETUP:
        case ID_APP_ABOUT:
            return true;
        default:
            return false;
    }
}
