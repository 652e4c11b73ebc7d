// EXP reader and writer.
//
// No header: records up to the end of the file, each moving relative to the position the
// previous one reached (the first from the origin); dx and dy are signed bytes in tenths
// of a millimetre, x first, y upwards as in the design.
//   dx dy          (dx != 0x80)  stitch
//   80 01 dx dy                  colour change
//   80 04 dx dy, 80 02 dx dy     jump (80 04 is written: every real file marks jumps so)
//   80 b           (b other)     stitch moving by (-128, b)
// The writer ends the file with one byte 0x1A, which is never a record.
#include "formats/exp.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "formats/byte_reader.h"
#include "formats/encoded_writer.h"
#include "formats/format_file.h"
#include "pattern/pattern.h"

static constexpr int MAX_STEP = 127;
static constexpr uint8_t ESCAPE = 0x80;
static constexpr uint8_t COLOR_CHANGE = 0x01;
static constexpr uint8_t JUMP_MOVE = 0x04;
static constexpr uint8_t JUMP_MOVE_ALT = 0x02;
static constexpr uint8_t END_OF_FILE = 0x1A;

int read_exp_bytes(Pattern& p, const unsigned char* data, size_t size, const char* path) {
    p.clear_pattern();
    p.set_variable("file_name", path);
    ByteReader in(data, size);
    const char* lost = nullptr;
    for (;;) {
        uint8_t b0, b1;
        if (!in.u8(b0)) break;
        if (!in.u8(b1)) {
            if (b0 != END_OF_FILE) lost = "a stitch record";
            break;
        }
        int type = STITCH;
        uint8_t dx = b0, dy = b1;
        if (b0 == ESCAPE && (b1 == COLOR_CHANGE || b1 == JUMP_MOVE || b1 == JUMP_MOVE_ALT)) {
            if (!in.u8(dx) || !in.u8(dy)) {
                lost = b1 == COLOR_CHANGE ? "a colour change" : "a jump";
                break;
            }
            type = b1 == COLOR_CHANGE ? COLOR : JUMP;
        }
        p.add_stitch_rel(static_cast<int8_t>(dx) / 10.0, static_cast<int8_t>(dy) / 10.0, type, 0);
    }
    p.add_stitch_rel(0, 0, END, 0);
    if (lost) {
        add_warning(p, std::string(path ? path : "") + " ends inside " + lost +
                           "; the partial record was dropped");
    }
    return 1;
}

// The split list: a C block like the pattern's own, which takes its place at the end.
// Growth by doubling through realloc lets the C library remap large blocks, not copy them.
class EntryBlock {
public:
    ~EntryBlock() { std::free(data_); }
    void reserve(size_t n) {
        if (n > static_cast<size_t>(MAX_STITCHES)) n = MAX_STITCHES;
        if (n <= capacity_) return;
        n = (n + 999) / 1000 * 1000;
        void* grown = std::realloc(data_, n * sizeof(StitchEntry));
        if (!grown) {
            std::fprintf(stderr, "ERROR: failed to realloc %zu bytes in write_exp().\n",
                         n * sizeof(StitchEntry));
            throw PatternExhausted("out of memory");
        }
        data_ = static_cast<StitchEntry*>(grown);
        capacity_ = n;
    }
    void push_back(const StitchEntry& e) {
        if (size_ == capacity_) {
            if (size_ >= static_cast<size_t>(MAX_STITCHES))
                throw PatternExhausted("splitting its long moves would need too many records");
            reserve(capacity_ * 2);
        }
        data_[size_++] = e;
    }
    void assign(const StitchEntry* from, size_t n) {
        reserve(n);
        std::memcpy(data_, from, n * sizeof(StitchEntry));
        size_ = n;
    }
    // Hands the block to `p` in place of its list.
    void install(Pattern& p) {
        std::free(p.stitchlist);
        p.stitchlist = data_;
        p.stitch_count = static_cast<int>(size_);
        p.stitch_capacity = static_cast<int>(capacity_);
        data_ = nullptr;
        size_ = capacity_ = 0;
    }
    size_t size() const { return size_; }

private:
    StitchEntry* data_ = nullptr;
    size_t size_ = 0, capacity_ = 0;
};

static StitchEntry jump_at(double x, double y) {
    StitchEntry e{};
    e.type = JUMP;
    e.x = x;
    e.y = y;
    return e;
}

// A position in tenths, or false when it does not fit an int (a damaged design).
static bool tenths(const StitchEntry& e, int& x, int& y) {
    x = round_to_int(e.x * 10);
    y = round_to_int(e.y * 10);
    return x != INT_MAX && x != INT_MIN && y != INT_MAX && y != INT_MIN;
}

// Inserting each jump where it belongs (move_last_stitch_to) shifts the rest of the list,
// which is quadratic on long designs. This pass gives the same entries in one sweep: the
// entry examined at each index is the next inserted jump still waiting (`waiting`, top
// first) or else the next original entry, and the records are written on the way. Moves
// after an END entry are split too: a byte holds no more, and a wrapped move would sew the
// rest of the design somewhere else.
bool encode_exp(Pattern& p, std::vector<unsigned char>& bytes) {
    const int count = p.stitch_count;
    const StitchEntry* list = p.stitchlist;
    EntryBlock result;  // filled only once the first split happens
    std::vector<StitchEntry> waiting;
    bool split = false;
    int next = 0;  // next original entry

    bytes.assign(static_cast<size_t>(count) * 4 + 1, 0);
    unsigned char* out = bytes.data();
    int px = 0, py = 0;
    StitchEntry previous{};  // the entry at index i - 1; the origin for i = 0
    auto emit = [&](const StitchEntry& e, int x, int y) {
        if (split) {
            size_t used = static_cast<size_t>(out - bytes.data());
            if (bytes.size() - used < 5) {
                bytes.resize(bytes.size() * 2);
                out = bytes.data() + used;
            }
            result.push_back(e);
        }
        if (e.type == JUMP || e.type == COLOR) {
            *out++ = ESCAPE;
            *out++ = e.type == JUMP ? JUMP_MOVE : COLOR_CHANGE;
        }
        *out++ = static_cast<unsigned char>((x - px) & 0xFF);
        *out++ = static_cast<unsigned char>((y - py) & 0xFF);
        px = x;
        py = y;
        previous = e;
    };

    int x, y;
    while (!waiting.empty() || next < count) {
        StitchEntry e;
        if (!waiting.empty()) {
            e = waiting.back();
            waiting.pop_back();
        } else {
            e = list[next++];
        }
        if (!tenths(e, x, y)) return false;
        int64_t dx = int64_t{x} - px, dy = int64_t{y} - py;
        if (std::llabs(dx) <= MAX_STEP && std::llabs(dy) <= MAX_STEP) {
            emit(e, x, y);
            continue;
        }
        int64_t d = std::llabs(dx) > std::llabs(dy) ? dx : dy;
        int n = round_to_int(std::ceil(static_cast<double>(std::llabs(d)) / MAX_STEP));
        if (!split) {
            std::string reason;
            if (!check_split_records(p, MAX_STEP, reason)) throw PatternExhausted(reason.c_str());
            split = true;
            // Room for one jump per entry from here on; untouched room costs nothing.
            result.reserve(2 * static_cast<size_t>(count) + static_cast<size_t>(n));
            result.assign(list, static_cast<size_t>(next - 1));
        }
        const double x0 = previous.x, y0 = previous.y, x1 = e.x, y1 = e.y;
        // The first jump takes this index; the others and the entry itself come next.
        waiting.push_back(e);
        for (int j = n - 1; j >= 2; --j) {
            waiting.push_back(jump_at(x0 + j * (x1 - x0) / n, y0 + j * (y1 - y0) / n));
        }
        StitchEntry first = jump_at(x0 + 1 * (x1 - x0) / n, y0 + 1 * (y1 - y0) / n);
        if (!tenths(first, x, y)) return false;
        emit(first, x, y);
    }
    *out++ = END_OF_FILE;
    bytes.resize(static_cast<size_t>(out - bytes.data()));

    if (split) result.install(p);
    return true;
}

bool encode_exp_design(Pattern& p, std::vector<unsigned char>& bytes, std::string& reason) {
    if (encode_exp(p, bytes)) return true;
    reason = "the design's coordinates are too large for an EXP file";
    return false;
}
