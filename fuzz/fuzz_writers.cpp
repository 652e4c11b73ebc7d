// A CSV design written in every format the program writes, and each file read back: no
// crash, no hang and no undefined behaviour in the writers, their splitting of long moves,
// their bounds and the write policy.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "formats/byte_reader.h"
#include "formats/csv.h"
#include "formats/encoded_writer.h"
#include "formats/format_file.h"
#include "formats/format_table.h"
#include "pattern/pattern.h"

namespace {

// Designs whose long moves split into more records than this for some writer, yet fewer
// than that writer refuses, are legal but slow: they are skipped so every run stays short.
constexpr long long kMostRecords = 20000;

// The files go to a private folder in memory where there is one (syncing costs nothing
// there), removed at exit.
const std::string& folder() {
    static const std::string path = [] {
        char shm[] = "/dev/shm/threadmill-fuzz-XXXXXX";
        char tmp[] = "/tmp/threadmill-fuzz-XXXXXX";
        const char* made = mkdtemp(shm) ? shm : mkdtemp(tmp);
        std::string folder = made ? made : ".";
        static std::string removal = "rm -rf '" + folder + "'";
        if (made) atexit([] { (void)!system(removal.c_str()); });
        return folder;
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        ScopedPattern probe;
        read_csv_bytes(*probe, data, size, "fuzz.csv");
        if (probe->stitch_count == 0) return 0;  // every writer refuses an empty design
        // DST's pieces are the shortest (121 units), KSM's the longest (255).
        const long long most = records_after_splitting(*probe, 121);
        const long long fewest = records_after_splitting(*probe, 255);
        if (most > kMostRecords && fewest <= MAX_STITCHES) return 0;
    }
    for (const FileFormat& format : file_formats()) {
        if (!format.writable()) continue;
        ScopedPattern p;
        read_csv_bytes(*p, data, size, "fuzz.csv");
        const std::string path = folder() + "/out." + format.extension;
        if (!write_format_file(*p, path.c_str(), format)) continue;
        std::vector<unsigned char> bytes;
        std::string reason;
        if (!load_file_bytes(path.c_str(), bytes, reason)) __builtin_trap();
        ScopedPattern back;
        if (format.read.bytes) format.read.bytes(*back, bytes.data(), bytes.size(), path.c_str());
    }
    return 0;
}
