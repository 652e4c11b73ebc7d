// VIP reader.
//
// Layout (little-endian unless said otherwise):
//   0   5D FC 90 01
//   4   u32 N            stitch records, the last an end record
//   8   u32 C            thread colours
//   12  4 x s16          extents in tenths of a millimetre: max x, max y, min x, min y
//                        (not read)
//   20  3 x u32          offsets of the three record streams: flags, x moves, y moves
//   32  10 bytes         0 in every file seen
//   42  u32              offset of the design's name (46 + 8 C)
//   46  C x 4 bytes      the colours, red, green, blue, 0, scrambled: each byte is the
//                        plain byte XOR the file byte before it (0 before the first) XOR the
//                        byte of KEY at the same place
//       C x u32          1 in every file seen
//   name: u32 L, then L UTF-16 characters, the last one 0
//   the three streams
//
// Stream k holds byte k of every record, compressed as the LHA archiver's -lh5- method
// does (LZ77 matches and static Huffman codes), here with 5-bit distance-table counts. The
// bits run most significant first; a stream is one or more blocks of:
//   16 bits              the number of codes in the block
//   the code-length code: 5-bit count n (n = 0: a 5-bit symbol that every code stands
//                        for), then n lengths of 3 bits, 7 followed by a 1 bit for each
//                        length beyond 7 and a 0 bit; after the third, 2 bits of zeros
//   the literal code:    9-bit count n (n = 0: a 9-bit symbol), then n lengths written in
//                        the code above: 0 = one unused symbol, 1 = 3 + 4 bits of them,
//                        2 = 20 + 9 bits of them, c = length c - 2
//   the distance code:   5-bit count and lengths, as the code-length code without the zeros
//   the codes:           a literal below 256 is a byte; 256 + k copies k + 3 bytes from
//                        d + 1 back, d = 0 for distance symbol 0, else 2^(j-1) plus j-1 bits
// Files from other programs hold the N records, then a run of padding.
//
// Records: the flag byte is 80 for a stitch, 81 a jump, 84 a colour change, 88 a cut of
// the thread (read as a jump that does not move, as VP3 cuts are), 90 the end; x and y
// are signed bytes, the move in tenths of a millimetre, y upwards. Records are the DST
// twin's, but for the cuts and a stitch with no move where each jump lands.
#include "formats/vip.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "formats/byte_reader.h"
#include "formats/format_file.h"
#include "pattern/pattern.h"

namespace {

constexpr unsigned char MAGIC[] = {0x5D, 0xFC, 0x90, 0x01};
constexpr size_t STREAMS_AT = 20;
constexpr size_t NAME_AT_AT = 42;
constexpr size_t COLORS_AT = 46;
constexpr int STREAMS = 3;

// What the colour bytes are scrambled with, as far as the corpus files show it (nine
// colours); later colours cannot be unscrambled.
constexpr unsigned char KEY[] = {0x2e, 0x82, 0xe4, 0x6f, 0x38, 0xa9, 0xdc, 0xc6, 0x7b,
                                 0xb6, 0x28, 0xac, 0xfd, 0xaa, 0x8a, 0x4e, 0x76, 0x2e,
                                 0xf0, 0xe4, 0x25, 0x1b, 0x8a, 0x68, 0x4e, 0x92, 0xb9,
                                 0xb4, 0x95, 0xf0, 0x3e, 0xef, 0xf7, 0x40, 0x24, 0x18};

constexpr uint8_t STITCH_FLAG = 0x80;
constexpr uint8_t JUMP_FLAG = 0x81;
constexpr uint8_t COLOR_FLAG = 0x84;
constexpr uint8_t CUT_FLAG = 0x88;
constexpr uint8_t END_FLAG = 0x90;

// A count beyond what the file may make (format_file.h) is refused before the streams are
// decompressed: real VIP files hold under one record per byte.
constexpr uint64_t MAX_RECORDS = 8000000;

// Code tables.
constexpr int MAX_CODE_BITS = 16;
constexpr int LENGTH_SYMBOLS = 19, LENGTH_COUNT_BITS = 5;
constexpr int LITERAL_SYMBOLS = 511, LITERAL_COUNT_BITS = 9;
constexpr int DISTANCE_SYMBOLS = 17, DISTANCE_COUNT_BITS = 5;
constexpr int MIN_MATCH = 3;

// What the message pane and the messages say, with the path, of a file the reader refuses.
constexpr char REFUSED[] = "Error: not a readable VIP file:";

class BitReader {
public:
    BitReader(const unsigned char* data, size_t size) : data_(data), size_(size) {}
    // Up to 24 bits; false past the end of the data.
    bool bits(int n, uint32_t& v) {
        fill();
        if (count_ < n) return false;
        count_ -= n;
        v = static_cast<uint32_t>(window_ >> count_) & ((1u << n) - 1);
        return true;
    }
    // The next n bits (up to 24), with zeros past the end of the data; nothing consumed.
    uint32_t peek(int n) {
        fill();
        const uint64_t w = count_ >= n ? window_ >> (count_ - n) : window_ << (n - count_);
        return static_cast<uint32_t>(w) & ((1u << n) - 1);
    }
    bool consume(int n) {
        if (count_ < n) return false;
        count_ -= n;
        return true;
    }

private:
    void fill() {
        if (count_ > 32) return;
        if (size_ - pos_ >= 4) {
            const unsigned char* b = data_ + pos_;
            window_ = (window_ << 32) | (uint64_t{b[0]} << 24) | (uint64_t{b[1]} << 16) |
                      (uint64_t{b[2]} << 8) | b[3];
            pos_ += 4;
            count_ += 32;
            return;
        }
        while (count_ <= 56 && pos_ < size_) {
            window_ = (window_ << 8) | data_[pos_++];
            count_ += 8;
        }
    }
    const unsigned char* data_;
    size_t size_;
    size_t pos_ = 0;
    uint64_t window_ = 0;
    int count_ = 0;
};

// A canonical Huffman code: shorter codes first, and within a length the smaller symbol.
// Codes of up to TABLE_BITS bits are looked up at once, longer ones bit by bit.
class Code {
public:
    // False when the lengths promise more codes than the bits allow.
    bool build(const uint8_t* lengths, int symbols) {
        constant_ = -1;
        std::fill(count_, count_ + MAX_CODE_BITS + 1, 0);
        for (int s = 0; s < symbols; ++s) ++count_[lengths[s]];
        count_[0] = 0;
        int left = 1;
        for (int len = 1; len <= MAX_CODE_BITS; ++len) {
            left = 2 * left - count_[len];
            if (left < 0) return false;
        }
        int next[MAX_CODE_BITS + 1] = {};
        uint32_t code[MAX_CODE_BITS + 1] = {};
        for (int len = 1; len < MAX_CODE_BITS; ++len) {
            next[len + 1] = next[len] + count_[len];
            code[len + 1] = (code[len] + static_cast<uint32_t>(count_[len])) << 1;
        }
        std::fill(table_, table_ + (1 << TABLE_BITS), Entry{0, 0});
        for (int s = 0; s < symbols; ++s) {
            const int len = lengths[s];
            if (!len) continue;
            symbols_[next[len]++] = static_cast<int16_t>(s);
            const uint32_t c = code[len]++;
            if (len > TABLE_BITS) continue;
            const uint32_t from = c << (TABLE_BITS - len), to = (c + 1) << (TABLE_BITS - len);
            for (uint32_t i = from; i < to; ++i)
                table_[i] = {static_cast<int16_t>(s), static_cast<uint8_t>(len)};
        }
        return true;
    }
    void set_constant(int symbol) { constant_ = symbol; }

    bool decode(BitReader& in, int& symbol) const {
        if (constant_ >= 0) {
            symbol = constant_;
            return true;
        }
        const Entry e = table_[in.peek(TABLE_BITS)];
        if (e.length) {
            symbol = e.symbol;
            return in.consume(e.length);
        }
        int code = 0, first = 0, index = 0;
        for (int len = 1; len <= MAX_CODE_BITS; ++len) {
            uint32_t bit;
            if (!in.bits(1, bit)) return false;
            code |= static_cast<int>(bit);
            if (code - first < count_[len]) {
                symbol = symbols_[index + code - first];
                return true;
            }
            index += count_[len];
            first = (first + count_[len]) << 1;
            code <<= 1;
        }
        return false;  // a code that no symbol has
    }

private:
    static constexpr int TABLE_BITS = 10;
    struct Entry {
        int16_t symbol;
        uint8_t length;  // 0: the code is longer than TABLE_BITS, or no symbol has it
    };
    Entry table_[1 << TABLE_BITS] = {};
    int count_[MAX_CODE_BITS + 1] = {};
    int16_t symbols_[LITERAL_SYMBOLS] = {};
    int constant_ = -1;
};

// The code-length code (zeros after entry `zeros_after`) and the distance code.
bool read_small_code(BitReader& in, int symbols, int count_bits, int zeros_after, Code& code) {
    uint32_t n;
    if (!in.bits(count_bits, n)) return false;
    if (n == 0) {
        uint32_t symbol;
        if (!in.bits(count_bits, symbol) || symbol >= static_cast<uint32_t>(symbols)) return false;
        code.set_constant(static_cast<int>(symbol));
        return true;
    }
    if (n > static_cast<uint32_t>(symbols)) return false;
    uint8_t lengths[LENGTH_SYMBOLS] = {};
    for (uint32_t i = 0; i < n;) {
        uint32_t len, bit;
        if (!in.bits(3, len)) return false;
        if (len == 7) {
            for (;;) {
                if (!in.bits(1, bit)) return false;
                if (!bit) break;
                if (++len > MAX_CODE_BITS) return false;
            }
        }
        lengths[i++] = static_cast<uint8_t>(len);
        if (i == static_cast<uint32_t>(zeros_after)) {
            uint32_t zeros;
            if (!in.bits(2, zeros)) return false;
            i += zeros;
            if (i > static_cast<uint32_t>(symbols)) return false;
        }
    }
    return code.build(lengths, symbols);
}

bool read_literal_code(BitReader& in, const Code& length_code, Code& code) {
    uint32_t n;
    if (!in.bits(LITERAL_COUNT_BITS, n)) return false;
    if (n == 0) {
        uint32_t symbol;
        if (!in.bits(LITERAL_COUNT_BITS, symbol) || symbol >= LITERAL_SYMBOLS) return false;
        code.set_constant(static_cast<int>(symbol));
        return true;
    }
    if (n > LITERAL_SYMBOLS) return false;
    uint8_t lengths[LITERAL_SYMBOLS] = {};
    for (uint32_t i = 0; i < n;) {
        int c;
        if (!length_code.decode(in, c)) return false;
        if (c > 2) {
            lengths[i++] = static_cast<uint8_t>(c - 2);
            continue;
        }
        uint32_t unused = 0;
        if (c == 1 && !in.bits(4, unused)) return false;
        if (c == 2 && !in.bits(LITERAL_COUNT_BITS, unused)) return false;
        i += unused + (c == 0 ? 1 : c == 1 ? 3 : 20);
        if (i > LITERAL_SYMBOLS) return false;
    }
    return code.build(lengths, LITERAL_SYMBOLS);
}

// Decompresses a stream until it holds `wanted` bytes; false when it ends or breaks first
// (`out` keeps what came before).
bool inflate(const unsigned char* data, size_t size, size_t wanted, std::vector<uint8_t>& out) {
    out.resize(wanted);
    uint8_t* o = out.data();
    size_t n = 0;
    BitReader in(data, size);
    Code lengths, literals, distances;
    uint32_t codes = 0;
    bool whole = true;
    while (n < wanted) {
        if (codes == 0) {
            if (!in.bits(16, codes) || codes == 0 ||
                !read_small_code(in, LENGTH_SYMBOLS, LENGTH_COUNT_BITS, 3, lengths) ||
                !read_literal_code(in, lengths, literals) ||
                !read_small_code(in, DISTANCE_SYMBOLS, DISTANCE_COUNT_BITS, -1, distances)) {
                whole = false;
                break;
            }
        }
        --codes;
        int symbol, j;
        if (!literals.decode(in, symbol)) {
            whole = false;
            break;
        }
        if (symbol < 256) {
            o[n++] = static_cast<uint8_t>(symbol);
            continue;
        }
        uint32_t distance = 0, extra = 0;
        if (!distances.decode(in, j) || (j > 1 && !in.bits(j - 1, extra))) {
            whole = false;
            break;
        }
        if (j > 0) distance = (1u << (j - 1)) + extra;
        if (distance >= n) {
            whole = false;
            break;
        }
        const size_t length =
            std::min<size_t>(static_cast<size_t>(symbol - 256 + MIN_MATCH), wanted - n);
        for (size_t k = 0; k < length; ++k, ++n) o[n] = o[n - distance - 1];
    }
    out.resize(n);
    return whole;
}

// UTF-16 code units as UTF-8, up to the first 0; units of a surrogate pair become '?'.
std::string utf8_of(ByteReader& in, uint32_t units) {
    std::string s;
    for (uint32_t i = 0; i < units; ++i) {
        uint16_t u;
        if (!in.u16le(u) || u == 0) break;
        if (u < 0x80) {
            s += static_cast<char>(u);
        } else if (u < 0x800) {
            s += static_cast<char>(0xC0 | (u >> 6));
            s += static_cast<char>(0x80 | (u & 0x3F));
        } else if (u >= 0xD800 && u < 0xE000) {
            s += '?';
        } else {
            s += static_cast<char>(0xE0 | (u >> 12));
            s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return s;
}

}  // namespace

int read_vip_bytes(Pattern& p, const unsigned char* data, size_t size, const char* path) {
    const std::string name = path ? path : "";
    p.clear_pattern();
    p.set_variable("file_name", path);

    ByteReader in(data, size);
    unsigned char magic[sizeof MAGIC];
    if (!in.bytes(magic, sizeof magic) || std::memcmp(magic, MAGIC, sizeof MAGIC) != 0) {
        return refuse_file(p, REFUSED, path,
                           "the file does not start with 5D FC 90 01, the mark of a VIP file");
    }
    uint32_t records = 0, colors = 0, name_at = 0;
    uint32_t streams[STREAMS] = {};
    bool header = in.u32le(records) && in.u32le(colors);
    in.seek(STREAMS_AT);
    header = header && in.u32le(streams[0]) && in.u32le(streams[1]) && in.u32le(streams[2]);
    in.seek(NAME_AT_AT);
    header = header && in.u32le(name_at);
    if (!header) return refuse_file(p, REFUSED, path, "the file ends inside its header");
    if (records > MAX_RECORDS || records > MAX_ENTRIES_PER_BYTE * uint64_t{size}) {
        return refuse_file(p, REFUSED, path,
                           "the file counts " + with_thousands(records) + " stitch records in " +
                               with_thousands(size) +
                               " bytes, more than a VIP file can hold (real files hold under "
                               "one per byte)");
    }

    // Colours: as many of those counted as the file holds.
    in.seek(COLORS_AT);
    std::vector<int32_t> rgb;  // -1: not known
    unsigned char before = 0;
    bool unscrambled = true;
    for (uint32_t k = 0; k < colors; ++k) {
        unsigned char b[4];
        if (!in.bytes(b, 4)) {
            add_warning(p, name + " ends inside its colours; " + std::to_string(k) + " of " +
                               std::to_string(colors) + " were read");
            break;
        }
        if (4 * (k + 1) > sizeof KEY) {
            unscrambled = false;
            rgb.push_back(-1);
            continue;
        }
        unsigned char plain[3];
        for (int i = 0; i < 3; ++i) {
            plain[i] = b[i] ^ before ^ KEY[4 * k + i];
            before = b[i];
        }
        before = b[3];
        rgb.push_back(plain[0] | (plain[1] << 8) | (plain[2] << 16));
    }
    if (!unscrambled) {
        add_warning(p, name + " has " + std::to_string(colors) +
                           " colours; the scrambling of those after the ninth is not known, "
                           "so they were made up");
    }

    in.seek(name_at);
    uint32_t units;
    if (in.u32le(units)) {
        const std::string design = utf8_of(in, units);
        if (!design.empty()) p.set_variable("Design_Name", design.c_str());
    }

    std::vector<uint8_t> stream[STREAMS];
    size_t decoded = records;
    for (int k = 0; k < STREAMS; ++k) {
        if (streams[k] > size)
            return refuse_file(p, REFUSED, path, "a stitch stream starts beyond the file");
        inflate(data + streams[k], size - streams[k], records, stream[k]);
        decoded = std::min(decoded, stream[k].size());
    }
    if (decoded == 0 && records > 0) {
        return refuse_file(p, REFUSED, path, "its stitch streams cannot be decompressed");
    }
    if (decoded < records) {
        add_warning(p, name + ": the stitch streams break off after " + std::to_string(decoded) +
                           " of " + std::to_string(records) + " records; the rest were dropped");
    }

    int64_t x = 0, y = 0;
    int blocks = 1, unknown = 0;
    bool ended = false;
    for (size_t r = 0; r < decoded && !ended; ++r) {
        x += static_cast<int8_t>(stream[1][r]);
        y += static_cast<int8_t>(stream[2][r]);
        int type = UNKNOWN;
        switch (stream[0][r]) {
            case STITCH_FLAG:
                type = STITCH;
                break;
            case JUMP_FLAG:
            case CUT_FLAG:
                type = JUMP;
                break;
            case COLOR_FLAG:
                type = COLOR;
                ++blocks;
                break;
            case END_FLAG:
                type = END;
                ended = true;
                break;
            default:
                ++unknown;
        }
        p.add_stitch_abs(static_cast<double>(x) / 10, static_cast<double>(y) / 10, type, 0);
    }
    if (!ended) p.add_stitch_abs(static_cast<double>(x) / 10, static_cast<double>(y) / 10, END, 0);
    if (unknown > 0) {
        add_warning(p, name + " holds " + std::to_string(unknown) +
                           " records of unknown kind; they were read as UNKNOWN entries");
    }

    for (int32_t c : rgb) {
        if (c < 0) {
            p.add_color(random_color_rgb(), "Random", "");
        } else {
            p.add_color(c, "", "");
        }
    }
    if (static_cast<int>(rgb.size()) < blocks) {
        add_warning(p, name + " has " + std::to_string(rgb.size()) + " colours for " +
                           std::to_string(blocks) + " colour blocks; the rest were made up");
        while (p.color_count < blocks) p.add_color(random_color_rgb(), "Random", "");
    }
    return 1;
}
