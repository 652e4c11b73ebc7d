// info --json: what a design holds as one JSON object, for scripts. The keys are listed in
// threadmill-cli(1); a test reads them back and checks that the page names each one.
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/json_text.h"
#include "formats/format_table.h"
#include "pattern/pattern.h"

// The whole object is built in one string and written by a single call at the end. Items of a list
// put their separator in front of themselves, so the last one needs no special case.
void print_info_json(const Pattern& p, const char* name, const FileFormat& format) {
    int counts[5] = {};  // STITCH, UNKNOWN, JUMP, COLOR, END
    for (int i = 0; i < p.stitch_count; ++i) {
        const int type = p.stitchlist[i].type;
        // A type outside STITCH to END counts as UNKNOWN, which keeps the index inside the array
        // and makes the five counts add up to entries.
        ++counts[type >= STITCH && type <= END ? type : UNKNOWN];
    }
    const BoundingBox box = p.pattern_extents();

    std::string out = "{\n";
    out += "  \"file\": " + json_string(name) + ",\n";
    out += "  \"format\": " + json_string(format.name) + ",\n";
    out += "  \"width_mm\": " + json_number(box.width()) + ",\n";
    out += "  \"height_mm\": " + json_number(box.height()) + ",\n";
    out += "  \"extents_mm\": {\"left\": " + json_number(box.left) +
           ", \"bottom\": " + json_number(box.bottom) + ", \"right\": " + json_number(box.right) +
           ", \"top\": " + json_number(box.top) + "},\n";
    out += "  \"scale\": " + json_number(p.scale) + ",\n";
    out += "  \"entries\": " + std::to_string(p.stitch_count) + ",\n";
    out += "  \"counts\": {\"stitch\": " + std::to_string(counts[STITCH]) +
           ", \"jump\": " + std::to_string(counts[JUMP]) +
           ", \"color\": " + std::to_string(counts[COLOR]) +
           ", \"end\": " + std::to_string(counts[END]) +
           ", \"unknown\": " + std::to_string(counts[UNKNOWN]) + "},\n";
    out += "  \"colors\": [";
    for (int i = 0; i < p.color_count; ++i) {
        const ColorEntry& color = p.colors[i];
        char rgb[8];
        // The lowest byte is red: an rgb of 0x112233 prints as #332211. The masks hold each part
        // to two digits, so the text and its NUL fill the 8 bytes exactly.
        std::snprintf(rgb, sizeof rgb, "#%02X%02X%02X", color.rgb & 255, (color.rgb >> 8) & 255,
                      (color.rgb >> 16) & 255);
        out += i ? ",\n    " : "\n    ";
        out += "{\"index\": " + std::to_string(i) + ", \"rgb\": \"" + rgb +
               "\", \"description\": " + json_string(color.description) +
               ", \"catalog_number\": " + json_string(color.catalog_number) + "}";
    }
    // With no colours the bracket closes on the same line, giving [].
    out += p.color_count ? "\n  ],\n" : "],\n";
    out += "  \"variables\": {";
    for (int i = 0; i < p.variable_count; ++i) {
        out += i ? ",\n    " : "\n    ";
        out += json_string(p.variable_name[i]) + ": " + json_string(p.variable_value[i]);
    }
    out += p.variable_count ? "\n  },\n" : "},\n";
    // The log as its lines; a last line without its line break is a line all the same.
    out += "  \"messages\": [";
    const std::string log = p.messages.data ? p.messages.data : "";
    bool first = true;
    // A line break ends a line rather than starting another: "a\n\nb" gives "a", "" and "b", while
    // "a\n" gives just "a". After a last line with no break, start passes the size and the loop
    // ends.
    for (size_t start = 0; start < log.size();) {
        size_t end = log.find('\n', start);
        if (end == std::string::npos) end = log.size();
        out += first ? "\n    " : ",\n    ";
        out += json_string(log.substr(start, end - start).c_str());
        first = false;
        start = end + 1;
    }
    out += first ? "]\n" : "\n  ]\n";
    out += "}\n";
    std::fputs(out.c_str(), stdout);
}
