#include "library/index/read_design.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "formats/dispatch.h"
#include "formats/format_table.h"
#include "pattern/pattern.h"
#include "report/format_error.h"

namespace {

// The format the first bytes of the file at `path` show, as the desktop's MIME rules type a
// file whose name says nothing; nullptr when they show none (or cannot be read).
const FileFormat* format_from_content(const char* path) {
    // Opened without waiting and read only when ordinary, as every design file is.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    unsigned char head[64];
    struct stat info;
    const ssize_t size =
        fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? ::read(fd, head, sizeof head) : -1;
    ::close(fd);
    return size > 0 ? find_format_by_magic(head, static_cast<size_t>(size)) : nullptr;
}

bool has_entry(const Pattern& pattern, bool stitch) {
    for (int i = 0; i < pattern.stitch_count; ++i) {
        const int type = pattern.stitchlist[i].type;
        if (stitch ? type == STITCH : type != END) return true;
    }
    return false;
}

}  // namespace

bool read_design(Pattern& pattern, const char* path, const FileFormat* format, Needs needs,
                 std::string& reason, const FileFormat** chosen,
                 const std::vector<unsigned char>* bytes) {
    if (!bytes) {
        // Check what the readers cannot tell apart: a folder opens as a file on Linux.
        struct stat info;
        if (::stat(path, &info) != 0) {
            reason = std::strerror(errno);
            return false;
        }
        if (S_ISDIR(info.st_mode)) {
            reason = "is a folder, not a design file";
            return false;
        }
        if (!format) format = format_for_path(path);
        if (!format || !format->readable()) format = format_from_content(path);
        if (!format) {
            reason = "unknown file type \"" + path_extension(path) +
                     "\" (readable: " + readable_extensions(", ") + ")";
            return false;
        }
    }

    HeadlessDocument document(pattern);
    clear_format_error();
    if (!open_design_as(pattern, path, format, document, bytes)) {
        const std::string& error = last_format_error();
        reason = error.empty() ? "the file could not be read" : error;
        return false;
    }
    // An end mark alone is empty too, as the writers see it: the input is to blame, on one line.
    if (needs != Needs::ANYTHING && !has_entry(pattern, false)) {
        reason = "the design is empty (no stitches)";
        return false;
    }
    if (needs == Needs::STITCHES && !has_entry(pattern, true)) {
        reason = "no stitch could be read from the file (only moves and colour changes)";
        return false;
    }
    if (chosen) *chosen = format;
    return true;
}
