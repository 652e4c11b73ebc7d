// The MDI child window of one document: one view, or two side by side after Window > Split.
#pragma once

#include <QMdiSubWindow>
#include <QPointer>
#include <vector>

#include "platform/command_target.h"

class CEmbroideryDoc;
class CEmbroideryView;
class DisplayChoice;
class HoopChoice;
class IdleDrawingQueue;
class QSplitter;

class CChildFrame : public QMdiSubWindow, public CommandTarget {
    Q_OBJECT

public:
    // `idle_queue`, `hoop` and `display` (the application's) go to every view the frame makes.
    CChildFrame(CEmbroideryDoc* document, IdleDrawingQueue* idle_queue, const HoopChoice* hoop,
                const DisplayChoice* display = nullptr, QWidget* parent = nullptr);

    CEmbroideryDoc* document() const { return document_; }
    const std::vector<CEmbroideryView*>& views() const { return views_; }
    // The pane that last had the keyboard focus.
    CEmbroideryView* active_view() const;

    // After the window is shown at its size: every view zooms to fit.
    void OnInitialUpdate();
    // Adds a second view of the document beside the first; with two, removes the second.
    void OnWindowSplit();
    void activate_next_pane(int step);

    // ":2" and so on when the document has several windows; "" when it has one.
    void set_title_suffix(const QString& suffix);
    void update_title();
    // The save question was already asked for the document (File Close, Exit).
    void set_save_checked(bool checked) { save_checked_ = checked; }

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

signals:
    // A pane of this frame took the focus.
    void viewActivated(CEmbroideryView* view);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CEmbroideryView* add_view();
    bool is_last_window() const;

    CEmbroideryDoc* document_;
    IdleDrawingQueue* idle_queue_;
    const HoopChoice* hoop_;
    const DisplayChoice* display_;
    QSplitter* splitter_;
    std::vector<CEmbroideryView*> views_;
    QPointer<CEmbroideryView> active_view_;
    QString title_suffix_;
    bool save_checked_ = false;
    bool closed_ = false;
};
