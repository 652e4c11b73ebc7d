// DST (Tajima): reader, writer and record codec.
//
//   header   512 bytes   "KEY:value\r" text fields, then the byte 26, then blanks
//   records  3 bytes     one relative move (0.1 mm units) per stitch entry
//   trailer  1 byte      26
//
// Record bits (bit 7 most significant), each adding its value to dx or dy:
//   byte 1:  y+1  y-1  y+9  y-9  x-9  x+9  x-1  x+1
//   byte 2:  y+3  y-3  y+27 y-27 x-27 x+27 x-3  x+3
//   byte 3:  jump colour y+81 y-81 x-81 x+81 1  1
// Byte 3 is exactly 243 for END; otherwise byte 3 & 195 is 3 STITCH, 131 JUMP, 195 COLOR.
#include "formats/dst.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "formats/byte_reader.h"
#include "formats/csv.h"
#include "formats/encoded_writer.h"
#include "formats/file_target.h"
#include "pattern/pattern.h"
#include "report/format_error.h"
#include "report/status_line.h"

namespace {

constexpr size_t kHeaderSize = 512;
constexpr unsigned char kEndOfText = 26;
constexpr int kMaxMove = 121;  // units per axis one record can hold
// Farther than this from the origin a design is not an embroidery; it would only make the
// splitting of long moves exhaust memory.
constexpr double kMaxCoordinateMm = 1e6;

const unsigned char kTypeBits[] = {3, 3, 131, 195};  // STITCH, UNKNOWN, JUMP, COLOR

struct Tables {
    // Move contributions of every value of each record byte.
    int x_of[3][256];
    int y_of[3][256];
    // Record bits of every move from -121 to 121 on each axis.
    unsigned char x_bits[2 * kMaxMove + 1][3];
    unsigned char y_bits[2 * kMaxMove + 1][3];
};

int bit(unsigned char b, int n) { return (b >> n) & 1; }

// Greedy balanced ternary: the digits 81, 27, 9, 3, 1 of one axis, set as record bits.
// `plus` and `minus` give, per digit, the byte and the bit for +digit and -digit.
void encode_axis(int v, const int (&byte_of)[5], const int (&plus)[5], const int (&minus)[5],
                 unsigned char record[3]) {
    static const int kDigits[] = {81, 27, 9, 3, 1};
    static const int kLimits[] = {41, 14, 5, 2, 1};
    for (int d = 0; d < 5; ++d) {
        if (v >= kLimits[d]) {
            record[byte_of[d]] |= static_cast<unsigned char>(1 << plus[d]);
            v -= kDigits[d];
        }
        if (v <= -kLimits[d]) {
            record[byte_of[d]] |= static_cast<unsigned char>(1 << minus[d]);
            v += kDigits[d];
        }
    }
}

constexpr int kByteOfDigit[] = {2, 1, 0, 1, 0};  // bytes holding 81, 27, 9, 3, 1
constexpr int kXPlus[] = {2, 2, 2, 0, 0};
constexpr int kXMinus[] = {3, 3, 3, 1, 1};
constexpr int kYPlus[] = {5, 5, 5, 7, 7};
constexpr int kYMinus[] = {4, 4, 4, 6, 6};

const Tables& tables() {
    static const Tables t = [] {
        Tables t{};
        for (int v = 0; v < 256; ++v) {
            unsigned char b = static_cast<unsigned char>(v);
            t.x_of[0][v] = 9 * (bit(b, 2) - bit(b, 3)) + (bit(b, 0) - bit(b, 1));
            t.y_of[0][v] = 9 * (bit(b, 5) - bit(b, 4)) + (bit(b, 7) - bit(b, 6));
            t.x_of[1][v] = 27 * (bit(b, 2) - bit(b, 3)) + 3 * (bit(b, 0) - bit(b, 1));
            t.y_of[1][v] = 27 * (bit(b, 5) - bit(b, 4)) + 3 * (bit(b, 7) - bit(b, 6));
            t.x_of[2][v] = 81 * (bit(b, 2) - bit(b, 3));
            t.y_of[2][v] = 81 * (bit(b, 5) - bit(b, 4));
        }
        for (int v = -kMaxMove; v <= kMaxMove; ++v) {
            encode_axis(v, kByteOfDigit, kXPlus, kXMinus, t.x_bits[v + kMaxMove]);
            encode_axis(v, kByteOfDigit, kYPlus, kYMinus, t.y_bits[v + kMaxMove]);
        }
        return t;
    }();
    return t;
}

// The record for one move, from the tables where the move fits.
void encode_fast(const Tables& t, int dx, int dy, int type, unsigned char* record) {
    if (type == END) {
        record[0] = 0;
        record[1] = 0;
        record[2] = 243;
        return;
    }
    if (dx < -kMaxMove || dx > kMaxMove || dy < -kMaxMove || dy > kMaxMove) {
        dst_encode_record(dx, dy, type, record);
        return;
    }
    const unsigned char* xb = t.x_bits[dx + kMaxMove];
    const unsigned char* yb = t.y_bits[dy + kMaxMove];
    unsigned char type_bits = type >= STITCH && type <= COLOR ? kTypeBits[type] : 3;
    record[0] = static_cast<unsigned char>(xb[0] | yb[0]);
    record[1] = static_cast<unsigned char>(xb[1] | yb[1]);
    record[2] = static_cast<unsigned char>((xb[2] | yb[2]) + type_bits);
}

// ---- writing: the survey that splits long moves

// round_to_int (mm * 10) for the coordinates a DST file can hold (the writer checks them
// first), with the floor done in integers: this runs several times per entry.
inline int units(double mm) {
    double v = mm * 10;
    v += 0.5;
    long long t = static_cast<long long>(v);
    if (static_cast<double>(t) > v) --t;
    return static_cast<int>(t);
}

// What the header states, as real files state it: ST is the number of records, CO the
// colour changes, and the extents span every record's position and the origin.
struct Survey {
    int min_x = 0, max_x = 0, min_y = 0, max_y = 0;
    int stitches = 0;  // ST
    int colors = 1;    // CO, one more than the colour changes
    int inserted = 0;

    void count(const StitchEntry& e) {
        int x = units(e.x), y = units(e.y);
        if (x < min_x) min_x = x;
        if (x > max_x) max_x = x;
        if (y < min_y) min_y = y;
        if (y > max_y) max_y = y;
        ++stitches;
        if (e.type == COLOR) ++colors;
    }
};

bool too_long(int dx, int dy) {
    return dx >= kMaxMove || dx <= -kMaxMove || dy >= kMaxMove || dy <= -kMaxMove;
}

// Pieces for a long move of (dx, dy) units: the longer axis in steps of 121 units, rounded
// up. Counting in the units the records hold (not in millimetres, where a move built from
// 0.1 mm steps can come out as 12.100000000000001) splits exactly the moves a record cannot
// hold and leaves a move of exactly 121 units whole.
int split_count(int dx, int dy) {
    long long m = std::max(std::llabs(dx), std::llabs(dy));
    return static_cast<int>((m + kMaxMove - 1) / kMaxMove);
}

StitchEntry jump_at(double x, double y) {
    StitchEntry e{};
    e.type = JUMP;
    e.x = x;
    e.y = y;
    return e;
}

// The split walk over entries `from` .. `count` - 1 of `source`, entry `from` standing at
// output index `from` after `previous` (or after the origin when `from` is 0). Every move of
// 121 units or more is announced with its output index and split into evenly spaced jumps;
// the first jump takes that index and the walk goes on from it, so a jump can be split
// again. `emit` receives each output entry and its index; false from it stops the walk.
template <typename Emit, typename Announce>
void walk_splits(const StitchEntry* source, int from, int count, const StitchEntry* previous,
                 Emit emit, Announce announce) {
    double ax = previous ? previous->x : 0.0, ay = previous ? previous->y : 0.0;
    int aux = units(ax), auy = units(ay);
    long long k = from;
    std::vector<StitchEntry> pending;  // the next entry to place is at the back
    for (int i = from; i < count; ++i) {
        pending.push_back(source[i]);
        while (!pending.empty()) {
            StitchEntry target = pending.back();
            pending.pop_back();
            int tx = units(target.x), ty = units(target.y);
            if (too_long(tx - aux, ty - auy)) {
                announce(k);
                int n = split_count(tx - aux, ty - auy);
                if (n > 1) {
                    double ddx = target.x - ax, ddy = target.y - ay;
                    pending.push_back(target);
                    for (int j = n - 1; j >= 2; --j)
                        pending.push_back(jump_at(ax + j * ddx / n, ay + j * ddy / n));
                    target = jump_at(ax + ddx / n, ay + ddy / n);
                    tx = units(target.x);
                    ty = units(target.y);
                }
            }
            if (!emit(target, k)) return;
            ax = target.x;
            ay = target.y;
            aux = tx;
            auy = ty;
            ++k;
        }
    }
}

// Splits the long moves from entry `first_long` on and surveys every entry. The result is what
// inserting each jump on its own (append, then move into place) gives, built in linear time: a
// counting walk sizes the list, the list grows through the record's own operation, the untouched
// tail moves to the end of the block, and a second walk writes the final order from the front (it
// never overtakes what it still has to read).
bool survey_and_split(Pattern& p, int first_long, Survey& survey) {
    const int count = p.stitch_count;
    const StitchEntry* before = first_long > 0 ? &p.stitchlist[first_long - 1] : nullptr;
    // The exact count, in case rounding cut a piece again beyond check_split_records' count.
    const long long limit = MAX_STITCHES;
    long long total = first_long;
    walk_splits(
        p.stitchlist, first_long, count, before,
        [&](const StitchEntry&, long long k) {
            total = k + 1;
            return total <= limit;
        },
        [](long long) {});
    if (total > limit) return false;

    while (p.stitch_count < total) p.add_stitch_abs(0, 0, JUMP, 0);
    StitchEntry* list = p.stitchlist;
    const size_t shift = static_cast<size_t>(total - count);
    std::memmove(list + first_long + shift, list + first_long,
                 sizeof(StitchEntry) * static_cast<size_t>(count - first_long));

    for (int k = 0; k < first_long; ++k) survey.count(list[k]);
    StatusLine& status = app_status_line();
    walk_splits(
        list + shift, first_long, count, first_long > 0 ? &list[first_long - 1] : nullptr,
        [&](const StitchEntry& e, long long k) {
            list[k] = e;
            survey.count(e);
            return true;
        },
        [&](long long k) {
            status.set_message_int("DST format requires spliting long stitch #",
                                   static_cast<int>(k));
        });
    survey.inserted = static_cast<int>(total - count);
    return true;
}

// The common case in one pass: survey and encode while no move is too long. Returns the
// index of the first long move (0 for one from the origin), or -1 when there is none and
// every record is written.
int survey_and_encode(const Pattern& p, Survey& survey, unsigned char* record) {
    const Tables& t = tables();
    int previous_x = 0, previous_y = 0;
    for (int i = 0; i < p.stitch_count; ++i, record += 3) {
        const StitchEntry& e = p.stitchlist[i];
        int x = units(e.x), y = units(e.y);
        int dx = x - previous_x, dy = y - previous_y;
        if (too_long(dx, dy)) return i;
        survey.count(e);
        encode_fast(t, dx, dy, e.type, record);
        previous_x = x;
        previous_y = y;
    }
    return -1;
}

// Header numbers are clamped to their fields, so the header always stays 512 bytes.
int clamp_field(Pattern& p, const char* key, long long v, int low, int high) {
    int clamped = v < low ? low : v > high ? high : static_cast<int>(v);
    if (clamped != v) {
        p.messages.add("Warning: in DST file write, ");
        p.messages.add(key);
        p.messages.add(" does not fit its field and is written as ");
        p.messages.add_int(clamped);
        p.messages.add("\n");
    }
    return clamped;
}

// The number of an AX, AY, MX or MY field: real files put blanks between the sign and the
// digits ("+  100"), so blanks after the sign are skipped. 0 when no digit follows.
long long header_number(const char* text) {
    if (!text) return 0;
    while (*text == ' ') ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    while (*text == ' ') ++text;
    long long v = 0;
    for (; *text >= '0' && *text <= '9' && v < 1000000000; ++text) v = v * 10 + (*text - '0');
    return negative ? -v : v;
}

void build_header(Pattern& p, const Survey& s, unsigned char* header) {
    char name[17] = "Untitled";
    if (const char* design_name = p.get_variable("design_name")) {
        std::strncpy(name, design_name, 16);
        name[16] = '\0';
    }
    const char* pd = p.get_variable("pd");
    if (!pd || std::strlen(pd) != 6) pd = "******";

    // One field at a time, so any clamp warnings appear in header order.
    const int st = clamp_field(p, "ST", s.stitches, 0, 9999999);
    const int co = clamp_field(p, "CO", s.colors - 1, 0, 999);
    const int plus_x = clamp_field(p, "+X", s.max_x, 0, 99999);
    const int minus_x = clamp_field(p, "-X", -s.min_x, 0, 99999);
    const int plus_y = clamp_field(p, "+Y", s.max_y, 0, 99999);
    const int minus_y = clamp_field(p, "-Y", -s.min_y, 0, 99999);
    // The sign, then the size in five places, as real files write them: "AX:-  100".
    int offsets[4];
    const char* const kOffsetKeys[] = {"AX", "AY", "MX", "MY"};
    for (int i = 0; i < 4; ++i)
        offsets[i] = clamp_field(p, kOffsetKeys[i], header_number(p.get_variable(kOffsetKeys[i])),
                                 -99999, 99999);
    auto sign = [](int v) { return v < 0 ? '-' : '+'; };
    auto size = [](int v) { return v < 0 ? -v : v; };

    char text[kHeaderSize + 1];
    int n = std::snprintf(
        text, sizeof text,
        "LA:%-16s\rST:%7d\rCO:%3d\r+X:%5d\r-X:%5d\r+Y:%5d\r-Y:%5d\rAX:%c%5d\rAY:%c%5d\r"
        "MX:%c%5d\rMY:%c%5d\rPD:%6s\r",
        name, st, co, plus_x, minus_x, plus_y, minus_y, sign(offsets[0]), size(offsets[0]),
        sign(offsets[1]), size(offsets[1]), sign(offsets[2]), size(offsets[2]), sign(offsets[3]),
        size(offsets[3]), pd);
    size_t used = n > 0 ? static_cast<size_t>(n) : 0;
    if (used > kHeaderSize - 1) used = kHeaderSize - 1;
    std::memcpy(header, text, used);
    header[used] = kEndOfText;
    std::memset(header + used + 1, ' ', kHeaderSize - used - 1);
}

}  // namespace

void dst_encode_record(int dx, int dy, int type, unsigned char record[3]) {
    record[0] = record[1] = record[2] = 0;
    if (type == END) {
        record[2] = 243;
        return;
    }
    encode_axis(dx, kByteOfDigit, kXPlus, kXMinus, record);
    encode_axis(dy, kByteOfDigit, kYPlus, kYMinus, record);
    unsigned char type_bits = type >= STITCH && type <= COLOR ? kTypeBits[type] : 3;
    record[2] = static_cast<unsigned char>(record[2] + type_bits);
}

int dst_decode_x(const unsigned char record[3]) {
    const Tables& t = tables();
    return t.x_of[0][record[0]] + t.x_of[1][record[1]] + t.x_of[2][record[2]];
}

int dst_decode_y(const unsigned char record[3]) {
    const Tables& t = tables();
    return t.y_of[0][record[0]] + t.y_of[1][record[1]] + t.y_of[2][record[2]];
}

int dst_decode_type(unsigned char byte3) {
    if (byte3 == 243) return END;
    switch (byte3 & 195) {
        case 3:
            return STITCH;
        case 131:
            return JUMP;
        case 195:
            return COLOR;
        default:
            return UNKNOWN;
    }
}

int hex_color_value(const char* text) {
    int value = 0;
    for (int i = 0; text && i < 6; ++i) {
        char c = text[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            break;
        value = value * 16 + digit;
    }
    return value;
}

void dst_header_field(Pattern& p, const char* key, const char* value) {
    char k[3] = {0, 0, 0};
    for (int i = 0; i < 2 && key && key[i]; ++i)
        k[i] = key[i] >= 'a' && key[i] <= 'z' ? static_cast<char>(key[i] - 'a' + 'A') : key[i];
    if (!value) value = "";
    static const char* const kRecomputed[] = {"+X", "+Y", "-X", "-Y", "CO", "ST"};
    for (const char* ignored : kRecomputed)
        if (std::strcmp(k, ignored) == 0) return;
    if (std::strcmp(k, "LA") == 0) {
        p.set_variable("Design_Name", value);
    } else if (std::strcmp(k, "PD") == 0) {
        int length = static_cast<int>(std::strlen(value));
        if (length != 6)
            p.messages.add_int_line("Warning: in DST file read, PD is not 6 characters, but ",
                                    length);
        p.set_variable("PD", value);
    } else if (std::strcmp(k, "TC") == 0) {
        const char* description = csv_field(value, 2);
        p.add_color(hex_color_value(value), description, csv_field(value, 3));
    } else {
        p.set_variable(k, value);
    }
}

void dst_start_design(Pattern& p, const char* path) {
    p.clear_pattern();
    p.set_variable("file_name", path ? path : "");
}

int read_dst_bytes(Pattern& p, const unsigned char* data, size_t size, const char* path) {
    dst_start_design(p, path);

    // Header bytes a short file lacks read as 255.
    unsigned char header[kHeaderSize];
    std::memset(header, 255, sizeof header);
    if (size) std::memcpy(header, data, size < kHeaderSize ? size : kHeaderSize);
    for (size_t pos = 2; pos < kHeaderSize; ++pos) {
        if (header[pos] != ':') continue;
        const void* cr = std::memchr(header + pos + 1, '\r', kHeaderSize - pos - 1);
        if (!cr) break;
        size_t end = static_cast<size_t>(static_cast<const unsigned char*>(cr) - header);
        const char key[3] = {static_cast<char>(header[pos - 2]), static_cast<char>(header[pos - 1]),
                             0};
        std::string value(reinterpret_cast<const char*>(header + pos + 1), end - pos - 1);
        dst_header_field(p, key, value.c_str());
        pos = end;  // the loop steps past the carriage return
    }
    if (size < kHeaderSize)
        p.messages.add("Warning: in DST file read, the header is shorter than 512 bytes\n");

    const Tables& t = tables();
    ByteReader reader(data, size);
    reader.seek(kHeaderSize);
    unsigned char record[3];
    while (reader.bytes(record, 3)) {
        int dx = t.x_of[0][record[0]] + t.x_of[1][record[1]] + t.x_of[2][record[2]];
        int dy = t.y_of[0][record[0]] + t.y_of[1][record[1]] + t.y_of[2][record[2]];
        int type = dst_decode_type(record[2]);
        p.add_stitch_rel(dx / 10.0, dy / 10.0, type, 0);
    }
    // One leftover byte is the trailer; anything else is a record cut short.
    size_t left = reader.remaining();
    if (left == 2 || (left == 1 && data[size - 1] != kEndOfText))
        p.messages.add("Warning: in DST file read, an incomplete last record was dropped\n");
    return 1;
}

int Pattern::write_dst(const char* path) {
    if (!path) path = "";
    clear_format_error();
    if (!design_can_be_written(*this)) return 0;
    bool closed = stitchlist[stitch_count - 1].type == END;
    for (int i = 0; i < stitch_count; ++i) {
        const StitchEntry& e = stitchlist[i];
        if (!(std::fabs(e.x) <= kMaxCoordinateMm && std::fabs(e.y) <= kMaxCoordinateMm)) {
            set_format_error("a stitch lies too far from the origin for a DST file");
            return 0;
        }
        if (e.type == END && i < stitch_count - 1) closed = false;
    }
    // A machine stops at the first END record: one END, the last record, keeps every
    // entry within its reach, also in designs that come without one.
    if (!closed) close_with_end();

    std::string reason;
    if (!check_write_target(path, reason)) {
        app_status_line().set_message_str("Error opening DST file for write:", path);
        set_format_error(reason);
        return 0;
    }

    std::vector<unsigned char> bytes(kHeaderSize + 3 * static_cast<size_t>(stitch_count) + 1);
    Survey survey;
    int first_long = survey_and_encode(*this, survey, bytes.data() + kHeaderSize);
    if (first_long >= 0) {
        if (!check_split_records(*this, kMaxMove, reason)) {
            set_format_error(reason);
            return 0;
        }
        // Release the record bytes first, so nothing sits in the way of the list growing.
        std::vector<unsigned char>().swap(bytes);
        survey = Survey();
        if (!survey_and_split(*this, first_long, survey)) {
            set_format_error("splitting its long moves would need more than " +
                             std::to_string(MAX_STITCHES) + " records");
            return 0;
        }
        bytes.assign(kHeaderSize + 3 * static_cast<size_t>(stitch_count) + 1, 0);
        const Tables& t = tables();
        unsigned char* record = bytes.data() + kHeaderSize;
        int previous_x = 0, previous_y = 0;
        for (int i = 0; i < stitch_count; ++i, record += 3) {
            const StitchEntry& e = stitchlist[i];
            int x = units(e.x), y = units(e.y);
            encode_fast(t, x - previous_x, y - previous_y, e.type, record);
            previous_x = x;
            previous_y = y;
        }
    }
    if (survey.inserted > 0)
        messages.add_int_line(
            "DST format limitation (max dx,dy=121) required adding jump stitches to design: ",
            survey.inserted);
    build_header(*this, survey, bytes.data());
    bytes.back() = kEndOfText;

    if (!write_file_bytes(path, bytes.data(), bytes.size(), reason)) {
        app_status_line().set_message_str("Error writing DST file:", path);
        set_format_error(reason);
        return 0;
    }
    return 1;
}
