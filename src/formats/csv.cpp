// CSV: the system's own text form of a design.
//
//   # ...                        comment
//   >NAME,VALUE                  variable
//   $INDEX,RED,GREEN,BLUE,DESCRIPTION,CATALOG   colour (index ignored on read)
//   *KEYWORD,X,Y,DX,DY,LENGTH,ANGLE,DANGLE      stitch entry (mm; -999 = not applicable)
//
// A line's kind is its first character, or its second when the first is a double quote.
// Lines end with \n (written) or \r\n (also read); a line longer than 1023 characters is
// read as several lines.
#include "formats/csv.h"

#include <locale.h>
#include <sys/mman.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "formats/encoded_writer.h"
#include "formats/file_target.h"
#include "pattern/pattern.h"
#include "report/format_error.h"

namespace {

constexpr int kRingBuffers = 10;
constexpr size_t kFieldSize = 2048;  // at most 2047 characters per field
constexpr size_t kLineSize = 1023;   // characters per line read

const char* const kHeaderLines[] = {
    "\"#CSV Embroidery File\"",
    "\"#Notes: Can be read by Excel as CSV (Comma Separated Value) or text editor.\"",
    "\"#Lines beginning with # are comments.\"",
    "\"#Lines beginning with > are variables: >VARIABLE, VALUE\"",
    "\"#Lines beginning with $ are colors: $Number, RED, GREEN, BLUE, Description, Catalog "
    "number\"",
    "\"#Lines beginning with * are stitchlist entries: *STITCH, x, y, rel x, rel y, l, a, da\"",
    "\"#  *STITCH means needle goes in, *JUMP means needle move only, *COLOR means stop for color "
    "change\"",
    "\"#  x and y are absolute locations in mm; rel x, rel y are relative locations;\"",
    "\"#  If absolute values are blank, relative values are used, otherwise relatives are ignored "
    "on read.\"",
    "\"#  (This is useful if editing by hand, move a piece of pattern by move first stitch and "
    "delete absolute values for the rest.)\"",
    "\"#  l is stitch length, a is angle into node, da is angle out - angle in;\"",
    "\"#  -999 means not-applicable.  These three parameters are ignored during read.\"",
    "#",
};

// Numbers are read and written in the C locale whatever locale the GUI has set.
locale_t c_locale() {
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return loc;
}

// The whole file is built in memory before anything is written (one block grown through
// realloc, which the C library remaps rather than copies when it is large). Large blocks
// ask for huge pages: touching 80 MB in 4 KB pages costs more than formatting into it.
class TextOut {
public:
    explicit TextOut(size_t expected) { grow(expected); }
    ~TextOut() { std::free(data_); }
    TextOut(const TextOut&) = delete;
    TextOut& operator=(const TextOut&) = delete;

    // Room for `n` more bytes at the returned cursor.
    char* reserve(size_t n) {
        if (capacity_ - used_ < n) grow(used_ + n);
        return data_ + used_;
    }
    void advance(char* end) { used_ = static_cast<size_t>(end - data_); }
    void text(const char* s) { bytes(s, std::strlen(s)); }
    void bytes(const char* s, size_t n) {
        std::memcpy(reserve(n), s, n);
        used_ += n;
    }
    const char* data() const { return data_; }
    size_t size() const { return used_; }

private:
    void grow(size_t wanted) {
        size_t capacity = capacity_ ? capacity_ : 4096;
        while (capacity < wanted) capacity *= 2;
        char* moved = static_cast<char*>(std::realloc(data_, capacity));
        if (!moved) throw PatternExhausted("out of memory");
        data_ = moved;
        capacity_ = capacity;
        constexpr uintptr_t kHuge = uintptr_t{1} << 21;
        const uintptr_t from = (reinterpret_cast<uintptr_t>(data_) + kHuge - 1) & ~(kHuge - 1);
        const uintptr_t to = (reinterpret_cast<uintptr_t>(data_) + capacity_) & ~(kHuge - 1);
        if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
    }

    char* data_ = nullptr;
    size_t used_ = 0, capacity_ = 0;
};

const char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

char* put_uint(char* out, uint64_t v) {
    char digits[24];
    char* end = digits + sizeof digits;
    char* start = end;
    while (v >= 100) {
        start -= 2;
        std::memcpy(start, kDigitPairs + 2 * (v % 100), 2);
        v /= 100;
    }
    if (v >= 10) {
        start -= 2;
        std::memcpy(start, kDigitPairs + 2 * v, 2);
    } else {
        *--start = static_cast<char>('0' + v);
    }
    std::memcpy(out, start, static_cast<size_t>(end - start));
    return out + (end - start);
}

char* put_int(char* out, int v) {
    if (v < 0) {
        *out++ = '-';
        return put_uint(out, static_cast<uint64_t>(-static_cast<int64_t>(v)));
    }
    return put_uint(out, static_cast<uint64_t>(v));
}

// Writes v exactly as C's "%lf" prints it (six decimals, correctly rounded, ties to even,
// a minus sign whenever the sign bit is set), at most 330 bytes. The exact binary value
// times 10^6 is rounded in 128-bit integers; very large and non-finite values go to the
// C library.
char* put_lf(char* out, double v) {
    if (!(std::fabs(v) < 1e12)) {
        locale_t previous = uselocale(c_locale());
        int n = std::snprintf(out, 330, "%lf", v);
        uselocale(previous);
        return out + (n > 0 ? n : 0);
    }
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    if (bits >> 63) *out++ = '-';
    int biased = static_cast<int>((bits >> 52) & 0x7ff);
    uint64_t mantissa = bits & ((uint64_t(1) << 52) - 1);
    int exponent;
    if (biased == 0) {
        exponent = -1074;
    } else {
        mantissa |= uint64_t(1) << 52;
        exponent = biased - 1075;
    }
    uint64_t micros;  // |v| * 10^6, rounded
    if (exponent >= 0) {
        micros = (mantissa << exponent) * 1000000u;
    } else {
        int shift = -exponent;
        unsigned __int128 scaled = static_cast<unsigned __int128>(mantissa) * 1000000u;
        if (shift >= 75) {
            micros = 0;  // scaled < 2^73, so below half a unit
        } else {
            unsigned __int128 q = scaled >> shift;
            unsigned __int128 rest = scaled - (q << shift);
            unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
            if (rest > half || (rest == half && (q & 1))) ++q;
            micros = static_cast<uint64_t>(q);
        }
    }
    out = put_uint(out, micros / 1000000u);
    *out++ = '.';
    uint32_t fraction = static_cast<uint32_t>(micros % 1000000u);
    std::memcpy(out, kDigitPairs + 2 * (fraction / 10000), 2);
    std::memcpy(out + 2, kDigitPairs + 2 * (fraction / 100 % 100), 2);
    std::memcpy(out + 4, kDigitPairs + 2 * (fraction % 100), 2);
    return out + 6;
}

// The file name part of a path: after the last slash or backslash.
const char* file_name_part(const char* path) {
    const char* name = path;
    for (const char* c = path; *c; ++c)
        if (*c == '/' || *c == '\\') name = c + 1;
    return name;
}

int stitch_type_from_keyword(const char* keyword) {
    if (std::strcmp(keyword, "*STITCH") == 0) return STITCH;
    if (std::strcmp(keyword, "*COLOR") == 0) return COLOR;
    if (std::strcmp(keyword, "*END") == 0) return END;
    if (std::strcmp(keyword, "*JUMP") == 0) return JUMP;
    return UNKNOWN;
}

// "nan", "inf" and numbers beyond a double are no position a design can have: they read as
// no number, like any other text.
double parse_double(const char* text) {
    double v = strtod_l(text, nullptr, c_locale());
    return std::isfinite(v) ? v : 0;
}

struct CsvReadState {
    double previous_x = 0;
    double previous_y = 0;
};

void read_line(Pattern& p, const char* line, CsvReadState& state) {
    char kind = line[0] == '"' ? line[1] : line[0];
    switch (kind) {
        case '>': {
            const char* name = csv_field(line, 1);
            if (*name) ++name;  // the > itself
            p.set_variable(name, csv_field(line, 2));
            break;
        }
        case '$': {
            int32_t rgb = (csv_field_int(line, 2) & 255) | (csv_field_int(line, 3) & 255) << 8 |
                          (csv_field_int(line, 4) & 255) << 16;
            const char* description = csv_field(line, 5);
            p.add_color(rgb, description, csv_field(line, 6));
            break;
        }
        case '*': {
            const char* keyword = csv_field(line, 1);
            const char* x_field = csv_field(line, 2);
            double x, y;
            if (*x_field) {
                x = parse_double(x_field);
                y = csv_field_double(line, 3);
            } else {
                x = state.previous_x + csv_field_double(line, 4);
                y = state.previous_y + csv_field_double(line, 5);
            }
            state.previous_x = x;
            state.previous_y = y;
            int type = stitch_type_from_keyword(keyword);
            p.add_stitch_abs(x, y, type, 0);
            break;
        }
        default:
            break;
    }
}

}  // namespace

const char* csv_field(const char* line, int n) {
    static char ring[kRingBuffers][kFieldSize];
    static int ring_index = 0;
    ring_index = (ring_index + 1) % kRingBuffers;
    char* out = ring[ring_index];
    out[0] = '\0';
    if (!line) return out;

    const char* c = line;
    bool quoted = false;
    for (int field = 1; field < n && *c; ++c) {
        if (*c == '\n') return out;
        if (*c == '"')
            quoted = !quoted;
        else if (*c == ',' && !quoted)
            ++field;
    }
    size_t used = 0;
    for (; *c && *c != '\n' && used < kFieldSize - 1; ++c) {
        if (*c == '"') {
            quoted = !quoted;
            continue;
        }
        if (*c == ',' && !quoted) break;
        out[used++] = *c;
    }
    out[used] = '\0';
    return out;
}

double csv_field_double(const char* line, int n) { return parse_double(csv_field(line, n)); }

int csv_field_int(const char* line, int n) {
    long v = std::strtol(csv_field(line, n), nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

void csv_start_design(Pattern& p, const char* path) {
    if (!path) path = "";
    p.clear_pattern();
    p.set_variable("Design_Name", file_name_part(path));
    p.set_variable("File_Name", path);
}

int read_csv_bytes(Pattern& p, const unsigned char* data, size_t size, const char* path) {
    csv_start_design(p, path);

    CsvReadState state;
    char line[kLineSize + 1];
    size_t pos = 0;
    while (pos < size) {
        const unsigned char* start = data + pos;
        const void* feed = std::memchr(start, '\n', size - pos);
        size_t length = feed ? static_cast<size_t>(static_cast<const unsigned char*>(feed) - start)
                             : size - pos;
        pos += length + (feed ? 1 : 0);
        if (feed && length > 0 && start[length - 1] == '\r') --length;
        size_t done = 0;
        do {
            size_t piece = length - done < kLineSize ? length - done : kLineSize;
            std::memcpy(line, start + done, piece);
            line[piece] = '\0';
            read_line(p, line, state);
            done += piece;
        } while (done < length);
    }

    p.update_stitch_metrics();
    return 1;
}

int Pattern::write_csv(const char* path) {
    if (!path) path = "";
    clear_format_error();
    if (!design_can_be_written(*this)) return 0;
    update_stitch_metrics();

    std::string reason;
    if (!check_write_target(path, reason)) {
        std::fprintf(stderr, "Error opening %s for write\n", path);
        set_format_error(reason);
        return 0;
    }

    // Survey up to the first END; the origin is always inside the extents.
    int min_x = 0, max_x = 0, min_y = 0, max_y = 0, color_changes = 0;
    for (int i = 0; i < stitch_count; ++i) {
        const StitchEntry& e = stitchlist[i];
        int x = round_to_int(e.x), y = round_to_int(e.y);
        if (x < min_x) min_x = x;
        if (x > max_x) max_x = x;
        if (y < min_y) min_y = y;
        if (y > max_y) max_y = y;
        if (e.type == COLOR) ++color_changes;
        if (e.type == END) break;
    }

    // About 80 bytes a stitch line; the block grows when the lines are longer.
    TextOut out(4096 + 96 * static_cast<size_t>(stitch_count));
    for (const char* header : kHeaderLines) {
        out.text(header);
        out.text("\n");
    }

    char number[400];
    *put_int(number, stitch_count) = '\0';
    set_variable("Stitch_Count", number);
    *put_int(number, color_changes) = '\0';
    set_variable("Color_Count", number);
    char* end = put_lf(number, min_x);
    *end++ = ',';
    end = put_lf(end, max_x);
    *end++ = ',';
    end = put_lf(end, min_y);
    *end++ = ',';
    *put_lf(end, max_y) = '\0';
    set_variable("Extents", number);

    out.text("#>VAR_NAME,VAR_VALUE\n");
    for (int i = 0; i < variable_count; ++i) {
        out.text("\">");
        out.text(variable_name[i]);
        out.text("\",\"");
        out.text(variable_value[i]);
        out.text("\"\n");
    }

    out.text("#\n#$COLOR,RED,GREEN,BLUE,DESCRIPTION,CATALOG_NUMBER\n");
    for (int i = 0; i < color_count; ++i) {
        const ColorEntry& c = colors[i];
        char* cursor = out.reserve(64);
        *cursor++ = '$';
        cursor = put_int(cursor, i);
        *cursor++ = ',';
        cursor = put_int(cursor, c.rgb & 255);
        *cursor++ = ',';
        cursor = put_int(cursor, (c.rgb >> 8) & 255);
        *cursor++ = ',';
        cursor = put_int(cursor, (c.rgb >> 16) & 255);
        *cursor++ = ',';
        *cursor++ = '"';
        out.advance(cursor);
        out.text(c.description ? c.description : "");
        out.text("\",\"");
        out.text(c.catalog_number ? c.catalog_number : "");
        out.text("\"\n");
    }

    out.text("#\n#*STITCH,XX,YY,DX,DY,LENGTH,ANGLE,dANGLE\n");
    double previous_x = 0, previous_y = 0;
    for (int i = 0; i < stitch_count; ++i) {
        const StitchEntry& e = stitchlist[i];
        // Seven numbers of at most 330 bytes each, the keyword and separators.
        char* cursor = out.reserve(7 * 331 + 16);
        *cursor++ = '*';
        const char* keyword = stitch_type_keyword(e.type);
        size_t keyword_length = std::strlen(keyword);
        std::memcpy(cursor, keyword, keyword_length);
        cursor += keyword_length;
        const double values[7] = {e.x,      e.y,     e.x - previous_x, e.y - previous_y,
                                  e.length, e.angle, e.dangle};
        for (double v : values) {
            *cursor++ = ',';
            cursor = put_lf(cursor, v);
        }
        *cursor++ = '\n';
        out.advance(cursor);
        previous_x = e.x;
        previous_y = e.y;
    }
    if (!write_file_bytes(path, out.data(), out.size(), reason)) {
        std::fprintf(stderr, "Error writing %s: %s\n", path, reason.c_str());
        set_format_error(reason);
        return 0;
    }
    return 1;
}
