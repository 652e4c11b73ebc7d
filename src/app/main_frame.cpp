/*
 * Runs the main window: it turns the resource tables into actions, menus and toolbars, holds the
 * child windows in an MDI area, and keeps the titles, thread list, sew-out bar and status texts in
 * step with the active view. A triggered action travels by its number through dispatch_command,
 * which offers it to the view, its document, the child frame, this window and the owner until one
 * takes it. route_update asks the same chain whether a command is enabled or checked. Activation
 * signals meet in view_activated. The actions must exist before the menus and toolbars that look
 * them up.
 */
#include "app/main_frame.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QWhatsThis>
#include <array>

#include "app/calibration_dialog.h"
#include "app/child_frame.h"
#include "app/main_frame_owner.h"
#include "app/number_dialog.h"
#include "app/resize_dialog.h"
#include "app/sew_out_bar.h"
#include "document/document.h"
#include "pattern/design_panes.h"
#include "platform/app_settings.h"
#include "platform/core_text.h"
#include "platform/screen_resolution.h"
#include "platform/status_bar_sink.h"
#include "res/resources.h"
#include "view/thread_list.h"
#include "view/view.h"

namespace {

QString icon_path(const char* name) {
    return QStringLiteral(":/icons/") + QString::fromLatin1(name) + QStringLiteral(".svg");
}

// Null means that the id is no submenu marker, which is how create_menus tells an ordinary command
// from an entry that opens a submenu.
const SubmenuResource* submenu_resource(int id) {
    for (const SubmenuResource& s : kSubmenus)
        if (s.marker == id) return &s;
    return nullptr;
}

// A text of the resource tables, in the shown language.
QString resource_text(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

// The menu text of a command without the shortcut that follows its tab.
QString menu_text(const CommandResource& c) {
    // The tables keep label and shortcut in one string: "&Open\tCtrl+O" gives "&Open". The
    // shortcut itself comes from kAccelerators, so the part after the tab is not needed here.
    const QString text = resource_text("Commands", c.menu_text);
    const int tab = text.indexOf(QLatin1Char('\t'));
    return tab < 0 ? text : text.left(tab);
}

// The tooltip: the prompt's second line, or the menu text without its mnemonic.
QString tool_tip(const CommandResource& c, const QString& text) {
    // A prompt such as "Opens a design\nOpen" gives "Open". `text` matters only when the prompt
    // has a single line, and then loses every "&".
    const QString prompt = resource_text("Commands", c.prompt);
    const int newline = prompt.indexOf(QLatin1Char('\n'));
    return newline < 0 ? QString(text).remove(QLatin1Char('&')) : prompt.mid(newline + 1);
}

}  // namespace

CMainFrame::CMainFrame(MainFrameOwner* owner) : owner_(owner), mdi_(new QMdiArea(this)) {
    setWindowTitle(QString::fromLatin1(kMainFrameTitle));
    setWindowIcon(QIcon(QStringLiteral(":/icons/threadmill.svg")));
    setAcceptDrops(true);
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setBackground(QColor(0x80, 0x80, 0x80));
    setCentralWidget(mdi_);
    connect(mdi_, &QMdiArea::subWindowActivated, this, &CMainFrame::on_subwindow_activated);

    // create_menus and create_toolbars fetch their entries with actions_.at, which throws for a
    // missing id, so the actions are made first. The sew-out bar and the loading indicator look
    // theirs up through action(), which gives null instead.
    create_actions();
    create_menus();
    create_toolbars();
    create_thread_list();
    sew_bar_ = new SewOutBar([this](int id) { return action(id); }, this);
    addToolBar(Qt::BottomToolBarArea, sew_bar_);
    connect(sew_bar_, &SewOutBar::commandStatesChanged, this, &CMainFrame::update_command_states);

    std::array<QString, 4> prototypes;
    for (int i = 0; i < 4; ++i) prototypes[i] = translated_core_text(kIndicatorPrototypes[i]);
    sink_ = std::make_unique<StatusBarSink>(statusBar(), prototypes);
    sink_->set_pane_text(0, resource_text("Commands", kReadyPrompt).toStdString());
    create_loading_indicator();

    // Most of the screen, as a fresh desktop window usually opens.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // An available area of 1920 by 1080 gives a window of 1728 by 972. On a small screen the floor
    // of 640 by 480 wins, even if that is larger than nine tenths.
    resize(std::max(640, screen.width() * 9 / 10), std::max(480, screen.height() * 9 / 10));
}

CMainFrame::~CMainFrame() {
    // The child frames go while this frame is whole; their departure updates nothing.
    closing_ = true;
    // Naming `this` as receiver also removes the lambda connections made with it as their context,
    // such as the one on a child frame's destroyed signal.
    disconnect(mdi_, nullptr, this, nullptr);
    // The dock and the player's bar go with the window; their last signals find no frame.
    disconnect(thread_dock_, nullptr, this, nullptr);
    disconnect(sew_bar_, nullptr, this, nullptr);
    thread_list_->set_document(nullptr);
    // A closed window still waiting for deletion is not in the list; it goes with the MDI
    // area, after this frame has stopped being a CMainFrame, so it must not call back.
    for (CChildFrame* frame : findChildren<CChildFrame*>())
        disconnect(frame, nullptr, this, nullptr);
    // subWindowList returns a list of its own, so deleting windows does not disturb the loop.
    for (QMdiSubWindow* window : mdi_->subWindowList()) delete window;
}

// Makes one QAction per command, shared by menu, toolbar and shortcut, so that one change of its
// enabled state, mark or text shows in each place. The status tip is the prompt's first line, and
// the What's This text falls back to the tooltip when that line is empty.
void CMainFrame::create_actions() {
    for (const CommandResource& c : kCommands) {
        const QString text = menu_text(c);
        auto* action = new QAction(text, this);
        const QString prompt = resource_text("Commands", c.prompt);
        const int newline = prompt.indexOf(QLatin1Char('\n'));
        const QString status = newline < 0 ? prompt : prompt.left(newline);
        const QString tip = tool_tip(c, text);
        action->setStatusTip(status);
        action->setToolTip(tip);
        action->setWhatsThis(status.isEmpty() ? tip : status);
        action->setCheckable(c.checkable);
        if (c.icon) action->setIcon(QIcon(icon_path(c.icon)));
        QList<QKeySequence> keys;
        // A command may have several rows in the accelerator table; each adds one more shortcut.
        for (const AcceleratorResource& a : kAccelerators)
            if (a.id == c.id) keys << QKeySequence(QString::fromLatin1(a.keys));
        action->setShortcuts(keys);
        const int id = c.id;
        connect(action, &QAction::triggered, this, [this, id] { dispatch_command(id); });
        addAction(action);  // accelerators without a menu item (F6, Shift+F1) work too
        actions_[id] = action;
    }
    // The recent files use consecutive ids from ID_FILE_MRU_FILE1, so the number alone tells which
    // entry was picked. They have no text until update_recent_files fills them in.
    for (int i = 0; i < MainFrameOwner::RECENT_FILE_COUNT; ++i) {
        auto* action = new QAction(this);
        const int id = ID_FILE_MRU_FILE1 + i;
        action->setStatusTip(tr("Open this document"));
        connect(action, &QAction::triggered, this, [this, id] { dispatch_command(id); });
        actions_[id] = action;
        recent_actions_.push_back(action);
    }
}

namespace {

// A reading shorter than this shows no progress bar.
constexpr int LOADING_SHOWN_AFTER_MS = 300;

}  // namespace

void CMainFrame::create_loading_indicator() {
    loading_bar_ = new QProgressBar(statusBar());
    loading_bar_->setRange(0, 0);  // busy: a reader does not know how far it has come
    loading_bar_->setMaximumWidth(fontMetrics().averageCharWidth() * 20);
    loading_bar_->setTextVisible(false);
    loading_bar_->setAccessibleName(tr("Reading the design"));
    loading_cancel_ = new QToolButton(statusBar());
    // The button takes its text, icon and enabled state from the action, so update_command_states
    // governs it along with the menu item.
    loading_cancel_->setDefaultAction(action(ID_FILE_CANCEL_OPEN));
    loading_cancel_->setAutoRaise(true);
    statusBar()->addWidget(loading_bar_);
    statusBar()->addWidget(loading_cancel_);
    loading_bar_->hide();
    loading_cancel_->hide();
    loading_delay_ = new QTimer(this);
    loading_delay_->setSingleShot(true);
    loading_delay_->setInterval(LOADING_SHOWN_AFTER_MS);
    connect(loading_delay_, &QTimer::timeout, this, [this] {
        loading_bar_->show();
        loading_cancel_->show();
    });
}

// Showing is delayed, hiding is immediate: a reading that ends after 200 ms stops the 300 ms timer
// before it fires, and nothing flickers in the status bar. A second call with true while the timer
// runs starts the wait afresh.
void CMainFrame::show_loading(bool busy) {
    if (busy) {
        loading_delay_->start();
    } else {
        loading_delay_->stop();
        loading_bar_->hide();
        loading_cancel_->hide();
    }
    update_command_states();
}

// False during the delay too, and also while the status bar itself is hidden, since isVisible
// takes the parents into account.
bool CMainFrame::loading_shown() const { return loading_bar_ && loading_bar_->isVisible(); }

void CMainFrame::create_menus() {
    for (const MenuResource& m : kMainMenu) {
        QMenu* menu = menuBar()->addMenu(resource_text("Menus", m.title));
        // Refreshing when a top-level menu opens covers its submenus as well, because
        // update_command_states goes through the whole action map.
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::update_command_states);
        for (int i = 0; i < m.count; ++i) {
            const int id = m.items[i];
            if (id == ID_SEPARATOR) {
                menu->addSeparator();
            } else if (const SubmenuResource* sub = submenu_resource(id)) {
                // A QActionGroup is exclusive by default, so checking one item of a radio submenu
                // clears the one checked before.
                QMenu* submenu = menu->addMenu(resource_text("Menus", sub->menu->title));
                // A radio submenu (the hoop) shows one item at a time as chosen.
                auto* group = sub->radio ? new QActionGroup(submenu) : nullptr;
                for (int h = 0; h < sub->menu->count; ++h) {
                    const int item = sub->menu->items[h];
                    if (item == ID_SEPARATOR) {
                        submenu->addSeparator();
                    } else {
                        submenu->addAction(actions_.at(item));
                        if (group) group->addAction(actions_.at(item));
                    }
                }
            } else if (id == ID_FILE_MRU_FILE1) {
                // The single id ID_FILE_MRU_FILE1 in the table stands for the whole recent list.
                // The greyed placeholder is seen only while that list is empty;
                // update_recent_files switches between the two.
                recent_placeholder_ = menu->addAction(tr("Recent File"));
                recent_placeholder_->setEnabled(false);
                for (QAction* a : recent_actions_) menu->addAction(a);
                file_menu_ = menu;
            } else {
                menu->addAction(actions_.at(id));
            }
        }
        // The Window menu is recognised by its first item, so ID_WINDOW_NEW has to stay at the
        // head of that table for the list of open windows to appear.
        if (m.items[0] == ID_WINDOW_NEW) {
            window_menu_ = menu;
            connect(menu, &QMenu::aboutToShow, this, &CMainFrame::fill_window_menu);
        }
    }
}

void CMainFrame::create_toolbars() {
    for (const ToolbarResource& t : kToolbars) {
        QToolBar* bar = addToolBar(resource_text("Toolbars", t.name));
        // The untranslated name is used, so a layout saved under one language is still found under
        // another.
        bar->setObjectName(QString::fromLatin1(t.name));  // the saved window state's key
        bar->setIconSize(QSize(20, 20));
        bar->setMovable(true);
        for (int i = 0; i < t.count; ++i) {
            if (t.buttons[i] == ID_SEPARATOR)
                bar->addSeparator();
            else
                bar->addAction(actions_.at(t.buttons[i]));
        }
        toolbars_.push_back(bar);
    }
}

void CMainFrame::create_thread_list() {
    thread_dock_ = new QDockWidget(tr("Thread List"), this);
    thread_dock_->setObjectName(QStringLiteral("ThreadListDock"));
    thread_list_ = new CThreadList(thread_dock_);
    thread_dock_->setWidget(thread_list_);
    addDockWidget(Qt::RightDockWidgetArea, thread_dock_);
    // Wide enough for every column without scrolling sideways.
    resizeDocks({thread_dock_}, {thread_list_->horizontalHeader()->length() + 24}, Qt::Horizontal);
    // The dock can also be closed by its own button, without a command; this signal brings the
    // menu's check mark up to date.
    connect(thread_dock_, &QDockWidget::visibilityChanged, this,
            &CMainFrame::update_command_states);
}

// Points the thread list and the sew-out bar at the active view. They differ when there is none:
// the list may keep its document as long as some child frame shows it, while the bar is given null
// at once.
void CMainFrame::follow_active_view() {
    CEmbroideryView* view = active_view();
    CEmbroideryDoc* document = view ? view->GetDocument() : nullptr;
    // While a menu has the focus the area has no active window for a moment: the list stays on
    // a document a window still shows rather than rebuilding for nothing and back.
    if (!view && thread_list_->document())
        for (CChildFrame* frame : child_frames())
            if (frame->document() == thread_list_->document()) document = frame->document();
    thread_list_->set_document(document);
    sew_bar_->set_view(view);
}

QString CMainFrame::pane_text(int pane) const { return sink_->pane_text(pane); }

QAction* CMainFrame::action(int id) const {
    auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

// Creation order keeps the numbers in window titles and in the Window menu from changing whenever
// another window comes to the front.
std::vector<CChildFrame*> CMainFrame::child_frames() const {
    std::vector<CChildFrame*> frames;
    for (QMdiSubWindow* w : mdi_->subWindowList(QMdiArea::CreationOrder))
        if (auto* frame = qobject_cast<CChildFrame*>(w)) frames.push_back(frame);
    return frames;
}

CChildFrame* CMainFrame::active_child() const {
    return qobject_cast<CChildFrame*>(mdi_->activeSubWindow());
}

CEmbroideryView* CMainFrame::active_view() const {
    CChildFrame* frame = active_child();
    return frame ? frame->active_view() : nullptr;
}

void CMainFrame::place_cascaded(CChildFrame* frame, int index) {
    // Three quarters of the area, each window a title bar below and right of the one before,
    // starting again at the corner when the next one would not fit.
    const QSize area = mdi_->viewport()->size();
    const QSize size(std::max(360, area.width() * 3 / 4), std::max(280, area.height() * 3 / 4));
    const int step = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame) + 6;
    // With an area of 1000 by 700 the window is 750 by 525. At a step of 30 the smaller gap, 175,
    // gives 175 / 30 + 1 = 6 places, so offsets run from 0 to 150 and the seventh window is back
    // at 0. When the minimum size exceeds the area the gap is negative, and the outer max keeps
    // the divisor of the modulo at 1 or more.
    const int fit = std::max(
        1, std::min(area.width() - size.width(), area.height() - size.height()) / step + 1);
    const int offset = (index % fit) * step;
    frame->setGeometry(offset, offset, size.width(), size.height());
}

void CMainFrame::cascade_child_frames() {
    QMdiSubWindow* active = mdi_->activeSubWindow();
    int index = 0;
    // Bottom to top, so the windows keep their order and the active one stays in front.
    for (QMdiSubWindow* w : mdi_->subWindowList(QMdiArea::StackingOrder)) {
        auto* frame = qobject_cast<CChildFrame*>(w);
        if (!frame || frame->isHidden()) continue;
        // A minimized or maximized window goes back to its normal state first, so that the
        // geometry set next is the one it shows. Hidden windows are passed over and use up no
        // place in the cascade.
        if (frame->isMinimized() || frame->isMaximized()) frame->showNormal();
        place_cascaded(frame, index++);
        frame->raise();
    }
    // Restoring and raising windows can move the activation, so the window that was active at the
    // start is activated again.
    if (active) mdi_->setActiveSubWindow(active);
}

void CMainFrame::add_child_frame(CChildFrame* frame) {
    int open_windows = 0;
    // Counted before the new frame joins the area, so the first window gets index 0 and sits in
    // the corner.
    for (QMdiSubWindow* w : mdi_->subWindowList())
        if (!w->isHidden()) ++open_windows;
    mdi_->addSubWindow(frame);
    place_cascaded(frame, open_windows);
    connect(frame, &CChildFrame::viewActivated, this, &CMainFrame::view_activated);
    CEmbroideryDoc* document = frame->document();
    // Two windows of one document would connect the same signal twice, and each update would then
    // run the slot twice. UniqueConnection refuses the second connection; it works with member
    // functions but not with lambdas.
    connect(document, &DocumentBase::updated, this, &CMainFrame::update_command_states,
            Qt::UniqueConnection);
    connect(document, &DocumentBase::titleChanged, this, &CMainFrame::update_window_title,
            Qt::UniqueConnection);
    // The captured document pointer may be stale by the time this runs. It is only compared with
    // the owner's list, and used once it has been found there.
    connect(frame, &QObject::destroyed, this, [this, document] {
        if (closing_) return;
        // The document may be on its way out too; only touch it while it has views.
        if (std::find(owner_->documents().begin(), owner_->documents().end(), document) !=
            owner_->documents().end())
            update_frame_titles(document);
        follow_active_view();
        // The last design went: no pane describes it any more.
        if (child_frames().empty()) show_no_design(app_status_line());
        update_command_states();
    });
    // The order matters: OnInitialUpdate zooms the views to fit, which needs the window at its
    // final size. The closing call to view_activated covers the case where the focus change
    // reports nothing; a repeated call for the same view merely refreshes.
    frame->showNormal();
    frame->OnInitialUpdate();
    update_frame_titles(document);
    mdi_->setActiveSubWindow(frame);
    frame->active_view()->setFocus();
    view_activated(frame->active_view());
}

// Renumbers every shown window of the document from 1. With two windows they read ":1" and ":2";
// once one of them closes, the other loses its suffix.
void CMainFrame::update_frame_titles(CEmbroideryDoc* document) {
    std::vector<CChildFrame*> frames;
    for (CChildFrame* frame : child_frames())
        if (frame->document() == document && !frame->isHidden()) frames.push_back(frame);
    for (size_t i = 0; i < frames.size(); ++i)
        frames[i]->set_title_suffix(frames.size() > 1 ? QStringLiteral(":%1").arg(i + 1)
                                                      : QString());
    update_window_title();
}

void CMainFrame::update_window_title() {
    CChildFrame* frame = active_child();
    QString title = QString::fromLatin1(kMainFrameTitle);
    // "[*]" is Qt's placeholder for the modified mark. Left in, it would be read as the main
    // window's own mark.
    if (frame) title += QStringLiteral(" - ") + frame->windowTitle().remove(QStringLiteral("[*]"));
    setWindowTitle(title);
}

void CMainFrame::activate_document(CEmbroideryDoc* document) {
    // A document with several windows gets its earliest one activated; for a document without a
    // window nothing happens.
    for (CChildFrame* frame : child_frames()) {
        if (frame->document() == document) {
            if (frame->isMinimized()) frame->showNormal();
            mdi_->setActiveSubWindow(frame);
            return;
        }
    }
}

void CMainFrame::on_subwindow_activated(QMdiSubWindow* window) {
    auto* frame = qobject_cast<CChildFrame*>(window);
    if (frame && frame->active_view()) {
        view_activated(frame->active_view());
    } else {
        // No window is active, or it has no active view. active_view_ and described_view_ stay as
        // they are, so returning to the same view does not make it describe itself again.
        follow_active_view();
        update_window_title();
        update_command_states();
    }
}

void CMainFrame::view_activated(CEmbroideryView* view) {
    CChildFrame* frame = active_child();
    // A pane in a background window can report focus too; only the active pane of the active
    // window may change the shared bars and titles.
    if (!frame || frame->active_view() != view) return;
    if (active_view_ != view) {
        // The old view is told that it is inactive before the new one hears that it is active.
        if (active_view_) active_view_->OnActivateView(false);
        active_view_ = view;
    }
    // Only another window, once it shows its design, changes what the status bar describes;
    // the focus coming back (from a menu, a dialog) leaves its texts.
    if (described_view_ != view && view->view_ready) {
        described_view_ = view;
        view->OnActivateView(true);
    }
    follow_active_view();
    update_window_title();
    update_command_states();
}

// Asks in the same order as dispatch_command, so the target that decides whether a command is
// enabled comes at the same place in the chain as the one that carries it out. The first true ends
// the search; false means that nobody knows the id.
bool CMainFrame::route_update(int id, CommandState& state) {
    if (CEmbroideryView* view = active_view()) {
        if (view->OnUpdateCommand(id, state)) return true;
        if (view->GetDocument()->OnUpdateCommand(id, state)) return true;
    }
    if (CChildFrame* frame = active_child())
        if (frame->OnUpdateCommand(id, state)) return true;
    if (OnUpdateCommand(id, state)) return true;
    return owner_->OnUpdateCommand(id, state);
}

void CMainFrame::dispatch_command(int id) {
    // The view or its window may close while handling; hold on to nothing but the number.
    bool handled = false;
    if (CEmbroideryView* view = active_view()) {
        // The short circuit matters: once the view has handled the command it may be gone, and
        // GetDocument is not called on it.
        handled = view->OnCommand(id) || view->GetDocument()->OnCommand(id);
    }
    if (!handled) {
        // The active child is looked up again here, not remembered from before the view and
        // document had their turn.
        if (CChildFrame* frame = active_child()) handled = frame->OnCommand(id);
    }
    if (!handled) handled = OnCommand(id);
    if (!handled) owner_->OnCommand(id);
    update_command_states();
}

void CMainFrame::update_command_states() {
    for (auto& [id, action] : actions_) {
        CommandState state;
        // Starting from the present mark lets a handler that says nothing about `checked` leave it
        // unchanged.
        state.checked = action->isChecked();
        if (!route_update(id, state)) state.enabled = false;  // no handler: greyed
        action->setEnabled(state.enabled);
        // setChecked emits toggled but not triggered, so refreshing a mark does not dispatch the
        // command.
        if (action->isCheckable()) action->setChecked(state.checked);
        if (const CommandResource* c = find_command_resource(id)) {
            // A handler may supply its own wording. When it stops doing so, the text from the
            // table returns and the tooltip with it. An id without a table entry, found by neither
            // lookup, keeps the text it has.
            const QString text =
                state.text.empty() ? menu_text(*c) : QString::fromStdString(state.text);
            if (action->text() != text) {
                action->setText(text);
                action->setToolTip(state.text.empty() ? tool_tip(*c, text)
                                                      : QString(text).remove(QLatin1Char('&')));
            }
        }
    }
}

void CMainFrame::update_recent_files() {
    const QStringList files = owner_->recent_files();
    const QFontMetrics metrics(font());
    for (int i = 0; i < static_cast<int>(recent_actions_.size()); ++i) {
        QAction* action = recent_actions_[i];
        action->setVisible(i < files.size());
        if (i < files.size()) {
            const QString shown =
                metrics.elidedText(QDir::toNativeSeparators(files[i]), Qt::ElideMiddle, 360);
            // The first file reads "&1" and its path, so the digit is its mnemonic. The path is
            // inserted last, so a "%1" within a file name is not taken for a placeholder.
            action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        }
    }
    if (recent_placeholder_) recent_placeholder_->setVisible(files.isEmpty());
}

// Rebuilds the numbered window list each time the menu opens, so titles and marks are current. The
// separator is kept in the same vector and goes with the old entries; without windows it is not
// added.
void CMainFrame::fill_window_menu() {
    for (QAction* a : window_list_actions_) {
        window_menu_->removeAction(a);
        a->deleteLater();
    }
    window_list_actions_.clear();
    const std::vector<CChildFrame*> frames = child_frames();
    if (frames.empty()) return;
    window_list_actions_.push_back(window_menu_->addSeparator());
    int number = 1;
    for (CChildFrame* frame : frames) {
        // A menu does not interpret "[*]" as a window title does, so the mark is put in by hand: a
        // star if modified, nothing otherwise.
        QString title = frame->windowTitle().replace(
            QStringLiteral("[*]"), frame->isWindowModified() ? QStringLiteral("*") : QString());
        QAction* a = window_menu_->addAction(QStringLiteral("&%1 %2").arg(number++).arg(title));
        a->setCheckable(true);
        a->setChecked(frame == active_child());
        connect(a, &QAction::triggered, this, [this, frame] { mdi_->setActiveSubWindow(frame); });
        window_list_actions_.push_back(a);
    }
}

void CMainFrame::close_document(CEmbroideryDoc* document) {
    // False stops here with every window still open. Otherwise the question has been asked once
    // for the document, and marking each frame before its close keeps it from being asked again
    // per window.
    if (!document->SaveModified()) return;
    for (CChildFrame* frame : child_frames()) {
        if (frame->document() != document) continue;
        frame->set_save_checked(true);
        frame->close();
    }
}

bool CMainFrame::OnCommand(int id) {
    switch (id) {
        case ID_FILE_CLOSE:
            // Returns true even without an active view, so the command ends here and does not go
            // on to the owner.
            if (CEmbroideryView* view = active_view()) close_document(view->GetDocument());
            return true;
        case ID_APP_EXIT:
            close();
            return true;
        case ID_VIEW_TOOLBAR: {
            // The first toolbar decides for the whole set: if it is hidden while another is shown,
            // the command shows them all.
            const bool show = !toolbars_.front()->isVisible();
            for (QToolBar* bar : toolbars_) bar->setVisible(show);
            return true;
        }
        case ID_VIEW_STATUS_BAR:
            statusBar()->setVisible(!statusBar()->isVisible());
            return true;
        case ID_VIEW_THREAD_LIST:
            thread_dock_->setVisible(thread_dock_->isHidden());
            return true;
        case ID_WINDOW_CASCADE:
            cascade_child_frames();
            return true;
        case ID_CALIBRATE_ACTUAL_SIZE:
            calibrate_actual_size();
            return true;
        case ID_RESIZE:
        case ID_ROTATE_ANGLE:
        case ID_REMOVE_SHORT_STITCHES:
            // Reached only when the view, the document and the child frame have declined the id,
            // because this window has to ask for the numbers first.
            if (CEmbroideryView* view = active_view()) ask_and_transform(id, *view->GetDocument());
            return true;
        case ID_WINDOW_TILE_HORZ:
            mdi_->tileSubWindows();
            return true;
        case ID_CONTEXT_HELP:
        case ID_HELP:
            QWhatsThis::enterWhatsThisMode();
            return true;
        default:
            return false;
    }
}

bool CMainFrame::OnUpdateCommand(int id, CommandState& state) {
    switch (id) {
        case ID_VIEW_THREAD_LIST:
            // isHidden tells whether the dock itself was hidden. isVisible would also be false
            // while the main window is not yet shown, and would clear the mark.
            state.checked = !thread_dock_->isHidden();
            return true;
        case ID_FILE_CLOSE:
            state.enabled = active_view() != nullptr;
            return true;
        case ID_VIEW_TOOLBAR:
            state.checked = !toolbars_.front()->isHidden();
            return true;
        case ID_VIEW_STATUS_BAR:
            state.checked = !statusBar()->isHidden();
            return true;
        case ID_WINDOW_CASCADE:
        case ID_WINDOW_TILE_HORZ:
            state.enabled = !mdi_->subWindowList().isEmpty();
            return true;
        case ID_APP_EXIT:
        case ID_CONTEXT_HELP:
        case ID_HELP:
        case ID_CALIBRATE_ACTUAL_SIZE:
            return true;
        // The three commands that ask for numbers have no case above, so whether they are enabled
        // is left to the other targets in the chain.
        default:
            return false;
    }
}

void CMainFrame::ask_and_transform(int id, CEmbroideryDoc& document) {
    // Checked before any dialog opens, so nobody fills in numbers for a design that cannot be
    // changed.
    if (!document.can_transform()) return;
    if (id == ID_RESIZE) {
        ResizeChoice choice;
        if (ask_resize(this, document.pattern, choice)) document.resize(choice.fx, choice.fy);
        return;
    }
    NumberRequest request;
    if (id == ID_ROTATE_ANGLE) {
        request.title = tr("Rotate by Angle");
        request.label = tr("&Angle (counter-clockwise; negative turns clockwise):");
        request.suffix = QStringLiteral("\u00b0");
        request.value = last_rotate_angle_;
        request.minimum = -360;
        request.maximum = 360;
        if (!ask_number(this, request)) return;
        // Remembered only after OK, so the next dialog starts from the last angle used and a
        // cancelled one leaves it alone. The short stitch length below is kept in the same way.
        last_rotate_angle_ = request.value;
        document.rotate(request.value);
    } else {
        request.title = tr("Remove Short Stitches");
        request.label = tr("&Remove stitches shorter than:");
        request.suffix = tr(" mm");
        request.value = last_short_stitch_mm_;
        request.minimum = 0.1;
        request.maximum = 10;
        request.decimals = 2;
        if (!ask_number(this, request)) return;
        last_short_stitch_mm_ = request.value;
        document.remove_short_stitches(request.value);
    }
}

void CMainFrame::calibrate_actual_size() {
    CalibrationDialog dialog(actual_size_pixels_per_inch(this), screen_pixels_per_inch(this), this);
    if (dialog.exec() != QDialog::Accepted) return;
    // Choosing the screen's own value stores 0 in place of a measured resolution. The views are
    // then told, so open windows follow the new scale without being reopened.
    set_calibrated_pixels_per_inch(dialog.uses_screen_value() ? 0 : dialog.pixels_per_inch());
    screen_resolution_changed();
}

void CMainFrame::screen_resolution_changed() {
    for (CChildFrame* frame : child_frames())
        for (CEmbroideryView* view : frame->views()) view->update_screen_resolution();
}

namespace {

const QString kGeometryKey = QStringLiteral("MainWindow/Geometry");
const QString kStateKey = QStringLiteral("MainWindow/State");

}  // namespace

// Toolbars and docks are matched by object name, so this can only work once the constructor has
// made them. With nothing saved yet both calls receive an empty array and refuse it, which leaves
// the constructor's size and layout.
void CMainFrame::restore_window_state() {
    QSettings settings = app_settings();
    restoreGeometry(settings.value(kGeometryKey).toByteArray());
    restoreState(settings.value(kStateKey).toByteArray());
}

void CMainFrame::save_window_state() {
    QSettings settings = app_settings();
    settings.setValue(kGeometryKey, saveGeometry());
    settings.setValue(kStateKey, saveState());
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // The owner settles the unsaved documents first, and a false answer keeps the program open
    // with nothing closed. After that the frames are marked so they do not ask again, and the
    // layout is saved before the windows start to go.
    if (!owner_->SaveAllModified()) {
        event->ignore();
        return;
    }
    for (CChildFrame* frame : child_frames()) frame->set_save_checked(true);
    save_window_state();
    mdi_->closeAllSubWindows();
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    // Any URL is enough to accept the drag; dropEvent then passes over those that are not local
    // files.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    event->acceptProposedAction();
    for (const QUrl& url : urls)
        if (url.isLocalFile()) owner_->start_opening(url.toLocalFile());
}
