// CSV: the system's own text form of a design.
//
//   # ...                        comment
//   >NAME,VALUE                  variable
//   $INDEX,RED,GREEN,BLUE,DESCRIPTION,CATALOG   colour (index ignored on read)
//   *KEYWORD,X,Y,DX,DY,LENGTH,ANGLE,DANGLE      stitch entry (mm; -999 = not applicable)
//
// A line's kind is its first character, or its second when the first is a double quote.
// Lines end with \n (written) or \r\n (also read); a line longer than 1023 characters is
// read as several lines. A file is read as a stream, in pieces, never held whole.
#include "formats/csv.h"

#include <locale.h>
#include <sys/mman.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "formats/byte_reader.h"
#include "formats/encoded_writer.h"
#include "formats/file_target.h"
#include "formats/format_file.h"
#include "formats/format_table.h"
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

int stitch_type_from_keyword(const char* keyword, size_t size) {
    auto is = [&](const char* word, size_t length) {
        return size == length && std::memcmp(keyword, word, length) == 0;
    };
    if (is("*STITCH", 7)) return STITCH;
    if (is("*COLOR", 6)) return COLOR;
    if (is("*END", 4)) return END;
    if (is("*JUMP", 5)) return JUMP;
    if (is("*TRIM", 5)) return TRIM;
    return UNKNOWN;
}

bool is_c_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

double csv_parse_number(const char* text, size_t size) {
    const char* end = text + size;
    const char* c = text;
    while (c < end && is_c_space(*c)) ++c;
    // from_chars reads plain decimal text as strtod does; what it leaves (a '+' sign, hex,
    // "inf", "nan", numbers beyond a double, nothing at all) goes to strtod itself.
    if (c < end && ((*c >= '0' && *c <= '9') || *c == '-' || *c == '.')) {
        double v;
        const std::from_chars_result read = std::from_chars(c, end, v);
        if (read.ec == std::errc() && (read.ptr == end || (*read.ptr != 'x' && *read.ptr != 'X')))
            return std::isfinite(v) ? v : 0;
    }
    char copy[kFieldSize];
    const size_t length = size < kFieldSize - 1 ? size : kFieldSize - 1;
    std::memcpy(copy, text, length);
    copy[length] = '\0';
    // "nan", "inf" and numbers beyond a double are no position a design can have: they
    // read as no number, like any other text.
    const double v = strtod_l(copy, nullptr, c_locale());
    return std::isfinite(v) ? v : 0;
}

namespace {

// strtol's reading of a field, held to an int.
int field_int(const char* text) {
    long v = std::strtol(text, nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// The fields of one line, as csv_field gives them: split at the commas outside double
// quotes, the quotes removed. Fields past the last are empty.
struct Fields {
    static constexpr int kCount = 6;  // a colour line's six are the most any line needs
    const char* text[kCount];
    size_t size[kCount];
    char unquoted[kLineSize + kCount];  // the fields, each ended by a NUL, when copied

    // Points into the line itself: only for a line without quotes, and the fields are not
    // NUL-terminated.
    void split_in_place(const char* line, size_t length) {
        const char* end = line + length;
        int n = 0;
        for (const char* start = line; n < kCount; ++n) {
            const char* comma = static_cast<const char*>(std::memchr(start, ',', end - start));
            text[n] = start;
            size[n] = (comma ? comma : end) - start;
            if (!comma) {
                ++n;
                break;
            }
            start = comma + 1;
        }
        for (; n < kCount; ++n) {
            text[n] = "";
            size[n] = 0;
        }
    }

    // Copies the fields, without their quotes, each ended by a NUL.
    void split_copied(const char* line, size_t length) {
        char* out = unquoted;
        int n = 0;
        text[0] = out;
        bool quoted = false;
        for (size_t i = 0; i < length; ++i) {
            const char c = line[i];
            if (c == '"') {
                quoted = !quoted;
            } else if (c == ',' && !quoted) {
                size[n] = out - text[n];
                *out++ = '\0';
                if (++n == kCount) break;
                text[n] = out;
            } else {
                *out++ = c;
            }
        }
        if (n < kCount) {
            size[n] = out - text[n];
            *out = '\0';
            ++n;
        }
        for (; n < kCount; ++n) {
            text[n] = "";
            size[n] = 0;
        }
    }
};

// Reads a design's text line by line from pieces of any size: a line cut between two pieces
// is carried over and joined. A line longer than kLineSize characters is read as several
// lines, whose first ones are read as soon as they are complete, so nothing larger than one
// line is ever held.
class CsvReader {
public:
    explicit CsvReader(Pattern& p) : p_(p) {}

    void feed(const unsigned char* data, size_t size) {
        const char* at = reinterpret_cast<const char*>(data);
        const char* end = at + size;
        if (carried_) {
            const char* feed = static_cast<const char*>(std::memchr(at, '\n', end - at));
            carry(at, feed ? feed : end);
            if (!feed) return;
            ended_line(carry_, carried_);
            carried_ = 0;
            at = feed + 1;
        }
        while (at < end) {
            if (*at == '*') {
                if (const char* feed = read_plain_entry(at, end)) {
                    at = feed + 1;
                    continue;
                }
            }
            const char* feed = static_cast<const char*>(std::memchr(at, '\n', end - at));
            if (!feed) {
                carry(at, end);
                return;
            }
            ended_line(at, static_cast<size_t>(feed - at));
            at = feed + 1;
        }
    }

    // The text's last line, when it does not end with a line feed.
    void finish() {
        if (carried_) read_line(carry_, carried_);
        carried_ = 0;
    }

private:
    // A line that a line feed ended; a carriage return before the feed is not part of it.
    void ended_line(const char* line, size_t length) {
        if (length > 0 && line[length - 1] == '\r') --length;
        for (size_t done = 0; done < length; done += kLineSize)
            read_line(line + done, length - done < kLineSize ? length - done : kLineSize);
    }

    // Keeps the start of a line not yet ended. Once more than kLineSize characters are held,
    // the first kLineSize are a line of their own whatever follows (even a carriage return
    // just before the feed leaves them whole).
    void carry(const char* from, const char* to) {
        while (from < to) {
            size_t n = static_cast<size_t>(to - from);
            if (n > sizeof carry_ - carried_) n = sizeof carry_ - carried_;
            std::memcpy(carry_ + carried_, from, n);
            carried_ += n;
            from += n;
            if (carried_ == sizeof carry_) {
                read_line(carry_, kLineSize);
                carry_[0] = carry_[kLineSize];
                carried_ = 1;
            }
        }
    }

    // One line of at most kLineSize characters. A NUL ends it, as it ends a C string.
    void read_line(const char* line, size_t length) {
        if (const void* nul = std::memchr(line, '\0', length))
            length = static_cast<size_t>(static_cast<const char*>(nul) - line);
        if (length == 0) return;
        const char kind = line[0] == '"' ? (length > 1 ? line[1] : '\0') : line[0];
        if (kind == '*') {
            if (std::memchr(line, '"', length))
                fields_.split_copied(line, length);
            else
                fields_.split_in_place(line, length);
            const Fields& f = fields_;
            double x, y;
            if (f.size[1]) {
                x = csv_parse_number(f.text[1], f.size[1]);
                y = csv_parse_number(f.text[2], f.size[2]);
            } else {
                x = previous_x_ + csv_parse_number(f.text[3], f.size[3]);
                y = previous_y_ + csv_parse_number(f.text[4], f.size[4]);
            }
            previous_x_ = x;
            previous_y_ = y;
            p_.add_stitch_abs(x, y, stitch_type_from_keyword(f.text[0], f.size[0]), 0);
        } else if (kind == '>') {
            fields_.split_copied(line, length);
            const char* name = fields_.text[0];
            if (*name) ++name;  // the > itself
            p_.set_variable(name, fields_.text[1]);
        } else if (kind == '$') {
            fields_.split_copied(line, length);
            const char* const* text = fields_.text;
            int32_t rgb = (field_int(text[1]) & 255) | (field_int(text[2]) & 255) << 8 |
                          (field_int(text[3]) & 255) << 16;
            p_.add_color(rgb, text[4], text[5]);
        }
    }

    // The entry lines the writer writes, read where they lie without splitting them: a
    // keyword, then x and y as plain numbers, each the whole of its field, within the line's
    // first kLineSize characters. Returns where the line's feed is, or nullptr, with
    // nothing read, for any other line or one the piece ends within.
    const char* read_plain_entry(const char* line, const char* end) {
        struct Keyword {
            const char* text;  // with the comma after it
            size_t size;
            int type;
        };
        static const Keyword kKeywords[] = {
            {"*STITCH,", 8, STITCH}, {"*JUMP,", 6, JUMP}, {"*COLOR,", 7, COLOR}, {"*END,", 5, END}};
        for (const Keyword& k : kKeywords) {
            if (static_cast<size_t>(end - line) <= k.size || std::memcmp(line, k.text, k.size) != 0)
                continue;
            double x, y;
            const char* x_end = plain_number(line + k.size, end, x);
            if (!x_end || x_end == end || *x_end != ',') return nullptr;
            const char* y_end = plain_number(x_end + 1, end, y);
            if (!y_end || y_end == end) return nullptr;
            const char* feed = static_cast<const char*>(std::memchr(y_end, '\n', end - y_end));
            if (!feed || feed - line > static_cast<ptrdiff_t>(kLineSize)) return nullptr;
            // y ends at its field's comma, or at the line's end (a carriage return before
            // the feed is not part of the line).
            if (*y_end != ',' && y_end != feed && !(*y_end == '\r' && y_end + 1 == feed))
                return nullptr;
            previous_x_ = x;
            previous_y_ = y;
            p_.add_stitch_abs(x, y, k.type, 0);
            return feed;
        }
        return nullptr;
    }

    // The finite decimal number from_chars reads at `from`, and where it ends; nullptr when
    // there is none (csv_parse_number then reads the field).
    static const char* plain_number(const char* from, const char* end, double& v) {
        if (from == end || !((*from >= '0' && *from <= '9') || *from == '-' || *from == '.'))
            return nullptr;
        const std::from_chars_result read = std::from_chars(from, end, v);
        return read.ec == std::errc() && std::isfinite(v) ? read.ptr : nullptr;
    }

    Pattern& p_;
    double previous_x_ = 0;
    double previous_y_ = 0;
    Fields fields_;
    char carry_[kLineSize + 1];
    size_t carried_ = 0;
};

}  // namespace

const char* csv_field(const char* line, int n) {
    // One ring per thread: a worker reading a CSV file never overwrites a field the
    // interface thread holds.
    static thread_local char ring[kRingBuffers][kFieldSize];
    static thread_local int ring_index = 0;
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

double csv_field_double(const char* line, int n) {
    const char* field = csv_field(line, n);
    return csv_parse_number(field, std::strlen(field));
}

int csv_field_int(const char* line, int n) { return field_int(csv_field(line, n)); }

void csv_start_design(Pattern& p, const char* path) {
    if (!path) path = "";
    p.clear_pattern();
    p.set_variable("Design_Name", file_name_part(path));
    p.set_variable("File_Name", path);
}

int read_csv_bytes(Pattern& p, const unsigned char* data, size_t size, const char* path) {
    csv_start_design(p, path);
    CsvReader reader(p);
    reader.feed(data, size);
    reader.finish();
    p.update_stitch_metrics();
    return 1;
}

int read_csv_file(Pattern& p, const char* path) {
    if (!path) path = "";
    csv_start_design(p, path);
    CsvReader reader(p);
    std::string reason;
    // Room for the entries at once: a written entry line has more than 64 characters.
    const auto opened = [&](size_t size) {
        p.reserve_stitches(static_cast<int>(std::min<size_t>(size / 64 + 1, MAX_STITCHES)));
    };
    const auto piece = [&](const unsigned char* data, size_t size) { reader.feed(data, size); };
    if (!read_file_pieces(path, opened, piece, reason)) {
        csv_start_design(p, path);  // nothing read from a file that could not be read whole
        return report_unreadable_file(p, path, file_format("csv").read.open_error, reason);
    }
    reader.finish();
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
