// libFuzzer target: any bytes through the PCS reader, then the design back out through
// the PCS writer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/pcs.h"
#include "pattern/pattern.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ScopedPattern p;
    read_pcs_bytes(*p, data, size, "fuzz.pcs");
    std::vector<unsigned char> bytes;
    std::string reason;
    encode_pcs(*p, bytes, reason);  // and back out through the writer
    return 0;
}
