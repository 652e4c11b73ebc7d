#include "pattern/pattern.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

TEST(Pattern, FreshPatternHasInitialCapacities) {
    ScopedPattern p;
    EXPECT_EQ(p->stitch_count, 0);
    EXPECT_EQ(p->color_count, 0);
    EXPECT_EQ(p->variable_count, 0);
    EXPECT_EQ(p->stitch_capacity, 1000);
    EXPECT_EQ(p->color_capacity, 64);
    EXPECT_EQ(p->variable_capacity, 32);
    EXPECT_EQ(p->scale, 1.0);
    EXPECT_EQ(p->messages.capacity, 0u);
}

// Each table doubles when full (the first growth adds one step), so appends stay linear.
TEST(Pattern, TablesGrowByDoublingAndKeepTheirContent) {
    ScopedPattern p;
    for (int i = 0; i < 1001; ++i) p->add_stitch_abs(i, -i, STITCH, 0);
    EXPECT_EQ(p->stitch_capacity, 2000);
    for (int i = 1001; i < 2001; ++i) p->add_stitch_abs(i, -i, STITCH, 0);
    EXPECT_EQ(p->stitch_capacity, 4000);
    for (int i = 0; i < 2001; ++i) {
        ASSERT_EQ(p->stitchlist[i].x, i);
        ASSERT_EQ(p->stitchlist[i].y, -i);
    }
    p->reserve_stitches(4001);  // a bulk append grows the same way
    EXPECT_EQ(p->stitch_capacity, 8000);
    p->reserve_stitches(20000);  // or to what it asks for, when that is more
    EXPECT_EQ(p->stitch_capacity, 20000);
    for (int i = 0; i < 129; ++i) p->add_color(i, "c", "");
    EXPECT_EQ(p->color_capacity, 256);
    EXPECT_EQ(p->colors[128].rgb, 128);
    for (int i = 0; i < 65; ++i) p->set_variable(("v" + std::to_string(i)).c_str(), "x");
    EXPECT_EQ(p->variable_capacity, 128);
    EXPECT_STREQ(p->get_variable("V64"), "x");
}

TEST(Pattern, RelativeStitchesAccumulate) {
    ScopedPattern p;
    p->add_stitch_rel(1, 2, STITCH, 0);
    // The second offset starts from the first entry, not from the origin: (1, 2) + (1, 2) = (2,
    // 4).
    p->add_stitch_rel(1, 2, STITCH, 0);
    EXPECT_EQ(p->stitchlist[0].x, 1);
    EXPECT_EQ(p->stitchlist[0].y, 2);
    EXPECT_EQ(p->stitchlist[1].x, 2);
    EXPECT_EQ(p->stitchlist[1].y, 4);
}

TEST(Pattern, VariablesCompareWithoutCaseAndKeepTheFirstName) {
    ScopedPattern p;
    p->set_variable("Design_Name", "A");
    // The same name in another case replaces the value in place, so the count stays 1 and the
    // spelling given first is kept.
    p->set_variable("design_name", "B");
    EXPECT_EQ(p->variable_count, 1);
    EXPECT_STREQ(p->variable_name[0], "Design_Name");
    EXPECT_STREQ(p->get_variable("DESIGN_NAME"), "B");
    // A null value is stored as empty text, which keeps a variable that is set but empty distinct
    // from a missing one, whose lookup gives null.
    p->set_variable("empty", nullptr);
    EXPECT_STREQ(p->get_variable("empty"), "");
    EXPECT_EQ(p->get_variable("missing"), nullptr);
}

// Past many rebuilds of the lookup table: every name is found whatever its case, keeps its
// place in the table, takes new values, and is gone after clear_pattern.
TEST(Pattern, ManyVariablesAreFoundByAnyCase) {
    ScopedPattern p;
    const int n = 5000;
    for (int i = 0; i < n; ++i) p->set_variable(("Var_" + std::to_string(i)).c_str(), "old");
    // Only even numbers are overwritten, under an upper-case name. Odd ones must still read "old",
    // which would expose an update that landed on the wrong entry.
    for (int i = 0; i < n; i += 2) p->set_variable(("VAR_" + std::to_string(i)).c_str(), "new");
    EXPECT_EQ(p->variable_count, n);
    for (int i = 0; i < n; ++i) {
        const std::string lower = "var_" + std::to_string(i);
        ASSERT_STREQ(p->get_variable(lower.c_str()), i % 2 ? "old" : "new") << lower;
        ASSERT_EQ(p->variable_name[i], "Var_" + std::to_string(i));
    }
    EXPECT_EQ(p->get_variable("var_5000"), nullptr);
    p->clear_pattern();
    EXPECT_EQ(p->get_variable("var_1"), nullptr);
    p->set_variable("var_1", "again");
    EXPECT_STREQ(p->get_variable("VAR_1"), "again");
    EXPECT_EQ(p->variable_count, 1);
}

// Leading blanks and a sign are accepted and parsing stops at the first non-digit, so "12abc"
// gives 12. A blank between sign and digits leaves no number, hence 0, and a value too large for
// an int is capped at 2147483647.
TEST(Pattern, VariableIntegerParse) {
    struct Case {
        const char* value;
        int expected;
    } cases[] = {
        {"12abc", 12}, {"abc", 0}, {"  -7", -7}, {"+ 5", 0}, {"99999999999999", 2147483647}};
    ScopedPattern p;
    for (const Case& c : cases) {
        p->set_variable("n", c.value);
        EXPECT_EQ(p->get_variable_int("n"), c.expected) << c.value;
    }
    EXPECT_EQ(p->get_variable_int("missing"), 0);
}

TEST(Pattern, StitchMetrics) {
    ScopedPattern p;
    p->add_stitch_abs(0, 0, STITCH, 0);
    p->add_stitch_abs(3, 4, STITCH, 0);
    p->add_stitch_abs(3, 8, JUMP, 0);
    p->add_stitch_abs(6, 8, STITCH, 0);
    p->update_stitch_metrics();
    // Each length is the distance from the entry before: (0, 0) to (3, 4) is 5, and the jump to
    // (3, 8) still counts 4.
    const double lengths[] = {0, 5, 4, 3};
    // -999 marks an entry without a direction: the first has no length and the third is a jump.
    // The second is atan(4/3) = 53.13 degrees.
    const double angles[] = {-999, 53.1301023557, -999, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(p->stitchlist[i].length, lengths[i]);
        EXPECT_NEAR(p->stitchlist[i].angle, angles[i], 1e-9);
        // A turn needs a direction both here and at the next entry. No neighbouring pair has that,
        // as the jump separates the two stitches with angles.
        EXPECT_EQ(p->stitchlist[i].dangle, -999);
    }

    ScopedPattern q;
    // Starting at (1, 0) instead of the origin gives the first entry a direction of its own, 0
    // degrees, so its turn to the next stitch is 90. The last entry has no successor and keeps
    // -999.
    q->add_stitch_abs(1, 0, STITCH, 0);
    q->add_stitch_abs(1, 1, STITCH, 0);
    q->add_stitch_abs(0, 1, STITCH, 0);
    q->update_stitch_metrics();
    // The shortened pi makes right angles slightly larger than 90.
    EXPECT_NEAR(q->stitchlist[1].angle, 90.0000000026, 1e-9);
    // The excess doubles with the angle. The 1e-9 tolerance is tighter than the excess itself, so
    // an exact 90 or 180 would fail here.
    EXPECT_NEAR(q->stitchlist[2].angle, 180.0000000051, 1e-9);
    EXPECT_NEAR(q->stitchlist[0].dangle, 90.0000000026, 1e-9);
    EXPECT_NEAR(q->stitchlist[1].dangle, 90.0000000026, 1e-9);
    EXPECT_EQ(q->stitchlist[2].dangle, -999);
}

// One owner at a time: a moved design keeps its entries and text, and every owner frees
// only what it holds (the sanitizer build sees a double free or a leak). A copy would share
// the blocks, so there is none.
static_assert(!std::is_copy_constructible_v<Pattern> && !std::is_copy_assignable_v<Pattern>);
static_assert(std::is_nothrow_move_constructible_v<ScopedPattern>);
TEST(ScopedPattern, MovingHandsTheDesignOver) {
    ScopedPattern a;
    a->add_stitch_abs(1, 2, STITCH, 0);
    a->set_variable("name", "moved");
    ScopedPattern b(std::move(a));
    EXPECT_EQ(b->stitch_count, 1);
    EXPECT_STREQ(b->get_variable("name"), "moved");
    EXPECT_EQ(a->stitchlist, nullptr);

    ScopedPattern c;
    c->add_stitch_abs(3, 4, STITCH, 0);
    c = std::move(b);
    EXPECT_EQ(c->stitch_count, 1);
    EXPECT_EQ(c->stitchlist[0].x, 1);
}

TEST(Pattern, SmallConversions) {
    EXPECT_STREQ(stitch_type_keyword(7), "UNKNOWN");
    EXPECT_STREQ(stitch_type_keyword(UNKNOWN), "UNKNOWN");
    EXPECT_STREQ(stitch_type_keyword(COLOR), "COLOR");
    EXPECT_EQ(round_to_int(-0.5), 0);
    EXPECT_EQ(round_to_int(0.5), 1);
    EXPECT_EQ(round_to_int(2.5), 3);
    EXPECT_EQ(round_to_int(-2.5), -2);
    EXPECT_EQ(round_to_int(1e300), 2147483647);  // saturates instead of overflowing
    EXPECT_EQ(round_to_int(-1e300), INT_MIN);
    EXPECT_EQ(round_to_int(std::nan("")), 0);
    // Rounding without floor() gives floor(v + 0.5) everywhere in range, the ends included.
    for (double v : {-2147483647.5, -2147483647.0, -2147483646.6, -1.5, -1.2, -0.6, -1e-9, 0.0,
                     0.49, 1.5, 2147483646.4, 2147483646.5, 2147483647.0}) {
        const double f = std::floor(v + 0.5);
        const int expected = f <= INT_MIN ? INT_MIN : f >= INT_MAX ? INT_MAX : static_cast<int>(f);
        EXPECT_EQ(round_to_int(v), expected) << v;
    }
}

TEST(TextBuffer, GrowsInThousandCharacterSteps) {
    text_buffer t;
    t.clear();  // nothing allocated: nothing happens
    EXPECT_EQ(t.capacity, 0u);
    EXPECT_EQ(t.data, nullptr);
    t.add("");
    EXPECT_EQ(t.capacity, 1000u);
    t.add(std::string(1500, 'x').c_str());
    EXPECT_EQ(t.capacity, 2000u);
    t.add_int_line("n=", 42);
    t.add_line("file ", "a.dst");
    EXPECT_EQ(std::string(t.data), std::string(1500, 'x') + "n=42\nfile a.dst\n");
    t.clear();
    EXPECT_STREQ(t.data, "");
    t.release();
    EXPECT_EQ(t.capacity, 0u);
    EXPECT_EQ(t.length, 0u);
}

// A long log grows by half of itself, so a million characters of warnings are not copied
// again every thousand; its length is kept, not measured again on every append.
TEST(TextBuffer, LongLogsGrowGeometrically) {
    text_buffer t;
    const std::string line(99, 'w');
    unsigned last = 0;
    int growths = 0;
    for (int i = 0; i < 10000; ++i) {
        t.add_line(line.c_str(), "");
        if (t.capacity != last) ++growths;
        last = t.capacity;
    }
    EXPECT_EQ(t.length, 1000000u);
    EXPECT_EQ(std::strlen(t.data), 1000000u);
    EXPECT_EQ(t.capacity % 1000, 0u);
    EXPECT_LT(growths, 80);  // 64 steps of 1000, then a handful of halves
    t.release();
}

TEST(Pattern, ClearKeepsAllocationsAndFreeReleasesThem) {
    Pattern p;
    // A plain Pattern needs this call before anything else and free_pattern at the end, as no
    // owner does it here.
    p.initialize_pattern();
    p.clear_pattern();
    for (int i = 0; i < 1500; ++i) p.add_stitch_abs(0, 0, STITCH, 0);
    p.add_color(1, "Red", "");
    p.set_variable("a", "b");
    p.messages.add("hello\n");
    p.scale = 2;
    p.clear_pattern();
    EXPECT_EQ(p.stitch_count, 0);
    EXPECT_EQ(p.color_count, 0);
    EXPECT_EQ(p.variable_count, 0);
    // The capacity reached by 1500 stitches outlives the clear, so refilling the design need not
    // grow the table again.
    EXPECT_EQ(p.stitch_capacity, 2000);
    EXPECT_STREQ(p.messages.data, "");
    EXPECT_EQ(p.scale, 1.0);
    p.free_pattern();
    EXPECT_EQ(p.stitch_capacity, 0);
    EXPECT_EQ(p.messages.capacity, 0u);
}

TEST(Pattern, RandomColoursUseThreeDrawsModulo256) {
    for (int i = 0; i < 100; ++i) {
        int32_t rgb = random_color_rgb();
        // Any bit above the low 24 would mean a channel went past 255. The colours are random, so
        // only their range can be checked.
        EXPECT_EQ(rgb & ~0xFFFFFF, 0);
    }
}

// Entries added to a design that ends with END go in front of it, and the END entry moves
// onto the new last entry; without a final END they are simply appended.
TEST(Pattern, AddedEntriesKeepAFinalEndLast) {
    struct Case {
        const char* name;
        // An index past the end is cut back: 5 in a two-entry design lands at 2, and 3 lands at 2
        // when an END has to stay behind the new entry.
        std::vector<int> types;  // the design before, one entry per unit of x
        int index;               // where insert_stitch is asked to put the new entry
        int landed;
        std::vector<int> after;
    } cases[] = {
        {"append before END", {STITCH, STITCH, END}, 3, 2, {STITCH, STITCH, STITCH, END}},
        {"insert on the END", {STITCH, END}, 1, 1, {STITCH, STITCH, END}},
        {"insert earlier", {STITCH, STITCH, END}, 1, 1, {STITCH, JUMP, STITCH, END}},
        {"no END", {STITCH, STITCH}, 5, 2, {STITCH, STITCH, JUMP}},
        {"empty design", {}, 0, 0, {JUMP}},
        {"END not last", {END, STITCH}, 2, 2, {END, STITCH, JUMP}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedPattern p;
        for (size_t i = 0; i < c.types.size(); ++i) p->add_stitch_abs(i, 0, c.types[i], 0);
        const int type = c.after[c.landed];
        EXPECT_EQ(p->insert_stitch(c.index, 7, 8, type, 1), c.landed);
        ASSERT_EQ(p->stitch_count, static_cast<int>(c.after.size()));
        for (size_t i = 0; i < c.after.size(); ++i) EXPECT_EQ(p->stitchlist[i].type, c.after[i]);
        EXPECT_EQ(p->stitchlist[c.landed].x, 7);
        EXPECT_EQ(p->stitchlist[c.landed].selected, 1);
        const StitchEntry& last = p->stitchlist[p->stitch_count - 1];
        // The END takes the new position only when the new entry sits directly before it. In
        // "insert earlier" a stitch lies between them, so the END keeps its own place.
        if (last.type == END && c.landed == p->stitch_count - 2) {
            EXPECT_EQ(last.x, 7);
        }
    }

    ScopedPattern q;
    q->add_stitch_abs(0, 0, END, 0);
    // The returned value matches the entry count after the call: 2 for the first stitch added to
    // the lone END.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(q->add_stitch_before_end(i, i, STITCH, 0), i + 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(q->stitchlist[i].x, i + 1);
    EXPECT_EQ(q->stitchlist[3].type, END);
    EXPECT_EQ(q->stitchlist[3].x, 3);
}

// close_with_end leaves exactly one END entry, the last, and keeps the current entry.
TEST(Pattern, CloseWithEndLeavesOneEndLast) {
    struct Case {
        std::vector<int> types;
        // The current index follows its entry when an earlier END is removed: index 2 becomes 1 in
        // the third case. If the current entry itself is removed, as in the fourth, the index
        // moves to what follows.
        int current;
        std::vector<int> after;  // the x of each entry left (entry i was at x = i)
        int current_after;
    } cases[] = {
        {{STITCH, END}, 1, {0, 1}, 1},
        {{STITCH, STITCH}, 0, {0, 1, 1}, 0},
        {{STITCH, END, STITCH, END}, 2, {0, 2, 3}, 1},
        {{END, END, STITCH}, 1, {2, 2}, 0},
        {{END}, 0, {0}, 0},
    };
    for (const Case& c : cases) {
        ScopedPattern p;
        for (size_t i = 0; i < c.types.size(); ++i) p->add_stitch_abs(i, 0, c.types[i], 0);
        p->current_stitch = c.current;
        p->close_with_end();
        ASSERT_EQ(p->stitch_count, static_cast<int>(c.after.size()));
        for (size_t i = 0; i < c.after.size(); ++i) {
            EXPECT_EQ(p->stitchlist[i].x, c.after[i]) << i;
            // Checked in both directions: the last entry must be END and no earlier one may be.
            EXPECT_EQ(p->stitchlist[i].type == END, i + 1 == c.after.size()) << i;
        }
        EXPECT_EQ(p->current_stitch, c.current_after);
    }
    ScopedPattern empty;
    // An empty design has no last position to put an END on, so it stays empty.
    empty->close_with_end();
    EXPECT_EQ(empty->stitch_count, 0);
}
