#include "formats/vip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "report/format_error.h"
#include "support/test_support.h"

namespace {

// A compressed stream in its simplest form: one block whose literal code gives every symbol
// nine bits (its own value), and whose distance code always says "the byte before". A
// symbol of 256 + k repeats the last byte k + 3 times.
Bytes stream(const std::vector<int>& symbols) {
    Bytes out;
    uint64_t bits = 0;
    int held = 0;
    auto put = [&](uint32_t v, int n) {
        bits = (bits << n) | v;
        held += n;
        while (held >= 8) {
            held -= 8;
            out.push_back(static_cast<unsigned char>(bits >> held));
        }
    };
    put(static_cast<uint32_t>(symbols.size()), 16);
    put(0, 5);    // the code-length code is one symbol...
    put(11, 5);   // ...11: every literal has a 9-bit code
    put(511, 9);  // lengths for all 511 literals
    put(0, 5);    // the distance code is one symbol...
    put(0, 5);    // ...0: the byte before
    for (int s : symbols) put(static_cast<uint32_t>(s), 9);
    put(0, (8 - held) % 8);  // fill the last byte
    return out;
}

// The first bytes of the colour scrambling.
constexpr unsigned char KEY[] = {0x2e, 0x82, 0xe4, 0x6f, 0x38, 0xa9, 0xdc, 0xc6};

struct Records {
    std::vector<int> flags, x, y;  // symbols of the three streams
};

// A VIP file with the given colours (red, green, blue each), name and streams.
Bytes vip_file(uint32_t records, const std::vector<std::vector<int>>& colours,
               const std::string& name, const Records& r) {
    const uint32_t c = static_cast<uint32_t>(colours.size());
    Bytes head = {0x5D, 0xFC, 0x90, 0x01};
    append_u32le(head, records);
    append_u32le(head, c);
    head.resize(20, 0);  // extents, not read
    Bytes body;
    unsigned char before = 0;
    for (uint32_t k = 0; k < c; ++k) {
        for (int i = 0; i < 4; ++i) {
            const int plain = i < 3 ? colours[k][i] : 0;
            const unsigned char key = 4 * k + i < sizeof KEY ? KEY[4 * k + i] : 0x55;
            before = static_cast<unsigned char>(plain ^ before ^ key);
            body.push_back(before);
        }
    }
    for (uint32_t k = 0; k < c; ++k) append_u32le(body, 1);
    append_u32le(body, static_cast<uint32_t>(name.size() + 1));
    for (char ch : name) append(body, {ch, 0});
    append(body, {0, 0});
    const Bytes s[3] = {stream(r.flags), stream(r.x), stream(r.y)};
    uint32_t at = static_cast<uint32_t>(46 + body.size());
    for (const Bytes& one : s) {
        append_u32le(head, at);
        at += static_cast<uint32_t>(one.size());
    }
    head.resize(42, 0);
    append_u32le(head, 46 + 8 * c);
    head.insert(head.end(), body.begin(), body.end());
    for (const Bytes& one : s) head.insert(head.end(), one.begin(), one.end());
    return head;
}

int read(Pattern& p, const Bytes& b) { return read_vip_bytes(p, b.data(), b.size(), "t.vip"); }

// Stitch, jump, stitch where it lands, a cut, a colour change, a stitch, the end; then the
// padding other programs put after the records.
const Records design = {{0x80, 0x81, 0x80, 0x88, 0x84, 0x80, 0x90, 0x90},
                        {10, 0xEC, 0, 0, 0, 5, 0, 0},
                        {0, 30, 0, 0, 0, 0xFB, 0, 0}};

TEST(VipRead, RecordsBecomeEntries) {
    ScopedPattern p;
    ASSERT_EQ(read(*p, vip_file(7, {{0x57, 0x2f, 0x00}, {0xbf, 0x4b, 0x10}}, "Ab", design)), 1);
    expect_entries(*p, {{STITCH, 1.0, 0},
                        {JUMP, -1.0, 3.0},
                        {STITCH, -1.0, 3.0},
                        {JUMP, -1.0, 3.0},
                        {COLOR, -1.0, 3.0},
                        {STITCH, -0.5, 2.5},
                        {END, -0.5, 2.5}});
    ASSERT_EQ(p->color_count, 2);
    EXPECT_EQ(p->colors[0].rgb, 0x57 | 0x2f << 8);
    EXPECT_EQ(p->colors[1].rgb, 0xbf | 0x4b << 8 | 0x10 << 16);
    EXPECT_STREQ(p->get_variable("Design_Name"), "Ab");
    EXPECT_STREQ(p->get_variable("file_name"), "t.vip");
    EXPECT_EQ(log_text(*p), "");
}

TEST(VipRead, ARunRepeatsTheByteBefore) {
    // Flags: a stitch and a run of 3 more; x: 1, then 0 three times (a run of 3); y: 0.
    const Records runs = {{0x80, 256, 0x90}, {1, 0, 256, 0}, {0, 256, 0, 0}};
    ScopedPattern p;
    ASSERT_EQ(read(*p, vip_file(5, {{1, 2, 3}}, "", runs)), 1);
    ASSERT_EQ(p->stitch_count, 5);
    EXPECT_EQ(count_type(*p, STITCH), 4);
    EXPECT_EQ(p->stitchlist[4].type, END);
    EXPECT_NEAR(p->stitchlist[3].x, 0.1, 1e-9);
}

TEST(VipRead, DamagedFiles) {
    const Bytes good = vip_file(7, {{1, 2, 3}, {4, 5, 6}}, "A", design);
    auto with32 = [&](size_t at, uint32_t v) {
        Bytes b = good;
        set_u32le(b, at, v);
        return b;
    };
    const Records short_y = {{0x80, 0x90}, {1, 1}, {1}};      // y ends after one code
    const Records run_first = {{256, 0x90}, {1, 1}, {1, 1}};  // a run before any byte
    std::vector<std::vector<int>> ten(10, {7, 7, 7});
    struct Case {
        const char* what;
        Bytes bytes;
        int result;
        const char* message;  // in the format error (result 0) or a warning (result 1)
    };
    const Case cases[] = {
        {"another format", Bytes(good.begin() + 1, good.end()), 0, "mark of a VIP file"},
        {"a cut header", Bytes(good.begin(), good.begin() + 30), 0, "ends inside its header"},
        {"a record count beyond reason", with32(4, 4000000000u), 0,
         "more than a VIP file can hold"},
        // Four records for each byte of the file is the most a VIP file may count.
        {"five records a byte", with32(4, static_cast<uint32_t>(5 * good.size())), 0,
         "more than a VIP file can hold"},
        {"a stream beyond the file", with32(24, 1000000), 0, "starts beyond the file"},
        {"cut streams", Bytes(good.begin(), good.end() - 4), 1, "break off after 4 of 7"},
        {"a stream with too few codes", vip_file(2, {{1, 2, 3}}, "", short_y), 1,
         "break off after 1 of 2"},
        {"a run before any byte", vip_file(2, {{1, 2, 3}}, "", run_first), 0,
         "cannot be decompressed"},
        {"colours beyond the known scrambling", vip_file(7, ten, "", design), 1,
         "after the ninth is not known"},
        {"fewer colours than blocks", vip_file(7, {{1, 2, 3}}, "", design), 1,
         "1 colours for 2 colour blocks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedPattern p;
        clear_format_error();
        ASSERT_EQ(read(*p, c.bytes), c.result);
        if (c.result == 0) {
            EXPECT_NE(last_format_error().find(c.message), std::string::npos)
                << last_format_error();
            continue;
        }
        EXPECT_NE(log_text(*p).find("Warning: t.vip"), std::string::npos) << log_text(*p);
        EXPECT_NE(log_text(*p).find(c.message), std::string::npos) << log_text(*p);
        EXPECT_EQ(p->stitchlist[p->stitch_count - 1].type, END);
        EXPECT_GE(p->color_count, count_type(*p, COLOR) + 1);
    }
}

}  // namespace
