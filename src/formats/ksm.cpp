// KSM reader and writer.
//
// Layout: a 512-byte header (not read; written as zeros), then 3-byte records up to the end:
//   byte 0  |dy|, tenths of a mm (note: y first)
//   byte 1  |dx|
//   byte 2  flags: any of 0x19 = colour change (signs then not applied); 0x40 = dx negative;
//           0x20 = dy negative; 0x02, 0x04, 0x80 no effect
// Each record moves relative to the position the previous one reached (the first from the
// origin), y upwards as in the design. The format has no jump.
#include "formats/ksm.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "formats/byte_reader.h"
#include "formats/encoded_writer.h"
#include "formats/format_file.h"
#include "pattern/pattern.h"

static constexpr size_t HEADER_SIZE = 512;
static constexpr uint8_t COLOR_CHANGE_BITS = 0x19;
static constexpr uint8_t COLOR_CHANGE = 0x01;  // the bit the writer sets
static constexpr uint8_t X_NEGATIVE = 0x40;
static constexpr uint8_t Y_NEGATIVE = 0x20;
static constexpr int MAX_STEP = 255;

int read_ksm_bytes(Pattern& p, const unsigned char* data, size_t size, const char* path) {
    const std::string name = path ? path : "";
    p.clear_pattern();
    p.set_variable("file_name", path);
    p.messages.add("Begin reading stitches:");
    ByteReader in(data, size);
    in.seek(HEADER_SIZE);
    bool partial = false;
    for (;;) {
        uint8_t y_distance, x_distance, flags;
        if (!in.u8(y_distance)) break;
        if (!in.u8(x_distance) || !in.u8(flags)) {
            partial = true;
            break;
        }
        int dx = x_distance, dy = y_distance, type = COLOR;
        if (!(flags & COLOR_CHANGE_BITS)) {
            if (flags & X_NEGATIVE) dx = -dx;
            if (flags & Y_NEGATIVE) dy = -dy;
            type = STITCH;
        }
        p.add_stitch_rel(dx / 10.0, dy / 10.0, type, 0);
    }
    p.add_stitch_rel(0, 0, END, 0);
    if (size < HEADER_SIZE) {
        add_warning(p, name + " ends inside its 512-byte header; it holds no stitches");
    } else if (partial) {
        add_warning(p, name + " ends inside a stitch record; the partial record was dropped");
    }
    return 1;
}

static void put_step(std::vector<unsigned char>& bytes, int64_t dx, int64_t dy, uint8_t flags) {
    if (dx < 0) flags |= X_NEGATIVE;
    if (dy < 0) flags |= Y_NEGATIVE;
    bytes.push_back(static_cast<unsigned char>(dy < 0 ? -dy : dy));
    bytes.push_back(static_cast<unsigned char>(dx < 0 ? -dx : dx));
    bytes.push_back(flags);
}

// Every entry becomes the move from the previous position (in tenths, rounded per entry so
// errors never add up). A move longer than 255 on either axis is cut into n equal steps
// that fit; all but the last are plain stitches. A colour change carries its (last) step
// when that step has no negative part, since the colour bits switch the signs off;
// otherwise the step is a stitch and a colour change that does not move follows. JUMP
// entries are plain stitches (the format has none); an END entry writes only its move.
bool encode_ksm(const Pattern& p, std::vector<unsigned char>& bytes, std::string& reason) {
    bytes.assign(HEADER_SIZE, 0);
    bytes.reserve(HEADER_SIZE + static_cast<size_t>(p.stitch_count) * 3);
    int64_t px = 0, py = 0;
    bool counted = false;  // the records the splitting needs, counted at the first long move
    for (int i = 0; i < p.stitch_count; ++i) {
        const StitchEntry& e = p.stitchlist[i];
        int x = round_to_int(e.x * 10), y = round_to_int(e.y * 10);
        if (x == INT_MAX || x == INT_MIN || y == INT_MAX || y == INT_MIN) {
            reason = "the design's coordinates are too large for a KSM file";
            return false;
        }
        const int64_t dx = x - px, dy = y - py;
        const int64_t ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
        int64_t n = (std::max(ax, ay) + MAX_STEP - 1) / MAX_STEP;
        if (n > 1 && !counted) {
            counted = true;
            if (!check_split_records(p, MAX_STEP, reason)) return false;
        }
        if (e.type == END && n == 0) continue;
        if (n == 0) n = 1;
        int64_t sx = 0, sy = 0;  // the part of the move written so far
        for (int64_t j = 1; j <= n; ++j) {
            const int64_t tx = dx * j / n, ty = dy * j / n;
            const int64_t step_x = tx - sx, step_y = ty - sy;
            sx = tx;
            sy = ty;
            if (j == n && e.type == COLOR) {
                if (step_x >= 0 && step_y >= 0) {
                    put_step(bytes, step_x, step_y, COLOR_CHANGE);
                } else {
                    put_step(bytes, step_x, step_y, 0);
                    put_step(bytes, 0, 0, COLOR_CHANGE);
                }
            } else {
                put_step(bytes, step_x, step_y, 0);
            }
        }
        px = x;
        py = y;
    }
    return true;
}
