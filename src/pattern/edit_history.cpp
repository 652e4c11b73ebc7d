/*
 * Keeps the edits of a design in one list that done_ splits: steps before it can be undone, steps
 * from it on redone. Undo and redo move that boundary by one and let the step's record change the
 * Pattern, so they must be given the design the steps were made on. bytes_ is kept equal to the
 * sum of the steps' stored sizes.
 */
#include "pattern/edit_history.h"

#include <utility>

namespace {

// Returned by reference when there is no step, so it has to outlive the call.
const std::string kNoName;

}  // namespace

int EditHistory::push(std::string name, EditRecord record) {
    while (static_cast<int>(steps_.size()) > done_) {
        bytes_ -= steps_.back().bytes;
        steps_.pop_back();
    }
    // The saved state was among the steps just dropped: no step leads back to it.
    if (clean_ > done_) clean_ = -1;
    // Measured before the record is moved into the list.
    const size_t size = record.bytes();
    steps_.push_back({std::move(name), std::move(record), size, next_serial_});
    bytes_ += size;
    ++done_;
    drop_oldest_beyond_limit();
    return next_serial_++;
}

EditRecord* EditHistory::newest_step(int serial) {
    if (steps_.empty() || done_ != static_cast<int>(steps_.size())) return nullptr;
    Step& newest = steps_.back();
    return newest.serial == serial ? &newest.record : nullptr;
}

void EditHistory::newest_step_changed(std::string name) {
    if (steps_.empty()) return;
    Step& newest = steps_.back();
    newest.name = std::move(name);
    bytes_ -= newest.bytes;
    newest.bytes = newest.record.bytes();
    bytes_ += newest.bytes;
    drop_oldest_beyond_limit();
}

// Only done steps go, counted first and erased together. With three done steps of 100 bytes and a
// limit of 150, two go and done_ falls from 3 to 1; a clean_ of 3 becomes 1, while a clean_ of 1
// becomes -1.
void EditHistory::drop_oldest_beyond_limit() {
    int gone = 0;
    while (bytes_ > byte_limit_ && static_cast<int>(steps_.size()) - gone > 1 && gone < done_)
        bytes_ -= steps_[gone++].bytes;
    if (gone == 0) return;
    steps_.erase(steps_.begin(), steps_.begin() + gone);
    done_ -= gone;
    clean_ = clean_ >= gone ? clean_ - gone : -1;
}

const std::string& EditHistory::undo_name() const {
    return can_undo() ? steps_[done_ - 1].name : kNoName;
}

const std::string& EditHistory::redo_name() const {
    return can_redo() ? steps_[done_].name : kNoName;
}

const EditRecord* EditHistory::undo(Pattern& p) {
    if (!can_undo()) return nullptr;
    const int index = --done_;
    steps_[index].record.undo(p);
    return recount(index);
}

const EditRecord* EditHistory::redo(Pattern& p) {
    if (!can_redo()) return nullptr;
    const int index = done_++;
    steps_[index].record.redo(p);
    return recount(index);
}

// Undoing an insertion moves the inserted entries into its record, so the step's size
// changes; the bound is kept when the next step comes.
const EditRecord* EditHistory::recount(int index) {
    Step& step = steps_[index];
    bytes_ -= step.bytes;
    step.bytes = step.record.bytes();
    bytes_ += step.bytes;
    return &step.record;
}

// next_serial_ runs on, so a serial handed out earlier cannot match a later step.
void EditHistory::clear() {
    steps_.clear();
    done_ = clean_ = 0;
    bytes_ = 0;
}
