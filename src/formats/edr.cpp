// EDR colour files.
//
// Layout: no header, 4 bytes per entry up to the end of the file: red, green, blue, then a
// byte that is 0 in every file we have (not read). Files from other programs hold one entry
// per colour block of their design, in sewing order, and then one more (white in every file
// we have), so a design with N colour changes comes with N + 2 entries. The entries are the
// RGB values that the design's XXX file also holds; its PES and HUS files name the nearest
// threads of their charts for them.
//
// Taking the colours: block k gets entry k. Entries beyond the blocks are ignored; when there
// are fewer entries than blocks, the remaining blocks keep the colours they had, with a
// warning.
#include "formats/edr.h"

#include <algorithm>
#include <cstring>

#include "formats/byte_reader.h"
#include "formats/format_file.h"
#include "pattern/pattern.h"

static constexpr size_t ENTRY_SIZE = 4;

bool read_edr_bytes(const unsigned char* data, size_t size, std::vector<int32_t>& rgb,
                    std::string& reason) {
    rgb.clear();
    if (size == 0) {
        reason = "the file holds no colours";
        return false;
    }
    if (size % ENTRY_SIZE != 0) {
        reason = "its " + std::to_string(size) + " bytes are not a whole number of 4-byte entries";
        return false;
    }
    ByteReader in(data, size);
    rgb.reserve(size / ENTRY_SIZE);
    unsigned char e[ENTRY_SIZE];
    while (in.bytes(e, ENTRY_SIZE)) rgb.push_back(e[0] | (e[1] << 8) | (e[2] << 16));
    return true;
}

// Every colour made up: the reader had none of the design's own.
static bool has_made_up_colors(const Pattern& p) {
    for (int i = 0; i < p.color_count; ++i) {
        const char* d = p.colors[i].description;
        if (!d || std::strcmp(d, "Random") != 0) return false;
    }
    return true;
}

bool apply_edr_colors(Pattern& p, const char* path) {
    if (!path || !has_made_up_colors(p)) return false;
    // The same folder and base name: the extension is what follows the last dot of the
    // file name part.
    std::string base = path;
    size_t folder_end = base.find_last_of("/\\");
    size_t dot = base.rfind('.');
    if (dot != std::string::npos && (folder_end == std::string::npos || dot > folder_end))
        base.erase(dot);
    std::string edr;
    std::vector<unsigned char> bytes;
    std::string reason;
    bool found = false;
    for (const char* ext : {".edr", ".EDR"}) {
        edr = base + ext;
        if (load_file_bytes(edr.c_str(), bytes, reason)) {
            found = true;
            break;
        }
    }
    if (!found) return false;

    std::vector<int32_t> rgb;
    if (!read_edr_bytes(bytes.data(), bytes.size(), rgb, reason)) {
        add_warning(p, edr + " was not used for the thread colours: " + reason);
        return false;
    }
    int blocks = 1;
    for (int i = 0; i < p.stitch_count; ++i) blocks += p.stitchlist[i].type == COLOR;
    const int entries = static_cast<int>(std::min<size_t>(rgb.size(), 0x7FFFFFFF));
    const int taken = std::min(blocks, entries);
    for (int k = 0; k < taken; ++k) {
        if (k < p.color_count) {
            ColorEntry& c = p.colors[k];
            c.rgb = rgb[k];
            c.description = strrealloccopy(c.description, "");
        } else {
            p.add_color(rgb[k], "", "");
        }
    }
    add_log_line(p, "Thread colours from " + edr);
    if (entries < blocks) {
        add_warning(p, edr + " holds " + std::to_string(entries) + " colours for " +
                           std::to_string(blocks) +
                           " colour blocks; the other blocks keep the colours they had");
    }
    return true;
}
