// libFuzzer target: any bytes through the KSM reader, then the design back out through
// the KSM writer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/ksm.h"
#include "pattern/pattern.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ScopedPattern p;
    read_ksm_bytes(*p, data, size, "fuzz.ksm");
    std::vector<unsigned char> bytes;
    std::string reason;
    encode_ksm(*p, bytes, reason);  // and back out through the writer
    return 0;
}
