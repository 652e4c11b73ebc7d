#include "formats/format_file.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "formats/byte_reader.h"
#include "formats/edr.h"
#include "formats/encoded_writer.h"
#include "formats/format_table.h"
#include "pattern/pattern.h"
#include "pattern/thread_blocks.h"
#include "report/format_error.h"
#include "report/status_line.h"

int report_unreadable_file(Pattern& p, const char* path, const OpenErrorTexts& texts,
                           const std::string& reason) {
    if (texts.console) std::fprintf(stderr, texts.console, path);
    if (texts.status) app_status_line().set_message_str(texts.status, path);
    if (texts.log) p.messages.add_line(texts.log, path);
    set_format_error(reason);
    return 0;
}

namespace {

// Entries every file may make, however small: a reader's stand-in and its end mark.
constexpr uint64_t SMALL_FILE_ENTRIES = 64;

// While a file of `size` bytes is decoded, the pattern takes no more entries than the size
// allows.
class StitchBound {
public:
    StitchBound(Pattern& p, uint64_t size) : p_(p) {
        const uint64_t most = MAX_ENTRIES_PER_BYTE * size + SMALL_FILE_ENTRIES;
        if (most >= static_cast<uint64_t>(MAX_STITCHES)) return;
        static const std::string reason = "the file would make more than " +
                                          std::to_string(MAX_ENTRIES_PER_BYTE) +
                                          " stitch entries per byte (real designs make "
                                          "under 1)";
        p.stitch_limit = static_cast<int>(most);
        p.stitch_limit_reason = reason.c_str();
    }
    ~StitchBound() {
        p_.stitch_limit = MAX_STITCHES;
        p_.stitch_limit_reason = nullptr;
    }
    StitchBound(const StitchBound&) = delete;
    StitchBound& operator=(const StitchBound&) = delete;

private:
    Pattern& p_;
};

}  // namespace

// Reads the file with whichever reader the row has, the file reader first (it reads a file
// as a stream); 0 when the file cannot be read.
static int run_reader(Pattern& p, const char* path, const FormatReading& read) {
    if (read.file) {
        struct stat info;
        const bool sized = ::stat(path, &info) == 0 && S_ISREG(info.st_mode);
        StitchBound bound(p, sized ? static_cast<uint64_t>(info.st_size) : UINT64_MAX / 8);
        return read.file(p, path);
    }
    if (!read.bytes) {
        set_format_error("the program cannot read this kind of file");
        return 0;
    }
    std::vector<unsigned char> bytes;
    std::string reason;
    if (!load_file_bytes(path, bytes, reason))
        return report_unreadable_file(p, path, read.open_error, reason);
    StitchBound bound(p, bytes.size());
    return read.bytes(p, bytes.data(), bytes.size(), path);
}

// Every design leaves reading with a name: its file's own label where the reader found one,
// else the file's name, so the statistics and the DST header never meet a design without.
static void name_design(Pattern& p, const char* path) {
    const char* label = p.get_variable("design_name");
    if (label && std::string(label).find_first_not_of(' ') != std::string::npos) return;
    const std::string file = path;
    const size_t folder_end = file.find_last_of("/\\");
    p.set_variable("Design_Name",
                   folder_end == std::string::npos ? path : file.c_str() + folder_end + 1);
}

// What every design read goes through, whatever its format: the colours of an EDR file
// beside it where its format carries none; a made-up colour, once, for every block still
// without one, so it keeps that colour for the whole session; and a name.
static int finish_reading(Pattern& p, const char* path, const FileFormat& format, int result) {
    if (result && format.read.colors_from_edr) apply_edr_colors(p, path);
    if (result) complete_colors(p);
    name_design(p, path);
    return result;
}

int read_format_file(Pattern& p, const char* path, const FileFormat& format) {
    if (!path) path = "";
    clear_format_error();
    const FormatReading& read = format.read;
    if (read.start) read.start(p, path);
    return finish_reading(p, path, format, run_reader(p, path, read));
}

int read_format_bytes(Pattern& p, const unsigned char* data, size_t size, const char* name,
                      const FileFormat& format) {
    if (!name) name = "";
    clear_format_error();
    const FormatReading& read = format.read;
    if (read.start) read.start(p, name);
    int result = 0;
    if (read.bytes) {
        StitchBound bound(p, size);
        result = read.bytes(p, data, size, name);
    } else {
        set_format_error("this kind of file can only be read from a named file");
    }
    return finish_reading(p, name, format, result);
}

int write_format_file(Pattern& p, const char* path, const FileFormat& format) {
    clear_format_error();
    const FormatWriting& write = format.write;
    if (write.encode) {
        return write_encoded_design(p, path, write.errors,
                                    [&](std::vector<unsigned char>& bytes, std::string& reason) {
                                        return write.encode(p, path, bytes, reason);
                                    });
    }
    if (write.file) return write.file(p, path);
    set_format_error("the program cannot write this kind of file");
    return 0;
}

void add_log_line(Pattern& p, const std::string& line) {
    const text_buffer& log = p.messages;
    if (log.length > 0 && log.data[log.length - 1] != '\n') p.messages.add("\n");
    p.messages.add((line + "\n").c_str());
}

void add_warning(Pattern& p, const std::string& text) { add_log_line(p, "Warning: " + text); }

void MissingColorTally::add(int64_t color, size_t record_number) {
    for (Color& c : colors_) {
        if (c.color == color) {
            ++c.count;
            return;
        }
    }
    if (colors_.size() < LISTED_COLORS) {
        colors_.push_back({color, 1, record_number});
    } else {
        ++others_;
    }
}

void MissingColorTally::report(Pattern& p, const std::string& name) const {
    const std::string tail = std::string(", which ") + table_ + " lacks; " + instead_ + " was used";
    for (const Color& c : colors_) {
        const std::string color = std::to_string(c.color);
        if (c.count == 1) {
            add_warning(p, name + ": " + record_ + " " + std::to_string(c.first) +
                               " names colour " + color + tail);
        } else {
            add_warning(p, name + ": " + with_thousands(c.count) + " " + records_ +
                               " name colour " + color + tail + " (the first is " + record_ + " " +
                               std::to_string(c.first) + ")");
        }
    }
    if (others_ > 0) {
        add_warning(p, name + ": " + with_thousands(others_) + " more " +
                           (others_ == 1 ? record_ : records_) + " name other colours, which " +
                           table_ + " lacks; " + instead_ + " was used");
    }
}

std::string with_thousands(size_t n) {
    std::string digits = std::to_string(n), text;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

int refuse_file(Pattern& p, const char* text, const char* path, const std::string& reason) {
    app_status_line().set_message_str(text, path);
    p.messages.add_line(text, path);
    set_format_error(reason);
    return 0;
}
