// The clipboard's private design form: a copy comes back bit for bit, and bytes that are
// not the form whole (another program may put anything under its name) are refused.
#include "formats/clipboard_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "support/design_snapshot.h"
#include "support/test_support.h"

namespace {

// Encodes into a fresh buffer, so two results can be compared whole with ==.
Bytes encoded(const Pattern& p) {
    Bytes bytes;
    encode_clipboard_design(p, bytes);
    return bytes;
}

}  // namespace

TEST(ClipboardDesign, CopyComesBackBitForBit) {
    ScopedPattern clip, back;
    // Values that rounding or a plain == would blur: 0.1 * 3 is not 0.3, -0.0 equals 0, and 5e-324
    // is the smallest double above zero. The entries are therefore compared by their bits.
    const double odd[] = {0.1 * 3, -0.0, 1e-300, -123456.789012345678, 5e-324};
    for (int i = 0; i < 5; ++i) clip->add_stitch_abs(odd[i], odd[4 - i], i, 1);
    clip->add_stitch_abs(1, 2, TRIM, 1);
    clip->add_color(0x123456, "Navy, dark \"blue\"", "1234");
    clip->add_color(0xffffff, "", "");
    const Bytes bytes = encoded(*clip);
    ASSERT_EQ(decode_clipboard_design(*back, bytes.data(), bytes.size()), 1);
    // Metrics are not carried; the rest is the very design.
    for (int i = 0; i < clip->stitch_count; ++i) {
        const StitchEntry &a = clip->stitchlist[i], &b = back->stitchlist[i];
        EXPECT_TRUE(a.type == b.type && same_bits(a.x, b.x) && same_bits(a.y, b.y) && b.selected)
            << i;
    }
    EXPECT_EQ(back->stitch_count, clip->stitch_count);
    EXPECT_EQ(DesignSnapshot(*back).colors, DesignSnapshot(*clip).colors);
    // Encoding the copy again must give the same bytes, which covers whatever the form holds
    // beyond the fields compared above.
    EXPECT_EQ(encoded(*back), bytes);
}

TEST(ClipboardDesign, BytesThatAreNotTheFormWholeAreRefused) {
    ScopedPattern clip;
    clip->add_stitch_abs(1, 2, STITCH, 1);
    clip->add_stitch_abs(3, 4, COLOR, 1);
    clip->add_color(0x102030, "Red", "R");
    const Bytes good = encoded(*clip);
    struct Case {
        const char* what;
        Bytes bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"nothing", {}});
    cases.push_back({"cut short", Bytes(good.begin(), good.end() - 1)});
    cases.push_back({"bytes after it", good});
    // After the empty case, each one is the good form with a single change, so a refusal points at
    // that change.
    cases.back().bytes.push_back(0);
    cases.push_back({"another magic", good});
    cases.back().bytes[0] = 'X';
    cases.push_back({"another version", good});
    cases.back().bytes[7] = 2;
    cases.push_back({"more entries than bytes", good});
    set_u32le(cases.back().bytes, 8, 0xffffffff);
    cases.push_back({"more threads than bytes", good});
    set_u32le(cases.back().bytes, 12, 1000000);
    cases.push_back({"a text longer than the bytes", good});
    // The header takes 16 bytes and an entry 20 (a type, then two doubles), so the two entries end
    // at 56. The thread's colour fills the next four bytes, and the length of its first text
    // stands at 60.
    set_u32le(cases.back().bytes, 16 + 2 * 20 + 4, 0x7fffffff);
    cases.push_back({"a coordinate that is no number", good});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::memcpy(&cases.back().bytes[16 + 4], &nan, sizeof nan);
    for (const Case& c : cases) {
        ScopedPattern back;
        // An entry put in beforehand shows that a refusal empties the design instead of leaving it
        // as it was.
        back->add_stitch_abs(9, 9, STITCH, 0);
        EXPECT_EQ(decode_clipboard_design(*back, c.bytes.data(), c.bytes.size()), 0) << c.what;
        EXPECT_EQ(back->stitch_count, 0) << c.what;
        EXPECT_EQ(back->color_count, 0) << c.what;
    }
    // A type the program does not know reads as UNKNOWN.
    Bytes odd = good;
    // The first entry's type stands right after the header, at byte 16.
    set_u32le(odd, 16, 77);
    ASSERT_EQ(decode_clipboard_design(*clip, odd.data(), odd.size()), 1);
    EXPECT_EQ(clip->stitchlist[0].type, UNKNOWN);
}
