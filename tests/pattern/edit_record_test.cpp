// The record of an edit: every edit operation, taken back, leaves the whole design as it was,
// bit for bit, and made again leaves it as the edit did; splice lists applied and chained agree
// with a plain list model; the history walks its steps, keeps its saved state and its bound.
#include "pattern/edit_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "lettering/walk/lettering_walk.h"
#include "pattern/edit_history.h"
#include "pattern/pattern.h"
#include "support/design_snapshot.h"

namespace {

// 40 entries in three colour blocks, some jumps, an END, entries 5-9 and 20-22 selected,
// derived fields filled, two colours, a variable and a message.
void fill_design(Pattern& p) {
    p.add_color(0x0000ff, "Red", "R1");
    p.add_color(0x00ff00, "Green", "G1");
    p.set_variable("Design_Name", "test");
    p.messages.add("A report\n");
    for (int i = 0; i < 40; ++i) {
        const int type = i == 15 ? COLOR : (i == 10 || i == 25) ? JUMP : i == 39 ? END : STITCH;
        p.add_stitch_abs(0.7 * i, (i % 3) * 1.1 - 0.35 * i, type, 0);
    }
    for (int i : {5, 6, 7, 8, 9, 20, 21, 22}) p.set_selected(i, 1);
    p.update_stitch_metrics();
    p.current_stitch = 12;
    p.scale = 1.0;
}

struct EditCase {
    const char* name;
    std::function<void(Pattern&, EditRecord&)> edit;
};

const EditCase kEdits[] = {
    {"delete one", [](Pattern& p, EditRecord& r) { p.delete_stitch(3, &r); }},
    {"delete the selection", [](Pattern& p, EditRecord& r) { p.delete_selected_stitches(&r); }},
    {"delete past the end",
     [](Pattern& p, EditRecord& r) {
         p.current_stitch = p.stitch_count;
         p.delete_current_stitch(&r);
     }},
    {"sweep: many deletions, one record",
     [](Pattern& p, EditRecord& r) {
         for (int i : {30, 2, 2, 17, 16, 0, 33}) p.delete_stitch(i, &r);
     }},
    {"insert after the current",
     [](Pattern& p, EditRecord& r) { p.insert_stitch_after_current(3, 4, &r); }},
    {"insert before the closing END",
     [](Pattern& p, EditRecord& r) { p.insert_stitch(99, 8, 9, STITCH, 0, &r); }},
    {"insert a midpoint", [](Pattern& p, EditRecord& r) { p.insert_midpoint(12, &r); }},
    {"move one", [](Pattern& p, EditRecord& r) { p.move_stitch(12, 0.1, -0.3, &r); }},
    {"move the selection, lines",
     [](Pattern& p, EditRecord& r) { p.move_selection(0.3, 0.7, LINES_MODE, &r); }},
    {"move the selection, points",
     [](Pattern& p, EditRecord& r) { p.move_selection(0.3, 0.7, POINTS_MODE, &r); }},
    {"convert to a jump", [](Pattern& p, EditRecord& r) { p.set_stitch_type(4, JUMP, &r); }},
    {"enlarge",
     [](Pattern& p, EditRecord& r) {
         p.scale *= 1.2;
         p.scale_pattern(1.2, &r);
         p.report_statistics();
     }},
    {"paste before the END",
     [](Pattern& p, EditRecord& r) {
         std::vector<StitchEntry> copied(p.stitchlist + 5, p.stitchlist + 10);
         for (StitchEntry& e : copied) e.selected = 1;
         p.add_stitches_before_end(copied.data(), 5, &r);
     }},
    {"lettering: entries and a colour",
     [](Pattern& p, EditRecord& r) {
         ScopedPattern letters;
         letters->add_color(0x123456, "Text Color", "");
         letters->add_stitch_abs(0, 0, COLOR, 1);
         letters->add_stitch_abs(1, 2, JUMP, 1);
         letters->add_stitch_abs(2, 2, STITCH, 1);
         AppendLettering(p, *letters, 5, 6, &r);
     }},
    {"a later feature: centring and a thread colour",
     [](Pattern& p, EditRecord& r) {
         r.save_positions(p);
         for (int i = 0; i < p.stitch_count; ++i) p.stitchlist[i].x -= 0.1;
         p.colors[1].rgb = 0x777777;
     }},
    {"positions, then an insertion",
     [](Pattern& p, EditRecord& r) {
         p.scale_pattern(0.8333333333333334, &r);
         p.insert_midpoint(3, &r);
         p.delete_stitch(30, &r);
     }},
    {"an insertion, then positions",
     [](Pattern& p, EditRecord& r) {
         p.insert_midpoint(3, &r);
         p.scale_pattern(1.2, &r);
     }},
};

class EveryEdit : public ::testing::TestWithParam<EditCase> {};

}  // namespace

TEST_P(EveryEdit, UndoRestoresTheDesignAndRedoTheEdit) {
    ScopedPattern p;
    fill_design(*p);
    const DesignSnapshot before(*p);
    EditRecord record;
    record.begin(*p);
    GetParam().edit(*p, record);
    record.end(*p);
    const DesignSnapshot after(*p);
    ASSERT_NE(difference(before, after), "") << "the edit changed nothing";
    EXPECT_FALSE(record.empty());

    // The selection changes between the steps, as the user clicks; each step brings its own.
    p->clear_selection();
    p->set_selected(0, 1);
    p->current_stitch = 1;
    for (int round = 0; round < 2; ++round) {
        record.undo(*p);
        EXPECT_EQ(difference(before, DesignSnapshot(*p)), "") << "undo, round " << round;
        record.undo(*p);  // a second undo changes nothing
        EXPECT_EQ(difference(before, DesignSnapshot(*p)), "");
        record.redo(*p);
        EXPECT_EQ(difference(after, DesignSnapshot(*p)), "") << "redo, round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Record, EveryEdit, ::testing::ValuesIn(kEdits),
                         [](const ::testing::TestParamInfo<EditCase>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(EditRecord, SelectingAloneIsNotAnEdit) {
    ScopedPattern p;
    fill_design(*p);
    EditRecord record;
    record.begin(*p);
    p->select_all();
    p->current_stitch = 3;
    p->insert_midpoint(0, &record);  // refused: no line into the first entry
    record.end(*p);
    EXPECT_TRUE(record.empty());
}

// Scaling back by the reverse factor rounds; the record does not scale back.
TEST(EditRecord, EnlargeComesBackBitForBit) {
    ScopedPattern p;
    for (int i = 0; i < 1000; ++i) p->add_stitch_abs(i * 0.1 + 1.0 / 3, -i * 0.37, STITCH, 0);
    const DesignSnapshot before(*p);
    int rounding = 0;
    for (int i = 0; i < p->stitch_count; ++i)
        rounding += p->stitchlist[i].x * 1.2 * 0.8333333333333334 != p->stitchlist[i].x;
    ASSERT_GT(rounding, 0) << "the fixture should show the rounding";
    EditRecord record;
    record.begin(*p);
    p->scale_pattern(1.2, &record);
    record.end(*p);
    record.undo(*p);
    EXPECT_EQ(difference(before, DesignSnapshot(*p)), "");
    // It holds the old positions only: two doubles an entry.
    EXPECT_LT(record.bytes(), 1000 * (sizeof(DesignPoint) + 4) + 4096);
}

// A model of a splice list: the list after it, built by copying.
std::vector<int> model_apply(const std::vector<int>& list,
                             const std::vector<std::tuple<int, int, std::vector<int>>>& splices) {
    std::vector<int> out;
    int from = 0;
    for (const auto& [at, removed, inserted] : splices) {
        out.insert(out.end(), list.begin() + from, list.begin() + at);
        out.insert(out.end(), inserted.begin(), inserted.end());
        from = at + removed;
    }
    out.insert(out.end(), list.begin() + from, list.end());
    return out;
}

// An edit that would take the list past its bound fails for that edit alone.
TEST(StitchSplices, GrowingPastTheBoundIsRefusedBeforeAnythingChanges) {
    ScopedPattern p;
    p->add_stitch_abs(1, 2, STITCH, 0);
    const StitchEntry entry = p->stitchlist[0];
    StitchSplices huge;
    huge.replace_borrowed(1, 0, &entry, MAX_STITCHES);  // never read: refused first
    EXPECT_THROW(huge.apply(*p), PatternExhausted);
    ASSERT_EQ(p->stitch_count, 1);
    EXPECT_EQ(p->stitchlist[0].x, 1);
}

TEST(StitchSplices, ApplyAndChainAgreeWithAListModel) {
    std::mt19937 random(7);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    int next_value = 1000;
    // A random splice list over a list of `n`: growing, shrinking or both.
    auto random_splices = [&](int n) {
        std::vector<std::tuple<int, int, std::vector<int>>> s;
        int at = 0;
        while (at <= n && pick(3) != 0) {
            at += pick(4);
            if (at > n) break;
            const int removed = std::min(pick(4), n - at);
            std::vector<int> inserted(pick(4));
            for (int& v : inserted) v = next_value++;
            s.emplace_back(at, removed, inserted);
            at += removed;
        }
        return s;
    };
    // Every other list borrows its entries, which must then live until it is applied.
    std::vector<std::vector<StitchEntry>> lent;
    auto to_splices = [&](const std::vector<std::tuple<int, int, std::vector<int>>>& s) {
        StitchSplices out;
        const bool borrow = pick(2) == 0;
        for (const auto& [at, removed, inserted] : s) {
            std::vector<StitchEntry> entries(inserted.size(), StitchEntry{});
            for (size_t i = 0; i < inserted.size(); ++i) entries[i].type = inserted[i];
            const int n = static_cast<int>(entries.size());
            if (borrow) {
                lent.push_back(std::move(entries));
                out.replace_borrowed(at, removed, lent.back().data(), n);
            } else {
                out.replace(at, removed, entries.data(), n);
            }
        }
        return out;
    };
    auto list_of = [](const Pattern& p) {
        std::vector<int> v;
        for (int i = 0; i < p.stitch_count; ++i) v.push_back(p.stitchlist[i].type);
        return v;
    };
    for (int trial = 0; trial < 2000; ++trial) {
        lent.clear();
        ScopedPattern p;
        const int n = pick(12);
        std::vector<int> list;
        for (int i = 0; i < n; ++i) {
            list.push_back(i);
            p->add_stitch_abs(0, 0, i, 0);
        }
        const auto a = random_splices(n);
        const std::vector<int> middle = model_apply(list, a);
        const auto b = random_splices(static_cast<int>(middle.size()));
        const std::vector<int> last = model_apply(middle, b);

        StitchSplices chained = StitchSplices::chain(to_splices(a), to_splices(b));
        chained.apply(*p);
        ASSERT_EQ(list_of(*p), last) << "trial " << trial;
        chained.apply(*p);  // now the splices back
        ASSERT_EQ(list_of(*p), list) << "trial " << trial;

        StitchSplices first = to_splices(a);
        first.apply(*p);
        ASSERT_EQ(list_of(*p), middle) << "trial " << trial;
    }
}

TEST(EditHistory, UndoRedoAndTheSavedState) {
    ScopedPattern p;
    fill_design(*p);
    EditHistory history;
    EXPECT_TRUE(history.is_clean());
    EXPECT_FALSE(history.can_undo());
    EXPECT_EQ(history.undo(*p), nullptr);
    auto push = [&](const char* name, const std::function<void(EditRecord&)>& edit) {
        EditRecord r;
        r.begin(*p);
        edit(r);
        r.end(*p);
        return history.push(name, std::move(r));
    };
    const DesignSnapshot opened(*p);
    push("Delete Stitch", [&](EditRecord& r) { p->delete_stitch(1, &r); });
    const DesignSnapshot saved(*p);
    history.set_clean();
    push("Move Stitches", [&](EditRecord& r) { p->move_selection(1, 1, LINES_MODE, &r); });
    EXPECT_FALSE(history.is_clean());
    EXPECT_EQ(history.undo_name(), "Move Stitches");
    EXPECT_EQ(history.redo_name(), "");

    ASSERT_NE(history.undo(*p), nullptr);
    EXPECT_TRUE(history.is_clean());
    EXPECT_EQ(difference(saved, DesignSnapshot(*p)), "");
    EXPECT_EQ(history.redo_name(), "Move Stitches");
    history.undo(*p);
    EXPECT_EQ(difference(opened, DesignSnapshot(*p)), "");
    EXPECT_FALSE(history.is_clean());
    history.redo(*p);
    EXPECT_TRUE(history.is_clean());

    // A new step drops the undone one; the saved state stays reachable behind it.
    const int serial = push("Insert Stitch", [&](EditRecord& r) { p->insert_midpoint(4, &r); });
    EXPECT_EQ(history.size(), 2);
    EXPECT_FALSE(history.can_redo());
    EXPECT_NE(history.newest_step(serial), nullptr);
    EXPECT_EQ(history.newest_step(serial + 1), nullptr);
    history.undo(*p);
    EXPECT_TRUE(history.is_clean());
    EXPECT_EQ(history.newest_step(serial), nullptr);  // undone: no longer open to extension

    // Undo past the saved state, then a new step: the saved state is gone for good.
    history.undo(*p);
    push("Delete Stitch", [&](EditRecord& r) { p->delete_stitch(0, &r); });
    history.undo(*p);
    EXPECT_FALSE(history.is_clean());
}

TEST(EditHistory, TheOldestStepsGoBeyondTheBound) {
    ScopedPattern p;
    for (int i = 0; i < 10000; ++i) p->add_stitch_abs(i, 0, STITCH, 0);
    auto enlarge = [&](EditHistory& h) {
        EditRecord r;
        r.begin(*p);
        p->scale_pattern(1.2, &r);
        r.end(*p);
        return h.push("Enlarge", std::move(r));
    };
    EditHistory probe;
    enlarge(probe);
    const size_t step = probe.bytes();
    // Room for three steps: the fourth pushes the first out, and with it the saved state.
    EditHistory history(step * 3 + step / 2);
    history.set_clean();
    for (int i = 0; i < 3; ++i) enlarge(history);
    EXPECT_EQ(history.size(), 3);
    history.undo(*p);
    history.redo(*p);
    enlarge(history);
    EXPECT_EQ(history.size(), 3);
    EXPECT_LE(history.bytes(), step * 3 + step / 2);
    while (history.can_undo()) history.undo(*p);
    EXPECT_FALSE(history.is_clean());

    // One step larger than the whole bound still stays, so the last edit can be taken back.
    EditHistory tiny(16);
    enlarge(tiny);
    enlarge(tiny);
    EXPECT_EQ(tiny.size(), 1);
    EXPECT_TRUE(tiny.can_undo());
}
