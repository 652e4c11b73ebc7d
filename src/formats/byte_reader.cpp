/*
 * Reads a design from a file or an open stream into memory, or hands it on piece by piece, within
 * a size limit shared by the whole process. The two functions that take a path open it through one
 * helper, which refuses anything but an ordinary file of acceptable size, and a small guard closes
 * the descriptor on every way out. The size is checked again while or after reading, because a
 * file can grow and a stream has no size to ask for. Failures come back as false with a text in
 * `reason`.
 */
#include "formats/byte_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

constexpr size_t kDefaultMaxFileMb = 128;

// Read by every reading thread; atomic, so a change (tests make one) is never half seen.
std::atomic<size_t>& file_limit() {
    // The initialiser runs once, on the first call from any thread, so a later change of the
    // environment variable has no effect; set_max_file_bytes still replaces the value.
    static std::atomic<size_t> limit = [] {
        size_t mb = kDefaultMaxFileMb;
        if (const char* text = std::getenv("THREADMILL_MAX_FILE_MB")) {
            char* end = nullptr;
            const unsigned long long value = std::strtoull(text, &end, 10);
            // The number must run to the end of the text: "64" is taken, while "64MB", an empty
            // text and "0" leave the default. The upper bound keeps the shift below from
            // overflowing a 64-bit size, and also rejects "-1", which strtoull wraps to a huge
            // value.
            if (end != text && *end == '\0' && value > 0 && value < (1ull << 40)) mb = value;
        }
        return mb << 20;
    }();
    return limit;
}

const char* kind_of(mode_t mode) {
    if (S_ISFIFO(mode)) return "not an ordinary file (a named pipe)";
    if (S_ISCHR(mode)) return "not an ordinary file (a character device)";
    if (S_ISBLK(mode)) return "not an ordinary file (a block device)";
    if (S_ISSOCK(mode)) return "not an ordinary file (a socket)";
    return "not an ordinary file";
}

// Whole megabytes as such ("128 MB"), others with one decimal ("143.1 MB").
std::string megabytes(unsigned long long bytes) {
    char text[32];
    // For example, 134217728 bytes give "128 MB" and 1572864 give "1.5 MB".
    if (bytes % (1 << 20) == 0)
        std::snprintf(text, sizeof text, "%llu MB", bytes >> 20);
    else
        std::snprintf(text, sizeof text, "%.1f MB", bytes / 1048576.0);
    return text;
}

// One read, retried when a signal interrupts it; -1 with errno on failure.
ssize_t read_some(int fd, unsigned char* to, size_t n) {
    for (;;) {
        const ssize_t got = ::read(fd, to, n);
        // May return fewer bytes than asked for, and 0 at the end of the input, so callers loop.
        if (got >= 0 || errno != EINTR) return got;
    }
}

// The `expected` bytes fstat promised, then whatever the file grew by, up to just past
// `limit`.
bool read_all(int fd, size_t expected, size_t limit, std::vector<unsigned char>& out,
              std::string& reason) {
    out.resize(expected);
    size_t have = 0;
    while (have < expected) {
        const ssize_t n = read_some(fd, out.data() + have, expected - have);
        if (n < 0) {
            reason = std::strerror(errno);
            return false;
        }
        // The file ended early, having shrunk since fstat; the resize below drops the unfilled
        // tail and the second loop is skipped.
        if (n == 0) break;
        have += static_cast<size_t>(n);
    }
    out.resize(have);
    unsigned char chunk[1 << 16];
    // `have` no longer changes here, so its test only asks whether the first loop got everything;
    // a stream, with 0 expected, starts here. Reading goes on at exactly `limit` bytes to learn
    // whether more follow, so `out` may end up to one chunk over, which the callers detect by its
    // size.
    while (have == expected && out.size() <= limit) {
        const ssize_t n = read_some(fd, chunk, sizeof chunk);
        if (n < 0) {
            reason = std::strerror(errno);
            return false;
        }
        if (n == 0) break;
        out.insert(out.end(), chunk, chunk + n);
    }
    return true;
}

}  // namespace

size_t max_file_bytes() { return file_limit(); }
void set_max_file_bytes(size_t bytes) { file_limit() = bytes; }

// The limit's refusal, for a file of `size` bytes or a stream that ran past the limit.
static std::string too_large(const char* what, unsigned long long size) {
    // A `size` of 0 stands for an unknown length, as with a stream stopped at the limit.
    return std::string(what) + " is " + (size ? megabytes(size) : "larger than that") +
           "; a design file may have at most " + megabytes(max_file_bytes()) +
           " (THREADMILL_MAX_FILE_MB raises the limit)";
}

// The descriptor stays the caller's: it is read from its current position and not closed here.
bool load_stream_bytes(int fd, std::vector<unsigned char>& out, std::string& reason) {
    out.clear();
    bool ok;
    try {
        ok = read_all(fd, 0, max_file_bytes(), out, reason);
        if (ok && out.size() > max_file_bytes()) {
            ok = false;
            reason = too_large("the input", 0);
        }
    } catch (const std::bad_alloc&) {
        ok = false;
        reason = "out of memory";
    }
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity of a
    // failed load.
    if (!ok) std::vector<unsigned char>().swap(out);
    return ok;
}

namespace {

// Closes the descriptor however the reading ends.
struct FileCloser {
    int fd;
    ~FileCloser() {
        // A failed open leaves -1 here, which must not be closed.
        if (fd >= 0) ::close(fd);
    }
};

// Opens `path` for reading if it is an ordinary file within the limit: the descriptor, with
// its size in `size`, or -1 with `reason`.
int open_design_file(const char* path, size_t& size, std::string& reason) {
    if (!path) {
        reason = std::strerror(ENOENT);
        return -1;
    }
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return -1;
    }
    struct stat st;
    // Asks the open descriptor and not the path, so the checks hold for the very file that will be
    // read, even if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        reason = std::strerror(errno);
    } else if (S_ISDIR(st.st_mode)) {
        reason = std::strerror(EISDIR);
    } else if (!S_ISREG(st.st_mode)) {
        reason = kind_of(st.st_mode);
    } else if (static_cast<unsigned long long>(st.st_size) > max_file_bytes()) {
        reason = too_large("the file", static_cast<unsigned long long>(st.st_size));
    } else {
        size = static_cast<size_t>(st.st_size);
        // The one way out that keeps the descriptor open, handing it to the caller; every refusal
        // falls through to the close below.
        return fd;
    }
    ::close(fd);
    return -1;
}

std::string grew_past_limit() {
    return "the file grew while it was read, past the " + megabytes(max_file_bytes()) +
           " a design file may have";
}

}  // namespace

bool load_file_bytes(const char* path, std::vector<unsigned char>& out, std::string& reason) {
    out.clear();
    size_t size = 0;
    // Declared outside the try block, so the descriptor is closed after success, failure or an
    // exception alike.
    const FileCloser file{open_design_file(path, size, reason)};
    if (file.fd < 0) return false;
    bool ok;
    try {
        ok = read_all(file.fd, size, max_file_bytes(), out, reason);
        if (ok && out.size() > max_file_bytes()) {
            ok = false;
            reason = grew_past_limit();
        }
    } catch (const std::bad_alloc&) {
        ok = false;
        reason = "out of memory";
    }
    if (!ok) std::vector<unsigned char>().swap(out);
    return ok;
}

// Calls `opened` once with the size fstat gave, then `piece` for each read in file order; an empty
// file gets no pieces. A false return can follow pieces already delivered, so the caller must be
// ready to discard them.
bool read_file_pieces(const char* path, const std::function<void(size_t file_size)>& opened,
                      const std::function<void(const unsigned char* data, size_t size)>& piece,
                      std::string& reason) {
    size_t size = 0;
    const FileCloser file{open_design_file(path, size, reason)};
    if (file.fd < 0) return false;
    opened(size);
    std::vector<unsigned char> buffer(kFilePieceSize);
    size_t total = 0;
    for (;;) {
        const ssize_t n = read_some(file.fd, buffer.data(), buffer.size());
        if (n < 0) {
            reason = std::strerror(errno);
            return false;
        }
        if (n == 0) return true;
        total += static_cast<size_t>(n);
        // Checked before the piece is handed on, so the callback never receives bytes that take
        // the total past the limit.
        if (total > max_file_bytes()) {
            reason = grew_past_limit();
            return false;
        }
        // The buffer is reused by the next read, so the callback must copy whatever it wants to
        // keep.
        piece(buffer.data(), static_cast<size_t>(n));
    }
}
