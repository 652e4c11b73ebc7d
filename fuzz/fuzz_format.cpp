// libFuzzer target for one row of the format table, built once per readable row with
// FUZZ_FORMAT set to its extension: any bytes through the row's reader (no crash, no hang,
// no read out of bounds), then the design out through the row's own encoder, whose bytes the
// reader must read back. A row that
// writes nothing sends its designs through every encoder instead, so the writers' passes
// get odd designs too (PES moves reach 204.7 mm, which the EXP encoder splits).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "formats/format_file.h"
#include "formats/format_table.h"
#include "pattern/pattern.h"

namespace {

// The target list the build made (FUZZ_TARGETS) must be the table's readable rows: a row
// added without a target, or a target left without its row, stops the run at once.
void check_targets_match_table() {
    std::string readable;
    for (const FileFormat& format : file_formats()) {
        if (!format.readable()) continue;
        if (!readable.empty()) readable += ' ';
        readable += format.extension;
    }
    if (readable != FUZZ_TARGETS) {
        std::fprintf(stderr, "fuzz targets \"%s\" differ from the readable formats \"%s\"\n",
                     FUZZ_TARGETS, readable.c_str());
        std::abort();
    }
}

// A row that reads its file itself gets the bytes through a scratch file.
int read_through_file(const FileFormat& format, Pattern& p, const uint8_t* data, size_t size) {
    static const std::string path = [] {
        char name[] = "/tmp/fuzz-design-XXXXXX." FUZZ_FORMAT;
        int fd = mkstemps(name, 4);
        if (fd < 0) std::abort();
        close(fd);
        return std::string(name);
    }();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    return read_format_file(p, path.c_str(), format);
}

bool encode(const FileFormat& writer, Pattern& p, std::vector<unsigned char>& bytes) {
    std::string reason;
    return writer.write.encode(p, "fuzz/out." FUZZ_FORMAT, bytes, reason);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    check_targets_match_table();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FileFormat& format = file_format(FUZZ_FORMAT);
    ScopedPattern p;
    // As a file is read: the reader, then the colour top-up every format shares. A file
    // refused for what it would make is refused as opening refuses it.
    try {
        if (format.read.bytes)
            read_format_bytes(*p, data, size, "fuzz/design." FUZZ_FORMAT, format);
        else
            read_through_file(format, *p, data, size);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    // The writers refuse an empty design before they encode, so the encoders never see one.
    if (p->stitch_count == 0) return 0;
    std::vector<unsigned char> bytes;
    if (format.writable()) {
        // What the writer wrote, the reader must read.
        if (format.write.encode && encode(format, *p, bytes) && format.read.bytes) {
            ScopedPattern back;
            if (!format.read.bytes(*back, bytes.data(), bytes.size(), "fuzz/out." FUZZ_FORMAT))
                __builtin_trap();
        }
        return 0;
    }
    for (const FileFormat& writer : file_formats())
        if (writer.write.encode) encode(writer, *p, bytes);
    return 0;
}
