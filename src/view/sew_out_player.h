// The sew-out player's position and its moves: the design is sewn entry by entry, at a
// speed in stitches per second, by single stitches or whole colour blocks. Plain logic, no
// drawing; the view shows what it says (sew_out.h).
#pragma once

#include <QString>
#include <vector>

#include "pattern/thread_blocks.h"

class SewOutPlayer {
public:
    static constexpr double MIN_SPEED = 10;
    static constexpr double MAX_SPEED = 10000;

    // Takes the design's blocks afresh (after every change of its stitches) and keeps the
    // position inside it.
    void set_design(const Pattern& pattern);

    // Entries 0 .. position - 1 are sewn: 0 is nothing, count() the whole design.
    int position() const { return position_; }
    int count() const { return count_; }
    void seek(int position);
    // One entry back or forward (`delta` -1 or 1, or more).
    void step(int delta);
    // To the end of the block being sewn (forward) or of the one before (back): forward
    // from anywhere inside block b goes to its end, back goes to the end of block b - 1,
    // or to 0.
    void step_block(int direction);

    bool playing() const { return playing_; }
    // Starts playing; from the end, the design starts again.
    void play();
    void pause();
    // Plays for `seconds` at the speed: stops at the end, and with pause_at_color_change
    // at the end of each block, paused. Fractions of a stitch carry over to the next call.
    void advance(double seconds);

    double speed() const { return speed_; }
    void set_speed(double stitches_per_second);
    bool pause_at_color_change = false;

    // The block the last sewn entry belongs to (block 0 before anything is sewn), and how
    // many blocks there are.
    int current_block() const;
    int block_count() const { return static_cast<int>(blocks_.size()); }
    const std::vector<ThreadBlock>& blocks() const { return blocks_; }
    // The design's trims, and how many of them are sewn.
    int trim_count() const { return static_cast<int>(trims_.size()); }
    int trims_done() const;

private:
    std::vector<ThreadBlock> blocks_;
    std::vector<int> trims_;  // the entries that are trims, in order
    int count_ = 0;
    int position_ = 0;
    bool playing_ = false;
    double speed_ = 1000;
    double carry_ = 0;
};

// The message pane's text for the player: "Stitch 1,234 of 8,731 · thread 2 of 3 (Red)", and
// "· 4 of 12 trims" when the design has trims.
QString sew_out_status_text(const Pattern& pattern, const SewOutPlayer& player);
