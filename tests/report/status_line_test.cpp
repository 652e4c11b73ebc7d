/*
 * Checks which texts StatusLine sends to which pane. Each test but the last attaches a
 * RecordingSink, which keeps every (pane, text) pair in order of arrival, then calls the status
 * line and compares the record. The last runs with no sink attached.
 */
#include "report/status_line.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "pattern/pattern.h"
#include "support/test_support.h"

TEST(StatusLine, MessageTexts) {
    struct Case {
        std::function<void(StatusLine&)> call;
        int pane;
        std::string text;
    };
    // A null message still counts as one update: it must reach pane 0 as an empty text.
    const Case cases[] = {
        {[](StatusLine& s) { s.set_pane_text("Hello", 3); }, 3, "Hello"},
        {[](StatusLine& s) { s.set_message("No file to save."); }, 0, "No file to save."},
        {[](StatusLine& s) { s.set_message_str("Loading DST file:", "/tmp/a.dst"); }, 0,
         "Loading DST file: /tmp/a.dst"},
        {[](StatusLine& s) { s.set_message_int("DST format requires spliting long stitch #", 12); },
         0, "DST format requires spliting long stitch # 12"},
        {[](StatusLine& s) { s.set_ready(); }, 0, "Ready"},
        {[](StatusLine& s) { s.set_message(nullptr); }, 0, ""},
    };
    for (const Case& c : cases) {
        RecordingSink sink;
        StatusLine status;
        // RecordingSink's constructor attaches itself only to app_status_line(), so this local
        // object has to be given the sink explicitly.
        status.set_sink(&sink);
        c.call(status);
        // Stops the test here if nothing arrived, since texts[0] would then be out of range.
        ASSERT_EQ(sink.texts.size(), 1u);
        EXPECT_EQ(sink.texts[0].first, c.pane);
        EXPECT_EQ(sink.texts[0].second, c.text);
    }
}

TEST(StatusLine, LongTextsAreKeptWhole) {
    RecordingSink sink;
    StatusLine status;
    status.set_sink(&sink);
    std::string path = "/home/someone/" + std::string(300, 'd') + "/design.dst";
    status.set_message_str("Error opening DST file for read:", path.c_str());
    status.set_message_int(std::string(150, 'm').c_str(), 7);
    ASSERT_EQ(sink.texts.size(), 2u);
    EXPECT_EQ(sink.texts[0].second, "Error opening DST file for read: " + path);
    EXPECT_EQ(sink.texts[1].second, std::string(150, 'm') + " 7");
}

TEST(StatusLine, DesignPanes) {
    RecordingSink sink;
    StatusLine status;
    status.set_sink(&sink);
    ScopedPattern p;
    // The first and last entries span the box: x from -20 to 80 gives 100 mm, y from -40 to 10
    // gives 50 mm. The count includes END: 1 + 1232 + 1 = 1234.
    p->add_stitch_abs(-20, 10, STITCH, 0);
    for (int i = 1; i < 1233; ++i) p->add_stitch_abs(0, 0, STITCH, 0);
    p->add_stitch_abs(80, -40, END, 0);
    p->add_color(255, "Red", "");
    p->add_color(0, "Black", "");
    status.show_pattern(*p);
    const std::vector<std::pair<int, std::string>> expected = {{1, "Size: 100.0 x 50.0 mm"},
                                                               {2, "Scale: 1.00 x"},
                                                               {3, "Colors: 2"},
                                                               {4, "Stitches: 1234"}};
    // Comparing whole vectors also fixes the order of the panes and rules out extra texts.
    EXPECT_EQ(sink.texts, expected);

    // The sink accumulates, so the first design's four texts must go before the indices below can
    // apply.
    sink.texts.clear();
    ScopedPattern empty;
    status.show_pattern(*empty);
    ASSERT_EQ(sink.texts.size(), 4u);
    EXPECT_EQ(sink.texts[0].second, "Size: 0.0 x 0.0 mm");
    EXPECT_EQ(sink.texts[3].second, "Empty");
}

TEST(StatusLine, WithoutSinkDiscards) {
    StatusLine status;
    ScopedPattern p;
    status.set_message_str("a", "b");
    status.show_pattern(*p);
    EXPECT_EQ(status.sink(), nullptr);
}
