#include "formats/format_file.h"

#include <cstdio>
#include <vector>

#include "formats/byte_reader.h"
#include "formats/edr.h"
#include "formats/encoded_writer.h"
#include "formats/format_table.h"
#include "pattern/pattern.h"
#include "report/format_error.h"
#include "report/status_line.h"

// Reads the file with whichever reader the row has; 0 when the file cannot be read.
static int run_reader(Pattern& p, const char* path, const FormatReading& read) {
    if (!read.bytes) {
        if (read.file) return read.file(p, path);
        set_format_error("the program cannot read this kind of file");
        return 0;
    }
    std::vector<unsigned char> bytes;
    std::string reason;
    if (!load_file_bytes(path, bytes, reason)) {
        const OpenErrorTexts& texts = read.open_error;
        if (texts.console) std::fprintf(stderr, texts.console, path);
        if (texts.status) app_status_line().set_message_str(texts.status, path);
        if (texts.log) p.messages.add_line(texts.log, path);
        set_format_error(reason);
        return 0;
    }
    return read.bytes(p, bytes.data(), bytes.size(), path);
}

int read_format_file(Pattern& p, const char* path, const FileFormat& format) {
    if (!path) path = "";
    clear_format_error();
    const FormatReading& read = format.read;
    if (read.start) read.start(p, path);
    const int result = run_reader(p, path, read);
    if (result && read.colors_from_edr) apply_edr_colors(p, path);
    return result;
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
    const char* log = p.messages.data;
    if (log && *log && log[std::char_traits<char>::length(log) - 1] != '\n') p.messages.add("\n");
    p.messages.add((line + "\n").c_str());
}

void add_warning(Pattern& p, const std::string& text) { add_log_line(p, "Warning: " + text); }

int refuse_file(Pattern& p, const char* text, const char* path, const std::string& reason) {
    app_status_line().set_message_str(text, path);
    p.messages.add_line(text, path);
    set_format_error(reason);
    return 0;
}
