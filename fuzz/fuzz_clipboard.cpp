// libFuzzer target for the clipboard's private design form, which any program can put on
// the clipboard: any bytes decode without a crash or a read out of bounds, and a design that
// decodes encodes to bytes that decode to it again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "formats/clipboard_design.h"
#include "pattern/pattern.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ScopedPattern clip;
    if (!decode_clipboard_design(*clip, data, size)) return 0;
    std::vector<unsigned char> bytes, again;
    encode_clipboard_design(*clip, bytes);
    if (!decode_clipboard_design(*clip, bytes.data(), bytes.size())) std::abort();
    encode_clipboard_design(*clip, again);
    if (again != bytes) std::abort();
    return 0;
}
