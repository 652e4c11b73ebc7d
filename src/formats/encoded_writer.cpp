#include "formats/encoded_writer.h"

#include <cstdio>

#include "formats/atomic_file.h"
#include "pattern/pattern.h"
#include "report/format_error.h"
#include "report/status_line.h"

int write_encoded_design(const Pattern& pattern, const char* path, const EncodedWriterTexts& texts,
                         const DesignEncoder& encode) {
    if (!path) path = "";
    StatusLine& status = app_status_line();
    if (pattern.stitch_count == 0) {
        status.set_message("No file to save.");
        std::fputs("No file to save\n", stderr);
        set_format_error("the design is empty");
        return 0;
    }
    AtomicFile file;
    if (!file.open(path)) {
        status.set_message_str(texts.open_error, path);
        set_format_error(file.error());
        return 0;
    }
    std::vector<unsigned char> bytes;
    std::string reason;
    if (!encode(bytes, reason)) {
        status.set_message_str(texts.fit_error, path);
        set_format_error(reason);
        return 0;
    }
    if (!file.write(bytes.data(), bytes.size()) || !file.commit()) {
        status.set_message_str(texts.write_error, path);
        set_format_error(file.error());
        return 0;
    }
    return 1;
}
