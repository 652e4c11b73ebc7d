#include "formats/encoded_writer.h"

#include <cstdio>

#include "formats/atomic_file.h"
#include "pattern/pattern.h"
#include "report/format_error.h"
#include "report/status_line.h"

const char kStandInStitchesReason[] =
    "HUS stitch data is not decoded; only the design's colours were read";

bool design_can_be_written(const Pattern& pattern) {
    StatusLine& status = app_status_line();
    if (pattern.stand_in_stitches) {
        status.set_message("No file to save.");
        set_format_error(kStandInStitchesReason);
        return false;
    }
    for (int i = 0; i < pattern.stitch_count; ++i)
        if (pattern.stitchlist[i].type != END) return true;
    status.set_message("No file to save.");
    std::fputs("No file to save\n", stderr);
    set_format_error("the design is empty");
    return false;
}

int write_encoded_design(const Pattern& pattern, const char* path, const EncodedWriterTexts& texts,
                         const DesignEncoder& encode) {
    if (!path) path = "";
    StatusLine& status = app_status_line();
    if (!design_can_be_written(pattern)) return 0;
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
