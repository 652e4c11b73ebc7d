// libFuzzer target: any bytes through the PES reader; the design then through the PES writer,
// whose file must read back as the same design, and through the EXP writer's splitting pass
// (PES moves reach 204.7 mm).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "formats/exp.h"
#include "formats/pes.h"
#include "pattern/pattern.h"

namespace {

// A design as the reader makes it from most files: the jump from the corner first, its one
// END last. Such a design must come back entry for entry, after the jumps that a corner
// move longer than one record takes.
bool comes_back_whole(const Pattern& p) {
    if (p.stitch_count == 0 || p.stitchlist[0].type != JUMP) return false;
    for (int i = 0; i + 1 < p.stitch_count; ++i)
        if (p.stitchlist[i].type == END) return false;
    return p.stitchlist[p.stitch_count - 1].type == END;
}

bool same_design(const Pattern& a, const Pattern& b) {
    const int extra = b.stitch_count - a.stitch_count;
    if (extra < 0 || a.color_count != b.color_count) return false;
    for (int i = 0; i < extra; ++i)
        if (b.stitchlist[i].type != JUMP) return false;
    for (int i = 0; i < a.stitch_count; ++i) {
        const StitchEntry &e = a.stitchlist[i], &f = b.stitchlist[extra + i];
        if (e.type != f.type || e.x != f.x || e.y != f.y) return false;
    }
    for (int k = 0; k < a.color_count; ++k) {
        if (a.colors[k].rgb != b.colors[k].rgb ||
            std::strcmp(a.colors[k].description, b.colors[k].description) != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ScopedPattern p;
    if (!read_pes_bytes(*p, data, size, "fuzz.pes")) return 0;
    std::vector<unsigned char> bytes;
    std::string reason;
    if (encode_pes(*p, "fuzz.pes", bytes, reason)) {
        ScopedPattern back;
        if (!read_pes_bytes(*back, bytes.data(), bytes.size(), "back.pes")) __builtin_trap();
        if (comes_back_whole(*p) && !same_design(*p, *back)) __builtin_trap();
    }
    encode_exp(*p, bytes);  // long moves split: the writer's pass gets odd designs too
    return 0;
}
