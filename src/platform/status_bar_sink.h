// The status bar's five panes as a StatusSink: pane 0 stretches and shows messages, panes
// 1-4 are sized by their prototype texts and show them until the first update.
#pragma once

#include <QString>
#include <array>

#include "report/status_line.h"

class QLabel;
class QStatusBar;

class StatusBarSink : public StatusSink {
public:
    // Adds the five pane labels to `bar`; `prototypes` holds the texts of panes 1-4.
    StatusBarSink(QStatusBar* bar, const std::array<QString, 4>& prototypes);

    void set_pane_text(int pane, const std::string& text) override;
    QString pane_text(int pane) const;

private:
    std::array<QLabel*, 5> panes_{};
};

// Shows `text`, made and translated by the desktop, in the message pane of the application's
// status line.
void show_status_message(const QString& text);
