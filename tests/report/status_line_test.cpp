/*
 * Checks that each status call hands its sink one finished text with its pane number, and that
 * long texts arrive uncut; a recording sink attached to a local status line captures the calls.
 */
#include "report/status_line.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/test_support.h"

TEST(StatusLine, MessageTexts) {
    struct Case {
        std::function<void(StatusLine&)> call;
        int pane;
        std::string text;
    };
    // Texts and numbers are joined to the message by one space, and a null message becomes empty
    // text. Except for set_pane_text, these calls write to pane 0.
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
        status.set_sink(&sink);
        c.call(status);
        // Stops here if nothing arrived, because the next lines index the first text.
        ASSERT_EQ(sink.texts.size(), 1u);
        EXPECT_EQ(sink.texts[0].first, c.pane);
        EXPECT_EQ(sink.texts[0].second, c.text);
    }
}

TEST(StatusLine, LongTextsAreKeptWhole) {
    RecordingSink sink;
    StatusLine status;
    status.set_sink(&sink);
    // The path is 14 + 300 + 11 = 325 characters, enough to expose a 256-byte buffer.
    std::string path = "/home/someone/" + std::string(300, 'd') + "/design.dst";
    status.set_message_str("Error opening DST file for read:", path.c_str());
    status.set_message_int(std::string(150, 'm').c_str(), 7);
    ASSERT_EQ(sink.texts.size(), 2u);
    EXPECT_EQ(sink.texts[0].second, "Error opening DST file for read: " + path);
    EXPECT_EQ(sink.texts[1].second, std::string(150, 'm') + " 7");
}
