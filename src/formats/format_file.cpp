#include "formats/format_file.h"

#include <cstdio>
#include <vector>

#include "formats/byte_reader.h"
#include "formats/encoded_writer.h"
#include "formats/format_table.h"
#include "pattern/pattern.h"
#include "pattern/thread_blocks.h"
#include "report/format_error.h"
#include "report/status_line.h"

int read_format_bytes(Pattern& p, const unsigned char* data, size_t size, const char* path,
                      const FileFormat& format) {
    const int result = format.read.bytes(p, data, size, path);
    // One step for every format: a block the file gave no colour gets a made-up one now,
    // once, so it keeps that colour for the whole session.
    if (result) complete_colors(p);
    return result;
}

int read_format_file(Pattern& p, const char* path, const FileFormat& format) {
    if (!path) path = "";
    clear_format_error();
    const FormatReading& read = format.read;
    if (read.start) read.start(p, path);
    if (!read.bytes) {
        if (!read.file) {
            set_format_error("the program cannot read this kind of file");
            return 0;
        }
        const int result = read.file(p, path);
        if (result) complete_colors(p);
        return result;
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
    return read_format_bytes(p, bytes.data(), bytes.size(), path, format);
}

int write_format_file(Pattern& p, const char* path, const FileFormat& format) {
    clear_format_error();
    const FormatWriting& write = format.write;
    if (write.encode) {
        return write_encoded_design(p, path, write.errors,
                                    [&](std::vector<unsigned char>& bytes, std::string& reason) {
                                        return write.encode(p, bytes, reason);
                                    });
    }
    if (write.file) return write.file(p, path);
    set_format_error("the program cannot write this kind of file");
    return 0;
}

void add_warning(Pattern& p, const std::string& text) {
    const char* log = p.messages.data;
    if (log && *log && log[std::char_traits<char>::length(log) - 1] != '\n') p.messages.add("\n");
    p.messages.add(("Warning: " + text + "\n").c_str());
}
