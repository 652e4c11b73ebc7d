// The undo history of one design: the steps made on it and how far they are done. No Qt here.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "pattern/edit_record.h"

// The steps made on one design, oldest first, and how many of them are done: Undo takes back
// the last done step, Redo makes the first undone one again, and a new step drops the undone
// ones. The steps together hold at most `byte_limit` bytes: when a step comes or grows beyond
// it, the oldest steps go first, though the newest always stays. There is no limit on the
// number of steps.
class EditHistory {
public:
    static constexpr size_t DEFAULT_BYTE_LIMIT = size_t(256) << 20;

    explicit EditHistory(size_t byte_limit = DEFAULT_BYTE_LIMIT) : byte_limit_(byte_limit) {}

    // Adds a finished step as the newest, dropping the undone ones. Returns its serial number
    // (never 0), by which newest_step() finds it again.
    int push(std::string name, EditRecord record);
    // The newest step while it is the one numbered `serial` and done; otherwise nullptr.
    EditRecord* newest_step(int serial);
    // After the newest step grew (or was renamed): its name, and the memory bound again.
    void newest_step_changed(std::string name);

    bool can_undo() const { return done_ > 0; }
    bool can_redo() const { return done_ < static_cast<int>(steps_.size()); }
    // The names of the steps Undo and Redo would take; "" when there is none.
    const std::string& undo_name() const;
    const std::string& redo_name() const;
    // The records Undo and Redo would take, or nullptr.
    const EditRecord* next_undo() const { return can_undo() ? &steps_[done_ - 1].record : nullptr; }
    const EditRecord* next_redo() const { return can_redo() ? &steps_[done_].record : nullptr; }
    // Takes the last done step back (or makes the first undone one again) on `p`; returns its
    // record, or nullptr when there is nothing to undo (redo).
    const EditRecord* undo(Pattern& p);
    const EditRecord* redo(Pattern& p);

    // The design is as it was when last saved (or opened).
    bool is_clean() const { return clean_ == done_; }
    void set_clean() { clean_ = done_; }
    void clear();

    int size() const { return static_cast<int>(steps_.size()); }
    size_t bytes() const { return bytes_; }

private:
    struct Step {
        std::string name;
        EditRecord record;
        size_t bytes;
        int serial;
    };
    void drop_oldest_beyond_limit();
    const EditRecord* recount(int index);

    std::vector<Step> steps_;
    int done_ = 0;   // steps_[0, done_) are done
    int clean_ = 0;  // the number of done steps when saved; -1 when that state is gone
    size_t bytes_ = 0;
    size_t byte_limit_;
    int next_serial_ = 1;
};
