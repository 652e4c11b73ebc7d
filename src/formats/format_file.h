// The steps every reader and writer of the format table shares: reading the file, reporting
// a file that cannot be read in the format's own words, writing through its encoder, and
// the lines and refusals the readers add to a design's messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct FileFormat;
struct OpenErrorTexts;
struct Pattern;

// A decoder makes at most this many stitch entries per byte of its file (and a few more for
// the smallest files), or the file is refused: real designs make under one per byte in
// every format, the compressed ones included, so no file can turn kilobytes into gigabytes.
constexpr size_t MAX_ENTRIES_PER_BYTE = 4;

// Leaves the file at `path` to the format's file reader, or reads it whole and decodes it
// with the format's bytes reader. A file that cannot be read is reported with the format's
// texts, in the message pane, the design's messages and the format error, and gives 0. A
// design read gets a colour for every block the file left without one (complete_colors).
int read_format_file(Pattern& pattern, const char* path, const FileFormat& format);
// Decodes bytes already in memory (standard input) with the format's bytes reader; `name`
// stands for the file in the texts and names the design. 1 on success, 0 on failure.
int read_format_bytes(Pattern& pattern, const unsigned char* data, size_t size, const char* name,
                      const FileFormat& format);
// Writes `pattern` to `path` with the format's encoder, through a temporary file, or with
// its file writer. 1 when the file was written, 0 otherwise (the reason is the format error).
int write_format_file(Pattern& pattern, const char* path, const FileFormat& format);

// Reports a file that cannot be read (`reason`) with a format's `texts`: in the message
// pane, the design's messages, standard error and the format error. Returns 0.
int report_unreadable_file(Pattern& pattern, const char* path, const OpenErrorTexts& texts,
                           const std::string& reason);

// Adds `line` to the design's messages as a line of its own (the log may end with a text
// that has no line break yet, such as "Begin reading stitches:").
void add_log_line(Pattern& pattern, const std::string& line);
// Adds "Warning: <text>" to the design's messages as a line of its own (the log may end
// with a text that has no line break yet, such as "Begin reading stitches:").
void add_warning(Pattern& pattern, const std::string& text);
// References to colours that a table lacks, which a damaged file may make record after
// record: tallied while it is read, then given as one warning per colour, so 65,535 such
// records make one line ("65,535 colour records name colour 3, which the file's table
// lacks"), and past a few colours one more line sums up the rest.
class MissingColorTally {
public:
    // "stitch record" and "stitch records" (what names the colour, numbered from 1), the
    // table ("the file's table") and what stands in for the colour ("black").
    MissingColorTally(const char* record, const char* records, const char* table,
                      const char* instead)
        : record_(record), records_(records), table_(table), instead_(instead) {}
    void add(int64_t color, size_t record_number);
    // The warnings, each starting with `name` (the file).
    void report(Pattern& pattern, const std::string& name) const;

private:
    struct Color {
        int64_t color;
        size_t count, first;
    };
    static constexpr size_t LISTED_COLORS = 8;
    const char *record_, *records_, *table_, *instead_;
    std::vector<Color> colors_;  // the first LISTED_COLORS colours met, in that order
    size_t others_ = 0;          // references to the colours after those
};

// `n` with a comma between each group of three digits: 65,535.
std::string with_thousands(size_t n);

// Refuses the file at `path`: `text` ("Error: no stitch data in JEF file:") goes with the
// path to the message pane and to the design's messages, `reason` becomes the format error.
// Returns 0, a reader's result for a file it refuses.
int refuse_file(Pattern& pattern, const char* text, const char* path, const std::string& reason);
