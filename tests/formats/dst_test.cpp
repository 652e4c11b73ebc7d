/*
 * Checks the DST embroidery format from single records up to whole files. Record tests call the
 * encoder and decoder directly. Reader tests build a file in memory with dst_bytes and parse it
 * into a Pattern, while writer tests go through the Dst fixture, which saves to a scratch
 * directory and reads the bytes back. decode_records then sums the relative moves into absolute
 * positions, so a written file can be compared with the stitch list. Saving changes the Pattern as
 * well, adding jumps and a final END, which is why many tests inspect both the file and the list.
 */
#include "formats/dst.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "formats/csv.h"
#include "formats/format_file.h"
#include "formats/format_table.h"
#include "pattern/pattern.h"
#include "report/format_error.h"
#include "report/status_line.h"
#include "support/corpus_checks.h"
#include "support/test_support.h"

namespace {

// A DST file: the header text padded with blanks to 512 bytes, the records, the trailer.
Bytes dst_bytes(const std::string& header, const Bytes& records, bool trailer = true) {
    // The header is copied into this fixed block without a length check, so callers must pass at
    // most 512 characters.
    Bytes bytes(512, ' ');
    std::copy(header.begin(), header.end(), bytes.begin());
    bytes.insert(bytes.end(), records.begin(), records.end());
    // This single byte is no record. The reader accepts it silently after the last record, while
    // another leftover byte draws a warning.
    if (trailer) bytes.push_back(26);
    return bytes;
}

Bytes record(int dx, int dy, int type) {
    unsigned char r[3];
    dst_encode_record(dx, dy, type, r);
    return Bytes(r, r + 3);
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& b : parts) all.insert(all.end(), b.begin(), b.end());
    return all;
}

// As a file is read: the reader, then the colour top-up every format shares.
int parse_dst(Pattern& p, const Bytes& b) {
    // The path is only a label here, since the bytes come from memory; it comes back as the
    // variable file_name.
    return read_format_bytes(p, b.data(), b.size(), "/designs/test.dst", file_format("dst"));
}

// Decodes the records of a written file into absolute unit positions and types.
struct Decoded {
    int x, y, type;
};
// Records hold moves relative to the one before, so a position is the running sum from the origin,
// in units of a tenth of a millimetre.
std::vector<Decoded> decode_records(const Bytes& file) {
    std::vector<Decoded> out;
    int x = 0, y = 0;
    // The bound leaves out the trailer: with five records the file has 528 bytes, the last record
    // starts at 524, and 527 + 3 is past the end. A file without records gives an empty list.
    for (size_t i = 512; i + 3 <= file.size(); i += 3) {
        x += dst_decode_x(&file[i]);
        y += dst_decode_y(&file[i]);
        out.push_back({x, y, dst_decode_type(file[i + 2])});
    }
    return out;
}

class Dst : public ::testing::Test {
protected:
    // Takes the pattern by non-const reference because write_dst edits it: after the call the
    // stitch list contains the inserted jumps and the closing END.
    Bytes write(Pattern& p, const char* name = "out.dst") {
        std::string path = dir + "/" + name;
        EXPECT_EQ(p.write_dst(path.c_str()), 1);
        return read_bytes(path);
    }
    ScratchDir scratch;
    // Must stay below scratch, since members are initialised in the order they are declared and
    // this one asks scratch for its directory.
    const std::string dir = scratch.dir();
    // Gathers the status lines sent while a test runs. It lives as long as the fixture, so tests
    // that loop over designs clear it before each one.
    RecordingSink sink;
};

// The split survey as a plain loop over the list: append each jump, then move it into
// place. write_dst must leave the same entries and announce the same indices.
void reference_split(Pattern& p, std::vector<std::string>& announced) {
    // Starts at 1, so the move from the origin to entry 0 is not looked at. The count is read
    // afresh on each pass because the jumps added below make the list longer.
    for (int k = 1; k < p.stitch_count; ++k) {
        // Copies, not references: once a jump is moved into place, index k holds that jump and no
        // longer b.
        StitchEntry a = p.stitchlist[k - 1], b = p.stitchlist[k];
        int ax = round_to_int(a.x * 10), ay = round_to_int(a.y * 10);
        int bx = round_to_int(b.x * 10), by = round_to_int(b.y * 10);
        // The test works on rounded units, so float noise cannot tip it. A move of 121 units
        // passes it and is announced, yet gets no jump, because n is then (121 + 120) / 121 = 1.
        if (std::abs(bx - ax) >= 121 || std::abs(by - ay) >= 121) {
            double ddx = b.x - a.x, ddy = b.y - a.y;
            // The longer axis divided by 121, rounded up: 360 units give 480 / 121 = 3 pieces and
            // so two jumps.
            int n = (std::max(std::abs(bx - ax), std::abs(by - ay)) + 120) / 121;
            announced.push_back("DST format requires spliting long stitch # " + std::to_string(k));
            for (int j = 1; j < n; ++j) {
                p.add_stitch_abs(a.x + j * ddx / n, a.y + j * ddy / n, JUMP, 0);
                // Jump j lands at k + j - 1, which keeps the jumps in travel order and pushes the
                // original entry to k + n - 1.
                p.move_last_stitch_to(k + j - 1);
            }
        }
        // Reads the list again instead of using b: if jumps were just put before an END, index k
        // is a jump and the walk goes on until it reaches the END itself.
        if (p.stitchlist[k].type == END) break;
    }
}

}  // namespace

TEST(DstRecord, DecodesTheListedRecords) {
    struct Case {
        unsigned char bytes[3];
        int dx, dy, type;
    };
    // The third byte carries move bits as well as the type, so 0x23 and 0x0B must still read as
    // STITCH. A byte of 0 matches no type and gives UNKNOWN.
    const Case cases[] = {
        {{0, 0, 243}, 0, 0, END},
        {{1, 0, 3}, 1, 0, STITCH},
        {{0, 0, 131}, 0, 0, JUMP},
        {{0, 0, 195}, 0, 0, COLOR},
        {{0, 0, 0}, 0, 0, UNKNOWN},
        {{0x80, 0x40, 0x23}, 0, 79, STITCH},
        {{0x0A, 0x0A, 0x0B}, -121, 0, STITCH},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dst_decode_x(c.bytes), c.dx);
        EXPECT_EQ(dst_decode_y(c.bytes), c.dy);
        EXPECT_EQ(dst_decode_type(c.bytes[2]), c.type);
    }
}

TEST(DstRecord, EncodesGreedyTernary) {
    struct Case {
        int dx, dy, type;
        unsigned char bytes[3];
    };
    // Each axis is a sum of 81, 27, 9, 3 and 1, each added, subtracted or left out, which limits a
    // record to 121. 40 is 27 + 9 + 3 + 1, but 41 is 81 - 27 - 9 - 3 - 1, so one unit more flips
    // all the lower digits. END drops its move, and the unlisted type 9 is written like a plain
    // stitch.
    const Case cases[] = {
        {121, -121, STITCH, {0x05 | 0x50, 0x05 | 0x50, 0x04 | 0x10 | 3}},
        {40, 0, STITCH, {0x05, 0x05, 0x03}},
        {41, 0, JUMP, {0x0A, 0x0A, 0x04 | 131}},
        {0, 0, COLOR, {0, 0, 195}},
        {5, 7, END, {0, 0, 243}},
        {0, 0, 9, {0, 0, 3}},
    };
    for (const Case& c : cases) {
        unsigned char r[3];
        dst_encode_record(c.dx, c.dy, c.type, r);
        EXPECT_EQ(Bytes(r, r + 3), Bytes(c.bytes, c.bytes + 3)) << c.dx << "," << c.dy;
    }
    // Tries all 243 x 243 moves for each type. END is left out because its record does not keep
    // the move and could not decode to it.
    for (int type : {STITCH, JUMP, COLOR}) {
        for (int dx = -121; dx <= 121; ++dx) {
            for (int dy = -121; dy <= 121; ++dy) {
                unsigned char r[3];
                dst_encode_record(dx, dy, type, r);
                ASSERT_EQ(dst_decode_x(r), dx);
                ASSERT_EQ(dst_decode_y(r), dy);
                ASSERT_EQ(dst_decode_type(r[2]), type);
            }
        }
    }
}

TEST(DstHeader, HexColourValues) {
    // Reading stops at the first character that is not a hex digit and after six digits, so
    // "1234567" loses its 7. Without a leading digit the value is 0.
    const std::pair<const char*, int> cases[] = {{"0000FF", 255},  {"FF0000", 0xFF0000},
                                                 {"abc,x", 0xabc}, {"1234567", 0x123456},
                                                 {"G1", 0},        {"", 0}};
    for (const auto& c : cases) EXPECT_EQ(hex_color_value(c.first), c.second) << c.first;
}

TEST(DstRead, HeaderFields) {
    ScopedPattern p;
    // Keys are accepted in either case and stored in capitals. LA is stored as Design_Name with
    // its trailing blanks, ST is not kept, and a PD of the wrong length is kept but warned about.
    // A value may itself contain a colon.
    parse_dst(*p, dst_bytes("LA:Star   \rST:   99\rTC:0000FF,Red,123\rtc:FF0000,Blue,\r"
                            "PD:12345\rAX:+    5\rxy:a:b\r",
                            concat({record(0, 0, COLOR)})));
    EXPECT_STREQ(p->get_variable("Design_Name"), "Star   ");
    EXPECT_STREQ(p->get_variable("file_name"), "/designs/test.dst");
    EXPECT_EQ(p->get_variable("ST"), nullptr);
    EXPECT_STREQ(p->get_variable("PD"), "12345");
    EXPECT_STREQ(p->get_variable("AX"), "+    5");
    EXPECT_STREQ(p->get_variable("XY"), "a:b");
    EXPECT_STREQ(p->messages.data, "Warning: in DST file read, PD is not 6 characters, but 5\n");
    ASSERT_EQ(p->color_count, 2);  // two TC fields cover the two colour blocks
    EXPECT_EQ(p->colors[0].rgb, 255);
    EXPECT_STREQ(p->colors[0].description, "Red");
    EXPECT_STREQ(p->colors[0].catalog_number, "123");
    EXPECT_EQ(p->colors[1].rgb, 0xFF0000);
}

TEST(DstRead, RecordsAndShortFiles) {
    ScopedPattern p;
    // The moves add up along x as 10 + 3 + 1 = 14 units, hence 1.4 mm for the last entry. The
    // three COLOR records make four colour blocks, and with no TC field each of them gets a
    // made-up colour.
    Bytes records =
        concat({record(10, -5, STITCH), record(0, 0, COLOR), record(3, 3, JUMP),
                record(0, 0, COLOR), record(0, 0, COLOR), record(0, 0, END), record(1, 1, STITCH)});
    EXPECT_EQ(parse_dst(*p, dst_bytes("", records)), 1);
    ASSERT_EQ(p->stitch_count, 7);  // records after the END are read too
    EXPECT_DOUBLE_EQ(p->stitchlist[0].x, 1.0);
    EXPECT_DOUBLE_EQ(p->stitchlist[0].y, -0.5);
    EXPECT_EQ(p->stitchlist[2].type, JUMP);
    EXPECT_DOUBLE_EQ(p->stitchlist[6].x, 1.4);
    ASSERT_EQ(p->color_count, 4);
    for (int i = 0; i < 4; ++i) EXPECT_STREQ(p->colors[i].description, "Random");
    EXPECT_EQ(p->messages.data, nullptr);  // no warning

    struct Case {
        Bytes bytes;
        int stitches;
        const char* messages;
    };
    // Damaged files still return 1 and keep what could be read, with the problem reported only as
    // a message. The last case ends exactly on a record without a trailer, which is accepted
    // without a warning.
    const Case cases[] = {
        {Bytes(), 0, "Warning: in DST file read, the header is shorter than 512 bytes\n"},
        {Bytes(40, ':'), 0, "Warning: in DST file read, the header is shorter than 512 bytes\n"},
        {dst_bytes("", concat({record(1, 1, STITCH), Bytes{1, 2}}), false), 1,
         "Warning: in DST file read, an incomplete last record was dropped\n"},
        {dst_bytes("", concat({record(1, 1, STITCH), Bytes{1}}), false), 1,
         "Warning: in DST file read, an incomplete last record was dropped\n"},
        {dst_bytes("", record(1, 1, STITCH), false), 1, nullptr},
    };
    for (const Case& c : cases) {
        ScopedPattern q;
        EXPECT_EQ(parse_dst(*q, c.bytes), 1);
        EXPECT_EQ(q->stitch_count, c.stitches);
        EXPECT_EQ(q->color_count, c.stitches > 0 ? 1 : 0);  // a colour for the block sewn
        if (c.messages)
            EXPECT_STREQ(q->messages.data, c.messages);
        else
            EXPECT_EQ(q->messages.data, nullptr);
    }
}

TEST_F(Dst, WritesTheHeader) {
    ScopedPattern p;
    p->add_stitch_abs(0, 0, STITCH, 0);
    p->add_stitch_abs(1, 2, STITCH, 0);
    p->add_stitch_abs(-0.5, -1, COLOR, 0);
    p->add_stitch_abs(0, 0, END, 0);     // an END before the last entry is not written
    p->add_stitch_abs(9, 9, STITCH, 0);  // and the design gets its END record last
    Bytes file = write(*p);
    // ST counts the records, entry 0 and the END included; the extents span them all.
    std::string expected =
        "LA:Untitled        \rST:      5\rCO:  1\r+X:   90\r-X:    5\r+Y:   90\r-Y:   10\r"
        "AX:+    0\rAY:+    0\rMX:+    0\rMY:+    0\rPD:******\r\x1a";
    expected += std::string(512 - expected.size(), ' ');
    ASSERT_EQ(file.size(), 512u + 5 * 3 + 1);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 512), expected);
    EXPECT_EQ(file.back(), 26);
    // Five records: the END in the middle is gone, so the stitch at (9, 9) is number 3 and the
    // closing END takes bytes 12 to 14 of the record area.
    std::vector<Decoded> decoded = decode_records(file);
    EXPECT_EQ(decoded[3].x, 90);
    EXPECT_EQ(decoded[3].type, STITCH);
    EXPECT_EQ(Bytes(file.begin() + 512 + 12, file.begin() + 512 + 15), (Bytes{0, 0, 243}));

    // Header variables read back: the name is cut.
    ScopedPattern q;
    parse_dst(*q, dst_bytes("LA:A name longer than sixteen\rPD:ABCDEF\r", record(1, 0, STITCH)));
    file = write(*q);
    std::string header(file.begin(), file.begin() + 125);
    EXPECT_NE(header.find("LA:A name longer th\r"), std::string::npos) << header;
    EXPECT_NE(header.find("PD:ABCDEF\r"), std::string::npos);
}

// AX, AY, MX and MY as real files write them, a blank-padded number after its sign, come
// back as they were; other spellings are read for their number.
TEST_F(Dst, OffsetFieldsSurviveARoundTrip) {
    struct Case {
        const char* read;
        const char* written;
    } cases[] = {{"+  100", "+  100"}, {"-  100", "-  100"}, {"+    0", "+    0"},
                 {"-12", "-   12"},    {"+5", "+    5"},     {"  +  7 mm", "+    7"},
                 {"x", "+    0"},      {"", "+    0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.read);
        std::string fields;
        // The same text goes into all four fields, so a mix-up in any one of them shows.
        for (const char* key : {"AX", "AY", "MX", "MY"})
            fields += std::string(key) + ":" + c.read + "\r";
        ScopedPattern q;
        parse_dst(*q, dst_bytes(fields, record(1, 0, STITCH)));
        Bytes file = write(*q);
        std::string header(file.begin(), file.begin() + 125);
        for (const char* key : {"AX", "AY", "MX", "MY"})
            EXPECT_NE(header.find(std::string(key) + ":" + c.written + "\r"), std::string::npos)
                << header;
    }
}

TEST_F(Dst, HeaderNumbersAreClampedToTheirFields) {
    ScopedPattern p;
    // One value too large for each kind of field: AX has a sign and five digits, and 15000 mm is
    // 150000 units against the five digits of +X.
    p->set_variable("AX", "-  123456");
    p->add_stitch_abs(0, 0, STITCH, 0);
    p->add_stitch_abs(15000, 0, STITCH, 0);
    Bytes file = write(*p);
    std::string header(file.begin(), file.begin() + 512);
    EXPECT_NE(header.find("+X:99999\r"), std::string::npos);
    EXPECT_NE(header.find("AX:-99999\r"), std::string::npos);
    // The fields before this mark have fixed widths that add up to 124, so finding it here proves
    // that clamping kept the layout.
    EXPECT_EQ(header[124], '\x1a');
    EXPECT_NE(
        std::string(p->messages.data)
            .find(
                "Warning: in DST file write, +X does not fit its field and is written as 99999\n"),
        std::string::npos);
    // 513 is the header plus the trailer byte; what remains must be whole records.
    EXPECT_EQ((file.size() - 513) % 3, 0u);
}

TEST_F(Dst, LongMovesAreSplit) {
    struct Case {
        double to_x;
        std::vector<double> jumps;
    };
    // 20 mm is 200 units, or 320 / 121 = 2 pieces, with one jump halfway. 36 mm gives 3 pieces of
    // 12 mm. 12.1 mm is exactly 121 units and needs no jump.
    const Case cases[] = {{20, {10}}, {36, {12, 24}}, {12.1, {}}, {-30.25, {-10.0833, -20.1667}}};
    for (const Case& c : cases) {
        sink.messages.clear();
        ScopedPattern p;
        p->add_stitch_abs(0, 0, STITCH, 0);
        p->add_stitch_abs(c.to_x, 0, STITCH, 0);
        write(*p);
        ASSERT_EQ(p->stitch_count, static_cast<int>(c.jumps.size()) + 3);  // and the END
        for (size_t j = 0; j < c.jumps.size(); ++j) {
            EXPECT_EQ(p->stitchlist[j + 1].type, JUMP);
            EXPECT_NEAR(p->stitchlist[j + 1].x, c.jumps[j], 1e-4);
        }
        // The added END takes the position of the last stitch, so its record has no move to lose.
        EXPECT_EQ(p->stitchlist[p->stitch_count - 1].x, c.to_x);
        // Expected for the 12.1 mm case too: the announcement is made from 121 units on, while the
        // summary message below depends on jumps having been added.
        EXPECT_EQ(sink.messages,
                  std::vector<std::string>{"DST format requires spliting long stitch # 1"});
        std::string line =
            "DST format limitation (max dx,dy=121) required adding jump stitches to design: " +
            std::to_string(c.jumps.size()) + "\n";
        EXPECT_STREQ(p->messages.data, c.jumps.empty() ? nullptr : line.c_str());
    }
}

// A move of exactly 121 units fits one record, also when its millimetres differ by a hair
// more than 12.1 (12.3 - 0.2 is 12.100000000000001 in doubles).
TEST_F(Dst, AMoveOfExactly121UnitsStaysWhole) {
    ASSERT_GT(12.3 - 0.2, 12.1);
    ScopedPattern p;
    // These round to 2 and 123 units, so the difference taken in whole units is exactly 121.
    p->add_stitch_abs(0.2, -0.2, STITCH, 0);
    p->add_stitch_abs(12.3, -12.3, STITCH, 0);
    Bytes file = write(*p);
    EXPECT_EQ(p->stitch_count, 3);  // and the END
    ASSERT_EQ(file.size(), 512u + 3 * 3 + 1);
    // Byte 515 is where the second record starts: 512 + 3.
    EXPECT_EQ(dst_decode_x(&file[515]), 121);
    EXPECT_EQ(dst_decode_y(&file[515]), -121);
}

// The move from the origin to entry 0 is split like any other, so every record holds
// the move it stands for.
TEST_F(Dst, MoveFromTheOriginIsSplit) {
    ScopedPattern p;
    // 300 units from the origin make 420 / 121 = 3 pieces, so two jumps go in front of entry 0, at
    // 10 and 20 mm. With the two stitches and the END that makes five entries.
    p->add_stitch_abs(30, -5, STITCH, 0);
    p->add_stitch_abs(31, -5, STITCH, 0);
    Bytes file = write(*p);
    ASSERT_EQ(p->stitch_count, 5);
    EXPECT_EQ(p->stitchlist[0].type, JUMP);
    EXPECT_DOUBLE_EQ(p->stitchlist[0].x, 10);
    EXPECT_DOUBLE_EQ(p->stitchlist[1].x, 20);
    EXPECT_EQ(sink.messages.front(), "DST format requires spliting long stitch # 0");
    std::vector<Decoded> decoded = decode_records(file);
    ASSERT_EQ(decoded.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(decoded[i].x, round_to_int(p->stitchlist[i].x * 10));
        EXPECT_EQ(decoded[i].y, round_to_int(p->stitchlist[i].y * 10));
    }
}

// Entries after an END stay within a machine's reach: the END goes to the end, and their
// long moves are split like any other.
TEST_F(Dst, EntriesAfterAnEndAreWrittenBeforeTheLastRecord) {
    ScopedPattern p;
    p->add_stitch_abs(0, 0, STITCH, 0);
    p->add_stitch_abs(0, 0, END, 0);
    p->add_stitch_abs(30, 0, STITCH, 0);
    Bytes file = write(*p);
    const int types[] = {STITCH, JUMP, JUMP, STITCH, END};
    ASSERT_EQ(p->stitch_count, 5);
    std::vector<Decoded> decoded = decode_records(file);
    ASSERT_EQ(decoded.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(p->stitchlist[i].type, types[i]) << i;
        EXPECT_EQ(decoded[i].type, types[i]) << i;
    }
    EXPECT_EQ(decoded[3].x, 300);
    std::string header(file.begin(), file.begin() + 512);
    EXPECT_NE(header.find("ST:      5\r"), std::string::npos);
    EXPECT_NE(header.find("+X:  300\r"), std::string::npos);
}

// Random designs with many long moves: the one-pass split gives the entries, status
// texts and records that inserting jumps one at a time gives.
TEST_F(Dst, SplitMatchesInsertingOneAtATime) {
    std::mt19937 rng(7);
    for (int round = 0; round < 40; ++round) {
        ScopedPattern p, reference;
        double x = 0, y = 0;
        int n = 1 + static_cast<int>(rng() % 300);
        for (int i = 0; i < n; ++i) {
            bool wide = rng() % 4 == 0;
            // Wide moves reach 80 mm on an axis, up to (800 + 120) / 121 = 7 pieces. The narrow
            // range stays at 115 units, below the limit even after rounding.
            double range = wide ? 80 : 11.5;
            x += std::uniform_real_distribution<double>(-range, range)(rng);
            y += std::uniform_real_distribution<double>(-range, range)(rng);
            // Keeps entry 0 within one record of the origin, because reference_split does not
            // handle that first move.
            if (i == 0) x = y = 3;
            // Odd rounds already finish with an END and even rounds take whatever type comes up,
            // so closing the design is tried both ways.
            int type = i == n - 1 && round % 2 ? END : static_cast<int>(rng() % 4);
            p->add_stitch_abs(x, y, type, rng() % 2);
            // Reuses the flag stored in p; drawing another random number would make the two
            // designs differ.
            reference->add_stitch_abs(x, y, type, p->stitchlist[i].selected);
        }
        sink.messages.clear();
        Bytes file = write(*p);
        std::vector<std::string> announced;
        // write_dst closes the design itself, so the reference has to do the same before
        // splitting, or the lists would not line up.
        reference->close_with_end();
        reference_split(*reference, announced);

        EXPECT_EQ(sink.messages, announced);
        ASSERT_EQ(p->stitch_count, reference->stitch_count);
        for (int i = 0; i < p->stitch_count; ++i) {
            const StitchEntry &a = p->stitchlist[i], &b = reference->stitchlist[i];
            // Compared exactly, so the writer must compute jump positions with the same arithmetic
            // as the reference, not merely come close.
            ASSERT_EQ(a.x, b.x) << round << " " << i;
            ASSERT_EQ(a.y, b.y);
            ASSERT_EQ(a.type, b.type);
            ASSERT_EQ(a.selected, b.selected);
        }
        std::vector<Decoded> decoded = decode_records(file);
        ASSERT_EQ(decoded.size(), static_cast<size_t>(p->stitch_count));
        for (int i = 0; i < p->stitch_count; ++i) {
            // An END record holds no move, so when the END entry has a position of its own the
            // decoded sum stays at the entry before it.
            if (p->stitchlist[i].type == END) continue;
            ASSERT_EQ(decoded[i].x, round_to_int(p->stitchlist[i].x * 10));
            ASSERT_EQ(decoded[i].y, round_to_int(p->stitchlist[i].y * 10));
        }
    }
}

TEST_F(Dst, RoundTripThroughCsvKeepsTheRecords) {
    std::mt19937 rng(3);
    Bytes records;
    for (int i = 0; i < 3000; ++i) {
        // The COLOR test comes first because both can hold, as for 2499, which is also a multiple
        // of 7.
        int type = i % 500 == 499 ? COLOR : i % 7 == 0 ? JUMP : STITCH;
        // Moves of 121 units would be split again on writing.
        Bytes r =
            record(static_cast<int>(rng() % 241) - 120, static_cast<int>(rng() % 241) - 120, type);
        records.insert(records.end(), r.begin(), r.end());
    }
    Bytes end = record(0, 0, END);
    records.insert(records.end(), end.begin(), end.end());
    Bytes original = dst_bytes("LA:trip\r", records);

    ScopedPattern a;
    parse_dst(*a, original);
    std::string csv = dir + "/trip.csv", dst = dir + "/trip.dst";
    ASSERT_EQ(a->write_csv(csv.c_str()), 1);
    // A fresh pattern, so whatever reaches the second DST file has passed through the CSV text.
    ScopedPattern b;
    ASSERT_EQ(b->read_csv(csv.c_str()), 1);
    ASSERT_EQ(b->write_dst(dst.c_str()), 1);
    Bytes written = read_bytes(dst);
    EXPECT_EQ(b->stitch_count, a->stitch_count);
    // Compares everything after the header, trailer included. The header is left out because the
    // original has only an LA field while the writer fills in the full set.
    EXPECT_TRUE(Bytes(written.begin() + 512, written.end()) ==
                Bytes(original.begin() + 512, original.end()));
    EXPECT_EQ(b->color_count, a->color_count);
}

TEST_F(Dst, Errors) {
    ScopedPattern p;
    std::string missing = dir + "/missing.dst";
    EXPECT_EQ(p->read_dst(missing.c_str()), 0);
    EXPECT_EQ(last_format_error(), "No such file or directory");
    // The status line has a blank after the colon and the stored message below has none; both
    // spellings are checked. The file name is recorded even though opening failed.
    EXPECT_EQ(sink.messages.back(), "Error opening DST file for read: " + missing);
    EXPECT_EQ(std::string(p->messages.data), "Error opening DST file for read:" + missing + "\n");
    EXPECT_STREQ(p->get_variable("file_name"), missing.c_str());

    EXPECT_EQ(p->read_dst(dir.c_str()), 0);
    EXPECT_EQ(last_format_error(), "Is a directory");

    ScopedPattern empty;
    std::string path = dir + "/empty.dst";
    EXPECT_EQ(empty->write_dst(path.c_str()), 0);
    EXPECT_EQ(sink.messages.back(), "No file to save.");
    EXPECT_EQ(last_format_error(), "the design is empty");

    ScopedPattern far;
    // NaN compares false with any bound, so a range check has to be phrased to refuse it; it is
    // reported as too far away.
    far->add_stitch_abs(0, std::nan(""), STITCH, 0);
    EXPECT_EQ(far->write_dst(path.c_str()), 0);
    EXPECT_EQ(last_format_error(), "a stitch lies too far from the origin for a DST file");

    // Moves of two kilometres, back and forth, would need over twenty million records.
    ScopedPattern huge;
    // The move from the origin is 10,000,000 units, or 82645 records, and each of the 139 moves
    // after it is 20,000,000 units, or 165290 records. Together with the END that is the 23057956
    // in the message.
    for (int i = 0; i < 140; ++i) huge->add_stitch_abs(i % 2 ? 1e6 : -1e6, 0, STITCH, 0);
    EXPECT_EQ(huge->write_dst(path.c_str()), 0);
    EXPECT_EQ(last_format_error(),
              "splitting its long moves would need 23057956 records; a design may have at most "
              "20000000");
    EXPECT_EQ(huge->stitch_count, 141);  // no jumps, only the END that closes every design
    // The refused writes above used the same path, so this shows that none of them left a file
    // behind.
    EXPECT_FALSE(std::ifstream(path).good());
}

// Real designs made by others: each opens cleanly, with one entry per record and the
// size its header states.
TEST(DstCorpus, OpensEveryDesign) {
    SKIP_WITHOUT_CORPUS();
    int files = 0;
    for (const std::string& path : corpus_files("dst")) {
        const std::string name = design_of(path);
        Bytes bytes = read_bytes(path);
        ScopedPattern p;
        ASSERT_EQ(p->read_dst(path.c_str()), 1) << name;
        ++files;
        EXPECT_TRUE(p->messages.data == nullptr || p->messages.data[0] == '\0') << name;
        // The integer division drops the trailer byte, which is less than a record.
        EXPECT_EQ(p->stitch_count, static_cast<int>((bytes.size() - 512) / 3)) << name;
        std::string header(bytes.begin(), bytes.begin() + 512);
        // Skips the two-letter key and its colon; atoi then passes over the blank padding. A
        // missing field gives -1, which none of the values compared with it can equal.
        auto field = [&](const char* key) {
            size_t at = header.find(std::string(key) + ":");
            return at == std::string::npos ? -1 : std::atoi(header.c_str() + at + 3);
        };
        BoundingBox box = p->pattern_extents();
        // Header extents are distances from the origin and not negative, so a design lying wholly
        // on one side has 0 for the other.
        EXPECT_EQ(round_to_int(std::fmax(box.right, 0) * 10), field("+X")) << name;
        EXPECT_EQ(round_to_int(std::fmax(-box.left, 0) * 10), field("-X")) << name;
        EXPECT_EQ(round_to_int(std::fmax(box.top, 0) * 10), field("+Y")) << name;
        EXPECT_EQ(round_to_int(std::fmax(-box.bottom, 0) * 10), field("-Y")) << name;
        int changes = 0;
        for (int i = 0; i < p->stitch_count; ++i) changes += p->stitchlist[i].type == COLOR;
        EXPECT_EQ(changes, field("CO")) << name;
        EXPECT_EQ(p->color_count, changes + 1) << name;
    }
    // Without this, a corpus holding no DST files would pass with nothing checked.
    EXPECT_GT(files, 0);
}
