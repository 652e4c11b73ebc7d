#include "platform/status_bar_sink.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStatusBar>

#include "platform/core_text.h"

StatusBarSink::StatusBarSink(QStatusBar* bar, const std::array<QString, 4>& prototypes) {
    // Each label is a Qt child of `bar`, which deletes it; panes_ only borrows the pointers, so
    // the sink is unusable once `bar` is gone.
    panes_[0] = new QLabel(bar);
    // Long paths must not widen the window.
    panes_[0]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(panes_[0], 1);
    // `prototypes` starts at pane 1, so pane 4 takes prototypes[3].
    for (int i = 1; i < 5; ++i) {
        QLabel* label = new QLabel(prototypes[i - 1], bar);
        label->setAlignment(Qt::AlignCenter);
        // Wide enough for the prototype text and a little more, as indicator panes are.
        const int width = label->fontMetrics().horizontalAdvance(prototypes[i - 1]) +
                          label->fontMetrics().averageCharWidth() * 2;
        label->setMinimumWidth(width);
        bar->addPermanentWidget(label);
        panes_[i] = label;
    }
}

void StatusBarSink::set_pane_text(int pane, const std::string& text) {
    if (pane < 0 || pane >= 5 || !panes_[pane]) return;
    // The core writes English; the texts the desktop makes come translated already.
    panes_[pane]->setText(translated_core_text(text));
}

void show_status_message(const QString& text) {
    app_status_line().set_message(text.toUtf8().constData());
}

QString StatusBarSink::pane_text(int pane) const {
    return (pane >= 0 && pane < 5 && panes_[pane]) ? panes_[pane]->text() : QString();
}
