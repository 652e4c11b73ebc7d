/*
 * Checks the layer that picks a reader or writer from the end of a path, runs it on a pattern and
 * reports the outcome. Calls go through open_design and save_design with a FakeHooks object, which
 * logs what the document would be told, while a RecordingSink collects the status lines. The tests
 * then compare return values, the hook log, the status lines and the files in a scratch folder.
 * The logs grow from call to call, so loops over several opens or saves clear them or build new
 * hooks.
 */
#include "formats/dispatch.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "formats/format_table.h"
#include "pattern/pattern.h"
#include "report/format_error.h"
#include "report/status_line.h"
#include "support/test_support.h"

namespace {

// Only delete_contents touches the pattern: an open must start from an empty design, so the fake
// really clears it. The other hooks just log.
class FakeHooks : public DocumentHooks {
public:
    explicit FakeHooks(Pattern& p) : pattern(p) {}
    void delete_contents() override {
        ++resets;
        pattern.clear_pattern();
    }
    void repaint_all_views() override { ++repaints; }
    void set_modified_flag(bool modified) override { modified_calls.push_back(modified); }
    void message_box(const std::string& text) override { boxes.push_back(text); }

    Pattern& pattern;
    int resets = 0;
    int repaints = 0;
    std::vector<bool> modified_calls;
    std::vector<std::string> boxes;
};

void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class Dispatch : public ::testing::Test {
protected:
    // A small valid DST file: header of blanks and the records given.
    std::string dst_file(const std::string& records) {
        std::string bytes(512, ' ');
        // The four bytes replace four blanks, so the header stays at 512 bytes and the records
        // start right after it.
        bytes.replace(0, 4, "LA:\r");
        return bytes + records + "\x1a";
    }
    void fill(Pattern& p) {
        p.add_stitch_abs(0, 0, JUMP, 0);
        p.add_stitch_abs(10, 0, STITCH, 0);
        p.add_stitch_abs(10, 10, END, 0);
    }

    ScratchDir scratch;
    const std::string dir = scratch.dir();
    RecordingSink sink;
    ScopedPattern pattern;
    // Holds a reference to the pattern, so it must be declared after it; dir depends on scratch in
    // the same way.
    FakeHooks hooks{*pattern};
};

}  // namespace

TEST(DispatchTable, ExtensionChoosesTheFormat) {
    // The last three characters decide, whatever their case and with or without a dot: designdst
    // is DST, while x.dst2 ends in st2 and matches nothing. A path shorter than three characters
    // is its own extension.
    const std::pair<const char*, const char*> cases[] = {
        {"/a/b.DST", "dst"}, {"b.Csv", "csv"},   {"designdst", "dst"}, {"x.pes", "pes"},
        {"x.PCS", "pcs"},    {"x.exp", "exp"},   {"x.ksm", "ksm"},     {"x.hUs", "hus"},
        {"x.dst2", nullptr}, {"x.art", nullptr}, {"st", nullptr},      {"", nullptr},
    };
    for (const auto& c : cases) {
        const FileFormat* format = format_for_path(c.first);
        // EXPECT_STREQ takes two null pointers as equal, so the null rows check that no format is
        // found.
        EXPECT_STREQ(format ? format->extension : nullptr, c.second) << c.first;
    }
    EXPECT_EQ(path_extension("x.dst2"), "st2");
    EXPECT_EQ(path_extension("ab"), "ab");
}

TEST_F(Dispatch, OpenReadsByExtensionAndClearsState) {
    std::string path = dir + "/square.DST";
    // The lengths are explicit because the records hold zero bytes, at which a plain literal would
    // end. They decode to a stitch of one unit in x and an END, hence the count of 2 below.
    write_file(path, dst_file(std::string("\x01\x00\x03", 3) + std::string("\x00\x00\xf3", 3)));
    pattern->scale = 3;
    pattern->messages.add("old text\n");

    EXPECT_EQ(open_design(*pattern, path.c_str(), hooks), 1);
    EXPECT_EQ(hooks.resets, 1);
    EXPECT_EQ(pattern->stitch_count, 2);
    EXPECT_EQ(pattern->scale, 1.0);
    EXPECT_STREQ(pattern->messages.data, "");
    EXPECT_EQ(sink.messages.front(), "Loading DST file: " + path);
    EXPECT_EQ(sink.messages.back(), "Done loading " + path);
    EXPECT_EQ(hooks.repaints, 1);
    EXPECT_EQ(hooks.modified_calls, std::vector<bool>{false});
    EXPECT_TRUE(hooks.boxes.empty());
}

TEST_F(Dispatch, FailedOpenNamesFileAndReason) {
    mkdir((dir + "/folder.csv").c_str(), 0755);
    const std::pair<std::string, std::string> cases[] = {
        {dir + "/missing.dst", "No such file or directory"},
        {dir + "/folder.csv", "Is a directory"},
    };
    for (const auto& c : cases) {
        sink.messages.clear();
        hooks.boxes.clear();
        EXPECT_EQ(open_design(*pattern, c.first.c_str(), hooks), 0);
        std::string expected = "Error loading " + c.first + ": " + c.second;
        EXPECT_EQ(sink.messages.back(), expected);
        EXPECT_EQ(hooks.boxes, std::vector<std::string>{expected});
        EXPECT_EQ(last_format_error(), c.second);
        // With start 0, rfind can match just at the beginning, so no line may start with Done
        // loading.
        for (const std::string& m : sink.messages) EXPECT_NE(m.rfind("Done loading", 0), 0u) << m;
    }
}

TEST_F(Dispatch, UnknownExtensionOnOpen) {
    for (const char* ext : {"st2", "art"}) {
        sink.messages.clear();
        hooks.boxes.clear();
        // st2 gets a d in front, giving design.dst2; the message must still name just the last
        // three characters.
        std::string path =
            dir + "/design." + (ext[0] == 's' ? std::string("d") : std::string()) + ext;
        EXPECT_EQ(open_design(*pattern, path.c_str(), hooks), 0);
        EXPECT_EQ(sink.messages,
                  std::vector<std::string>{std::string("Error: Unknown file type ") + ext});
        EXPECT_EQ(hooks.boxes, std::vector<std::string>{"Error: Unknwon file type"});
    }
}

TEST_F(Dispatch, SaveWritesByExtension) {
    fill(*pattern);
    std::string csv = dir + "/out.csv", dst = dir + "/out.DST";
    EXPECT_EQ(save_design(*pattern, csv.c_str(), hooks), 1);
    EXPECT_EQ(sink.messages.front(), "Saving CSV file: " + csv);
    EXPECT_EQ(sink.messages.back(), "Done saving " + csv);
    EXPECT_EQ(file_text(csv).substr(0, 22), "\"#CSV Embroidery File\"");

    sink.messages.clear();
    EXPECT_EQ(save_design(*pattern, dst.c_str(), hooks), 1);
    EXPECT_EQ(sink.messages.front(), "Saving DST file: " + dst);
    EXPECT_EQ(sink.messages.back(), "Done saving " + dst);
    EXPECT_EQ(file_text(dst).size(), 512u + 3 * 3 + 1);
    // Both saves share one hooks object, so its log holds an entry for each.
    EXPECT_EQ(hooks.modified_calls, (std::vector<bool>{false, false}));
    EXPECT_EQ(hooks.repaints, 2);
}

TEST_F(Dispatch, FailedSaveKeepsTheDesignModified) {
    mkdir((dir + "/folder.dst").c_str(), 0755);
    struct Case {
        std::string path;
        bool fill;
        std::string reason;
    };
    const Case cases[] = {
        {dir + "/empty.csv", false, "the design is empty"},
        {dir + "/empty.dst", false, "the design is empty"},
        {dir + "/no/such/folder/x.dst", true, "No such file or directory"},
        {dir + "/folder.dst", true, "Is a directory"},
        {dir + "/design.hus", true, "Unknown file type"},
    };
    for (const Case& c : cases) {
        ScopedPattern p;
        FakeHooks h(*p);
        if (c.fill) fill(*p);
        sink.messages.clear();
        EXPECT_EQ(save_design(*p, c.path.c_str(), h), 0) << c.path;
        std::string expected = "Error saving " + c.path + ": " + c.reason;
        EXPECT_EQ(h.boxes, std::vector<std::string>{expected});
        EXPECT_TRUE(h.modified_calls.empty()) << c.path;
        // The views are repainted after a failed save too; it is the modified flag that is left
        // alone.
        EXPECT_EQ(h.repaints, 1);
        for (const std::string& m : sink.messages) EXPECT_NE(m.rfind("Done saving", 0), 0u) << m;
        if (c.reason == "Unknown file type")
            EXPECT_EQ(sink.messages.back(), "Error: Unknown file type hus");
        else
            EXPECT_EQ(sink.messages.back(), expected);
    }
    // Only the folder made above remains, so none of the failed saves left a file behind, not even
    // a partial one.
    EXPECT_EQ(folder_entries(dir), std::vector<std::string>{"folder.dst"});
}

// A write that fails part-way (the file size limit applies to root as well) leaves the
// file being replaced as it was, and no temporary file behind.
TEST_F(Dispatch, FailedWriteKeepsTheOldFile) {
    std::string path = dir + "/design.csv";
    write_file(path, "old design\n");
    for (int i = 0; i < 2000; ++i) pattern->add_stitch_abs(i, i, STITCH, 0);

    struct rlimit old_limit;
    getrlimit(RLIMIT_FSIZE, &old_limit);
    struct rlimit small = old_limit;
    // Only the soft limit drops, so the process may raise it again. The 2000 entries need more
    // than 4096 bytes as CSV, so the write fails part-way.
    small.rlim_cur = 4096;
    // By default SIGXFSZ ends the process; when it is ignored the write returns an error instead,
    // the File too large expected below.
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    int result = save_design(*pattern, path.c_str(), hooks);
    // The limit holds for the whole process, so it is lifted before the checks run.
    setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_EQ(result, 0);
    EXPECT_EQ(file_text(path), "old design\n");
    EXPECT_EQ(folder_entries(dir), std::vector<std::string>{"design.csv"});
    ASSERT_EQ(hooks.boxes.size(), 1u);
    EXPECT_EQ(hooks.boxes[0], "Error saving " + path + ": File too large");
    EXPECT_TRUE(hooks.modified_calls.empty());
}
