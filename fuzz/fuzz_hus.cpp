// libFuzzer target: any bytes through the HUS reader.
#include <cstddef>
#include <cstdint>

#include "formats/hus.h"
#include "pattern/pattern.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ScopedPattern p;
    read_hus_bytes(*p, data, size, "fuzz.hus");
    return 0;
}
