// libFuzzer target: any bytes through the EXP reader, then the design back out through
// the EXP writer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/exp.h"
#include "pattern/pattern.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ScopedPattern p;
    read_exp_bytes(*p, data, size, "fuzz.exp");
    std::vector<unsigned char> bytes;
    encode_exp(*p, bytes);  // long moves split: the writer's pass gets odd designs too
    return 0;
}
