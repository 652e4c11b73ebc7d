/*
 * Takes a design through the steps from memory to disk, and bounds the cost of splitting long
 * moves. write_encoded_design checks the design, then the target, then encodes and writes; the
 * first step to fail sets the status message and the format error, and the result is 0. The split
 * count stands apart: an encoder such as encode_exp asks for it before inserting its first jump.
 */
#include "formats/encoded_writer.h"

#include <cstdio>
#include <cstdlib>

#include "formats/file_target.h"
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
    std::string reason;
    // Asked before encoding because an encoder may alter the design, as encode_exp does by
    // inserting jumps; a refusal here leaves the list unsplit.
    if (!check_write_target(path, reason)) {
        status.set_message_str(texts.open_error, path);
        set_format_error(reason);
        return 0;
    }
    std::vector<unsigned char> bytes;
    bool encoded;
    try {
        encoded = encode(bytes, reason);
    } catch (const std::bad_alloc& e) {
        encoded = false;
        reason = exhaustion_reason(e);
    }
    if (!encoded) {
        status.set_message_str(texts.fit_error, path);
        set_format_error(reason);
        return 0;
    }
    // The target is examined again inside this call, so it can fail even though the earlier check
    // passed.
    if (!write_file_bytes(path, bytes.data(), bytes.size(), reason)) {
        status.set_message_str(texts.write_error, path);
        set_format_error(reason);
        return 0;
    }
    return 1;
}

long long records_after_splitting(const Pattern& pattern, int max_step) {
    long long records = 0;
    long long px = 0, py = 0;
    for (int i = 0; i < pattern.stitch_count; ++i) {
        const StitchEntry& e = pattern.stitchlist[i];
        // Positions are rounded, not moves, so rounding errors do not add up along the design.
        const long long x = round_to_int(e.x * 10), y = round_to_int(e.y * 10);
        const long long dx = std::llabs(x - px), dy = std::llabs(y - py);
        const long long longest = dx > dy ? dx : dy;
        // Division rounded up: with max_step 127, a move of 300 gives 426 / 127 = 3 records. A
        // move of 0 would give 0 that way, yet its entry still takes one record.
        records += longest > max_step ? (longest + max_step - 1) / max_step : 1;
        px = x;
        py = y;
    }
    return records;
}

bool check_split_records(const Pattern& pattern, int max_step, std::string& reason) {
    const long long records = records_after_splitting(pattern, max_step);
    if (records <= MAX_STITCHES) return true;
    reason = "splitting its long moves would need " + std::to_string(records) +
             " records; a design may have at most " + std::to_string(MAX_STITCHES);
    return false;
}
