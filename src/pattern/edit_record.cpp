#include "pattern/edit_record.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

// ---- StitchSplices

void StitchSplices::replace(int at, int removed, const StitchEntry* entries, int inserted) {
    if (removed == 0 && inserted == 0) return;
    if (!splices_.empty() && !splices_.back().borrowed &&
        splices_.back().at + splices_.back().removed == at) {
        splices_.back().removed += removed;
        splices_.back().inserted += inserted;
    } else {
        splices_.push_back({at, removed, inserted, nullptr});
    }
    entries_.insert(entries_.end(), entries, entries + inserted);
}

void StitchSplices::replace_borrowed(int at, int removed, const StitchEntry* entries,
                                     int inserted) {
    if (removed == 0 && inserted == 0) return;
    splices_.push_back({at, removed, inserted, inserted > 0 ? entries : nullptr});
}

const StitchEntry* StitchSplices::take_inserted(const Splice& s, const StitchEntry*& owned) {
    if (s.borrowed) return s.borrowed;
    const StitchEntry* from = owned;
    owned += s.inserted;
    return from;
}

size_t StitchSplices::bytes() const {
    return splices_.capacity() * sizeof(Splice) + entries_.capacity() * sizeof(StitchEntry);
}

void StitchSplices::apply(Pattern& p) {
    if (splices_.empty()) return;
    const int count = static_cast<int>(splices_.size());
    // Stretch j of kept entries lies between splice j - 1 and splice j; it moves by the growth
    // of the splices before it.
    std::vector<long long> shift(count + 1, 0);
    size_t gone = 0;
    bool never_left = true, never_right = true;
    for (int j = 0; j < count; ++j) {
        shift[j + 1] = shift[j] + splices_[j].inserted - splices_[j].removed;
        never_left &= shift[j + 1] >= 0;
        never_right &= shift[j + 1] <= 0;
        gone += static_cast<size_t>(splices_[j].removed);
    }
    const int n = p.stitch_count;
    // Refused before anything changes, as an append past the bound is.
    if (n + shift[count] > MAX_STITCHES) throw_too_many(MAX_STITCHES, "stitches");
    const int size = static_cast<int>(n + shift[count]);

    // The entries that give way are kept first: they become the splices' entries.
    std::vector<StitchEntry> out;
    out.reserve(gone);
    for (const Splice& s : splices_)
        out.insert(out.end(), p.stitchlist + s.at, p.stitchlist + s.at + s.removed);
    std::vector<const StitchEntry*> inserted_from(count);
    const StitchEntry* owned = entries_.data();
    for (int j = 0; j < count; ++j) inserted_from[j] = take_inserted(splices_[j], owned);

    // Copies stretch j from `from` to its place in `to`, and splice j's entries to theirs.
    auto move_stretch = [&](StitchEntry* to, const StitchEntry* from, int j) {
        const int b = j == 0 ? 0 : splices_[j - 1].at + splices_[j - 1].removed;
        const int e = j == count ? n : splices_[j].at;
        StitchEntry* target = to + b + shift[j];
        if (e > b && target != from + b)
            std::memmove(target, from + b, sizeof(StitchEntry) * static_cast<size_t>(e - b));
    };
    auto put_inserted = [&](StitchEntry* to, int j) {
        if (splices_[j].inserted > 0)
            std::memcpy(to + splices_[j].at + shift[j], inserted_from[j],
                        sizeof(StitchEntry) * static_cast<size_t>(splices_[j].inserted));
    };

    if (never_left || never_right) {
        // In place: a growing list moves its stretches from the end, a shrinking one from the
        // start, so no stretch is overwritten before it has moved.
        if (size > p.stitch_capacity) p.reserve_stitches(size);
        StitchEntry* list = p.stitchlist;
        if (never_left) {
            for (int j = count; j > 0; --j) {
                move_stretch(list, list, j);
                put_inserted(list, j - 1);
            }
        } else {
            for (int j = 1; j <= count; ++j) {
                put_inserted(list, j - 1);
                move_stretch(list, list, j);
            }
        }
    } else {
        // Some stretches move left, others right: the list is built afresh.
        ScopedPattern fresh;
        fresh->reserve_stitches(std::max(size, p.stitch_capacity));
        for (int j = 0; j <= count; ++j) {
            if (j > 0) put_inserted(fresh->stitchlist, j - 1);
            move_stretch(fresh->stitchlist, p.stitchlist, j);
        }
        std::swap(p.stitchlist, fresh->stitchlist);
        std::swap(p.stitch_capacity, fresh->stitch_capacity);
    }
    p.stitch_count = size;

    // These splices become the ones back: where the inserted entries now stand, the entries
    // that gave way go in again.
    for (int j = 0; j < count; ++j) {
        Splice& s = splices_[j];
        s.at += static_cast<int>(shift[j]);
        std::swap(s.removed, s.inserted);
        s.borrowed = nullptr;
    }
    entries_.swap(out);
}

namespace {

// Builds a splice list over a list X while walking it from the start: each call says what
// happens to the next entries of X, or what comes in before them.
class SpliceWriter {
public:
    explicit SpliceWriter(StitchSplices& out) : out_(out) {}
    void keep(int count) {
        if (count <= 0) return;
        close();
        x_ += count;
    }
    void remove(int count) {
        if (count <= 0) return;
        open();
        removed_ += count;
        x_ += count;
    }
    void insert(const StitchEntry* entries, int count) {
        if (count <= 0) return;
        open();
        pending_.insert(pending_.end(), entries, entries + count);
    }
    void close() {
        if (!open_) return;
        out_.replace(at_, removed_, pending_.data(), static_cast<int>(pending_.size()));
        pending_.clear();
        open_ = false;
    }

private:
    void open() {
        if (open_) return;
        open_ = true;
        at_ = x_;
        removed_ = 0;
    }
    StitchSplices& out_;
    std::vector<StitchEntry> pending_;
    int x_ = 0, at_ = 0, removed_ = 0;
    bool open_ = false;
};

}  // namespace

StitchSplices StitchSplices::chain(const StitchSplices& first, const StitchSplices& then) {
    // Walk Y, the list `first` leaves, from its start: each stretch of it is either entries
    // of X that `first` kept or entries `first` inserted, with the X entries `first` removed
    // between them; `then` keeps or removes each Y entry and inserts its own.
    StitchSplices result;
    SpliceWriter out(result);
    size_t f = 0;            // the splice of `first` ahead, or being walked
    int x_next = 0;          // the X index after the last splice of `first` walked
    int kept_left = 0;       // X entries `first` keeps before splice f
    bool in_splice = false;  // walking the entries splice f inserted
    int new_left = 0;        // of which so many are still to walk
    const StitchEntry* new_at = nullptr;
    const StitchEntry* first_owned = first.entries_.data();
    bool at_end = first.splices_.empty();  // past the last splice of `first`: all kept
    if (!at_end) kept_left = first.splices_[0].at;

    // Walks `count` entries of Y; `keep` says whether `then` keeps them. count < 0: to the end.
    auto walk = [&](long long count, bool keep) {
        while (count != 0) {
            if (at_end) {
                if (count < 0) return;
                keep ? out.keep(static_cast<int>(count)) : out.remove(static_cast<int>(count));
                return;
            }
            if (!in_splice && kept_left == 0) {
                // Splice f of `first`: its removals, then its inserted entries.
                const Splice& s = first.splices_[f];
                out.remove(s.removed);
                x_next = s.at + s.removed;
                new_left = s.inserted;
                new_at = take_inserted(s, first_owned);
                in_splice = true;
            }
            if (in_splice) {
                const int m =
                    count < 0 ? new_left : static_cast<int>(std::min<long long>(count, new_left));
                if (keep) out.insert(new_at, m);
                new_at += m;
                new_left -= m;
                if (count > 0) count -= m;
                if (new_left == 0) {
                    in_splice = false;
                    at_end = ++f == first.splices_.size();
                    if (!at_end) kept_left = first.splices_[f].at - x_next;
                }
                continue;
            }
            const int m =
                count < 0 ? kept_left : static_cast<int>(std::min<long long>(count, kept_left));
            keep ? out.keep(m) : out.remove(m);
            kept_left -= m;
            if (count > 0) count -= m;
        }
    };

    int y = 0;
    const StitchEntry* then_owned = then.entries_.data();
    for (const Splice& t : then.splices_) {
        walk(t.at - y, true);
        out.insert(take_inserted(t, then_owned), t.inserted);
        walk(t.removed, false);
        y = t.at + t.removed;
    }
    walk(-1, true);
    out.close();
    return result;
}

void change_stitches(Pattern& p, StitchSplices changes, EditRecord* record) {
    if (record)
        record->change_stitches(p, std::move(changes));
    else
        changes.apply(p);
}

// ---- EditRecord

struct EditRecord::Header {
    struct Color {
        int32_t rgb;
        std::string description, catalog_number;
        bool operator==(const Color& o) const {
            return rgb == o.rgb && description == o.description &&
                   catalog_number == o.catalog_number;
        }
    };
    std::vector<Color> colors;
    std::vector<std::pair<std::string, std::string>> variables;
    std::string messages;

    explicit Header(const Pattern& p) {
        colors.reserve(p.color_count);
        for (int i = 0; i < p.color_count; ++i) {
            const ColorEntry& c = p.colors[i];
            colors.push_back({c.rgb, c.description ? c.description : "",
                              c.catalog_number ? c.catalog_number : ""});
        }
        for (int i = 0; i < p.variable_count; ++i)
            variables.emplace_back(p.variable_name[i], p.variable_value[i]);
        if (p.messages.data) messages = p.messages.data;
    }
    bool operator==(const Header& o) const {
        return colors == o.colors && variables == o.variables && messages == o.messages;
    }
    size_t bytes() const {
        size_t n = sizeof(Header) + colors.capacity() * sizeof(Color) + messages.capacity();
        for (const Color& c : colors) n += c.description.capacity() + c.catalog_number.capacity();
        for (const auto& v : variables) n += sizeof(v) + v.first.capacity() + v.second.capacity();
        return n;
    }
    void restore(Pattern& p) const {
        p.clear_colors();
        for (const Color& c : colors)
            p.add_color(c.rgb, c.description.c_str(), c.catalog_number.c_str());
        p.clear_variables();
        for (const auto& v : variables) p.set_variable(v.first.c_str(), v.second.c_str());
        p.messages.clear();
        if (!messages.empty()) p.messages.add(messages.c_str());
    }
};

EditRecord::EditRecord() = default;
EditRecord::~EditRecord() = default;
EditRecord::EditRecord(EditRecord&&) noexcept = default;
EditRecord& EditRecord::operator=(EditRecord&&) noexcept = default;

std::vector<EditRecord::SelectionRun> EditRecord::selection_of(const Pattern& p) {
    std::vector<SelectionRun> runs;
    for (int i = 0; i < p.stitch_count;) {
        const uint8_t value = p.stitchlist[i].selected;
        if (value == 0) {
            ++i;
            continue;
        }
        const int begin = i;
        while (i < p.stitch_count && p.stitchlist[i].selected == value) ++i;
        runs.push_back({begin, i, value});
    }
    return runs;
}

int EditRecord::count(const std::vector<SelectionRun>& runs) {
    int n = 0;
    for (const SelectionRun& r : runs) n += r.end - r.begin;
    return n;
}

void EditRecord::select(Pattern& p, const std::vector<SelectionRun>& runs) {
    int i = 0;
    for (const SelectionRun& r : runs) {
        for (; i < r.begin; ++i) p.stitchlist[i].selected = 0;
        for (; i < r.end; ++i) p.stitchlist[i].selected = r.value;
    }
    for (; i < p.stitch_count; ++i) p.stitchlist[i].selected = 0;
}

void EditRecord::begin(const Pattern& p) {
    *this = EditRecord();
    before_ = std::make_unique<Header>(p);
    selection_before_ = selection_of(p);
    current_before_ = p.current_stitch;
    scale_before_ = p.scale;
}

void EditRecord::change_stitches(Pattern& p, StitchSplices changes) {
    if (!positions_.empty()) positions_to_splices(p);
    changes.apply(p);
    stitches_ = stitches_.empty() ? std::move(changes) : StitchSplices::chain(changes, stitches_);
}

void EditRecord::save_positions(const Pattern& p) {
    if (!positions_.empty() || !stitches_.empty()) {
        // Already a change of another kind: the entries as they are now go in the splices.
        if (!positions_.empty()) positions_to_splices(p);
        StitchSplices all;
        all.replace(0, p.stitch_count, p.stitchlist, p.stitch_count);
        stitches_ = StitchSplices::chain(all, stitches_);
        return;
    }
    positions_.resize(static_cast<size_t>(p.stitch_count));
    for (int i = 0; i < p.stitch_count; ++i)
        positions_[i] = DesignPoint{p.stitchlist[i].x, p.stitchlist[i].y};
}

// The positions become whole entries in the splices, so changes that move entries can follow.
void EditRecord::positions_to_splices(const Pattern& p) {
    std::vector<StitchEntry> old(p.stitchlist, p.stitchlist + p.stitch_count);
    for (size_t i = 0; i < old.size(); ++i) {
        old[i].x = positions_[i].x;
        old[i].y = positions_[i].y;
    }
    StitchSplices back;
    back.replace(0, p.stitch_count, old.data(), p.stitch_count);
    stitches_ = stitches_.empty() ? std::move(back) : StitchSplices::chain(back, stitches_);
    positions_ = std::vector<DesignPoint>();
}

void EditRecord::end(const Pattern& p) {
    if (before_) {
        after_ = std::make_unique<Header>(p);
        if (*after_ == *before_) {
            before_.reset();
            after_.reset();
        }
    }
    selection_after_ = selection_of(p);
    current_after_ = p.current_stitch;
    scale_after_ = p.scale;
}

bool EditRecord::empty() const {
    return stitches_.empty() && positions_.empty() && !after_ && scale_before_ == scale_after_;
}

size_t EditRecord::bytes() const {
    size_t n = sizeof(EditRecord) + stitches_.bytes() +
               positions_.capacity() * sizeof(DesignPoint) +
               (selection_before_.capacity() + selection_after_.capacity()) * sizeof(SelectionRun);
    if (before_) n += before_->bytes();
    if (after_) n += after_->bytes();
    return n;
}

void EditRecord::swap_positions(Pattern& p) {
    const int n = std::min(p.stitch_count, static_cast<int>(positions_.size()));
    for (int i = 0; i < n; ++i) {
        std::swap(p.stitchlist[i].x, positions_[i].x);
        std::swap(p.stitchlist[i].y, positions_[i].y);
    }
}

void EditRecord::restore(Pattern& p, bool after) {
    select(p, after ? selection_after_ : selection_before_);
    p.current_stitch = after ? current_after_ : current_before_;
    p.scale = after ? scale_after_ : scale_before_;
    const Header* header = after ? after_.get() : before_.get();
    if (header) header->restore(p);
}

void EditRecord::undo(Pattern& p) {
    if (!done_) return;
    swap_positions(p);
    stitches_.apply(p);
    restore(p, false);
    done_ = false;
}

void EditRecord::redo(Pattern& p) {
    if (done_) return;
    stitches_.apply(p);
    swap_positions(p);
    restore(p, true);
    done_ = true;
}
