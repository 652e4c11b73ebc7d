// Any byte sequence read as a DST file: no crash, no hang, no read out of bounds.
#include <cstddef>
#include <cstdint>

#include "formats/dst.h"
#include "pattern/pattern.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ScopedPattern p;
    read_dst_bytes(*p, data, size, "fuzz.dst");
    return 0;
}
