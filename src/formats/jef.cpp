// JEF reader and writer, and the stitch stream and thread chart that SEW files share.
//
// Layout (little-endian; lengths in tenths of a millimetre, y upwards; "real files" are
// designs saved by other programs):
//   0    u32      offset of the stitch stream: 116 + 8 x N
//   4    u32      10 in every real file
//   8    14 bytes date and time of saving, "YYYYMMDDhhmmss"; then 2 zero bytes
//   24   u32      N: number of thread colours, one per colour block
//   28   u32      length of the stitch stream in 2-byte units, its end mark included
//   32   u32      hoop: 0 when the design fits the 110 x 110 mm field below, 2 when only
//                 the 140 x 200 mm one holds it
//   36   4 x i32  extents from the origin (the hoop centre): left, top, right, bottom, each
//                 as a distance (the left one is minus the smallest x)
//   52   4 x i32  the margins the design leaves in a 110 x 110 mm field (55 mm minus each
//                 extent), or four -1 when it does not fit
//   68   4 x i32  the same for a 50 x 50 mm field
//   84   4 x i32  the same for a 140 x 200 mm field
//   100  4 x i32  the same 140 x 200 mm margins again
//   116  N x i32  thread colours as indices into Janome's thread chart (janome_chart below)
//   116+4N N x i32  13 for every thread in real files
//   116+8N        the stitch stream, ending with its end mark
//
// The stitch stream (also in SEW files), records moving relative to the position the
// previous one reached, dx and dy signed bytes, x first:
//   dx dy        (dx != 0x80)  stitch
//   80 01 dx dy                colour change (no move in real files)
//   80 02 dx dy                jump
//   80 10                      end mark
// Real files split every long move into equal jumps of at most 127 units, open each run
// of jumps with a jump of no length (where their DST twins sew a trim) and land it with a
// stitch of no length; the colour change comes before that run. The reader keeps every
// record as one entry and the writer writes one record per entry, so both conventions
// pass through unchanged.
#include "formats/jef.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "formats/byte_reader.h"
#include "formats/encoded_writer.h"
#include "formats/format_file.h"
#include "pattern/pattern.h"

static constexpr size_t COLOR_COUNT_AT = 24;
static constexpr size_t HEADER_SIZE = 116;
static constexpr uint32_t FLAGS = 10;
static constexpr uint32_t THREAD_TYPE = 13;
static constexpr uint32_t HOOP_110 = 0;
static constexpr uint32_t HOOP_140_200 = 2;
static constexpr int MAX_STEP = 127;
static constexpr uint8_t MARK = 0x80;
static constexpr uint8_t COLOR_MARK = 0x01;
static constexpr uint8_t JUMP_MARK = 0x02;
static constexpr uint8_t END_MARK = 0x10;

// The fields whose margins the header lists, as half sizes: 110 x 110, 50 x 50, 140 x 200
// (twice) millimetres.
static const int32_t fields[4][2] = {{550, 550}, {250, 250}, {700, 1000}, {700, 1000}};

// Janome's thread chart, for the indices real files use. The colours are those the designs'
// own colour lists (their EDR files) give for each index. Four indices came with two
// colours in different designs, since the chart rounds each design colour to its nearest
// thread: 1 (000000 and 2F2F2F), 22 (00FF00 and A7E700), 28 (8CB5FF and 108CFF) and 73
// (FFEF00 and FEFA5F); those entries hold the colour half-way between. The names are ours.
struct JanomeThread {
    int index;
    int red, green, blue;
    const char* name;
};
static const JanomeThread janome_chart[] = {
    {1, 0x18, 0x18, 0x18, "Black"},         {2, 0xFF, 0xFF, 0xFF, "White"},
    {4, 0xF7, 0x73, 0x00, "Orange"},        {8, 0xAF, 0x7B, 0xB7, "Purple"},
    {9, 0xFF, 0x73, 0xAD, "Pink"},          {10, 0xFF, 0x00, 0x00, "Red"},
    {11, 0x84, 0x42, 0x00, "Brown"},        {13, 0xF9, 0xD7, 0x60, "Gold"},
    {14, 0x57, 0x2F, 0x00, "Dark Brown"},   {15, 0xD6, 0xB5, 0xF7, "Pale Violet"},
    {22, 0x54, 0xF3, 0x00, "Yellow Green"}, {24, 0x9C, 0x9C, 0x9C, "Gray"},
    {27, 0x3B, 0xFF, 0xFF, "Aqua"},         {28, 0x4E, 0xA1, 0xFF, "Bright Blue"},
    {30, 0x00, 0x00, 0x67, "Navy Blue"},    {31, 0xFF, 0xBD, 0xCE, "Pale Pink"},
    {37, 0xFD, 0xDA, 0x57, "Sunflower"},    {41, 0x8C, 0x00, 0x8C, "Plum"},
    {46, 0x00, 0x3F, 0x00, "Dark Green"},   {56, 0xBF, 0x4B, 0x00, "Rust"},
    {59, 0x00, 0x00, 0xFF, "Blue"},         {63, 0xD6, 0x42, 0xFF, "Violet"},
    {68, 0xFF, 0xFF, 0xAD, "Pale Yellow"},  {69, 0xC7, 0x8F, 0x00, "Ochre"},
    {71, 0xFF, 0xAF, 0x00, "Amber"},        {73, 0xFE, 0xF5, 0x30, "Yellow"},
};

static int32_t thread_rgb(const JanomeThread& t) { return t.red | t.green << 8 | t.blue << 16; }

static const JanomeThread* chart_thread(long index) {
    for (const JanomeThread& t : janome_chart)
        if (t.index == index) return &t;
    return nullptr;
}

// Multiplying by an odd number permutes the numbers modulo 2^24, so every index below 2^24
// gets a colour of its own.
static int32_t made_up_rgb(long index) {
    return static_cast<int32_t>((static_cast<uint32_t>(index) * 2654435761u) & 0xFFFFFF);
}

static int32_t janome_rgb(long index) {
    const JanomeThread* t = chart_thread(index);
    return t ? thread_rgb(*t) : made_up_rgb(index);
}

void add_janome_color(Pattern& p, long index) {
    const std::string number = std::to_string(index);
    if (const JanomeThread* t = chart_thread(index)) {
        p.add_color(thread_rgb(*t), t->name, number.c_str());
    } else {
        const std::string text = "Janome " + number + " (colour not known)";
        p.add_color(made_up_rgb(index), text.c_str(), number.c_str());
    }
}

// A colour read from a Janome file keeps its index (its catalogue number, while the colour
// is still that index's); any other colour takes the nearest thread of the chart.
static long janome_index_for(const ColorEntry& c) {
    const char* number = c.catalog_number;
    if (number && *number) {
        char* end = nullptr;
        long index = std::strtol(number, &end, 10);
        if (*end == '\0' && index >= 0 && index <= INT32_MAX && janome_rgb(index) == c.rgb)
            return index;
    }
    const int r = c.rgb & 0xFF, g = (c.rgb >> 8) & 0xFF, b = (c.rgb >> 16) & 0xFF;
    const JanomeThread* best = &janome_chart[0];
    long best_distance = LONG_MAX;
    for (const JanomeThread& t : janome_chart) {
        long d =
            (t.red - r) * (t.red - r) + (t.green - g) * (t.green - g) + (t.blue - b) * (t.blue - b);
        if (d < best_distance) {
            best_distance = d;
            best = &t;
        }
    }
    return best->index;
}

int read_janome_stream(Pattern& p, ByteReader& in, int64_t x, int64_t y, const std::string& name) {
    enum { ENDED, CUT_AT_RECORD, CUT_IN_RECORD } outcome = CUT_AT_RECORD;
    long unknown_marks = 0;
    int blocks = 1;
    for (;;) {
        uint8_t b0, b1;
        if (!in.u8(b0)) break;
        if (!in.u8(b1)) {
            outcome = CUT_IN_RECORD;
            break;
        }
        int type = STITCH;
        if (b0 == MARK) {
            if (b1 == END_MARK) {
                outcome = ENDED;
                break;
            }
            if (b1 != COLOR_MARK && b1 != JUMP_MARK) {
                // No file we know has other marks; taking them as two bytes keeps the rest.
                ++unknown_marks;
                p.add_stitch_abs(x / 10.0, y / 10.0, UNKNOWN, 0);
                continue;
            }
            type = b1 == COLOR_MARK ? COLOR : JUMP;
            if (!in.u8(b0) || !in.u8(b1)) {
                outcome = CUT_IN_RECORD;
                break;
            }
            blocks += type == COLOR;
        }
        x += static_cast<int8_t>(b0);
        y += static_cast<int8_t>(b1);
        p.add_stitch_abs(x / 10.0, y / 10.0, type, 0);
    }
    p.add_stitch_abs(x / 10.0, y / 10.0, END, 0);
    if (outcome == CUT_IN_RECORD) {
        add_warning(p, name +
                           " ends inside a stitch record before its end mark; the partial "
                           "record was dropped");
    } else if (outcome == CUT_AT_RECORD) {
        add_warning(p, name + " ends before its end mark; the stitches read so far were kept");
    }
    if (unknown_marks > 0) {
        add_warning(p, name + " has records with a mark of unknown meaning (" +
                           std::to_string(unknown_marks) + "); they were kept as UNKNOWN entries");
    }
    return blocks;
}

void warn_of_unnamed_colors(Pattern& p, int blocks, int named, const std::string& name) {
    if (p.color_count >= blocks) return;
    add_warning(p, name + " has " + std::to_string(blocks) + " colour blocks but names " +
                       std::to_string(named) + " thread colours; the others were made up");
}

int read_jef_bytes(Pattern& p, const unsigned char* data, size_t size, const char* path) {
    const std::string name = path ? path : "";
    p.clear_pattern();
    p.set_variable("file_name", path);

    ByteReader in(data, size);
    uint32_t offset = 0, colors = 0;
    std::string reason;
    if (size < HEADER_SIZE || !in.u32le(offset)) {
        reason = "the file ends inside its " + std::to_string(HEADER_SIZE) + "-byte header";
    } else if (offset < HEADER_SIZE || offset >= size) {
        reason = "its stitch data would start at byte " + std::to_string(offset) +
                 ", outside the file's " + std::to_string(size) + " bytes";
    }
    if (!reason.empty()) return refuse_file(p, "Error: no stitch data in JEF file:", path, reason);

    in.seek(COLOR_COUNT_AT);
    in.u32le(colors);
    // The indices and the thread types both lie before the stitches.
    const uint32_t room = (offset - static_cast<uint32_t>(HEADER_SIZE)) / 8;
    const uint32_t named = colors < room ? colors : room;
    in.seek(HEADER_SIZE);
    for (uint32_t k = 0; k < named; ++k) {
        uint32_t index = 0;
        in.u32le(index);
        add_janome_color(p, static_cast<int32_t>(index));
    }
    if (named < colors) {
        add_warning(p, name + " names " + std::to_string(colors) +
                           " thread colours but has room for " + std::to_string(room) +
                           " before its stitches; only those were read");
    }

    in.seek(offset);
    const int blocks = read_janome_stream(p, in, 0, 0, name);
    warn_of_unnamed_colors(p, blocks, static_cast<int>(named), name);
    return 1;
}

// ---- writing

static void put_u32(unsigned char*& out, uint32_t v) {
    out[0] = static_cast<unsigned char>(v & 0xFF);
    out[1] = static_cast<unsigned char>((v >> 8) & 0xFF);
    out[2] = static_cast<unsigned char>((v >> 16) & 0xFF);
    out[3] = static_cast<unsigned char>((v >> 24) & 0xFF);
    out += 4;
}

// Parts of at most 127 units each for a move, so that every record can hold one.
static int64_t parts_for(int64_t dx, int64_t dy) {
    int64_t m = std::max(std::llabs(dx), std::llabs(dy));
    return m == 0 ? 1 : (m + MAX_STEP - 1) / MAX_STEP;
}

// One part of what is left to move, rounded half away from zero, as real files split.
static int64_t step_of(int64_t remaining, int64_t parts_left) {
    int64_t q = (2 * std::llabs(remaining) + parts_left) / (2 * parts_left);
    return remaining < 0 ? -q : q;
}

namespace {

// Writes the records of a design after its header, growing the bytes for split moves.
struct RecordWriter {
    std::vector<unsigned char>& bytes;
    size_t used;           // bytes written, the header's included
    int64_t x = 0, y = 0;  // where the last record took the needle
    int64_t min_x = 0, max_x = 0, min_y = 0, max_y = 0;
    bool any = false;
    bool too_large = false;  // beyond the 2 GB our reader and the count field take

    unsigned char* room(size_t n) {
        if (bytes.size() - used < n) bytes.resize(2 * bytes.size() + n);
        unsigned char* out = bytes.data() + used;
        used += n;
        return out;
    }
    void record(uint8_t mark, int64_t dx, int64_t dy) {
        unsigned char* out = room(mark ? 4 : 2);
        if (mark) {
            *out++ = MARK;
            *out++ = mark;
        }
        out[0] = static_cast<unsigned char>(dx & 0xFF);
        out[1] = static_cast<unsigned char>(dy & 0xFF);
        x += dx;
        y += dy;
        if (!any) {
            min_x = max_x = x;
            min_y = max_y = y;
            any = true;
        }
        min_x = std::min(min_x, x);
        max_x = std::max(max_x, x);
        min_y = std::min(min_y, y);
        max_y = std::max(max_y, y);
    }
    // Moves to (tx, ty), the last part with `mark` (0 for a stitch), the others as jumps.
    void move_to(int64_t tx, int64_t ty, uint8_t mark) {
        int64_t dx = tx - x, dy = ty - y;
        const int64_t parts = parts_for(dx, dy);
        if (static_cast<uint64_t>(used) + static_cast<uint64_t>(parts) * 4 > INT_MAX) {
            too_large = true;
            return;
        }
        for (int64_t left = parts; left > 1; --left) {
            int64_t sx = step_of(dx, left), sy = step_of(dy, left);
            record(JUMP_MARK, sx, sy);
            dx -= sx;
            dy -= sy;
        }
        record(mark, dx, dy);
    }
};

}  // namespace

static void put_date(unsigned char*& out) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", (local.tm_year + 1900) % 10000,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    for (int i = 0; i < 14; ++i) *out++ = static_cast<unsigned char>(text[i]);
    *out++ = 0;
    *out++ = 0;
}

bool encode_jef(const Pattern& p, std::vector<unsigned char>& bytes, std::string& reason) {
    // The stream is written after room for as many threads as the design has colours, and
    // moved into place once its colour changes are counted: the entries are read once.
    const uint64_t guessed = HEADER_SIZE + 8 * static_cast<uint64_t>(std::max(p.color_count, 1));
    bytes.assign(static_cast<size_t>(guessed + 2 * static_cast<uint64_t>(p.stitch_count) + 2), 0);

    // The records of the entries up to the first END entry, then the end mark.
    RecordWriter w{bytes, static_cast<size_t>(guessed)};
    uint64_t changes = 0;
    bool counted = false;  // the records the splitting needs, counted at the first long move
    const double limit = static_cast<double>(INT32_MAX);
    for (int i = 0; i < p.stitch_count && !w.too_large; ++i) {
        const StitchEntry& e = p.stitchlist[i];
        const double x = std::floor(e.x * 10 + 0.5), y = std::floor(e.y * 10 + 0.5);
        if (!(std::fabs(x) <= limit) || !(std::fabs(y) <= limit)) {
            reason = "the design's coordinates are too large for a JEF file";
            return false;
        }
        const int64_t tx = static_cast<int64_t>(x), ty = static_cast<int64_t>(y);
        if (!counted && parts_for(tx - w.x, ty - w.y) > 1) {
            counted = true;
            if (!check_split_records(p, MAX_STEP, reason)) return false;
        }
        if (e.type == END) {
            // The end mark carries no move: an END away from the needle is reached by jumps.
            if (tx != w.x || ty != w.y) w.move_to(tx, ty, JUMP_MARK);
            break;
        }
        changes += e.type == COLOR;
        w.move_to(tx, ty, e.type == JUMP ? JUMP_MARK : e.type == COLOR ? COLOR_MARK : 0);
    }
    const uint64_t colors = changes + 1;
    const uint64_t offset = HEADER_SIZE + 8 * colors;
    if (w.too_large || offset + (w.used - guessed) + 2 > INT_MAX) {
        reason = "the design needs a JEF file of more than 2 GB";
        return false;
    }
    unsigned char* end = w.room(2);
    end[0] = MARK;
    end[1] = END_MARK;
    bytes.resize(w.used);
    if (offset > guessed) {
        bytes.insert(bytes.begin() + static_cast<ptrdiff_t>(guessed), offset - guessed, 0);
    } else if (offset < guessed) {
        bytes.erase(bytes.begin() + static_cast<ptrdiff_t>(offset),
                    bytes.begin() + static_cast<ptrdiff_t>(guessed));
    }
    const int64_t extent[4] = {-w.min_x, w.max_y, w.max_x, -w.min_y};
    for (int64_t v : extent) {
        if (v > INT32_MAX || v < INT32_MIN) {
            reason = "the design is too large for a JEF file's extent fields";
            return false;
        }
    }

    unsigned char* out = bytes.data();
    put_u32(out, static_cast<uint32_t>(offset));
    put_u32(out, FLAGS);
    put_date(out);
    put_u32(out, static_cast<uint32_t>(colors));
    put_u32(out, static_cast<uint32_t>((bytes.size() - offset) / 2));
    unsigned char* hoop = out;
    put_u32(out, HOOP_140_200);
    for (int64_t v : extent) put_u32(out, static_cast<uint32_t>(v));
    for (int f = 0; f < 4; ++f) {
        const int32_t half[4] = {fields[f][0], fields[f][1], fields[f][0], fields[f][1]};
        bool fits = true;
        for (int k = 0; k < 4; ++k) fits = fits && half[k] - extent[k] >= 0;
        for (int k = 0; k < 4; ++k)
            put_u32(out, static_cast<uint32_t>(fits ? half[k] - extent[k] : -1));
        if (f == 0 && fits) put_u32(hoop, HOOP_110);
    }
    // Colour k sews block k; blocks beyond the design's colours repeat its last one.
    for (uint64_t k = 0; k < colors; ++k) {
        long index = 1;
        if (p.color_count > 0) {
            int c =
                k < static_cast<uint64_t>(p.color_count) ? static_cast<int>(k) : p.color_count - 1;
            index = janome_index_for(p.colors[c]);
        }
        put_u32(out, static_cast<uint32_t>(index));
    }
    for (uint64_t k = 0; k < colors; ++k) put_u32(out, THREAD_TYPE);
    return true;
}
