#include "formats/byte_reader.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

bool load_file_bytes(const char* path, std::vector<unsigned char>& out, std::string& reason) {
    out.clear();
    struct stat st;
    if (!path || ::stat(path, &st) != 0) {
        reason = std::strerror(path ? errno : ENOENT);
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        reason = std::strerror(EISDIR);
        return false;
    }
    std::FILE* f = std::fopen(path, "rb");
    if (!f) {
        reason = std::strerror(errno);
        return false;
    }
    // Regular files are read in one go; anything else (a pipe) in chunks.
    size_t have = 0;
    if (S_ISREG(st.st_mode) && st.st_size > 0) {
        out.resize(static_cast<size_t>(st.st_size));
        have = std::fread(out.data(), 1, out.size(), f);
        out.resize(have);
    }
    unsigned char chunk[1 << 16];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) out.insert(out.end(), chunk, chunk + n);
    bool failed = std::ferror(f) != 0;
    int err = errno;
    std::fclose(f);
    if (failed) {
        reason = std::strerror(err);
        out.clear();
        return false;
    }
    return true;
}
