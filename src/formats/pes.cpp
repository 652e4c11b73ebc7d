// PES reader and writer.
//
// A PES file (little-endian) starts with a header and a design section, which embroidery
// programs edit, followed by the stitch section that machines sew and the reader decodes:
//   0        8 bytes    "#PES" and the version, "0001" in the files we write
//   8        4 bytes    S: offset of the stitch section
//   12       S - 12     the design section (its "#PES0001" layout is below)
//
// Stitch section, offsets from S:
//   0        20 bytes   "LA:", the design name cut or padded with blanks to 16, "\r"
//   20       28 bytes   blanks, with FF 00 06 26 at 32 (version 0090 files: FF FF 00 06 26 at 31)
//   48       1 byte     N: colour blocks minus one
//   49       N + 1      palette index of each block, then blanks up to 512
//   512      16 bytes   0 0, the offset of the previews from S + 512 in 3 bytes, 31 FF F0,
//                       W and H (2 bytes each), 480 and 432 (2 bytes each)
//   528      ...        stitch records, then the byte FF and the previews
// Stitch records, y down:
//   FF 00                end of the stitch data (the 00 is the first byte of the previews)
//   FE B0 xx             colour change; xx is 2, 1, 2, 1 ... from the first change on
//   anything else        a stitch: X field then Y field, each a move in tenths of a mm:
//                          0x00-0x7F     one byte, 7-bit two's complement (-64 to 63)
//                          0x80-0xFF lo  two bytes, 12-bit two's complement of
//                                        (b & 0x0F) << 8 | lo
//                        in a two-byte field, bit 4 (0x10) or bit 5 (0x20) of the first byte
//                        marks a move that sews nothing: real files set it in both fields of
//                        every jump, 0x10 on the first record of a colour block and 0x20 on
//                        the others, and write a stitch's field long only when it must be.
// W and H are twice the design's reach from its centre along x and along y, and the
// records start at the top-left corner of that box: the first record is the jump from
// there to the first stitch.
// Previews: the whole design, then each colour block, each 48 x 38 pixels in 6 bytes per
// row (the leftmost pixel in bit 0), the drawing inside a rounded frame.
//
// "#PES0001" design section: the same stitches as absolute points around the design's
// centre, y down, cut into segments:
//   12       2 bytes    hoop: 0 for a design within 100 x 100 mm, 1 for a larger one
//   14       8 bytes    1, 1 (2 bytes each), FF FF 00 00
//   22       9 bytes    7 (2 bytes), "CEmbOne"
//   31       16 bytes   the design's box + 1000: left, top, right, bottom (2 bytes each), twice
//   47       24 bytes   6 floats: 1 0 0 1 1000 1000, the placing in the hoop
//   71       10 bytes   1, box left, bottom, width, height (2 bytes each)
//   81       8 bytes    0
//   89       2 bytes    number of segments
//   91       13 bytes   FF FF 00 00, 7 (2 bytes), "CSewSeg"
//   104      ...        segments, joined by 03 80: type (0 stitches, 1 jump), palette index,
//                       point count (2 bytes each), then the points (x, y: 2 bytes each),
//                       the first one where the needle stands; a colour's first segment
//                       is two points where the thread changes
//   ...                 the colours: count, then per block its first segment and palette
//                       index (2 bytes each); then 4 zero bytes
//
// Our positions are millimetres with y up and the design's centre at the origin, as the
// machine formats (DST, EXP) place the same designs: a stitch at (X, Y) from the stream's
// corner is read at ((X - W / 2) / 10, (H / 2 - Y) / 10) (records that leave the W x H box
// are centred on their own box instead), and the writer picks W and H from the design's
// reach, so a design read and written back lands where it was. The reader makes a colour
// change a COLOR entry where the needle stands and the end record an END entry, with one
// colour per block, as the DST of the same design has them.
#include "formats/pes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "formats/byte_reader.h"
#include "formats/format_file.h"
#include "pattern/pattern.h"

static constexpr int32_t rgb(int red, int green, int blue) {
    return red | (green << 8) | (blue << 16);
}

const PesThread pes_palette[PES_PALETTE_SIZE] = {
    {rgb(0, 0, 0), "Unknown", ""},                // 0
    {rgb(14, 31, 124), "Prussian Blue", ""},      // 1
    {rgb(10, 85, 163), "Blue", ""},               // 2
    {rgb(0, 135, 119), "Teal Green", ""},         // 3
    {rgb(75, 107, 175), "Cornflower Blue", ""},   // 4
    {rgb(237, 23, 31), "Red", ""},                // 5
    {rgb(209, 92, 0), "Reddish Brown", ""},       // 6
    {rgb(145, 54, 151), "Magenta", ""},           // 7
    {rgb(228, 154, 203), "Light Lilac", ""},      // 8
    {rgb(145, 95, 172), "Lilac", ""},             // 9
    {rgb(158, 214, 125), "Mint Green", ""},       // 10
    {rgb(232, 169, 0), "Deep Gold", ""},          // 11
    {rgb(254, 186, 53), "Orange", ""},            // 12
    {rgb(255, 255, 0), "Yellow", ""},             // 13
    {rgb(112, 188, 31), "Lime Green", ""},        // 14
    {rgb(186, 152, 0), "Brass", ""},              // 15
    {rgb(168, 168, 168), "Silver", ""},           // 16
    {rgb(125, 111, 0), "Russet Brown", ""},       // 17
    {rgb(255, 255, 179), "Cream Brown", ""},      // 18
    {rgb(79, 85, 86), "Pewter", ""},              // 19
    {rgb(0, 0, 0), "Black", ""},                  // 20
    {rgb(11, 61, 145), "Ultramarine", ""},        // 21
    {rgb(119, 1, 118), "Royal Purple", ""},       // 22
    {rgb(41, 49, 51), "Dark Gray", ""},           // 23
    {rgb(42, 19, 1), "Dark Brown", ""},           // 24
    {rgb(246, 74, 138), "Deep Rose", ""},         // 25
    {rgb(178, 118, 36), "Light Brown", ""},       // 26
    {rgb(252, 187, 197), "Salmon Pink", ""},      // 27
    {rgb(254, 55, 15), "Vermillion", ""},         // 28
    {rgb(240, 240, 240), "White", ""},            // 29
    {rgb(106, 28, 138), "Violet", ""},            // 30
    {rgb(168, 221, 196), "Seacrest", ""},         // 31
    {rgb(37, 132, 187), "Sky Blue", ""},          // 32
    {rgb(254, 179, 67), "Pumpkin", ""},           // 33
    {rgb(255, 243, 107), "Cream Yellow", ""},     // 34
    {rgb(208, 166, 96), "Khaki", ""},             // 35
    {rgb(209, 84, 0), "Clay Brown", ""},          // 36
    {rgb(102, 186, 73), "Leaf Green", ""},        // 37
    {rgb(19, 74, 70), "Peacock Blue", ""},        // 38
    {rgb(135, 135, 135), "Gray", ""},             // 39
    {rgb(216, 204, 198), "Warm Gray", ""},        // 40
    {rgb(67, 86, 7), "Dark Olive", ""},           // 41
    {rgb(253, 217, 222), "Flesh Pink", ""},       // 42
    {rgb(249, 147, 188), "Pink", ""},             // 43
    {rgb(0, 56, 34), "Deep Green", ""},           // 44
    {rgb(178, 175, 212), "Lavender", ""},         // 45
    {rgb(104, 106, 176), "Wisteria Violet", ""},  // 46
    {rgb(239, 227, 185), "Beige", ""},            // 47
    {rgb(247, 56, 102), "Carmine", ""},           // 48
    {rgb(181, 75, 100), "Amber Red", ""},         // 49
    {rgb(19, 43, 26), "Olive Green", ""},         // 50
    {rgb(199, 1, 86), "Dark Fuschia", ""},        // 51
    {rgb(254, 158, 50), "Tangerine", ""},         // 52
    {rgb(168, 222, 235), "Light Blue", ""},       // 53
    {rgb(0, 103, 62), "Emerald Green", ""},       // 54
    {rgb(78, 41, 144), "Purple", ""},             // 55
    {rgb(47, 126, 32), "Moss Green", ""},         // 56
    {rgb(255, 204, 204), "Flesh Pink", ""},       // 57
    {rgb(255, 217, 17), "Harvest Gold", ""},      // 58
    {rgb(9, 91, 166), "Electric Blue", ""},       // 59
    {rgb(240, 249, 112), "Lemon Yellow", ""},     // 60
    {rgb(227, 243, 91), "Fresh Green", ""},       // 61
    {rgb(255, 153, 0), "Orange", ""},             // 62
    {rgb(255, 240, 141), "Cream Yellow", ""},     // 63
    {rgb(255, 200, 200), "Applique", ""},         // 64
};

static constexpr size_t SECTION_OFFSET_AT = 8;
static constexpr size_t HEADER_SIZE = 12;  // version and section offset
// From S.
static constexpr size_t NAME_SIZE = 16;
static constexpr size_t BLOCK_COUNT_AT = 48;
static constexpr size_t SIZE_AT = 520;
static constexpr size_t STITCHES_AT = 528;

static constexpr uint8_t TWO_BYTE_FIELD = 0x80;
static constexpr uint8_t MOVE_FLAGS = 0x30;  // 0x10 | 0x20
static constexpr uint8_t BLOCK_JUMP = 0x10;  // the first record of a colour block
static constexpr uint8_t OTHER_JUMP = 0x20;  // every other jump
static constexpr uint8_t END_MARK = 0xFF;

// ---- reading

static int seven_bit(uint8_t b) { return b < 0x40 ? b : b - 128; }

static bool marks_move(uint8_t first) { return (first & TWO_BYTE_FIELD) && (first & MOVE_FLAGS); }

static int twelve_bit(uint8_t high, uint8_t low) {
    int v = ((high & 0x0F) << 8) | low;
    return v >= 0x800 ? v - 0x1000 : v;
}

// Reads one coordinate field whose first byte is already known. False when the file ends
// inside the field.
static bool read_field(ByteReader& in, uint8_t first, int& value) {
    if (!(first & 0x80)) {
        value = seven_bit(first);
        return true;
    }
    uint8_t low;
    if (!in.u8(low)) return false;
    value = twelve_bit(first, low);
    return true;
}

// What the message pane and the messages say, with the path, of a file the reader refuses.
static constexpr char REFUSED[] = "Error: no stitch data in PES file:";

// The largest whole number not above v / 2.
static int64_t half_down(int64_t v) { return v >= 0 ? v / 2 : -((1 - v) / 2); }

// The design is named by the stitch section's label ("LA:" and 16 characters padded with
// blanks), so a PES read and written back keeps its name.
static void name_from_label(Pattern& p, const unsigned char* section) {
    if (std::memcmp(section, "LA:", 3) != 0) return;
    std::string name(reinterpret_cast<const char*>(section) + 3, NAME_SIZE);
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    name.erase(name.find_last_not_of(' ') + 1);
    if (!name.empty()) p.set_variable("Design_Name", name.c_str());
}

int read_pes_bytes(Pattern& p, const unsigned char* data, size_t size, const char* path) {
    const std::string name = path ? path : "";
    ByteReader in(data, size);

    uint32_t section = 0;
    in.seek(SECTION_OFFSET_AT);
    bool header = in.u32le(section);
    // Truncated files carry an offset of 0: decoding from there would read the header.
    if (header && section < HEADER_SIZE) {
        return refuse_file(
            p, REFUSED, path,
            "its stitch section offset (" + std::to_string(section) + ") points inside its header");
    }
    uint8_t last_block = 0;
    unsigned char table[256] = {};
    uint16_t width = 0, height = 0;
    if (header) {
        in.seek(size_t{section} + BLOCK_COUNT_AT);
        header = in.u8(last_block) && in.bytes(table, size_t{last_block} + 1u);
        in.seek(size_t{section} + SIZE_AT);
        header = header && in.u16le(width) && in.u16le(height);
    }
    in.seek(size_t{section} + STITCHES_AT);
    if (!header || in.at_end())
        return refuse_file(p, REFUSED, path, "the file ends before its stitch data");
    name_from_label(p, data + section);
    in.seek(size_t{section} + STITCHES_AT);

    // Entries first take the file's units from the stream's corner (y down); they are
    // placed around the design's centre once the whole stream is known.
    const int first = p.stitch_count;
    int64_t x = 0, y = 0;
    int64_t min_x = 0, max_x = 0, min_y = 0, max_y = 0;
    auto add = [&](int type) {
        if (p.stitch_count == first) {
            min_x = max_x = x;
            min_y = max_y = y;
        }
        min_x = std::min(min_x, x);
        max_x = std::max(max_x, x);
        min_y = std::min(min_y, y);
        max_y = std::max(max_y, y);
        p.add_stitch_abs(static_cast<double>(x), static_cast<double>(y), type, 0);
    };

    int changes = 0;
    bool from_corner = true;
    enum { ENDED, CUT_AT_RECORD, CUT_IN_RECORD } outcome = CUT_AT_RECORD;
    for (;;) {
        uint8_t b0, b1;
        if (!in.u8(b0)) break;
        if (!in.u8(b1)) {
            outcome = CUT_IN_RECORD;
            break;
        }
        if (b0 == END_MARK && b1 == 0x00) {
            outcome = ENDED;
            break;
        }
        if (b0 == 0xFE && b1 == 0xB0) {
            uint8_t ignored;
            if (!in.u8(ignored)) {
                outcome = CUT_IN_RECORD;
                break;
            }
            add(COLOR);
            ++changes;
            continue;
        }
        int dx, dy;
        uint8_t y_first = b1;
        if (b0 & 0x80) {
            dx = twelve_bit(b0, b1);
            if (!in.u8(y_first)) {
                outcome = CUT_IN_RECORD;
                break;
            }
        } else {
            dx = seven_bit(b0);
        }
        if (!read_field(in, y_first, dy)) {
            outcome = CUT_IN_RECORD;
            break;
        }
        x += dx;
        y += dy;
        // The first record comes from the corner of the box, where no needle stands.
        const bool move = from_corner || marks_move(b0) || marks_move(y_first);
        add(move ? JUMP : STITCH);
        from_corner = false;
    }
    add(END);  // a damaged file ends where its data ends
    if (outcome != ENDED) {
        add_warning(p, name + (outcome == CUT_IN_RECORD
                                   ? " ends inside a stitch record before its end record; the "
                                     "partial record was dropped"
                                   : " ends before its end record; the stitches read so far were "
                                     "kept"));
    }

    // Real files start the stream at the corner of a W x H box centred on the design's
    // centre. When the records leave that box, the size is not theirs: centre their own box.
    int64_t origin_x = width / 2, origin_y = height / 2;
    if (min_x < 0 || max_x > width || min_y < 0 || max_y > height) {
        origin_x = half_down(min_x + max_x);
        origin_y = half_down(min_y + max_y);
    }
    for (int i = first; i < p.stitch_count; ++i) {
        StitchEntry& e = p.stitchlist[i];
        e.x = (e.x - static_cast<double>(origin_x)) / 10.0;
        e.y = (static_cast<double>(origin_y) - e.y) / 10.0;
    }

    // One colour per block: the colour changes read, plus one.
    const int table_size = last_block + 1;
    MissingColorTally missing("colour block", "colour blocks", "the PES palette", "\"Unknown\"");
    for (int block = 0; block <= changes; ++block) {
        int index = 0;
        if (block < table_size) {
            index = table[block];
            if (index >= PES_PALETTE_SIZE) {
                missing.add(index, static_cast<size_t>(block) + 1);
                index = 0;
            }
        }
        const PesThread& thread = pes_palette[index];
        p.add_color(thread.rgb, thread.description, "");
    }
    missing.report(p, name);
    if (changes + 1 > table_size) {
        add_warning(p, name + " has " + std::to_string(changes + 1) +
                           " colour blocks but colours for " + std::to_string(table_size) +
                           "; \"Unknown\" was used for the rest");
    }
    return 1;
}

// ---- writing

namespace {

using Bytes = std::vector<unsigned char>;

// A position in tenths of a millimetre, y up.
struct Point {
    int32_t x = 0, y = 0;
    bool operator!=(const Point& o) const { return x != o.x || y != o.y; }
};

constexpr int32_t MAX_REACH = 31767;  // the box + 1000 is a 2-byte number
constexpr int32_t MAX_SPAN = 32767;   // so are its width and height
constexpr int32_t MAX_MOVE = 2047;    // one 12-bit field, which goes down to -2048
constexpr int MAX_BLOCKS = 256;       // N is one byte
constexpr int MAX_SEGMENTS = 65535;
constexpr uint32_t MAX_SEGMENT_POINTS = 65535;
constexpr size_t MAX_PREVIEW_OFFSET = 0xFFFFFF;  // 3 bytes
constexpr int32_t HOOP_LIMIT = 1000;             // 100 mm
constexpr float HOOP_CENTRE = 1000.0f;

constexpr int PREVIEW_ROW_BYTES = 6;  // 48 pixels
constexpr int PREVIEW_ROWS = 38;
constexpr size_t PREVIEW_SIZE = PREVIEW_ROW_BYTES * PREVIEW_ROWS;
// The drawing's cells inside the frame.
constexpr int DRAW_LEFT = 4, DRAW_COLUMNS = 40, DRAW_TOP = 4, DRAW_ROWS = 30;

// Bytes appended through a pointer, with one check of the room per record: the walk adds a
// few bytes per entry, where a vector's insert would be a call each time.
class ByteSink {
public:
    explicit ByteSink(size_t expected)
        : bytes_(expected), data_(bytes_.data()), capacity_(bytes_.size()) {}

    unsigned char* room(size_t n) {
        if (n > capacity_ - used_) grow(n);
        unsigned char* at = data_ + used_;
        used_ += n;
        return at;
    }
    // Returns the last n bytes of the room taken.
    void give_back(size_t n) { used_ -= n; }
    void u8(uint32_t v) { *room(1) = static_cast<unsigned char>(v); }
    void u16(uint32_t v) { put_u16(room(2), v); }
    void s16(int32_t v) { u16(static_cast<uint32_t>(v)); }
    void u32(uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    void f32(float f) {
        uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        u32(u);
    }
    void fill(size_t n, unsigned char c) { std::memset(room(n), c, n); }
    void append(const void* data, size_t n) {
        if (n > 0) std::memcpy(room(n), data, n);
    }
    void text(const char* t) { append(t, std::strlen(t)); }
    // Sets two bytes already written.
    void set_u16(size_t at, uint32_t v) { put_u16(bytes_.data() + at, v); }
    size_t size() const { return used_; }
    const unsigned char* data() const { return bytes_.data(); }
    void take(Bytes& out) {
        bytes_.resize(used_);
        out.swap(bytes_);
    }

private:
    void grow(size_t n) {
        bytes_.resize(std::max(2 * capacity_, used_ + n));
        data_ = bytes_.data();
        capacity_ = bytes_.size();
    }
    static void put_u16(unsigned char* at, uint32_t v) {
        at[0] = static_cast<unsigned char>(v & 0xFF);
        at[1] = static_cast<unsigned char>((v >> 8) & 0xFF);
    }

    Bytes bytes_;
    unsigned char* data_;
    size_t capacity_;
    size_t used_ = 0;
};

// The palette thread for a colour: the thread itself when the colour is one (so a design
// read from PES keeps its indices, "Black" and "Unknown" alike), else the nearest in RGB.
uint8_t palette_index(const ColorEntry& c) {
    for (int i = 0; i < PES_PALETTE_SIZE; ++i) {
        if (pes_palette[i].rgb == c.rgb && c.description &&
            std::strcmp(c.description, pes_palette[i].description) == 0) {
            return static_cast<uint8_t>(i);
        }
    }
    int best = 1;
    long best_distance = -1;
    for (int i = 1; i < PES_PALETTE_SIZE; ++i) {  // 0 is no thread, only "Unknown"
        long distance = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            long d = ((c.rgb >> shift) & 0xFF) - ((pes_palette[i].rgb >> shift) & 0xFF);
            distance += d * d;
        }
        if (best_distance < 0 || distance < best_distance) {
            best = i;
            best_distance = distance;
        }
    }
    return static_cast<uint8_t>(best);
}

// The label's 16 characters: the design's name, or the file's name without folder and
// extension; control characters become blanks so the label keeps its shape.
std::string design_label(const Pattern& p, const char* path) {
    std::string label;
    const char* name = p.get_variable("design_name");
    if (name && *name) {
        label = name;
    } else if (path) {
        label = path;
        size_t slash = label.find_last_of("/\\");
        if (slash != std::string::npos) label.erase(0, slash + 1);
        size_t dot = label.rfind('.');
        if (dot != std::string::npos && dot > 0) label.erase(dot);
    }
    if (label.empty()) label = "Untitled";
    label.resize(NAME_SIZE, ' ');
    for (char& c : label) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    }
    return label;
}

// File units: round_to_int of tenths of a millimetre, for the finite values within the
// format's reach that fits() lets through.
int32_t units(double mm) {
    const double v = mm * 10 + 0.5;
    const int32_t t = static_cast<int32_t>(v);
    return t > v ? t - 1 : t;
}

Point units_of(const StitchEntry& e) { return {units(e.x), units(e.y)}; }

// False, with the reason, for an entry whose position the format cannot hold.
bool fits(const StitchEntry& e, size_t index, std::string& reason) {
    const double limit = (MAX_REACH + 0.5) / 10.0;
    if (std::fabs(e.x) < limit && std::fabs(e.y) < limit) return true;
    if (e.x != e.x || e.y != e.y) {
        reason = "entry " + std::to_string(index) + " has no valid position";
    } else {
        reason = "the design is too large for a PES file (entry " + std::to_string(index) +
                 " lies more than 3176.7 mm from the centre)";
    }
    return false;
}

// The box of the entries in file units, y up.
struct Box {
    int32_t left = 0, right = 0, bottom = 0, top = 0;
    bool empty = true;

    void add(Point q) {
        if (empty) {
            left = right = q.x;
            bottom = top = q.y;
            empty = false;
        }
        left = std::min(left, q.x);
        right = std::max(right, q.x);
        bottom = std::min(bottom, q.y);
        top = std::max(top, q.y);
    }
    int32_t width() const { return right - left; }
    int32_t height() const { return top - bottom; }
    // Half of W and H: the reach from the centre, which the box need not hold.
    int32_t reach_x() const { return std::max(-left, right); }
    int32_t reach_y() const { return std::max(-bottom, top); }
};

// The design section's fixed part, and the fields set once the walk has seen the design.
constexpr size_t HOOP_AT = 12;
constexpr size_t BOXES_AT = 31;
constexpr size_t EXTENT_AT = 73;
constexpr size_t SEGMENT_COUNT_AT = 89;

void put_design_header(ByteSink& b) {
    b.text("#PES0001");
    b.u32(0);  // S
    b.u16(0);  // hoop
    b.u16(1);
    b.u16(1);
    b.u32(0x0000FFFF);
    b.u16(7);
    b.text("CEmbOne");
    b.fill(16, 0);  // the box, twice
    for (float f : {1.0f, 0.0f, 0.0f, 1.0f, HOOP_CENTRE, HOOP_CENTRE}) b.f32(f);
    b.u16(1);
    b.fill(8, 0);  // left, bottom, width, height
    b.fill(8, 0);
    b.u16(0);  // segments
    b.u32(0x0000FFFF);
    b.u16(7);
    b.text("CSewSeg");
}

void set_design_box(ByteSink& b, const Box& box) {
    const bool small = box.width() <= HOOP_LIMIT && box.height() <= HOOP_LIMIT;
    b.set_u16(HOOP_AT, small ? 0 : 1);
    // y down in the file: the top edge is the smallest y.
    const int32_t edges[4] = {box.left + 1000, -box.top + 1000, box.right + 1000,
                              -box.bottom + 1000};
    for (size_t copy = 0; copy < 2; ++copy)
        for (size_t k = 0; k < 4; ++k) b.set_u16(BOXES_AT + 8 * copy + 2 * k, edges[k] & 0xFFFF);
    const int32_t extent[4] = {box.left, -box.bottom, box.width(), box.height()};
    for (size_t k = 0; k < 4; ++k) b.set_u16(EXTENT_AT + 2 * k, extent[k] & 0xFFFF);
}

// The design section's segments, written as the needle moves. The stitch segments are
// remembered for the previews.
class Segments {
public:
    struct Run {
        size_t first;  // offset of the first point
        uint32_t points;
        int block;
    };

    explicit Segments(ByteSink& out) : out_(out) {}

    // A stitch or a jump from `from` to `to` in the given thread.
    void move(bool jump, uint8_t thread, Point from, Point to) {
        if (!open_ || jump != jump_ || points_ == MAX_SEGMENT_POINTS) open(jump, thread, from);
        point(to);
    }
    // A new colour starts with two points where the thread changes, as in real files.
    void change_colour(uint8_t thread, Point at) {
        close();
        ++block_;
        open(false, thread, at);
        point(at);
        first_sewn_ = 1;  // the first of the two is no needle point of this colour
    }
    int count() const { return count_; }
    // Closes the last segment; a design that never moved gets one point at the centre.
    void finish(uint8_t thread, Point at) {
        if (count_ == 0) open(false, thread, at);
        close();
    }
    // The stitch segments' needle points, by block.
    const std::vector<Run>& runs() const { return runs_; }

private:
    void open(bool jump, uint8_t thread, Point start) {
        close();
        if (count_ > 0) out_.u16(0x8003);
        out_.u16(jump ? 1 : 0);
        out_.u16(thread);
        count_at_ = out_.size();
        out_.u16(0);
        open_ = true;
        jump_ = jump;
        points_ = 0;
        first_sewn_ = 0;
        ++count_;
        point(start);
    }
    void point(Point q) {
        const uint32_t x = static_cast<uint32_t>(q.x), y = static_cast<uint32_t>(-q.y);
        unsigned char* b = out_.room(4);
        b[0] = static_cast<unsigned char>(x);
        b[1] = static_cast<unsigned char>(x >> 8);
        b[2] = static_cast<unsigned char>(y);
        b[3] = static_cast<unsigned char>(y >> 8);
        ++points_;
    }
    void close() {
        if (!open_) return;
        out_.set_u16(count_at_, points_);
        // A stitch segment of one point (or the colour's two) sews nothing.
        if (!jump_ && points_ >= first_sewn_ + 2u) {
            runs_.push_back(
                {count_at_ + 2 + 4 * size_t{first_sewn_}, points_ - first_sewn_, block_});
        }
        open_ = false;
    }

    ByteSink& out_;
    bool open_ = false;
    bool jump_ = false;
    uint32_t points_ = 0;
    uint32_t first_sewn_ = 0;
    size_t count_at_ = 0;
    int count_ = 0;
    int block_ = 0;
    std::vector<Run> runs_;
};

// The stitch section's records, from where the needle stands.
class StitchStream {
public:
    // `block_start`: the first record opens a colour block.
    StitchStream(ByteSink& out, Point from, bool block_start)
        : out_(out), at_(from), block_start_(block_start) {}

    // The needle was brought to q by a record written elsewhere.
    void stand_at(Point q) { at_ = q; }
    // Long moves become several jumps of equal size.
    void jump(Point to) {
        const int64_t dx = to.x - at_.x, dy = at_.y - to.y;
        const int64_t pieces = std::max({int64_t{1}, pieces_for(dx), pieces_for(dy)});
        int64_t done_x = 0, done_y = 0;
        for (int64_t k = 1; k <= pieces; ++k) {
            const int64_t px = dx * k / pieces, py = dy * k / pieces;
            const uint8_t flag = block_start_ ? BLOCK_JUMP : OTHER_JUMP;
            put_long(put_long(out_.room(4), static_cast<int32_t>(px - done_x), flag),
                     static_cast<int32_t>(py - done_y), flag);
            done_x = px;
            done_y = py;
            block_start_ = false;
        }
        at_ = to;
    }
    // False when the stitch is longer than a field holds.
    bool stitch(Point to) {
        const int32_t dx = to.x - at_.x, dy = at_.y - to.y;
        if (pieces_for(dx) > 1 || pieces_for(dy) > 1) return false;
        unsigned char* record = out_.room(4);
        out_.give_back(4 - static_cast<size_t>(put_field(put_field(record, dx), dy) - record));
        block_start_ = false;
        at_ = to;
        return true;
    }
    void change_colour() {
        unsigned char* b = out_.room(3);
        b[0] = 0xFE;
        b[1] = 0xB0;
        b[2] = static_cast<unsigned char>(changes_ % 2 ? 1 : 2);
        ++changes_;
        block_start_ = true;
    }

private:
    // Fields of -2048 to 2047 that a move needs, split evenly.
    static int64_t pieces_for(int64_t d) {
        return d >= 0 ? (d + MAX_MOVE - 1) / MAX_MOVE : (-d + MAX_MOVE) / (MAX_MOVE + 1);
    }
    // Each writes one field at `at` and returns the byte after it.
    static unsigned char* put_long(unsigned char* at, int32_t v, uint8_t flags) {
        const uint32_t u = static_cast<uint32_t>(v) & 0xFFF;
        at[0] = static_cast<unsigned char>(TWO_BYTE_FIELD | flags | (u >> 8));
        at[1] = static_cast<unsigned char>(u & 0xFF);
        return at + 2;
    }
    static unsigned char* put_field(unsigned char* at, int32_t v) {
        if (v < -64 || v > 63) return put_long(at, v, 0);
        at[0] = static_cast<unsigned char>(v & 0x7F);
        return at + 1;
    }

    ByteSink& out_;
    Point at_;
    bool block_start_;
    int changes_ = 0;
};

// The monochrome previews, the whole design first and then each block, drawn from the
// design section's stitch segments: their needle points, which keeps the work one step per
// stitch however small the design is drawn. The whole design is the blocks laid together.
Bytes draw_previews(const ByteSink& out, const std::vector<Segments::Run>& runs, const Box& box,
                    int blocks) {
    Bytes images(PREVIEW_SIZE * static_cast<size_t>(blocks + 1));
    auto set = [&images](size_t image, int row, int column) {
        images[image * PREVIEW_SIZE + static_cast<size_t>(row * PREVIEW_ROW_BYTES + column / 8)] |=
            static_cast<unsigned char>(1 << (column % 8));
    };
    // The cell of every unit of the box, so a point costs two look-ups.
    const double width = box.width(), height = box.height();
    double cells = 0;  // per unit
    if (width > 0) cells = (DRAW_COLUMNS - 1) / width;
    if (height > 0 && (cells == 0 || (DRAW_ROWS - 1) / height < cells))
        cells = (DRAW_ROWS - 1) / height;
    auto cell = [](double v, int first, int count) {
        // Truncation rounds here: the cells lie right of column 0 and below row 0.
        return static_cast<uint8_t>(
            std::clamp(static_cast<int>(v + 0.5), first, first + count - 1));
    };
    const double left = DRAW_LEFT + ((DRAW_COLUMNS - 1) - width * cells) / 2;
    const double top = DRAW_TOP + ((DRAW_ROWS - 1) - height * cells) / 2;
    std::vector<uint8_t> columns, rows;  // by x - box.left and by (y down) + box.top
    for (int32_t x = 0; x <= box.width(); ++x)
        columns.push_back(cell(left + x * cells, DRAW_LEFT, DRAW_COLUMNS));
    for (int32_t y = 0; y <= box.height(); ++y)
        rows.push_back(cell(top + y * cells, DRAW_TOP, DRAW_ROWS));

    const unsigned char* data = out.data();
    for (const Segments::Run& run : runs) {
        const size_t image = static_cast<size_t>(run.block) + 1;
        int last = -1;
        for (uint32_t i = 0; i < run.points; ++i) {
            const unsigned char* q = data + run.first + 4 * size_t{i};
            const int32_t x = static_cast<int16_t>(q[0] | q[1] << 8);
            const int32_t y = static_cast<int16_t>(q[2] | q[3] << 8);
            const size_t column_at = static_cast<size_t>(x - box.left);
            const size_t row_at = static_cast<size_t>(y + box.top);
            // Only the centre, where a first stitch may start, can lie outside the box.
            if (column_at >= columns.size() || row_at >= rows.size()) continue;
            const int column = columns[column_at], row = rows[row_at];
            if (row * 64 + column == last) continue;
            last = row * 64 + column;
            set(image, row, column);
        }
    }
    for (size_t at = PREVIEW_SIZE; at < images.size(); ++at)
        images[at % PREVIEW_SIZE] |= images[at];
    // The rounded frame of real files' previews.
    for (size_t image = 0; image <= static_cast<size_t>(blocks); ++image) {
        for (int c = 4; c <= 43; ++c) {
            set(image, 1, c);
            set(image, 36, c);
        }
        for (int r = 4; r <= 33; ++r) {
            set(image, r, 1);
            set(image, r, 46);
        }
        for (int k = 0; k < 2; ++k) {  // the corners: two steps of one pixel
            set(image, 2 + k, 3 - k);
            set(image, 2 + k, 44 + k);
            set(image, 35 - k, 3 - k);
            set(image, 35 - k, 44 + k);
        }
    }
    return images;
}

void put_stitch_header(ByteSink& b, const std::string& label, const std::vector<uint8_t>& threads,
                       const Box& box, size_t preview_offset) {
    b.text("LA:");
    b.text(label.c_str());
    b.text("\r");
    b.fill(12, ' ');
    b.append("\xFF\x00\x06\x26", 4);
    b.fill(12, ' ');
    b.u8(static_cast<uint32_t>(threads.size() - 1));
    b.append(threads.data(), threads.size());
    b.fill(512 - BLOCK_COUNT_AT - 1 - threads.size(), ' ');
    b.u16(0);
    b.u8(preview_offset & 0xFF);
    b.u16(static_cast<uint32_t>(preview_offset >> 8));
    b.append("\x31\xFF\xF0", 3);
    b.u16(static_cast<uint32_t>(2 * box.reach_x()));
    b.u16(static_cast<uint32_t>(2 * box.reach_y()));
    b.u16(480);
    b.u16(432);
}

// The palette thread of block k; a block without a colour of its own is "Unknown".
uint8_t block_thread(const Pattern& p, size_t k) {
    return k < static_cast<size_t>(p.color_count) ? palette_index(p.colors[k]) : 0;
}

}  // namespace

bool encode_pes(const Pattern& p, const char* path, std::vector<unsigned char>& bytes,
                std::string& reason) {
    const size_t count = static_cast<size_t>(p.stitch_count);
    // Room for the usual case: 4 bytes of points and 2 of records per entry.
    ByteSink out(count * 6 + 4096), stream(count * 2 + 1024);
    put_design_header(out);
    Segments segments(out);
    std::vector<uint8_t> threads = {block_thread(p, 0)};
    std::vector<std::pair<int, uint8_t>> colour_starts = {{0, threads[0]}};
    Box box;

    // The needle starts at the centre. The records start at the corner of the box, known
    // only at the end, so their first move is written last: the design's first jump, or
    // else a jump to the centre.
    Point at, start;
    StitchStream records(stream, at, false);
    auto jump_to = [&](Point to) {
        segments.move(true, threads.back(), at, to);
        records.jump(to);
        at = to;
    };
    for (size_t i = 0; i < count; ++i) {
        const StitchEntry& e = p.stitchlist[i];
        if (!fits(e, i, reason)) return false;
        const Point to = units_of(e);
        box.add(to);
        switch (e.type) {
            case JUMP:
                if (i > 0) {
                    jump_to(to);
                    break;
                }
                segments.move(true, threads.back(), at, to);
                records.stand_at(to);
                at = start = to;
                break;
            case COLOR:
                if (to != at) jump_to(to);
                if (threads.size() == MAX_BLOCKS) {
                    reason =
                        "the design has more than 256 colour blocks; a PES file holds "
                        "at most 256";
                    return false;
                }
                records.change_colour();
                threads.push_back(block_thread(p, threads.size()));
                colour_starts.emplace_back(segments.count(), threads.back());
                segments.change_colour(threads.back(), at);
                break;
            case END:  // one end mark after everything, so entries after an END stay sewn
                if (to != at) jump_to(to);
                break;
            default:
                if (!records.stitch(to)) {
                    reason = "entry " + std::to_string(i) +
                             " is a stitch longer than a PES record holds (204.7 mm along "
                             "each axis)";
                    return false;
                }
                segments.move(false, threads.back(), at, to);
                at = to;
                break;
        }
    }
    segments.finish(threads.back(), at);
    if (box.width() > MAX_SPAN || box.height() > MAX_SPAN) {
        reason = "the design is too large for a PES file (more than 3276.7 mm across)";
        return false;
    }
    if (segments.count() > MAX_SEGMENTS) {
        reason = "the design needs " + std::to_string(segments.count()) +
                 " stitch runs and jumps; a PES file holds at most 65535";
        return false;
    }

    set_design_box(out, box);
    out.set_u16(SEGMENT_COUNT_AT, static_cast<uint32_t>(segments.count()));
    out.u16(static_cast<uint32_t>(colour_starts.size()));
    for (const auto& colour : colour_starts) {
        out.u16(static_cast<uint32_t>(colour.first));
        out.u16(colour.second);
    }
    out.u32(0);
    const Bytes previews =
        draw_previews(out, segments.runs(), box, static_cast<int>(threads.size()));

    const size_t section = out.size();
    out.set_u16(SECTION_OFFSET_AT, section & 0xFFFF);
    out.set_u16(SECTION_OFFSET_AT + 2, static_cast<uint32_t>(section >> 16));
    ByteSink corner_move(64 + 4 * 33);
    StitchStream(corner_move, Point{-box.reach_x(), box.reach_y()}, true).jump(start);
    const size_t preview_offset = (STITCHES_AT - 512) + corner_move.size() + stream.size() + 1;
    if (preview_offset > MAX_PREVIEW_OFFSET) {
        reason = "the design's stitch data is too long for a PES file";
        return false;
    }
    put_stitch_header(out, design_label(p, path), threads, box, preview_offset);
    out.append(corner_move.data(), corner_move.size());
    out.append(stream.data(), stream.size());
    out.u8(END_MARK);  // the previews' blank first row makes it FF 00
    out.append(previews.data(), previews.size());
    out.take(bytes);
    return true;
}
