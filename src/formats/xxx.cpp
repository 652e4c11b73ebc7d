// XXX (Singer) reader and writer.
//
// Layout, as files from other programs have it (numbers little-endian):
//   0x000  header, 256 bytes, zero but for
//            0x17  u32  number of stitch records, plus one
//            0x27  u16  number of colours: one per colour block, in sewing order
//            0x2D  u16  width of the design in tenths of a mm, over every record's position
//                       and the origin
//            0x2F  u16  height, the same way
//            0xFC  u32  T: offset of the thread table, just past the last stitch record
//   0x100  stitch records up to T, each moving from the position the previous one reached
//          (the first from the origin) by signed bytes dx, dy in tenths of a mm, y upwards:
//            dx dy        (dx != 7F) stitch
//            7F 01 dx dy  jump (other programs split long jumps into moves of about 8 mm)
//            7F 03 00 00  trim
//            7F 08 00 00  colour change
//            7F 18 00 00  end, the last record
//          Our designs have no trim: it reads as a JUMP that does not move, and the writer
//          writes such a JUMP as a trim. Any other 7F record is read as UNKNOWN with its move
//          (written back as a stitch).
//          Colour changes and ends never move in those files, so the writer puts a move
//          before them into jumps.
//   T      thread table: 7F 7F 03 14 00 00, then 20 slots of 4 bytes (00, red, green, blue),
//          slot k the colour of block k, unused ones zero; then two slots 00 FF FF FF and the
//          bytes 00 01. No file we have holds more than 20 colours; for more, the writer
//          writes a slot per colour. Colours are RGB values: no thread chart is involved.
#include "formats/xxx.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "formats/byte_reader.h"
#include "formats/format_file.h"
#include "pattern/pattern.h"

static constexpr size_t HEADER_SIZE = 0x100;
static constexpr size_t RECORD_COUNT_AT = 0x17;
static constexpr size_t COLOR_COUNT_AT = 0x27;
static constexpr size_t WIDTH_AT = 0x2D;
static constexpr size_t HEIGHT_AT = 0x2F;
static constexpr size_t TABLE_OFFSET_AT = 0xFC;

static constexpr uint8_t ESCAPE = 0x7F;
static constexpr uint8_t JUMP_CODE = 0x01;
static constexpr uint8_t TRIM_CODE = 0x03;
static constexpr uint8_t COLOR_CODE = 0x08;
static constexpr uint8_t END_CODE = 0x18;

static const unsigned char TABLE_START[] = {0x7F, 0x7F, 0x03, 0x14, 0x00, 0x00};
static constexpr size_t TABLE_SLOTS = 20;
static const unsigned char TABLE_END[] = {0x00, 0xFF, 0xFF, 0xFF, 0x00,
                                          0xFF, 0xFF, 0xFF, 0x00, 0x01};

// The largest move one record holds: a stitch's dx cannot be 7F, the escape byte.
static constexpr int MAX_JUMP = 127;
static constexpr int MAX_STITCH = 126;

static int signed_byte(uint8_t b) { return static_cast<int8_t>(b); }

int read_xxx_bytes(Pattern& p, const unsigned char* data, size_t size, const char* path) {
    const std::string name = path ? path : "";
    p.clear_pattern();
    p.set_variable("file_name", path);
    if (size < HEADER_SIZE) {
        return refuse_file(p, "Error: no stitch data in XXX file:", path,
                           "the file ends inside its 256-byte header");
    }
    ByteReader header(data, size);
    uint16_t named = 0;
    uint32_t table = 0;
    header.seek(COLOR_COUNT_AT);
    header.u16le(named);
    header.seek(TABLE_OFFSET_AT);
    header.u32le(table);
    // Without a table offset inside the file, the records run to the end record.
    const bool table_found = table >= HEADER_SIZE && table <= size;
    if (!table_found) {
        add_warning(p, name + " gives its thread table at byte " + std::to_string(table) +
                           ", outside the file; its stitches were read up to the end record "
                           "and its colours made up");
    }

    ByteReader in(data, table_found ? table : size);
    in.seek(HEADER_SIZE);
    int64_t x = 0, y = 0;
    int unknown = 0, blocks = 1;
    bool partial = false;
    while (!in.at_end()) {
        uint8_t b[4];
        if (!in.bytes(b, 2)) {
            partial = true;
            break;
        }
        int type = STITCH;
        if (b[0] == ESCAPE) {
            if (!in.bytes(b + 2, 2)) {
                partial = true;
                break;
            }
            switch (b[1]) {
                case JUMP_CODE:
                case TRIM_CODE:
                    type = JUMP;
                    break;
                case COLOR_CODE:
                    type = COLOR;
                    break;
                case END_CODE:
                    type = END;
                    break;
                default:
                    type = UNKNOWN;
                    ++unknown;
            }
            b[0] = b[2];
            b[1] = b[3];
        }
        x += signed_byte(b[0]);
        y += signed_byte(b[1]);
        p.add_stitch_abs(x / 10.0, y / 10.0, type, 0);
        blocks += type == COLOR;
        if (type == END && !table_found) break;
    }
    if (partial) {
        add_warning(p, name + " ends inside a stitch record; the partial record was dropped");
    } else if (p.stitch_count == 0 || p.stitchlist[p.stitch_count - 1].type != END) {
        add_warning(p, name + " has no end record; one was added after the last stitch");
    }
    if (p.stitch_count == 0 || p.stitchlist[p.stitch_count - 1].type != END)
        p.add_stitch_abs(x / 10.0, y / 10.0, END, 0);
    if (unknown > 0) {
        add_warning(p, name + " holds " + std::to_string(unknown) +
                           " records of an unknown kind; they were kept as UNKNOWN entries");
    }

    // Colours named beyond the end of the file are dropped: only the blocks need colours.
    if (table_found) {
        ByteReader slots(data, size);
        slots.seek(size_t{table} + sizeof TABLE_START);
        unsigned char s[4];
        while (p.color_count < named && slots.bytes(s, 4))
            p.add_color(s[1] | (s[2] << 8) | (s[3] << 16), "", "");
        if (p.color_count < named) {
            add_warning(p, name + " names " + std::to_string(named) +
                               " colours but its table ends after " +
                               std::to_string(p.color_count) + " of them");
        }
        if (p.color_count < blocks) {
            add_warning(p, name + " has " + std::to_string(blocks) +
                               " colour blocks but colours for " + std::to_string(p.color_count) +
                               "; made-up colours were used for the rest");
        }
    }
    while (p.color_count < blocks) p.add_color(random_color_rgb(), "Random", "");
    return 1;
}

namespace {

// Writes records after the header into `bytes`, which grows as needed; moves in tenths of
// a millimetre. finish() cuts the bytes to what was written.
class RecordWriter {
public:
    explicit RecordWriter(std::vector<unsigned char>& bytes) : bytes_(bytes) { reload(); }

    void stitch(int64_t dx, int64_t dy) {
        room(2);
        put(dx, dy);
        ++records;
    }
    void escape(uint8_t code, int64_t dx, int64_t dy) {
        room(4);
        put(ESCAPE, code);
        put(dx, dy);
        ++records;
    }
    // Jumps along a move of (dx, dy) in `parts` equal steps, of which the last `keep` are
    // left to the caller: (dx, dy) becomes what remains.
    void jumps(int64_t& dx, int64_t& dy, int64_t parts, int64_t keep) {
        int64_t done_x = 0, done_y = 0;
        for (int64_t j = 1; j <= parts - keep; ++j) {
            // Truncating j/parts of the move keeps every step within ceil(move / parts).
            int64_t to_x = dx * j / parts, to_y = dy * j / parts;
            escape(JUMP_CODE, to_x - done_x, to_y - done_y);
            done_x = to_x;
            done_y = to_y;
        }
        dx -= done_x;
        dy -= done_y;
    }
    void finish() { bytes_.resize(at_); }
    int64_t records = 0;

private:
    void room(size_t n) {
        if (capacity_ - at_ >= n) return;
        bytes_.resize(std::max(2 * capacity_, at_ + n));
        reload();
    }
    void reload() {
        data_ = bytes_.data();
        capacity_ = bytes_.size();
    }
    void put(int64_t a, int64_t b) {
        data_[at_] = static_cast<unsigned char>(a);
        data_[at_ + 1] = static_cast<unsigned char>(b);
        at_ += 2;
    }
    std::vector<unsigned char>& bytes_;
    unsigned char* data_ = nullptr;
    size_t capacity_ = 0;
    size_t at_ = HEADER_SIZE;
};

// Whether one record holds the move: signed bytes, with dx at most `max_x`.
bool fits(int64_t dx, int64_t dy, int max_x) {
    return dx >= -128 && dx <= max_x && dy >= -128 && dy <= MAX_JUMP;
}

// How many records of at most `limit` a move needs.
int64_t parts_for(int64_t dx, int64_t dy, int limit) {
    int64_t longest = std::max(std::llabs(dx), std::llabs(dy));
    return std::max<int64_t>(1, (longest + limit - 1) / limit);
}

void put_u16(std::vector<unsigned char>& b, size_t at, uint32_t v) {
    b[at] = static_cast<unsigned char>(v & 0xFF);
    b[at + 1] = static_cast<unsigned char>((v >> 8) & 0xFF);
}

void put_u32(std::vector<unsigned char>& b, size_t at, uint32_t v) {
    put_u16(b, at, v & 0xFFFF);
    put_u16(b, at + 2, v >> 16);
}

}  // namespace

bool encode_xxx(const Pattern& p, std::vector<unsigned char>& bytes, std::string& reason) {
    const int count = p.stitch_count;
    bytes.clear();
    bytes.resize(HEADER_SIZE + 4 * (static_cast<size_t>(count) + 1));  // room when nothing splits
    RecordWriter out(bytes);
    int64_t min_x = 0, max_x = 0, min_y = 0, max_y = 0, px = 0, py = 0;
    int blocks = 1;
    for (int i = 0; i < count; ++i) {
        const StitchEntry& e = p.stitchlist[i];
        if (!(std::fabs(e.x) < 1e8) || !(std::fabs(e.y) < 1e8)) {
            reason = "a stitch lies too far from the origin for an XXX file";
            return false;
        }
        const int64_t x = round_to_int(e.x * 10), y = round_to_int(e.y * 10);
        min_x = std::min(min_x, x);
        max_x = std::max(max_x, x);
        min_y = std::min(min_y, y);
        max_y = std::max(max_y, y);
        // The header's width and height are 16-bit; checked before the move is written, so
        // every move splits into a bounded number of records.
        if (max_x - min_x > 0xFFFF || max_y - min_y > 0xFFFF) {
            reason = "the design is larger than an XXX file can hold (6553.5 mm either way)";
            return false;
        }
        int64_t dx = x - px, dy = y - py;
        px = x;
        py = y;
        switch (e.type) {
            case JUMP:
                if (dx == 0 && dy == 0) {
                    out.escape(TRIM_CODE, 0, 0);
                    break;
                }
                if (!fits(dx, dy, MAX_JUMP)) out.jumps(dx, dy, parts_for(dx, dy, MAX_JUMP), 1);
                out.escape(JUMP_CODE, dx, dy);
                break;
            case COLOR:
            case END:
                if (dx != 0 || dy != 0) out.jumps(dx, dy, parts_for(dx, dy, MAX_JUMP), 0);
                out.escape(e.type == COLOR ? COLOR_CODE : END_CODE, 0, 0);
                blocks += e.type == COLOR;
                break;
            default:
                if (!fits(dx, dy, MAX_STITCH)) out.jumps(dx, dy, parts_for(dx, dy, MAX_STITCH), 1);
                out.stitch(dx, dy);
        }
    }
    if (blocks > 0xFFFF) {
        reason = "the design has " + std::to_string(blocks) +
                 " colour blocks; an XXX file holds at most 65535";
        return false;
    }
    if (count == 0 || p.stitchlist[count - 1].type != END) out.escape(END_CODE, 0, 0);
    out.finish();

    const size_t table = bytes.size();
    const size_t slots = std::max<size_t>(TABLE_SLOTS, static_cast<size_t>(blocks));
    if (table + sizeof TABLE_START + 4 * slots + sizeof TABLE_END > UINT32_MAX) {
        reason = "the design needs more stitch records than an XXX file can hold";
        return false;
    }
    bytes.insert(bytes.end(), TABLE_START, TABLE_START + sizeof TABLE_START);
    for (size_t k = 0; k < slots; ++k) {
        uint32_t rgb = 0;  // a block without a colour is black; unused slots are zero
        if (k < static_cast<size_t>(blocks) && k < static_cast<size_t>(p.color_count))
            rgb = static_cast<uint32_t>(p.colors[k].rgb);
        const unsigned char slot[4] = {0, static_cast<unsigned char>(rgb & 0xFF),
                                       static_cast<unsigned char>((rgb >> 8) & 0xFF),
                                       static_cast<unsigned char>((rgb >> 16) & 0xFF)};
        bytes.insert(bytes.end(), slot, slot + 4);
    }
    bytes.insert(bytes.end(), TABLE_END, TABLE_END + sizeof TABLE_END);

    put_u32(bytes, RECORD_COUNT_AT, static_cast<uint32_t>(out.records + 1));
    put_u16(bytes, COLOR_COUNT_AT, static_cast<uint32_t>(blocks));
    put_u16(bytes, WIDTH_AT, static_cast<uint32_t>(max_x - min_x));
    put_u16(bytes, HEIGHT_AT, static_cast<uint32_t>(max_y - min_y));
    put_u32(bytes, TABLE_OFFSET_AT, static_cast<uint32_t>(table));
    return true;
}
