/*
 * Collects the bytes in a temporary file beside the target and renames it into place once they are
 * written. The order is open, any number of writes, then commit. They share one stream and one
 * error text: a failed write makes later writes and the commit refuse, and the destructor removes
 * a file that was not renamed.
 */
#include "formats/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

static std::string errno_text(int err) { return std::strerror(err); }

AtomicFile::~AtomicFile() {
    if (file_) std::fclose(file_);
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

bool AtomicFile::open(const char* path) {
    error_.clear();
    failed_ = false;
    target_ = path ? path : "";
    if (target_.empty()) {
        error_ = "No file name";
        return false;
    }
    // Saving through a symbolic link replaces the file it points to, not the link.
    struct stat st;
    bool exists = ::lstat(target_.c_str(), &st) == 0;
    if (exists && S_ISLNK(st.st_mode)) {
        char resolved[PATH_MAX];
        // A dangling link does not resolve: target_ then stays the link's own path and the file
        // counts as new.
        if (::realpath(target_.c_str(), resolved)) target_ = resolved;
        exists = ::stat(target_.c_str(), &st) == 0;
    }
    if (exists && S_ISDIR(st.st_mode)) {
        error_ = errno_text(EISDIR);
        return false;
    }
    std::string::size_type slash = target_.rfind('/');
    std::string folder =
        slash == std::string::npos ? std::string(".") : target_.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    // The same folder keeps the rename within one file system: "a/rose.csv" gives
    // "a/.rose.csv.XXXXXX".
    std::string pattern =
        (slash == std::string::npos ? std::string() : folder) + "." + name + ".XXXXXX";
    std::string buf = pattern;
    int fd = ::mkstemp(&buf[0]);
    if (fd < 0) {
        error_ = errno_text(errno);
        return false;
    }
    temp_ = buf;
    mode_t mode;
    // mkstemp creates the file for its owner alone, so the mode is set here: a replaced file's
    // 0640 stays 0640, a new file under umask 022 gets 0644.
    if (exists) {
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    file_ = ::fdopen(fd, "wb");
    if (!file_) {
        error_ = errno_text(errno);
        ::close(fd);
        return false;
    }
    std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);
    return true;
}

bool AtomicFile::write(const void* data, size_t size) {
    if (!file_ || failed_) return false;
    if (size && std::fwrite(data, 1, size, file_) != size) {
        failed_ = true;
        error_ = errno_text(errno);
        return false;
    }
    return true;
}

bool AtomicFile::commit() {
    if (!file_) {
        if (error_.empty()) error_ = "File not open";
        return false;
    }
    bool ok = !failed_;
    if (ok && std::fflush(file_) != 0) {
        ok = false;
        error_ = errno_text(errno);
    }
    // EINVAL means the file cannot be synced at all, which is no write error.
    if (ok && ::fsync(::fileno(file_)) != 0 && errno != EINVAL) {
        ok = false;
        error_ = errno_text(errno);
    }
    // Closes even after a failure, but keeps the first error's text.
    if (std::fclose(file_) != 0 && ok) {
        ok = false;
        error_ = errno_text(errno);
    }
    file_ = nullptr;
    if (ok && ::rename(temp_.c_str(), target_.c_str()) != 0) {
        ok = false;
        error_ = errno_text(errno);
    }
    if (ok) temp_.clear();  // nothing left to remove
    return ok;
}
