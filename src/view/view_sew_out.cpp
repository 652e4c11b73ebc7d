// The view's sew-out mode: entering and leaving the player, its commands, and the frame
// timer that plays it. SewOutPlayer keeps the position, SewOutRenderer the picture; the
// main frame's Sew Out toolbar and message pane follow sewOutChanged.
#include <QTimer>

#include "document/document.h"
#include "view/view.h"

void CEmbroideryView::sew_out_changed() { emit sewOutChanged(); }

void CEmbroideryView::OnSewOut() {
    sew_out_active_ = !sew_out_active_;
    sew_player.pause();
    if (sew_out_active_) {
        sew_player.set_design(document_->pattern);
        sew_renderer.reset();
        sew_player.seek(0);
    } else {
        sew_timer_->stop();
        sew_renderer.release();
    }
    viewport()->update();
    sew_out_changed();
}

void CEmbroideryView::OnSewPlay() {
    if (!sew_out_active_) return;
    if (sew_player.playing()) {
        sew_player.pause();
    } else {
        sew_player.play();
        sew_last_tick_ = std::chrono::steady_clock::now();
        sew_timer_->start();
    }
    viewport()->update();
    sew_out_changed();
}

void CEmbroideryView::sew_step(int delta) {
    if (!sew_out_active_) return;
    sew_player.pause();
    sew_player.step(delta);
    viewport()->update();
    sew_out_changed();
}

void CEmbroideryView::sew_step_block(int direction) {
    if (!sew_out_active_) return;
    sew_player.pause();
    sew_player.step_block(direction);
    viewport()->update();
    sew_out_changed();
}

void CEmbroideryView::sew_seek(int position) {
    if (!sew_out_active_ || position == sew_player.position()) return;
    sew_player.seek(position);
    viewport()->update();
    sew_out_changed();
}

void CEmbroideryView::sew_set_speed(double stitches_per_second) {
    sew_player.set_speed(stitches_per_second);
}

void CEmbroideryView::OnSewHideUnsewn() {
    sew_renderer.set_hide_unsewn(!sew_renderer.hide_unsewn());
    viewport()->update();
    sew_out_changed();
}

void CEmbroideryView::OnSewPauseAtColor() {
    sew_player.pause_at_color_change = !sew_player.pause_at_color_change;
    sew_out_changed();
}

void CEmbroideryView::sew_out_tick() {
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - sew_last_tick_).count();
    sew_last_tick_ = now;
    const int before = sew_player.position();
    const bool was_playing = sew_player.playing();
    // A stall (a dialog, a slow machine) does not turn into a jump.
    sew_player.advance(std::min(seconds, 0.25));
    viewport()->update();
    if (sew_player.position() != before || sew_player.playing() != was_playing) sew_out_changed();
    // Paused, the timer stays only while the picture is still catching up (the paint that
    // follows restarts it when it has more to do).
    if (!sew_player.playing()) sew_timer_->stop();
}
