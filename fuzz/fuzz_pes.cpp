// libFuzzer target: any bytes through the PES reader, then the design through the EXP
// writer's splitting pass (PES moves reach 204.7 mm).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/exp.h"
#include "formats/pes.h"
#include "pattern/pattern.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ScopedPattern p;
    read_pes_bytes(*p, data, size, "fuzz.pes");
    std::vector<unsigned char> bytes;
    encode_exp(*p, bytes);  // long moves split: the writer's pass gets odd designs too
    return 0;
}
