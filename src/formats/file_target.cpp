#include "formats/file_target.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

enum class Way { Replace, InPlace, CreateThroughLink, Descriptor };

struct Plan {
    std::string path;  // where the bytes go, a symbolic link followed
    Way way = Way::Replace;
    int descriptor = -1;  // for /dev/stdout and its kin: the open descriptor itself
    bool exists = false;
    struct stat st {};
};

std::string errno_text(int err) { return std::strerror(err); }

std::string folder_of(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

bool may_write(const char* path, const struct stat& st, std::string& reason) {
    if (::faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) != 0) {
        reason = errno_text(errno);
        return false;
    }
    // A file without any write bit is read-only to root as well.
    if ((st.st_mode & 0222) == 0) {
        reason = errno_text(EACCES);
        return false;
    }
    return true;
}

// The descriptor that /dev/stdout, /dev/stderr, /dev/fd/N or /proc/self/fd/N names, or -1.
// Such a name is written through the descriptor itself, so a redirection the caller set up
// (a pipe, a terminal, a file opened for appending) is kept as it is.
int named_descriptor(const char* path) {
    if (std::strcmp(path, "/dev/stdout") == 0) return 1;
    if (std::strcmp(path, "/dev/stderr") == 0) return 2;
    for (const char* prefix : {"/dev/fd/", "/proc/self/fd/"}) {
        const size_t n = std::strlen(prefix);
        if (std::strncmp(path, prefix, n) != 0) continue;
        char* end = nullptr;
        const long fd = std::strtol(path + n, &end, 10);
        if (end != path + n && *end == '\0' && fd >= 0 && fd < INT_MAX) return static_cast<int>(fd);
    }
    return -1;
}

bool plan_write(const char* path, ExistingTarget existing, Plan& plan, std::string& reason) {
    if (!path || !*path) {
        reason = "No file name";
        return false;
    }
    plan.path = path;
    plan.descriptor = named_descriptor(path);
    if (plan.descriptor >= 0) {
        const int flags = ::fcntl(plan.descriptor, F_GETFL);
        if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY) {
            reason = errno_text(flags < 0 ? errno : EBADF);
            return false;
        }
        plan.way = Way::Descriptor;
        return true;
    }
    struct stat link;
    if (::lstat(path, &link) == 0 && S_ISLNK(link.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(path, resolved)) {
            plan.path = resolved;
        } else if (errno == ENOENT) {
            // A link to a file not made yet: opening the link creates its target.
            plan.way = Way::CreateThroughLink;
            return true;
        } else {
            reason = errno_text(errno);
            return false;
        }
    }
    if (::stat(plan.path.c_str(), &plan.st) != 0) {
        if (errno != ENOENT) {
            reason = errno_text(errno);
            return false;
        }
        const std::string folder = folder_of(plan.path);
        if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
            reason = errno_text(errno);
            return false;
        }
        plan.way = Way::Replace;
        return true;
    }
    plan.exists = true;
    if (S_ISDIR(plan.st.st_mode)) {
        reason = errno_text(EISDIR);
        return false;
    }
    if (!may_write(plan.path.c_str(), plan.st, reason)) return false;
    // An ordinary file with one name is replaced, unless it is empty (a file a thumbnailer
    // made to read back through its own descriptor), the caller asks to keep it, or no
    // temporary file can be made beside it.
    const bool replace =
        S_ISREG(plan.st.st_mode) && plan.st.st_nlink <= 1 && plan.st.st_size > 0 &&
        existing == ExistingTarget::REPLACE &&
        ::faccessat(AT_FDCWD, folder_of(plan.path).c_str(), W_OK | X_OK, AT_EACCESS) == 0;
    plan.way = replace ? Way::Replace : Way::InPlace;
    return true;
}

// ---- signals while a write runs

// The signals that end the program by default and may come while a file is written: each
// removes the temporary file first.
constexpr int CAUGHT_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int CAUGHT_COUNT = sizeof CAUGHT_SIGNALS / sizeof CAUGHT_SIGNALS[0];

// The temporary file that exists right now, for the signal handlers. Writes run on one
// thread, one at a time.
char g_temp[PATH_MAX + 32];
volatile sig_atomic_t g_temp_live = 0;
struct sigaction g_previous[CAUGHT_COUNT];

extern "C" void remove_temp_and_end(int signal_number) {
    if (g_temp_live) ::unlink(g_temp);
    g_temp_live = 0;
    // The signal is blocked while this runs; it is delivered again, to the previous action,
    // as soon as the handler returns.
    for (int i = 0; i < CAUGHT_COUNT; ++i)
        if (CAUGHT_SIGNALS[i] == signal_number) ::sigaction(signal_number, &g_previous[i], nullptr);
    ::raise(signal_number);
}

sigset_t caught_set() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal_number : CAUGHT_SIGNALS) sigaddset(&set, signal_number);
    return set;
}

// For the length of one write: the caught signals (unless ignored) remove the temporary
// file first; SIGXFSZ and SIGPIPE are ignored, so a file too large or a reader gone make the
// write fail with a reason instead of ending the program.
class SignalGuard {
public:
    SignalGuard() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGXFSZ, &ignore, &previous_xfsz_);
        ::sigaction(SIGPIPE, &ignore, &previous_pipe_);
        struct sigaction remove {};
        remove.sa_handler = remove_temp_and_end;
        remove.sa_mask = caught_set();
        for (int i = 0; i < CAUGHT_COUNT; ++i) {
            ::sigaction(CAUGHT_SIGNALS[i], nullptr, &g_previous[i]);
            caught_[i] = g_previous[i].sa_handler != SIG_IGN;
            if (caught_[i]) ::sigaction(CAUGHT_SIGNALS[i], &remove, nullptr);
        }
    }
    ~SignalGuard() {
        for (int i = 0; i < CAUGHT_COUNT; ++i)
            if (caught_[i]) ::sigaction(CAUGHT_SIGNALS[i], &g_previous[i], nullptr);
        ::sigaction(SIGXFSZ, &previous_xfsz_, nullptr);
        ::sigaction(SIGPIPE, &previous_pipe_, nullptr);
    }
    SignalGuard(const SignalGuard&) = delete;
    SignalGuard& operator=(const SignalGuard&) = delete;

private:
    struct sigaction previous_xfsz_ {
    }, previous_pipe_{};
    bool caught_[CAUGHT_COUNT] = {};
};

// Blocks the caught signals while the temporary file comes or goes, so the handler always
// knows whether it exists.
class Unsignalled {
public:
    Unsignalled() {
        const sigset_t block = caught_set();
        ::pthread_sigmask(SIG_BLOCK, &block, &previous_);
    }
    ~Unsignalled() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    Unsignalled(const Unsignalled&) = delete;
    Unsignalled& operator=(const Unsignalled&) = delete;

private:
    sigset_t previous_;
};

// ---- writing

bool write_all(int fd, const void* data, size_t size, std::string& reason) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            reason = errno_text(errno);
            return false;
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool close_checked(int fd, bool ok, std::string& reason) {
    if (::close(fd) != 0 && ok) {
        reason = errno_text(errno);
        return false;
    }
    return ok;
}

// Waits for the advisory lock on the open file: two programs writing one file in place take
// turns instead of mixing their bytes. A file system without such locks is written unlocked.
void lock_exclusively(int fd) {
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

// Written over the old bytes, under the lock, and cut to the new length only once they are
// all there, so no reader ever finds the target empty and no two writers interleave.
bool write_in_place(const Plan& plan, const void* data, size_t size, std::string& reason) {
    int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY;
    if (plan.way == Way::CreateThroughLink) flags |= O_CREAT;
    const int fd = ::open(plan.path.c_str(), flags, 0666);
    if (fd < 0) {
        reason = errno_text(errno);
        return false;
    }
    lock_exclusively(fd);
    struct stat st;
    const bool ordinary = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ordinary && size > 0 && ::fallocate(fd, 0, 0, static_cast<off_t>(size)) != 0 &&
        (errno == ENOSPC || errno == EDQUOT || errno == EFBIG)) {
        reason = errno_text(errno);
        ::close(fd);
        return false;
    }
    bool ok = write_all(fd, data, size, reason);
    if (ok && ordinary && ::ftruncate(fd, static_cast<off_t>(size)) != 0) {
        ok = false;
        reason = errno_text(errno);
    }
    if (ok && ordinary && ::fsync(fd) != 0) {
        ok = false;
        reason = errno_text(errno);
    }
    return close_checked(fd, ok, reason);
}

// A temporary file is named ".NAME.threadmill-XXXXXX" beside its target NAME, and held under
// an advisory lock while it is written: one that is old and unlocked was left by a process
// that died (SIGKILL, a crash, a power cut).
constexpr char TEMP_MARK[] = ".threadmill-";
constexpr size_t TEMP_RANDOM = 6;  // the Xs mkstemp fills
constexpr time_t STALE_SECONDS = 60;

// Removes the temporary files of `name` in `folder` that a dead process left: older than a
// minute, and locked by nobody.
void remove_stale_temporaries(const std::string& folder, const std::string& name) {
    const std::string prefix = "." + name + TEMP_MARK;
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return;
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(listing)) {
        const char* found = entry->d_name;
        if (std::strlen(found) != prefix.size() + TEMP_RANDOM ||
            std::strncmp(found, prefix.c_str(), prefix.size()) != 0)
            continue;
        struct stat st;
        if (::fstatat(::dirfd(listing), found, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode) || now - st.st_mtime < STALE_SECONDS)
            continue;
        const int fd = ::openat(::dirfd(listing), found,
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) continue;
        struct stat opened;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 &&
            opened.st_ino == st.st_ino && opened.st_dev == st.st_dev)
            ::unlinkat(::dirfd(listing), found, 0);
        ::close(fd);
    }
    ::closedir(listing);
}

// The temporary file is made, filled, synced and renamed over the target. `keep_owner_failed`
// is set when the old file's owner cannot be given to the new one (nothing is left behind).
bool replace_file(const Plan& plan, const void* data, size_t size, std::string& reason,
                  bool& keep_owner_failed) {
    const size_t slash = plan.path.rfind('/');
    const std::string name = slash == std::string::npos ? plan.path : plan.path.substr(slash + 1);
    const std::string folder =
        slash == std::string::npos ? std::string() : plan.path.substr(0, slash + 1);
    const std::string temp = folder + "." + name + TEMP_MARK + std::string(TEMP_RANDOM, 'X');
    if (temp.size() >= sizeof g_temp) {
        reason = errno_text(ENAMETOOLONG);
        return false;
    }
    remove_stale_temporaries(folder.empty() ? "." : folder, name);
    int fd;
    {
        Unsignalled quiet;
        std::memcpy(g_temp, temp.c_str(), temp.size() + 1);
        fd = ::mkostemp(g_temp, O_CLOEXEC);
        if (fd >= 0) g_temp_live = 1;
    }
    if (fd < 0) {
        reason = errno_text(errno);
        return false;
    }
    ::flock(fd, LOCK_EX | LOCK_NB);  // a new file: nobody else can hold it
    auto remove_temp = [] {
        Unsignalled quiet;
        ::unlink(g_temp);
        g_temp_live = 0;
    };

    mode_t mode;
    if (plan.exists) {
        mode = plan.st.st_mode & 07777;
        if (::fchown(fd, plan.st.st_uid, plan.st.st_gid) != 0) {
            keep_owner_failed = true;
            ::close(fd);
            remove_temp();
            return false;
        }
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    bool ok = true;
    if (::fchmod(fd, mode) != 0) {
        ok = false;
        reason = errno_text(errno);
    }
    ok = ok && write_all(fd, data, size, reason);
    if (ok && ::fsync(fd) != 0 && errno != EINVAL) {
        ok = false;
        reason = errno_text(errno);
    }
    ok = close_checked(fd, ok, reason);
    if (ok) {
        Unsignalled quiet;
        if (::rename(g_temp, plan.path.c_str()) == 0) {
            g_temp_live = 0;
            return true;
        }
        reason = errno_text(errno);
    }
    remove_temp();
    return false;
}

}  // namespace

bool check_write_target(const char* path, std::string& reason) {
    Plan plan;
    return plan_write(path, ExistingTarget::REPLACE, plan, reason);
}

bool write_file_bytes(const char* path, const void* data, size_t size, std::string& reason,
                      ExistingTarget existing) {
    Plan plan;
    if (!plan_write(path, existing, plan, reason)) return false;
    SignalGuard guard;
    if (plan.way == Way::Descriptor) return write_all(plan.descriptor, data, size, reason);
    if (plan.way == Way::Replace) {
        bool keep_owner_failed = false;
        if (replace_file(plan, data, size, reason, keep_owner_failed)) return true;
        if (!keep_owner_failed) return false;
    }
    return write_in_place(plan, data, size, reason);
}
