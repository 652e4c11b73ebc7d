/*
 * Builds the toolbar that steers the sew-out player of one view and mirrors that player's state in
 * its sliders and texts. Slider moves go to the view, while sync reads the player and writes the
 * widgets; syncing_ keeps those writes from being taken for the user's moves. set_view carries the
 * sewOutChanged connection from one view to the next.
 */
#include "app/sew_out_bar.h"

#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QSlider>
#include <cmath>

#include "document/document.h"
#include "platform/status_bar_sink.h"
#include "platform/translation.h"
#include "report/status_line.h"
#include "res/resources.h"
#include "view/view.h"

SewOutBar::SewOutBar(const std::function<QAction*(int)>& action, QWidget* parent)
    : QToolBar(tr("Sew Out"), parent),
      speed_(new QSlider(Qt::Horizontal, this)),
      speed_text_(new QLabel(this)),
      position_(new QSlider(Qt::Horizontal, this)) {
    setObjectName(QStringLiteral("SewOutToolbar"));
    setIconSize(QSize(20, 20));
    // The player's controls come and go with the player, not from the toolbar menu.
    toggleViewAction()->setVisible(false);

    for (int id : kSewOutButtons) addAction(action(id));
    // Play shows pause while it plays.
    if (QAction* play = action(ID_SEW_PLAY)) {
        QIcon icon(QStringLiteral(":/icons/sew_play.svg"));
        // The On picture is drawn while the action is checked, so the icon follows the action's
        // checked state by itself.
        icon.addFile(QStringLiteral(":/icons/sew_pause.svg"), QSize(), QIcon::Normal, QIcon::On);
        play->setIcon(icon);
    }
    addSeparator();
    addWidget(new QLabel(tr(" Speed "), this));
    speed_->setRange(step_of(SewOutPlayer::MIN_SPEED), step_of(SewOutPlayer::MAX_SPEED));
    speed_->setFixedWidth(120);
    speed_->setToolTip(tr("Stitches per second"));
    speed_->setAccessibleName(tr("Speed"));
    addWidget(speed_);
    // Sized for the text of the highest speed, so the controls after it do not shift as the speed
    // changes.
    speed_text_->setMinimumWidth(speed_text_->fontMetrics().horizontalAdvance(
        tr(" %1 st/s")
            .arg(ui_counting_locale().toString(static_cast<int>(SewOutPlayer::MAX_SPEED))) +
        QLatin1Char(' ')));
    addWidget(speed_text_);
    addSeparator();
    position_->setMinimumWidth(200);
    position_->setToolTip(tr("Position in the design"));
    position_->setAccessibleName(tr("Position in the design"));
    addWidget(position_);
    addSeparator();
    for (int id : kSewOutOptions) addAction(action(id));

    connect(speed_, &QSlider::valueChanged, this, [this](int step) {
        if (syncing_ || !view_) return;
        view_->sew_set_speed(speed_of(step));
        sync();
    });
    connect(position_, &QSlider::valueChanged, this, [this](int position) {
        if (!syncing_ && view_) view_->sew_seek(position);
    });
    hide();
}

// Step 100 is 10 stitches per second, 250 is about 316 and 400 is 10,000.
double SewOutBar::speed_of(int step) { return std::pow(10.0, step / 100.0); }

// Rounds to the nearest step, so a speed made by speed_of gives its own step back. The speed must
// be above zero for the logarithm.
int SewOutBar::step_of(double speed) {
    return static_cast<int>(std::lround(std::log10(speed) * 100));
}

void SewOutBar::set_view(CEmbroideryView* view) {
    // The same view again needs only a refresh; connecting a second time would run sync twice for
    // each change.
    if (view_ == view) {
        sync();
        return;
    }
    if (view_) disconnect(view_, nullptr, this, nullptr);
    view_ = view;
    if (view_) connect(view_, &CEmbroideryView::sewOutChanged, this, &SewOutBar::sync);
    sync();
}

void SewOutBar::sync() {
    const bool active = view_ && view_->sew_out_active();
    setVisible(active);
    if (!active) return;
    const SewOutPlayer& player = view_->sew_player;
    // The buttons' states change only when playing starts or stops or an end is reached.
    const int state = (player.playing() ? 1 : 0) | (player.position() == 0 ? 2 : 0) |
                      (player.position() == player.count() ? 4 : 0);
    // Bit 1 is playing, 2 is at the start and 4 is at the end, so a player paused at the start of
    // 500 entries gives 2. command_state_ begins at -1, which no state equals, so the first sync
    // with an active player emits the signal.
    if (state != command_state_) {
        command_state_ = state;
        emit commandStatesChanged();
    }
    // A new range can clamp the old value and emit valueChanged. Without the flag that would seek
    // the player while its position is only being shown.
    syncing_ = true;
    position_->setRange(0, player.count());
    // A page is a twentieth of the design, 25 entries of 500, and at least 1 for designs of fewer
    // than 20.
    position_->setPageStep(std::max(1, player.count() / 20));
    position_->setValue(player.position());
    speed_->setValue(step_of(player.speed()));
    syncing_ = false;
    const QString speed =
        ui_counting_locale().toString(static_cast<int>(std::lround(player.speed())));
    speed_text_->setText(tr(" %1 st/s").arg(speed));
    // The slider's value is a step of its logarithmic scale: its description says the speed.
    const QString spoken = tr("%1 stitches per second").arg(speed);
    if (speed_->accessibleDescription() != spoken) speed_->setAccessibleDescription(spoken);
    show_status_message(sew_out_status_text(view_->GetDocument()->pattern, player));
}
