// What no writer writes, refused alike by every format: an empty design (no entries, or
// nothing but END entries, as an empty EXP, PCS or KSM file reads) and a HUS design, whose
// stitches are a stand-in for data that is not decoded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/format_file.h"
#include "formats/format_table.h"
#include "formats/hus.h"
#include "report/format_error.h"
#include "support/test_support.h"

namespace {

// Every writer of the format table, with the file name it writes in the tests.
struct Writer {
    std::string name;
    const FileFormat* format;
    int write(Pattern& p, const std::string& path) const {
        return write_format_file(p, path.c_str(), *format);
    }
};

std::vector<Writer> writers() {
    std::vector<Writer> list;
    for (const FileFormat& f : file_formats())
        if (f.writable()) list.push_back({std::string("out.") + f.extension, &f});
    return list;
}

TEST(WriterRefusals, EveryFormatRefusesAlike) {
    const Bytes hus = {
        0, 0, 0, 0, 0x10, 0x22, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0,    0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0};  // 42 header bytes
                                                                                  // (8720 stitches,
                                                                                  // one colour),
                                                                                  // colour 3
    struct Design {
        const char* name;
        void (*make)(Pattern&, const Bytes&);
        const char* reason;
        const char* stderr_text;
    } designs[] = {
        {"no entries", [](Pattern&, const Bytes&) {}, "the design is empty", "No file to save\n"},
        {"only END entries",
         [](Pattern& p, const Bytes&) {
             p.add_stitch_abs(0, 0, END, 0);
             p.add_stitch_abs(0, 0, END, 0);
         },
         "the design is empty", "No file to save\n"},
        {"a HUS design",
         [](Pattern& p, const Bytes& b) {
             ASSERT_EQ(read_hus_bytes(p, b.data(), b.size(), "fat-cat.hus"), 1);
         },
         "HUS stitch data is not decoded; only the design's colours were read", ""},
    };
    ScratchDir dir;
    RecordingSink sink;
    for (const Design& d : designs) {
        for (const Writer& w : writers()) {
            SCOPED_TRACE(std::string(d.name) + " as " + w.name);
            ScopedPattern p;
            d.make(*p, hus);
            const std::string path = dir.path(w.name);
            testing::internal::CaptureStderr();
            EXPECT_EQ(w.write(*p, path), 0);
            EXPECT_EQ(testing::internal::GetCapturedStderr(), d.stderr_text);
            EXPECT_EQ(last_format_error(), d.reason);
            EXPECT_EQ(sink.message, "No file to save.");
            EXPECT_FALSE(file_exists(path));
        }
    }
}

// A design that holds one entry besides END is not empty; reading another file into a
// HUS design's pattern makes it writable again.
TEST(WriterRefusals, WhatIsLeftIsWritten) {
    ScratchDir dir;
    for (const Writer& w : writers()) {
        SCOPED_TRACE(w.name);
        ScopedPattern p;
        const Bytes hus(44, 0);
        ASSERT_EQ(read_hus_bytes(*p, hus.data(), hus.size(), "x.hus"), 1);
        p->clear_pattern();
        p->add_stitch_abs(0, 0, JUMP, 0);
        p->add_stitch_abs(0, 0, END, 0);
        EXPECT_EQ(w.write(*p, dir.path(w.name)), 1) << last_format_error();
    }
}

}  // namespace
