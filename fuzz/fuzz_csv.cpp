// Any byte sequence read as a CSV file: no crash, no hang, no read out of bounds.
#include <cstddef>
#include <cstdint>

#include "formats/csv.h"
#include "pattern/pattern.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ScopedPattern p;
    read_csv_bytes(*p, data, size, "fuzz/design.csv");
    return 0;
}
