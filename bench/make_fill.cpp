// Writes the benchmarks' dense fill as a design file, to open by hand in the program:
// make_fill ENTRIES OUT.dst (any format the program writes, by the name's extension).
#include <cstdio>
#include <cstdlib>

#include "fill_design.h"
#include "formats/dispatch.h"
#include "pattern/pattern.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_fill ENTRIES OUT\n");
        return 2;
    }
    const long entries = std::strtol(argv[1], nullptr, 10);
    if (entries < 1 || entries > MAX_STITCHES - 1) {
        std::fprintf(stderr, "make_fill: ENTRIES must be 1 to %d\n", MAX_STITCHES - 1);
        return 2;
    }
    ScopedPattern design;
    make_fill_design(*design, static_cast<int>(entries));
    HeadlessDocument document(*design);
    return save_design(*design, argv[2], document) ? 0 : 1;
}
