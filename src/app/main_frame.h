// The main window: the MDI area with the child frames, the menus, the three toolbars, the
// thread list dock, the sew-out player's toolbar and the five-pane status bar. Commands go
// first to the active view, then its document, its child frame, this frame and the
// application; command states are refreshed the same way.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <map>
#include <memory>
#include <vector>

#include "platform/command_target.h"

class CChildFrame;
class CEmbroideryDoc;
class CEmbroideryView;
class CThreadList;
class MainFrameOwner;
class QDockWidget;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QProgressBar;
class QTimer;
class QToolBar;
class QToolButton;
class SewOutBar;
class StatusBarSink;

class CMainFrame : public QMainWindow, public CommandTarget {
    Q_OBJECT

public:
    // `owner` (the application) ends the command chain and holds the documents.
    explicit CMainFrame(MainFrameOwner* owner);
    ~CMainFrame() override;

    StatusBarSink* status_sink() const { return sink_.get(); }
    QString pane_text(int pane) const;
    // A design began to be read (the progress shows once that takes longer than a moment),
    // or the last one ended.
    void show_loading(bool busy);
    // Whether the status bar shows that a design is being read.
    bool loading_shown() const;

    // The action of a command number (menus, toolbars and accelerators share it).
    QAction* action(int id) const;
    QMdiArea* mdi_area() const { return mdi_; }
    const std::vector<QToolBar*>& toolbars() const { return toolbars_; }
    std::vector<CChildFrame*> child_frames() const;
    CChildFrame* active_child() const;
    CEmbroideryView* active_view() const;
    CThreadList* thread_list() const { return thread_list_; }
    QDockWidget* thread_list_dock() const { return thread_dock_; }
    SewOutBar* sew_out_bar() const { return sew_bar_; }

    // Shows a new child window in its normal size, then lets its views fit themselves.
    void add_child_frame(CChildFrame* frame);
    // Window > Cascade: every window at the size a new one gets, each a title bar below and
    // right of the one beneath it, the active one on top.
    void cascade_child_frames();
    void activate_document(CEmbroideryDoc* document);

    // Runs a command along the chain, then refreshes the command states.
    void dispatch_command(int id);
    void update_command_states();
    void update_recent_files();
    // The window's size, place, toolbars and docks as the last run left them.
    void restore_window_state();
    void save_window_state();
    // The actual-size resolution changed: every view takes it.
    void screen_resolution_changed();

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void create_actions();
    void create_menus();
    void create_toolbars();
    void create_thread_list();
    // The thread list and the player's toolbar follow the active view.
    void follow_active_view();
    void on_subwindow_activated(QMdiSubWindow* window);
    void view_activated(CEmbroideryView* view);
    void update_frame_titles(CEmbroideryDoc* document);
    void update_window_title();
    void fill_window_menu();
    void close_document(CEmbroideryDoc* document);
    void calibrate_actual_size();
    // Resize, Rotate by Angle and Remove Short Stitches: their dialog, then the edit.
    void ask_and_transform(int id, CEmbroideryDoc& document);
    // Puts `frame` at the place of the `index`th window of a cascade, at a new window's size.
    void place_cascaded(CChildFrame* frame, int index);
    bool route_update(int id, CommandState& state);
    // The progress bar and Cancel button of a design being read, shown in the status bar once
    // a reading takes longer than a moment.
    void create_loading_indicator();

    MainFrameOwner* owner_;
    QMdiArea* mdi_;
    std::unique_ptr<StatusBarSink> sink_;
    std::map<int, QAction*> actions_;
    std::vector<QToolBar*> toolbars_;
    QMenu* file_menu_ = nullptr;
    QMenu* window_menu_ = nullptr;
    QAction* recent_placeholder_ = nullptr;
    std::vector<QAction*> recent_actions_;
    std::vector<QAction*> window_list_actions_;
    QPointer<CEmbroideryView> active_view_;
    QPointer<CEmbroideryView> described_view_;  // the view the status bar describes
    QDockWidget* thread_dock_ = nullptr;
    CThreadList* thread_list_ = nullptr;
    SewOutBar* sew_bar_ = nullptr;
    bool closing_ = false;
    QProgressBar* loading_bar_ = nullptr;
    QToolButton* loading_cancel_ = nullptr;
    QTimer* loading_delay_ = nullptr;
    // What the number dialogs asked for last, for the next time in this run.
    double last_rotate_angle_ = 15;
    double last_short_stitch_mm_ = 0.3;
};
