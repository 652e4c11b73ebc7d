// The sew-out player's toolbar, shown while the active view runs the player: the block and
// stitch steps and play/pause (command buttons like any other), a speed control from 10 to
// 10,000 stitches per second, a position slider over all entries, and the hide-unsewn and
// pause-at-colour-change options. It follows the active view's player and writes the
// player's position to the message pane.
#pragma once

#include <QPointer>
#include <QToolBar>
#include <functional>

class CEmbroideryView;
class QAction;
class QLabel;
class QSlider;

class SewOutBar : public QToolBar {
    Q_OBJECT

public:
    // `action` gives the main frame's action of a command number.
    SewOutBar(const std::function<QAction*(int)>& action, QWidget* parent);

    // The view the bar controls: the active one, or nullptr.
    void set_view(CEmbroideryView* view);
    // Shown or hidden, sliders and texts, as the view's player stands.
    void sync();

    QSlider* speed_slider() const { return speed_; }
    QSlider* position_slider() const { return position_; }
    // The speed slider's steps: logarithmic, 100 to a factor of ten.
    static double speed_of(int step);
    static int step_of(double speed);

signals:
    // The player started or stopped, or reached an end: its buttons' states change.
    void commandStatesChanged();

private:
    QPointer<CEmbroideryView> view_;
    QSlider* speed_;
    QLabel* speed_text_;
    QSlider* position_;
    bool syncing_ = false;
    int command_state_ = -1;
};
