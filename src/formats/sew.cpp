// SEW reader.
//
// Layout (little-endian; "real files" are designs saved by other programs):
//   0     u16       N: number of thread colours, one per colour block, at most 12
//   2     12 x u16  thread colours as indices into Janome's chart (the JEF ones), N used
//   26    12 x u16  1 in every slot of real files
//   50    12 x u16  length of each colour block in the stitch stream, in 2-byte units: its
//                   records up to and including its colour change, or the end mark
//   74    u16       0x2006 in every real file
//   76    ...       a 1-bit picture of the design, then zeros up to byte 7544; not read
//   7544  ...       the stitch stream of JEF files (jef.cpp), followed by 80 zero bytes
//
// The stream starts 17.5 mm left of and 9.9 mm above the hoop centre, where JEF and DST
// designs start: the same design in both formats differs by exactly that shift (or is
// turned a quarter for the hoop, about the same point). The reader puts the hoop centre at
// the origin, as the other formats have it.
#include "formats/sew.h"

#include <string>

#include "formats/byte_reader.h"
#include "formats/format_file.h"
#include "formats/jef.h"
#include "pattern/pattern.h"

static constexpr unsigned SEW_COLORS = 12;
static constexpr size_t INDICES_AT = 2;
static constexpr size_t STITCHES_AT = 7544;
static constexpr int64_t START_X = -175;  // tenths of a millimetre from the hoop centre
static constexpr int64_t START_Y = 99;

int read_sew_bytes(Pattern& p, const unsigned char* data, size_t size, const char* path) {
    const std::string name = path ? path : "";
    p.clear_pattern();
    p.set_variable("file_name", path);
    if (size <= STITCHES_AT) {
        return refuse_file(
            p, "Error: no stitch data in SEW file:", path,
            "the file ends before its stitch data at byte " + std::to_string(STITCHES_AT));
    }

    ByteReader in(data, size);
    uint16_t colors = 0;
    in.u16le(colors);
    unsigned named = colors;
    if (named > SEW_COLORS) {
        add_warning(p, name + " names " + std::to_string(colors) + " thread colours; a SEW file " +
                           "holds at most 12, so only those were read");
        named = SEW_COLORS;
    }
    in.seek(INDICES_AT);
    for (unsigned k = 0; k < named; ++k) {
        uint16_t index = 0;
        in.u16le(index);
        add_janome_color(p, index);
    }

    in.seek(STITCHES_AT);
    const int blocks = read_janome_stream(p, in, START_X, START_Y, name);
    warn_of_unnamed_colors(p, blocks, static_cast<int>(named), name);
    return 1;
}
