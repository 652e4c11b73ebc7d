// VP3 reader and writer.
//
// Numbers are most significant byte first. A "text" is a 16-bit length and that many bytes;
// a "section" is three tag bytes, then a 32-bit count of the bytes that follow in it.
// Positions are micrometres with y upwards; stitch moves are tenths of a millimetre with
// y DOWNWARDS.
//
//   "%vsm%" 00
//   text (UTF-16)          the program that wrote the file
//   section 00 02 00       the rest of the file:
//     00 00
//     4 x s32              extents of every position: max x, max y, min x, min y
//     u32                  stitch count as the writing program counts them (not read;
//                          written as the number of stitch, jump and cut codes)
//     u16                  colour blocks (not read; the count below is)
//     0c 00 01
//     section 00 03 00     the rest of the file:
//       s32 x, s32 y       the centre of the extents; every position below is relative to it
//       00 00 00
//       6 x s32            the extents relative to the centre (min x, max x, min y, max y),
//                          then width and height
//       00 00 64 64 00 00 10 00, ten 00, 10 00
//       "xxPP" 01 00
//       text (UTF-16)      the writing program again
//       u16 B              colour blocks, then B times:
//       section 00 05 00   a colour block:
//         s32 x, s32 y     where the block starts
//         01 00 r g b 00 00 00 05 28   the thread's colour; the other bytes are the same in
//                                      every file seen (28 may be the weight, "Rayon 40")
//         3 texts          the thread's catalogue number, description and brand
//         s32 dx, s32 dy   where the block ends, relative to where it starts
//         section 00 01 00 the stitches: 0a f6 00, then codes up to the section's end:
//           dx dy          (dx other than 80) a stitch moving by the two signed bytes
//           80 01 dx dy    a jump by two signed 16-bit moves
//           80 02          the needle goes in where the jump landed: a stitch with no move
//           80 03          the thread is cut
//         00
//
// Files from other programs follow every jump with 80 02, where their DST, PES and VIP
// twins of the same design have a stitch, and cut the thread before most jumps, where the
// DST twin has two short jumps. The design has no trim entry, so a cut is read as a jump
// that does not move, and such a jump is written as a cut. A jump followed by anything but
// a stitch where it lands is written without 80 02, so every entry comes back as it was
// (no file from another program has such a jump, so how machines take one is not known).
// Each block after the first opens with a COLOR entry at its start, and block k is sewn
// with pattern colour k. Reading adds an END entry at the last position; END entries are
// not written. The brand has no place in a pattern colour: it is not kept.
//
// Positions are read as the centre plus the file's positions, which gives the positions of
// the design's DST twin. The writer puts the centre at the middle of the extents, to the
// tenth, rounding towards zero; other programs round it from positions finer than ours, so
// the reader keeps the file's centre in the variables VP3_Centre_X and VP3_Centre_Y
// (micrometres), and the writer takes it back while it lies within a tenth of that middle.
#include "formats/vp3.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "formats/byte_reader.h"
#include "formats/format_file.h"
#include "pattern/pattern.h"

namespace {

constexpr unsigned char MAGIC[] = {'%', 'v', 's', 'm', '%', 0};
constexpr unsigned char FILE_TAG[] = {0x00, 0x02, 0x00};
constexpr unsigned char AFTER_COUNTS[] = {0x0c, 0x00, 0x01};
constexpr unsigned char DESIGN_TAG[] = {0x00, 0x03, 0x00};
constexpr unsigned char BEFORE_EXTENTS[] = {0x00, 0x00, 0x00};
constexpr unsigned char AFTER_EXTENTS[] = {0x00, 0x00, 0x64, 0x64, 0x00, 0x00, 0x10,
                                           0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                           0x00, 0x00, 0x00, 0x00, 0x10, 0x00};
constexpr unsigned char BLOCKS_MARK[] = {'x', 'x', 'P', 'P', 0x01, 0x00};
constexpr unsigned char BLOCK_TAG[] = {0x00, 0x05, 0x00};
constexpr unsigned char STITCH_TAG[] = {0x00, 0x01, 0x00};
constexpr unsigned char STITCHES_START[] = {0x0a, 0xf6, 0x00};
constexpr unsigned char BLOCK_END[] = {0x00};
constexpr size_t TAG_SIZE = 3;
constexpr size_t THREAD_SIZE = 10;
constexpr size_t THREAD_RGB_AT = 2;
constexpr unsigned char THREAD_AFTER_RGB[] = {0x00, 0x00, 0x00, 0x05, 0x28};

constexpr uint8_t ESCAPE = 0x80;
constexpr uint8_t JUMP_CODE = 0x01;
constexpr uint8_t NEEDLE_IN = 0x02;
constexpr uint8_t TRIM_CODE = 0x03;

constexpr int64_t MICRONS_PER_TENTH = 100;
constexpr int64_t MAX_STEP = 127;
constexpr int64_t MAX_JUMP = 32767;
// Coordinates up to 1000 m keep every micrometre field, differences included, in 32 bits.
constexpr int64_t MAX_TENTHS = 10000000;
constexpr int MAX_BLOCKS = 65535;
const char PRODUCER[] = "Threadmill";
const char CENTRE_X[] = "VP3_Centre_X";
const char CENTRE_Y[] = "VP3_Centre_Y";

// What the message pane and the messages say, with the path, of a file the reader refuses.
constexpr char REFUSED[] = "Error: not a readable VP3 file:";

bool skip_text(ByteReader& in) {
    uint16_t n;
    return in.u16be(n) && in.skip(n);
}

bool read_text(ByteReader& in, std::string& text) {
    uint16_t n;
    if (!in.u16be(n) || in.remaining() < n) return false;
    text.resize(n);
    return in.bytes(reinterpret_cast<unsigned char*>(&text[0]), n);
}

// A section's tag and length; `length` is cut to what the reader still holds.
bool read_section(ByteReader& in, size_t& length, bool& cut) {
    uint32_t n;
    if (!in.skip(TAG_SIZE) || !in.u32be(n)) return false;
    cut = n > in.remaining();
    length = cut ? in.remaining() : n;
    return true;
}

}  // namespace

int read_vp3_bytes(Pattern& p, const unsigned char* data, size_t size, const char* path) {
    const std::string name = path ? path : "";
    p.clear_pattern();
    p.set_variable("file_name", path);

    ByteReader in(data, size);
    unsigned char magic[sizeof MAGIC];
    if (!in.bytes(magic, sizeof magic) || std::memcmp(magic, MAGIC, 5) != 0) {
        return refuse_file(p, REFUSED, path,
                           "the file does not start with %vsm%, the mark of a VP3 file");
    }
    int32_t centre_x = 0, centre_y = 0;
    uint16_t blocks = 0;
    uint32_t length;
    const bool header = skip_text(in) && in.skip(TAG_SIZE) && in.u32be(length) &&
                        in.skip(2 + 4 * 4 + 4 + 2 + sizeof AFTER_COUNTS) && in.skip(TAG_SIZE) &&
                        in.u32be(length) && in.s32be(centre_x) && in.s32be(centre_y) &&
                        in.skip(sizeof BEFORE_EXTENTS + 6 * 4 + sizeof AFTER_EXTENTS) &&
                        in.skip(sizeof BLOCKS_MARK) && skip_text(in) && in.u16be(blocks);
    if (!header) return refuse_file(p, REFUSED, path, "the file ends inside its header");
    p.set_variable(CENTRE_X, std::to_string(centre_x).c_str());
    p.set_variable(CENTRE_Y, std::to_string(centre_y).c_str());

    // Micrometres from the centre, summed exactly.
    int64_t x = 0, y = 0;
    auto add = [&](int type) {
        p.add_stitch_abs(static_cast<double>(centre_x + x) / 1000.0,
                         static_cast<double>(centre_y + y) / 1000.0, type, 0);
    };
    int unknown_codes = 0;
    int block = 0;
    for (; block < blocks; ++block) {
        const std::string which = "colour block " + std::to_string(block + 1);
        size_t block_size;
        bool block_cut;
        if (!read_section(in, block_size, block_cut)) {
            add_warning(p, name + " ends after " + std::to_string(block) + " of its " +
                               std::to_string(blocks) + " colour blocks");
            break;
        }
        const unsigned char* block_data = data + in.position();
        ByteReader b(block_data, block_size);
        in.skip(block_size);

        int32_t start_x, start_y, moved_x, moved_y;
        unsigned char thread[THREAD_SIZE];
        std::string catalog, description, brand;
        size_t stitches_size;
        bool stitches_cut;
        const bool head = b.s32be(start_x) && b.s32be(start_y) && b.bytes(thread, THREAD_SIZE) &&
                          read_text(b, catalog) && read_text(b, description) &&
                          read_text(b, brand) && b.s32be(moved_x) && b.s32be(moved_y) &&
                          read_section(b, stitches_size, stitches_cut);
        if (!head) {
            add_warning(p, name + " ends inside the thread record of " + which +
                               "; the rest of the design was dropped");
            break;
        }
        const unsigned char* rgb = thread + THREAD_RGB_AT;
        p.add_color(rgb[0] | (rgb[1] << 8) | (rgb[2] << 16), description.c_str(), catalog.c_str());
        x = start_x;
        y = start_y;
        if (block > 0) add(COLOR);

        const size_t opening = std::min(stitches_size, sizeof STITCHES_START);
        ByteReader s(block_data + b.position() + opening, stitches_size - opening);
        bool partial = false;
        while (!s.at_end()) {
            uint8_t c0, c1;
            if (!s.u8(c0) || !s.u8(c1)) {
                partial = true;
                break;
            }
            if (c0 != ESCAPE) {
                x += static_cast<int8_t>(c0) * MICRONS_PER_TENTH;
                y -= static_cast<int8_t>(c1) * MICRONS_PER_TENTH;
                add(STITCH);
            } else if (c1 == JUMP_CODE) {
                uint16_t dx, dy;
                if (!s.u16be(dx) || !s.u16be(dy)) {
                    partial = true;
                    break;
                }
                x += static_cast<int16_t>(dx) * MICRONS_PER_TENTH;
                y -= static_cast<int16_t>(dy) * MICRONS_PER_TENTH;
                add(JUMP);
            } else if (c1 == NEEDLE_IN) {
                add(STITCH);
            } else if (c1 == TRIM_CODE) {
                add(JUMP);
            } else {
                ++unknown_codes;
            }
        }
        if (partial) {
            add_warning(p, name + " ends inside a stitch of " + which + "; it was dropped");
        }
        if (block_cut || stitches_cut) {
            add_warning(p, name + ": the length of " + which +
                               " runs past the end of the file; its stitches were read up "
                               "to there");
        }
    }
    if (unknown_codes > 0) {
        add_warning(p, name + " holds " + std::to_string(unknown_codes) +
                           " stitch codes of unknown meaning (80 and a byte other than 01, "
                           "02, 03); they were skipped");
    }
    add(END);
    return 1;
}

namespace {

struct Tenths {
    int64_t x, y;
};

// round_to_int of mm x 10, inline, for a value known to lie within the limit below.
int64_t tenths(double mm) {
    const double t = mm * 10 + 0.5;
    const int64_t r = static_cast<int64_t>(t);
    return r - (static_cast<double>(r) > t);
}

bool to_tenths(const StitchEntry& e, Tenths& t) {
    const double limit = static_cast<double>(MAX_TENTHS) / 10;
    if (!(std::fabs(e.x) <= limit) || !(std::fabs(e.y) <= limit)) return false;
    t = {tenths(e.x), tenths(e.y)};
    return true;
}

// For positions already checked with to_tenths.
Tenths tenths_of(const StitchEntry& e) { return {tenths(e.x), tenths(e.y)}; }

int64_t larger_axis(int64_t dx, int64_t dy) {
    return std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy);
}

// Where the jump inserted before a stitch from `a` to `b` lands: the stitch left after it
// moves by (b - a) / n, which fits a stitch code.
Tenths split_point(const Tenths& a, const Tenths& b) {
    const int64_t n = (larger_axis(b.x - a.x, b.y - a.y) + MAX_STEP - 1) / MAX_STEP;
    return {b.x - (b.x - a.x) / n, b.y - (b.y - a.y) / n};
}

// The bytes being written: `n` of them so far, with room made ahead (the vector only grows,
// doubling, and is cut to `n` at the end).
struct Out {
    std::vector<unsigned char>& bytes;
    size_t n = 0;
    unsigned char* room(size_t k) {
        if (bytes.size() < n + k) bytes.resize(std::max(2 * bytes.size(), n + k));
        return bytes.data() + n;
    }
};

void put_bytes(Out& out, const unsigned char* b, size_t k) {
    std::memcpy(out.room(k), b, k);
    out.n += k;
}

template <size_t N>
void put(Out& out, const unsigned char (&b)[N]) {
    put_bytes(out, b, N);
}

void put16(Out& out, uint32_t v) {
    const unsigned char b[2] = {static_cast<unsigned char>((v >> 8) & 0xFF),
                                static_cast<unsigned char>(v & 0xFF)};
    put(out, b);
}

void patch32(Out& out, size_t at, int64_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    out.bytes[at] = static_cast<unsigned char>(u >> 24);
    out.bytes[at + 1] = static_cast<unsigned char>(u >> 16);
    out.bytes[at + 2] = static_cast<unsigned char>(u >> 8);
    out.bytes[at + 3] = static_cast<unsigned char>(u);
}

void put32(Out& out, int64_t v) {
    out.room(4);
    patch32(out, out.n, v);
    out.n += 4;
}

// A text field, cut to the 65535 bytes its length can count.
void put_text(Out& out, const char* s) {
    const size_t n = std::min<size_t>(s ? std::strlen(s) : 0, 65535);
    put16(out, static_cast<uint32_t>(n));
    put_bytes(out, reinterpret_cast<const unsigned char*>(s), n);
}

void put_producer(Out& out) {
    put16(out, 2 * (sizeof PRODUCER - 1));
    for (const char* c = PRODUCER; *c; ++c) put16(out, static_cast<unsigned char>(*c));
}

// Opens a section; returns where its length goes.
size_t open_section(Out& out, const unsigned char (&tag)[TAG_SIZE]) {
    put(out, tag);
    const size_t at = out.n;
    put32(out, 0);
    return at;
}

void close_section(Out& out, size_t at) { patch32(out, at, static_cast<int64_t>(out.n - at - 4)); }

// The middle of the extents, rounded towards zero, or the centre of the file the design was
// read from while that lies on a tenth next to it.
Tenths centre_of(const Pattern& p, Tenths lo, Tenths hi) {
    Tenths centre{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
    if (!p.get_variable(CENTRE_X) || !p.get_variable(CENTRE_Y)) return centre;
    const int64_t x = p.get_variable_int(CENTRE_X), y = p.get_variable_int(CENTRE_Y);
    if (x % MICRONS_PER_TENTH == 0 && y % MICRONS_PER_TENTH == 0 &&
        larger_axis(x / MICRONS_PER_TENTH - centre.x, y / MICRONS_PER_TENTH - centre.y) <= 1) {
        centre = {x / MICRONS_PER_TENTH, y / MICRONS_PER_TENTH};
    }
    return centre;
}

}  // namespace

bool encode_vp3(Pattern& p, std::vector<unsigned char>& bytes, std::string& reason) {
    const int count = p.stitch_count;
    if (count == 0) {
        reason = "the design is empty";
        return false;
    }
    // One pass for the extents and the moves. A move starts where the previous written
    // entry left off, or at a COLOR entry (which opens its block there); the first one
    // starts at the centre, known only once the extents are.
    Tenths lo{0, 0}, hi{0, 0}, from{0, 0}, first{0, 0};
    int blocks = 1, first_moved = -1;
    bool started = false;
    int64_t longest = 0;
    std::vector<std::pair<int, Tenths>> splits;  // long stitches and the jump before each
    for (int i = 0; i < count; ++i) {
        const StitchEntry& e = p.stitchlist[i];
        Tenths to;
        if (!to_tenths(e, to)) {
            reason = "the design reaches beyond 1000 m, more than a VP3 file can hold";
            return false;
        }
        if (i == 0) lo = hi = to;
        lo = {std::min(lo.x, to.x), std::min(lo.y, to.y)};
        hi = {std::max(hi.x, to.x), std::max(hi.y, to.y)};
        if (e.type == END) continue;
        if (e.type == COLOR) {
            if (++blocks > MAX_BLOCKS) {
                reason = "the design has more than 65535 colour blocks, more than a VP3 file holds";
                return false;
            }
        } else if (!started) {
            first_moved = i;
            first = to;
        } else {
            const int64_t d = larger_axis(to.x - from.x, to.y - from.y);
            longest = std::max(longest, d);
            if (d > MAX_STEP && e.type != JUMP) splits.emplace_back(i, split_point(from, to));
        }
        from = to;
        started = true;
    }
    const Tenths centre = centre_of(p, lo, hi);
    if (first_moved >= 0) {
        const int64_t d = larger_axis(first.x - centre.x, first.y - centre.y);
        longest = std::max(longest, d);
        if (d > MAX_STEP && p.stitchlist[first_moved].type != JUMP) {
            splits.insert(splits.begin(), {first_moved, split_point(centre, first)});
        }
    }
    if (longest > MAX_JUMP) {
        reason = "the design moves " + std::to_string(longest / 10) +
                 " mm at once; a VP3 file holds moves of up to 3276.7 mm";
        return false;
    }
    if (!splits.empty()) {
        // Room at the end, then every entry moves back past the jumps inserted before it.
        for (size_t k = 0; k < splits.size(); ++k) p.add_stitch_abs(0, 0, JUMP, 0);
        int to = p.stitch_count - 1;
        size_t left = splits.size();
        for (int i = count - 1; left > 0; --i) {
            p.stitchlist[to--] = p.stitchlist[i];
            if (splits[left - 1].first == i) {
                const Tenths j = splits[--left].second;
                StitchEntry jump{};
                jump.type = JUMP;
                jump.x = static_cast<double>(j.x) / 10;
                jump.y = static_cast<double>(j.y) / 10;
                p.stitchlist[to--] = jump;
            }
        }
        int before_current = 0;
        for (const auto& s : splits) before_current += s.first <= p.current_stitch;
        p.current_stitch += before_current;
    }

    bytes.assign(static_cast<size_t>(p.stitch_count) * 2 + 256 + static_cast<size_t>(blocks) * 64,
                 0);
    Out out{bytes};
    put(out, MAGIC);
    put_producer(out);
    const size_t file_section = open_section(out, FILE_TAG);
    put16(out, 0);
    put32(out, hi.x * MICRONS_PER_TENTH);
    put32(out, hi.y * MICRONS_PER_TENTH);
    put32(out, lo.x * MICRONS_PER_TENTH);
    put32(out, lo.y * MICRONS_PER_TENTH);
    const size_t count_at = out.n;
    put32(out, 0);
    put16(out, static_cast<uint32_t>(blocks));
    put(out, AFTER_COUNTS);
    const size_t design_section = open_section(out, DESIGN_TAG);
    put32(out, centre.x * MICRONS_PER_TENTH);
    put32(out, centre.y * MICRONS_PER_TENTH);
    put(out, BEFORE_EXTENTS);
    put32(out, (lo.x - centre.x) * MICRONS_PER_TENTH);
    put32(out, (hi.x - centre.x) * MICRONS_PER_TENTH);
    put32(out, (lo.y - centre.y) * MICRONS_PER_TENTH);
    put32(out, (hi.y - centre.y) * MICRONS_PER_TENTH);
    put32(out, (hi.x - lo.x) * MICRONS_PER_TENTH);
    put32(out, (hi.y - lo.y) * MICRONS_PER_TENTH);
    put(out, AFTER_EXTENTS);
    put(out, BLOCKS_MARK);
    put_producer(out);
    put16(out, static_cast<uint32_t>(blocks));

    int block = 0;
    Tenths block_start = centre, last = centre;
    size_t block_section = 0, stitch_section = 0, moved_at = 0;
    auto open_block = [&](Tenths start) {
        block_start = last = start;
        block_section = open_section(out, BLOCK_TAG);
        put32(out, (start.x - centre.x) * MICRONS_PER_TENTH);
        put32(out, (start.y - centre.y) * MICRONS_PER_TENTH);
        const ColorEntry* c = block < p.color_count ? &p.colors[block] : nullptr;
        const uint32_t rgb = c ? static_cast<uint32_t>(c->rgb) : 0;
        const unsigned char head[] = {0x01, 0x00, static_cast<unsigned char>(rgb & 0xFF),
                                      static_cast<unsigned char>((rgb >> 8) & 0xFF),
                                      static_cast<unsigned char>((rgb >> 16) & 0xFF)};
        put(out, head);
        put(out, THREAD_AFTER_RGB);
        put_text(out, c ? c->catalog_number : "");
        put_text(out, c ? c->description : "");
        put_text(out, "");
        moved_at = out.n;
        put32(out, 0);
        put32(out, 0);
        stitch_section = open_section(out, STITCH_TAG);
        put(out, STITCHES_START);
    };
    auto close_block = [&]() {
        close_section(out, stitch_section);
        put(out, BLOCK_END);
        patch32(out, moved_at, (last.x - block_start.x) * MICRONS_PER_TENTH);
        patch32(out, moved_at + 4, (last.y - block_start.y) * MICRONS_PER_TENTH);
        close_section(out, block_section);
    };

    open_block(centre);
    int64_t written = 0;
    const StitchEntry* list = p.stitchlist;
    for (int i = 0; i < p.stitch_count; ++i) {
        const int type = list[i].type;
        if (type == END) continue;
        const Tenths to = tenths_of(list[i]);
        if (type == COLOR) {
            close_block();
            ++block;
            open_block(to);
            continue;
        }
        const int64_t dx = to.x - last.x, dy = last.y - to.y;  // y downwards in the codes
        unsigned char* o = out.room(8);
        ++written;
        if (type != JUMP) {
            o[0] = static_cast<unsigned char>(dx & 0xFF);
            o[1] = static_cast<unsigned char>(dy & 0xFF);
            out.n += 2;
        } else if (dx == 0 && dy == 0) {
            o[0] = ESCAPE;
            o[1] = TRIM_CODE;
            out.n += 2;
        } else {
            const unsigned char code[] = {ESCAPE,
                                          JUMP_CODE,
                                          static_cast<unsigned char>((dx >> 8) & 0xFF),
                                          static_cast<unsigned char>(dx & 0xFF),
                                          static_cast<unsigned char>((dy >> 8) & 0xFF),
                                          static_cast<unsigned char>(dy & 0xFF),
                                          ESCAPE,
                                          NEEDLE_IN};
            // The needle goes in where the jump lands when a stitch there follows it.
            size_t k = 6;
            if (i + 1 < p.stitch_count && list[i + 1].type == STITCH) {
                const Tenths next = tenths_of(list[i + 1]);
                if (next.x == to.x && next.y == to.y) {
                    k = 8;
                    ++i;
                }
            }
            std::memcpy(o, code, k);
            out.n += k;
        }
        last = to;
    }
    close_block();
    close_section(out, design_section);
    close_section(out, file_section);
    patch32(out, count_at, written);
    bytes.resize(out.n);
    return true;
}
