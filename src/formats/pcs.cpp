// PCS reader and writer.
//
// Layout (little-endian):
//   0   4 bytes          not read; written as 32 03 10 00, as files from other programs have
//   4   16 x 4 bytes     colours: blue, green, red, unused
//   68  2 bytes          R: number of stitch records
//   70  R x 9 bytes      stitch records
// Stitch record: bytes 0-3 x, bytes 4-7 y, each a 32-bit two's complement number, least
// significant byte first, in 1/256 of a unit: byte 0 (4) is the fraction, bytes 1-3 (5-7)
// the whole units. A unit is 1/6 mm: designs saved by other programs in PCS and in DST
// have exactly the same stitches at 0.6 units per 0.1 mm. Byte 8 = 3 for a colour change,
// anything else a stitch (the writer uses 4 for moves that sew nothing, as files from other
// programs do). Positions are absolute, y upwards.
//
// The reader's pattern always has 17 colours: a black colour 0 for entries before the first
// colour change, then the file's 16. Files from other programs open every colour block,
// the first included, with a colour change, so file colour k sews their k-th block.
#include "formats/pcs.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "formats/byte_reader.h"
#include "formats/dispatch.h"
#include "formats/encoded_writer.h"
#include "formats/status_line.h"
#include "pattern/pattern.h"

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

static void add_warning(Pattern& p, const std::string& text) {
    p.messages.add(("Warning: " + text + "\n").c_str());
}

static int32_t coordinate(const unsigned char* b) {
    uint32_t u = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
    return static_cast<int32_t>(u);
}

int read_pcs_bytes(Pattern& p, const unsigned char* data, size_t size, const char* path) {
    const std::string name = path ? path : "";
    p.clear_pattern();
    p.set_variable("file_name", path);
    p.add_color(0, "Random", "");

    ByteReader in(data, size);
    in.seek(COLORS_AT);
    int colors_read = 0;
    for (int c = 0; c < FILE_COLORS; ++c) {
        unsigned char b[3];
        int32_t rgb = 0;  // a colour the file does not hold is black
        if (in.bytes(b, 3)) {
            rgb = (b[0] << 16) | (b[1] << 8) | b[2];
            in.seek(in.position() + 1);
            ++colors_read;
        }
        p.add_color(rgb, "Random", "");
    }
    if (colors_read < FILE_COLORS) {
        add_warning(p, name + " ends inside its colour table; colours " +
                           std::to_string(colors_read + 1) + " to 16 were made black");
    }

    in.seek(COUNT_AT);
    uint16_t count = 0;
    if (!in.u16le(count))
        add_warning(p, name + " ends before its stitch count; no stitches were read");

    int32_t last_x = 0, last_y = 0;
    unsigned done = 0;
    for (; done < count; ++done) {
        unsigned char r[RECORD_SIZE];
        if (!in.bytes(r, RECORD_SIZE)) break;
        last_x = coordinate(r);
        last_y = coordinate(r + 4);
        p.add_stitch_abs(last_x / PER_MM, last_y / PER_MM, r[8] == COLOR_CHANGE ? COLOR : STITCH,
                         0);
    }
    if (done < count) {
        add_warning(p, name + " ends after " + std::to_string(done) + " of its " +
                           std::to_string(count) + " stitch records; the rest were dropped");
    }
    p.add_stitch_abs(last_x / PER_MM, last_y / PER_MM, END, 0);
    return 1;
}

int Pattern::read_pcs(const char* path) {
    std::vector<unsigned char> bytes;
    std::string reason;
    if (!load_file_bytes(path, bytes, reason)) {
        // "pcs" in lower case, unlike "PES" and "DST" in the other readers' texts: kept as is.
        app_status_line().set_message_str("Error opening pcs file for read:", path);
        messages.add_line("Error opening pcs file for read:", path);
        set_format_error(reason);
        return 0;
    }
    return read_pcs_bytes(*this, bytes.data(), bytes.size(), path);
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

// Records: a colour change on the first entry opens block 0 (unless the design already
// starts with one), so the pattern's colour k goes into file colour k and reads back as
// pattern colour k + 1 for the same stitches. JUMP and END entries become moves (byte 8 = 4),
// which our reader takes for stitches; a final END entry is left out when it lies on the
// last record, since the reader puts its END entry there.
bool encode_pcs(const Pattern& p, std::vector<unsigned char>& bytes, std::string& reason) {
    const int count = p.stitch_count;
    std::vector<int32_t> xs(static_cast<size_t>(count)), ys(static_cast<size_t>(count));
    const double limit = 2147483647.0 / PER_MM;
    for (int i = 0; i < count; ++i) {
        double x = p.stitchlist[i].x, y = p.stitchlist[i].y;
        if (!(std::fabs(x) < limit) || !(std::fabs(y) < limit)) {
            reason = "the design is too large for a PCS file";
            return false;
        }
        xs[i] = round_to_int(x * PER_MM);
        ys[i] = round_to_int(y * PER_MM);
    }
    const bool opens_with_color = count > 0 && p.stitchlist[0].type == COLOR;
    int written = count;
    if (count > 0 && p.stitchlist[count - 1].type == END &&
        (count == 1 || (xs[count - 1] == xs[count - 2] && ys[count - 1] == ys[count - 2]))) {
        --written;
    }
    size_t records = static_cast<size_t>(written) + (opens_with_color ? 0 : 1);
    if (records > MAX_RECORDS) {
        reason = "the design needs " + std::to_string(records) +
                 " stitch records; a PCS file holds at most 65535";
        return false;
    }

    bytes.clear();
    bytes.reserve(RECORDS_AT + records * RECORD_SIZE);
    const unsigned char head[4] = {0x32, 0x03, 0x10, 0x00};
    bytes.insert(bytes.end(), head, head + 4);
    const int shift = opens_with_color ? 1 : 0;
    for (int c = 0; c < FILE_COLORS; ++c) {
        int k = c + shift;
        uint32_t rgb = k < p.color_count ? static_cast<uint32_t>(p.colors[k].rgb) : 0;
        const unsigned char rec[4] = {static_cast<unsigned char>((rgb >> 16) & 0xFF),
                                      static_cast<unsigned char>((rgb >> 8) & 0xFF),
                                      static_cast<unsigned char>(rgb & 0xFF), 0};
        bytes.insert(bytes.end(), rec, rec + 4);
    }
    bytes.push_back(static_cast<unsigned char>(records & 0xFF));
    bytes.push_back(static_cast<unsigned char>(records >> 8));
    if (!opens_with_color) put_record(bytes, xs[0], ys[0], COLOR_CHANGE);
    for (int i = 0; i < written; ++i) {
        int type = p.stitchlist[i].type;
        uint8_t flag = type == COLOR ? COLOR_CHANGE : (type == JUMP || type == END) ? MOVE : 0;
        put_record(bytes, xs[i], ys[i], flag);
    }
    return true;
}

int Pattern::write_pcs(const char* path) {
    return write_encoded_design(
        *this, path,
        // "pcs" in lower case, unlike "PES" and "DST" in the other readers' texts: kept as is.
        {"Error opening pcs file for write:", "Error: design does not fit a PCS file:",
         "Error writing pcs file:"},
        [this](std::vector<unsigned char>& bytes, std::string& reason) {
            return encode_pcs(*this, bytes, reason);
        });
}
