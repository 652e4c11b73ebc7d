// PCS reader and writer.
//
// Layout (little-endian):
//   0   4 bytes          byte 1 is the hoop; written as 32 03 10 00, as real files have it
//   4   16 x 4 bytes     thread colours: red, green, blue, unused
//   68  2 bytes          R: number of stitch records
//   70  R x 9 bytes      stitch records
// Stitch record: bytes 0-3 x, bytes 4-7 y, each a 32-bit two's complement number, least
// significant byte first, in 1/256 of a unit: byte 0 (4) is the fraction, bytes 1-3 (5-7)
// the whole units. A unit is 1/6 mm: designs saved by other programs in PCS and in DST
// have exactly the same stitches at 0.6 units per 0.1 mm. Byte 8 says what the record is:
//   0   a stitch at (x, y)
//   4   a move to (x, y) that sews nothing: a jump
//   3   a colour change; bytes 0-3 hold the index of the next thread in the colour table
//       (01 00 00 00 for colour 1), not a position: the needle stays where it is
// Real files open with a colour change that names the first thread, so the first record
// does not become an entry when it is one.
//
// Positions are measured from the corner of the hoop, y upwards. Hoop 3 (the one every real
// file we hold names) is 120 x 115 mm: its designs sit centred on (60, 57.5) mm, one turned
// a quarter to fill the 120 mm width. The reader moves that centre to the origin, where DST
// and EXP designs have theirs and where a machine starts; a design in a hoop we do not know
// is centred on the origin by its own extents.
#include "formats/pcs.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "formats/byte_reader.h"
#include "formats/format_file.h"
#include "pattern/pattern.h"

static constexpr size_t HOOP_AT = 1;
static constexpr uint8_t KNOWN_HOOP = 3;
static constexpr double HOOP_CENTRE_X = 60.0, HOOP_CENTRE_Y = 57.5;  // mm
static constexpr size_t COLORS_AT = 4;
static constexpr int FILE_COLORS = 16;
static constexpr size_t COUNT_AT = 68;
static constexpr size_t RECORDS_AT = 70;
static constexpr size_t RECORD_SIZE = 9;
static constexpr size_t MAX_RECORDS = 65535;
static constexpr uint8_t COLOR_CHANGE = 3;
static constexpr uint8_t MOVE = 4;
// File values per millimetre: 6 units of 256 parts each.
static constexpr double PER_MM = 6.0 * 256.0;
// The whole colour table, kept for writing it back: colours no colour change names are
// not among the design's colours.
static constexpr const char* TABLE_VARIABLE = "PCS_Colors";

static int32_t coordinate(const unsigned char* b) {
    uint32_t u = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
    return static_cast<int32_t>(u);
}

namespace {

struct Record {
    int32_t x, y;
    uint8_t flag;
};

}  // namespace

// "RRGGBB" for each of the 16 table colours, separated by blanks.
static std::string table_text(const int32_t (&table)[FILE_COLORS]) {
    std::string text;
    char hex[8];
    for (int c = 0; c < FILE_COLORS; ++c) {
        std::snprintf(hex, sizeof hex, "%s%02X%02X%02X", c ? " " : "", table[c] & 0xFF,
                      (table[c] >> 8) & 0xFF, (table[c] >> 16) & 0xFF);
        text += hex;
    }
    return text;
}

int read_pcs_bytes(Pattern& p, const unsigned char* data, size_t size, const char* path) {
    const std::string name = path ? path : "";
    p.clear_pattern();
    p.set_variable("file_name", path);

    ByteReader in(data, size);
    in.seek(COLORS_AT);
    int32_t table[FILE_COLORS] = {};  // a colour the file does not hold is black
    int colors_read = 0;
    for (int c = 0; c < FILE_COLORS; ++c) {
        unsigned char b[3];
        if (!in.bytes(b, 3)) break;
        table[c] = b[0] | (b[1] << 8) | (b[2] << 16);
        in.seek(in.position() + 1);
        ++colors_read;
    }
    if (colors_read < FILE_COLORS) {
        add_warning(p, name + " ends inside its colour table; colours " +
                           std::to_string(colors_read + 1) + " to 16 were made black");
    }
    p.set_variable(TABLE_VARIABLE, table_text(table).c_str());

    in.seek(COUNT_AT);
    uint16_t count = 0;
    if (!in.u16le(count))
        add_warning(p, name + " ends before its stitch count; no stitches were read");
    std::vector<Record> records;
    records.reserve(count);
    for (unsigned r = 0; r < count; ++r) {
        unsigned char b[RECORD_SIZE];
        if (!in.bytes(b, RECORD_SIZE)) break;
        records.push_back({coordinate(b), coordinate(b + 4), b[8]});
    }
    if (records.size() < count) {
        add_warning(p, name + " ends after " + std::to_string(records.size()) + " of its " +
                           std::to_string(count) + " stitch records; the rest were dropped");
    }

    double origin_x = HOOP_CENTRE_X, origin_y = HOOP_CENTRE_Y;
    if (size <= HOOP_AT || data[HOOP_AT] != KNOWN_HOOP) {
        bool any = false;
        int32_t min_x = 0, max_x = 0, min_y = 0, max_y = 0;
        for (const Record& r : records) {
            if (r.flag == COLOR_CHANGE) continue;
            if (!any || r.x < min_x) min_x = r.x;
            if (!any || r.x > max_x) max_x = r.x;
            if (!any || r.y < min_y) min_y = r.y;
            if (!any || r.y > max_y) max_y = r.y;
            any = true;
        }
        origin_x = (static_cast<double>(min_x) + max_x) / 2 / PER_MM;
        origin_y = (static_cast<double>(min_y) + max_y) / 2 / PER_MM;
    }

    // The design's colours are the threads its colour changes name, in sewing order.
    MissingColorTally missing("stitch record", "colour records", "the file's table", "black");
    auto add_thread = [&](size_t r) {
        const int32_t index = records[r].x;
        if (index >= 0 && index < FILE_COLORS) {
            p.add_color(table[index], "Random", "");
            return;
        }
        p.add_color(0, "Random", "");
        missing.add(index, r + 1);
    };
    const bool opens_with_thread = !records.empty() && records[0].flag == COLOR_CHANGE;
    if (opens_with_thread) {
        add_thread(0);
    } else {
        p.add_color(table[0], "Random", "");  // no thread named: the table's first
    }
    double needle_x = 0, needle_y = 0;
    for (size_t r = opens_with_thread ? 1 : 0; r < records.size(); ++r) {
        const Record& record = records[r];
        if (record.flag == COLOR_CHANGE) {
            add_thread(r);
            p.add_stitch_abs(needle_x, needle_y, COLOR, 0);
            continue;
        }
        needle_x = record.x / PER_MM - origin_x;
        needle_y = record.y / PER_MM - origin_y;
        p.add_stitch_abs(needle_x, needle_y, record.flag == MOVE ? JUMP : STITCH, 0);
    }
    p.add_stitch_abs(needle_x, needle_y, END, 0);
    missing.report(p, name);
    return 1;
}

static void put_coordinate(unsigned char* b, int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    b[0] = u & 0xFF;
    b[1] = (u >> 8) & 0xFF;
    b[2] = (u >> 16) & 0xFF;
    b[3] = (u >> 24) & 0xFF;
}

static void put_record(std::vector<unsigned char>& bytes, int32_t x, int32_t y, uint8_t flag) {
    unsigned char r[RECORD_SIZE] = {};
    put_coordinate(r, x);
    put_coordinate(r + 4, y);
    r[8] = flag;
    bytes.insert(bytes.end(), r, r + RECORD_SIZE);
}

// The colour table a design read from PCS came with, or all black.
static void table_from_variable(const Pattern& p, int32_t (&table)[FILE_COLORS]) {
    for (int32_t& c : table) c = 0;
    const char* text = p.get_variable(TABLE_VARIABLE);
    for (int c = 0; text && c < FILE_COLORS; ++c) {
        char* end = nullptr;
        const unsigned long v = std::strtoul(text, &end, 16);
        if (end == text || v > 0xFFFFFF) break;
        table[c] = static_cast<int32_t>(((v >> 16) & 0xFF) | (v & 0xFF00) | ((v & 0xFF) << 16));
        text = end;
    }
}

// The table entry closest to `rgb`: beyond 16 colour blocks, threads are named again.
static int nearest_entry(const int32_t (&table)[FILE_COLORS], int32_t rgb) {
    int best = 0;
    long best_distance = -1;
    for (int c = 0; c < FILE_COLORS; ++c) {
        long distance = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            const long d = ((table[c] >> shift) & 0xFF) - ((rgb >> shift) & 0xFF);
            distance += d * d;
        }
        if (best_distance < 0 || distance < best_distance) {
            best = c;
            best_distance = distance;
        }
    }
    return best;
}

// Records: a colour change naming block 0's thread opens the file, then one record per
// entry in hoop positions. STITCH (and UNKNOWN) entries are stitches, JUMP entries moves;
// a COLOR entry is a colour change naming its block's table entry, after a move to it when
// it does not lie where the needle is; an END entry is a move, or nothing when it lies
// where the needle is (the reader puts its END entry on the last record).
bool encode_pcs(const Pattern& p, std::vector<unsigned char>& bytes, std::string& reason) {
    const int count = p.stitch_count;
    std::vector<int32_t> xs(static_cast<size_t>(count)), ys(static_cast<size_t>(count));
    const double limit = 2147483647.0 / PER_MM - HOOP_CENTRE_X;
    int blocks = 1;
    for (int i = 0; i < count; ++i) {
        double x = p.stitchlist[i].x, y = p.stitchlist[i].y;
        if (!(std::fabs(x) < limit) || !(std::fabs(y) < limit)) {
            reason = "the design is too large for a PCS file";
            return false;
        }
        xs[i] = round_to_int((x + HOOP_CENTRE_X) * PER_MM);
        ys[i] = round_to_int((y + HOOP_CENTRE_Y) * PER_MM);
        if (p.stitchlist[i].type == COLOR) ++blocks;
    }

    int32_t table[FILE_COLORS];
    table_from_variable(p, table);
    for (int k = 0; k < blocks && k < FILE_COLORS && k < p.color_count; ++k)
        table[k] = p.colors[k].rgb;
    auto entry_of_block = [&](int k) {
        if (k < FILE_COLORS) return k;
        return nearest_entry(table, k < p.color_count ? p.colors[k].rgb : 0);
    };

    std::vector<unsigned char> records;
    records.reserve((static_cast<size_t>(count) + 1) * RECORD_SIZE);
    put_record(records, 0, 0, COLOR_CHANGE);
    int32_t needle_x = round_to_int(HOOP_CENTRE_X * PER_MM);
    int32_t needle_y = round_to_int(HOOP_CENTRE_Y * PER_MM);
    int block = 0;
    for (int i = 0; i < count; ++i) {
        const int type = p.stitchlist[i].type;
        const bool moves = xs[i] != needle_x || ys[i] != needle_y;
        if (type == END && !moves) continue;
        if (type == COLOR) {
            if (moves) put_record(records, xs[i], ys[i], MOVE);
            put_record(records, entry_of_block(++block), 0, COLOR_CHANGE);
        } else {
            put_record(records, xs[i], ys[i], type == JUMP || type == END ? MOVE : 0);
        }
        needle_x = xs[i];
        needle_y = ys[i];
    }
    const size_t written = records.size() / RECORD_SIZE;
    if (written > MAX_RECORDS) {
        reason = "the design needs " + std::to_string(written) +
                 " stitch records; a PCS file holds at most 65535";
        return false;
    }

    bytes.clear();
    bytes.reserve(RECORDS_AT + records.size());
    const unsigned char head[4] = {0x32, KNOWN_HOOP, 0x10, 0x00};
    bytes.insert(bytes.end(), head, head + 4);
    for (int32_t rgb : table) {
        const unsigned char rec[4] = {static_cast<unsigned char>(rgb & 0xFF),
                                      static_cast<unsigned char>((rgb >> 8) & 0xFF),
                                      static_cast<unsigned char>((rgb >> 16) & 0xFF), 0};
        bytes.insert(bytes.end(), rec, rec + 4);
    }
    bytes.push_back(static_cast<unsigned char>(written & 0xFF));
    bytes.push_back(static_cast<unsigned char>(written >> 8));
    bytes.insert(bytes.end(), records.begin(), records.end());
    return true;
}
