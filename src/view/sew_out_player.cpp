/*
 * Holds a play position as a count of sewn entries and turns elapsed seconds into whole entries to
 * move it by. set_design comes first: it fills the block list, the trim indices and the entry
 * count that the moves and queries read. Seeking, stepping and advancing keep the position between
 * 0 and that count, and arriving at the count stops playback. The status text is put together from
 * these queries and the pattern's thread colours.
 */
#include "view/sew_out_player.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "platform/translation.h"

void SewOutPlayer::set_design(const Pattern& pattern) {
    thread_blocks(pattern, blocks_);
    trims_.clear();
    for (int i = 0; i < pattern.stitch_count; ++i)
        if (pattern.stitchlist[i].type == TRIM) trims_.push_back(i);
    count_ = pattern.stitch_count;
    // A shorter design pulls the position back to its end; a longer one leaves it where it was.
    position_ = std::min(position_, count_);
    if (position_ == count_) playing_ = false;
}

int SewOutPlayer::trims_done() const {
    // Counts trims with an index below the position, since entry position_ itself is not sewn yet:
    // with trims at 4 and 9, position 9 gives 1 and position 10 gives 2.
    return static_cast<int>(std::lower_bound(trims_.begin(), trims_.end(), position_) -
                            trims_.begin());
}

void SewOutPlayer::seek(int position) {
    position_ = std::clamp(position, 0, count_);
    carry_ = 0;
    if (position_ == count_) playing_ = false;
}

void SewOutPlayer::step(int delta) { seek(position_ + delta); }

void SewOutPlayer::step_block(int direction) {
    // Block ends in order; the last is count_.
    if (direction > 0) {
        for (const ThreadBlock& b : blocks_) {
            if (b.end > position_) {
                seek(b.end);
                return;
            }
        }
        seek(count_);
    } else {
        int target = 0;
        for (const ThreadBlock& b : blocks_) {
            // Equality stops here too, so repeated steps back keep moving: with ends 100 and 250,
            // position 250 goes to 100, then to 0.
            if (b.end >= position_) break;
            target = b.end;
        }
        seek(target);
    }
}

void SewOutPlayer::play() {
    if (count_ == 0) return;
    if (position_ >= count_) position_ = 0;
    carry_ = 0;
    playing_ = true;
}

void SewOutPlayer::pause() { playing_ = false; }

void SewOutPlayer::advance(double seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!playing_ || !(seconds > 0)) return;
    carry_ += seconds * speed_;
    // At 1000 stitches per second, 16.5 ms sews 16 entries and carries 0.5.
    const double whole = std::floor(carry_);
    carry_ -= whole;
    const long long wanted = position_ + static_cast<long long>(whole);
    int target = wanted > count_ ? count_ : static_cast<int>(wanted);
    if (pause_at_color_change) {
        // The first block end after the position that this advance reaches or passes.
        for (size_t b = 0; b + 1 < blocks_.size(); ++b) {
            const int end = blocks_[b].end;
            // The strict comparison lets play resume from a block end without pausing there again.
            if (end > position_ && end <= target) {
                target = end;
                playing_ = false;
                carry_ = 0;
                break;
            }
        }
    }
    position_ = target;
    if (position_ == count_) playing_ = false;
}

void SewOutPlayer::set_speed(double stitches_per_second) {
    speed_ = std::clamp(stitches_per_second, MIN_SPEED, MAX_SPEED);
}

int SewOutPlayer::current_block() const {
    if (blocks_.empty()) return -1;
    // Looks up the last sewn entry, so a position exactly on a block's end still reports that
    // block.
    const int b = block_of_entry(blocks_, std::max(position_ - 1, 0));
    return b < 0 ? block_count() - 1 : b;
}

QString sew_out_status_text(const Pattern& pattern, const SewOutPlayer& player) {
    const QLocale& numbers = ui_counting_locale();
    QString text = QCoreApplication::translate("SewOut", "Stitch %1 of %2")
                       .arg(numbers.toString(player.position()), numbers.toString(player.count()));
    const int block = player.current_block();
    if (block < 0) return text;
    QString name;
    if (block < pattern.color_count) {
        name = QString::fromLocal8Bit(pattern.colors[block].description).trimmed();
        if (name.isEmpty()) name = QString::fromLocal8Bit(pattern.colors[block].catalog_number);
    }
    if (name.isEmpty()) {
        const int32_t rgb = block_rgb(pattern, block);
        // Red is in the lowest byte, so the bytes are written from low to high.
        name = QStringLiteral("#%1%2%3")
                   .arg(rgb & 0xff, 2, 16, QLatin1Char('0'))
                   .arg((rgb >> 8) & 0xff, 2, 16, QLatin1Char('0'))
                   .arg((rgb >> 16) & 0xff, 2, 16, QLatin1Char('0'))
                   .toUpper();
    }
    text +=
        QCoreApplication::translate("SewOut", " · thread %1 of %2 (%3)")
            .arg(ui_locale().toString(block + 1), ui_locale().toString(player.block_count()), name);
    if (player.trim_count() > 0)
        text +=
            QCoreApplication::translate("SewOut", " · %1 of %2 trims")
                .arg(numbers.toString(player.trims_done()), numbers.toString(player.trim_count()));
    return text;
}
