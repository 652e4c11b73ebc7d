// The status line's design panes, filled from a design.
#include "pattern/design_panes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "pattern/pattern.h"
#include "report/status_line.h"
#include "support/test_support.h"

// Fills a status line from a small design and compares the pane number and text pairs that its
// sink recorded. The later tests do the same for the colour count alone, and for a status line
// that has no sink.
TEST(DesignPanes, SizeScaleColorsAndStitches) {
    // Declared before the status line, so it is destroyed after the object that points to it.
    RecordingSink sink;
    StatusLine status;
    status.set_sink(&sink);
    ScopedPattern p;
    p->add_stitch_abs(-20, 10, STITCH, 0);
    // With the entries before and after the loop this makes 1 + 1232 + 1 = 1234, so the stitch
    // pane counts the COLOR and END entries too.
    for (int i = 1; i < 1233; ++i) p->add_stitch_abs(0, 0, i == 600 ? COLOR : STITCH, 0);
    // Only this END reaches x = 80 and y = -40, so it counts towards the size: 80 + 20 = 100 and
    // 10 + 40 = 50.
    p->add_stitch_abs(80, -40, END, 0);
    p->add_color(255, "Red", "");
    p->add_color(0, "Black", "");
    show_pattern(status, *p);
    const std::vector<std::pair<int, std::string>> expected = {{1, "Size: 100.0 x 50.0 mm"},
                                                               {2, "Scale: 1.00 x"},
                                                               {3, "Colors: 2"},
                                                               {4, "Stitches: 1234"}};
    EXPECT_EQ(sink.texts, expected);

    // Without this the indices below would still find the first design's texts.
    sink.texts.clear();
    ScopedPattern empty;
    show_pattern(status, *empty);
    ASSERT_EQ(sink.texts.size(), 4u);
    EXPECT_EQ(sink.texts[0].second, "Size: 0.0 x 0.0 mm");
    EXPECT_EQ(sink.texts[3].second, "Empty");
}

// The colour pane counts the threads the design sews with, as the statistics and the thread
// list do: not the colour table's entries, nor its colour changes.
TEST(DesignPanes, ColorsAreTheThreadsTheDesignSewsWith) {
    struct Case {
        const char* what;
        std::vector<int> types;
        // How many threads are added to the colour table, whatever the number of blocks.
        int table;
        const char* pane;
    } cases[] = {
        {"one colour, a last change before the end", {STITCH, STITCH, COLOR, END}, 1, "Colors: 1"},
        {"spare colours in the table", {STITCH, STITCH}, 3, "Colors: 1"},
        {"two blocks, one colour read", {STITCH, COLOR, STITCH}, 1, "Colors: 2"},
        {"nothing sewn", {JUMP, END}, 1, "Colors: 0"},
    };
    for (const Case& c : cases) {
        RecordingSink sink;
        StatusLine status;
        status.set_sink(&sink);
        ScopedPattern p;
        for (int type : c.types) p->add_stitch_abs(1, 1, type, 0);
        for (int i = 0; i < c.table; ++i) p->add_color(255, "Red", "");
        show_pattern(status, *p);
        EXPECT_EQ(sink.texts[2].second, c.pane) << c.what;
        p->report_statistics();
        // The line end keeps "Colors: 1" from matching a longer number such as 12.
        EXPECT_NE(std::string(p->messages.data).find(std::string("  ") + c.pane + "\n"),
                  std::string::npos)
            << c.what;
    }
}

TEST(DesignPanes, WithoutSinkDiscards) {
    StatusLine status;
    ScopedPattern p;
    status.set_message_str("a", "b");
    show_pattern(status, *p);
    EXPECT_EQ(status.sink(), nullptr);
}
