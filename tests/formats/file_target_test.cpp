// What writing a file does to each kind of target, for every writer; and that a write cut
// short by a signal or the file size limit leaves no temporary file behind.
#include "formats/file_target.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "pattern/pattern.h"
#include "report/format_error.h"
#include "support/test_support.h"

namespace {

// The two texts differ in length, 12 bytes against 21, so a size or a leftover tail tells them
// apart as well as the content does.
const std::string kOld = "old content\n";
const std::string kNew = "the new design bytes\n";

// Follows symbolic links. The struct starts zeroed and the result of the call is ignored, so a
// path that doesn't exist gives mode 0, which fails every file type test such as S_ISFIFO.
struct stat stat_of(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st;
}

// Uses lstat, which looks at the name itself. With stat_of, a link that is still there and a plain
// file that took its place would look the same.
bool is_link(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

void write_text(const std::string& path, const std::string& text) {
    write_bytes(path, Bytes(text.begin(), text.end()));
}

// One row of the table below. The test calls make in a fresh folder, writes kNew to "target",
// calls check, then compares the folder listing with entries. That listing is sorted first, so
// entries must be in alphabetical order.
struct TargetKind {
    const char* name;
    // Makes "target" (and whatever else the kind needs) in the folder; false: not possible
    // here (a device node needs root).
    std::function<bool(const ScratchDir&)> make;
    // What must hold once the write has returned `ok` with `reason`.
    std::function<void(const ScratchDir&, bool ok, const std::string& reason)> check;
    // The names the folder holds afterwards: anything more is a leftover.
    std::vector<std::string> entries;
};

TEST(FileTarget, EveryKindOfTarget) {
    const bool root = ::geteuid() == 0;
    ino_t empty_inode = 0;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const std::vector<TargetKind> kinds = {
        {"missing",
         [](const ScratchDir&) { return true; },
         [&](const ScratchDir& d, bool ok, const std::string&) {
             EXPECT_TRUE(ok);
             EXPECT_EQ(file_text(d.path("target")), kNew);
             EXPECT_EQ(stat_of(d.path("target")).st_mode & 07777, 0666 & ~mask);
         },
         {"target"}},
        {"ordinary, one link",
         [&](const ScratchDir& d) {
             write_text(d.path("target"), kOld);
             ::chmod(d.path("target").c_str(), 0640);
             if (root) {
                 EXPECT_EQ(::chown(d.path("target").c_str(), 65534, 65534), 0);
             }
             return true;
         },
         [&](const ScratchDir& d, bool ok, const std::string&) {
             EXPECT_TRUE(ok);
             EXPECT_EQ(file_text(d.path("target")), kNew);
             const struct stat st = stat_of(d.path("target"));
             EXPECT_EQ(st.st_mode & 07777, 0640u);
             if (root) {
                 EXPECT_EQ(st.st_uid, 65534u);
                 EXPECT_EQ(st.st_gid, 65534u);
             }
         },
         {"target"}},
        // A file a thumbnail service made keeps its inode: the service reads it back through
        // the descriptor it holds.
        {"empty ordinary file",
         [&](const ScratchDir& d) {
             write_text(d.path("target"), "");
             empty_inode = stat_of(d.path("target")).st_ino;
             return true;
         },
         [&](const ScratchDir& d, bool ok, const std::string&) {
             EXPECT_TRUE(ok);
             EXPECT_EQ(file_text(d.path("target")), kNew);
             EXPECT_EQ(stat_of(d.path("target")).st_ino, empty_inode);
         },
         {"target"}},
        {"read-only",
         [](const ScratchDir& d) {
             write_text(d.path("target"), kOld);
             return ::chmod(d.path("target").c_str(), 0444) == 0;
         },
         [](const ScratchDir& d, bool ok, const std::string& reason) {
             EXPECT_FALSE(ok);
             EXPECT_EQ(reason, "Permission denied");
             EXPECT_EQ(file_text(d.path("target")), kOld);
         },
         {"target"}},
        {"symbolic link",
         [](const ScratchDir& d) {
             write_text(d.path("real"), kOld);
             ::chmod(d.path("real").c_str(), 0600);
             return ::symlink("real", d.path("target").c_str()) == 0;
         },
         [](const ScratchDir& d, bool ok, const std::string&) {
             EXPECT_TRUE(ok);
             EXPECT_TRUE(is_link(d.path("target")));
             EXPECT_EQ(file_text(d.path("real")), kNew);
             EXPECT_EQ(stat_of(d.path("real")).st_mode & 07777, 0600u);
         },
         {"real", "target"}},
        {"symbolic link to a file not made yet",
         [](const ScratchDir& d) { return ::symlink("made", d.path("target").c_str()) == 0; },
         [](const ScratchDir& d, bool ok, const std::string&) {
             EXPECT_TRUE(ok);
             EXPECT_TRUE(is_link(d.path("target")));
             EXPECT_EQ(file_text(d.path("made")), kNew);
         },
         {"made", "target"}},
        {"second hard link",
         [](const ScratchDir& d) {
             write_text(d.path("target"), kOld + kOld + kOld);  // longer than the new bytes
             return ::link(d.path("target").c_str(), d.path("other").c_str()) == 0;
         },
         [](const ScratchDir& d, bool ok, const std::string&) {
             EXPECT_TRUE(ok);
             EXPECT_EQ(file_text(d.path("other")), kNew);
             EXPECT_EQ(stat_of(d.path("target")).st_ino, stat_of(d.path("other")).st_ino);
             EXPECT_EQ(stat_of(d.path("target")).st_nlink, 2u);
         },
         {"other", "target"}},
        {"FIFO with a reader",
         [](const ScratchDir& d) { return ::mkfifo(d.path("target").c_str(), 0644) == 0; },
         [](const ScratchDir& d, bool ok, const std::string&) {
             EXPECT_TRUE(ok);
             EXPECT_TRUE(S_ISFIFO(stat_of(d.path("target")).st_mode));
             EXPECT_EQ(file_text(d.path("received")), kNew);
         },
         {"received", "target"}},
        {"character device",
         [](const ScratchDir& d) {
             return ::mknod(d.path("target").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
         },
         [](const ScratchDir& d, bool ok, const std::string&) {
             EXPECT_TRUE(ok);
             const struct stat st = stat_of(d.path("target"));
             EXPECT_TRUE(S_ISCHR(st.st_mode));
             EXPECT_EQ(st.st_rdev, makedev(1, 3));
         },
         {"target"}},
        {"folder",
         [](const ScratchDir& d) { return ::mkdir(d.path("target").c_str(), 0755) == 0; },
         [](const ScratchDir&, bool ok, const std::string& reason) {
             EXPECT_FALSE(ok);
             EXPECT_EQ(reason, "Is a directory");
         },
         {"target"}},
    };

    for (const TargetKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        ScratchDir dir;
        if (!kind.make(dir)) {
            std::printf("[ skipped  ] %s: cannot be made here\n", kind.name);
            continue;
        }
        const std::string target = dir.path("target");
        std::string refusal;
        const bool allowed = check_write_target(target.c_str(), refusal);
        // A FIFO is written in place, which waits for its reader.
        std::thread reader;
        if (S_ISFIFO(stat_of(target).st_mode))
            reader = std::thread([&] { write_text(dir.path("received"), file_text(target)); });
        std::string reason;
        const bool ok = write_file_bytes(target.c_str(), kNew.data(), kNew.size(), reason);
        if (reader.joinable()) reader.join();
        EXPECT_EQ(allowed, ok);
        if (!ok) {
            EXPECT_EQ(refusal, reason);
        }
        kind.check(dir, ok, reason);
        std::vector<std::string> entries = folder_entries(dir.dir());
        std::sort(entries.begin(), entries.end());
        EXPECT_EQ(entries, kind.entries);
    }
}

// /dev/fd/N (like /dev/stdout) is written through the descriptor as the caller opened it:
// a file opened for appending gets the bytes at its end and is never replaced.
TEST(FileTarget, NamedDescriptorIsWrittenThrough) {
    ScratchDir dir;
    const std::string log = dir.path("log");
    write_text(log, kOld);
    const int appending = ::open(log.c_str(), O_WRONLY | O_APPEND);
    const int reading = ::open(log.c_str(), O_RDONLY);
    ASSERT_GE(appending, 0);
    std::string reason;
    const std::string name = "/dev/fd/" + std::to_string(appending);
    EXPECT_TRUE(write_file_bytes(name.c_str(), kNew.data(), kNew.size(), reason)) << reason;
    EXPECT_EQ(file_text(log), kOld + kNew);
    // This descriptor was opened for reading only, so writing through it must fail, although the
    // file's own permissions would allow a new open for writing.
    const std::string read_only = "/proc/self/fd/" + std::to_string(reading);
    EXPECT_FALSE(write_file_bytes(read_only.c_str(), kNew.data(), kNew.size(), reason));
    EXPECT_EQ(reason, "Bad file descriptor");
    ::close(appending);
    ::close(reading);
    EXPECT_EQ(folder_entries(dir.dir()), std::vector<std::string>{"log"});
}

// Asked to keep the target, a write goes into the file a reader holds open, which then reads
// the new bytes through its own descriptor, whatever the file held before.
TEST(FileTarget, KeptTargetIsReadBackThroughAHeldDescriptor) {
    ScratchDir dir;
    const std::string target = dir.path("thumbnail.png");
    write_text(target, kOld + kOld + kOld);
    const int held = ::open(target.c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    std::string reason;
    ASSERT_TRUE(write_file_bytes(target.c_str(), kNew.data(), kNew.size(), reason,
                                 ExistingTarget::KEEP_INODE))
        << reason;
    std::string seen(100, '\0');
    seen.resize(static_cast<size_t>(::pread(held, &seen[0], seen.size(), 0)));
    EXPECT_EQ(seen, kNew);
    ::close(held);
    EXPECT_EQ(folder_entries(dir.dir()), std::vector<std::string>{"thumbnail.png"});
}

// A write in place waits for the advisory lock another writer holds on the target, so the
// two never mix their bytes; it ends once the lock is let go.
TEST(FileTarget, WriteInPlaceWaitsForTheLock) {
    ScratchDir dir;
    const std::string target = dir.path("target"), other = dir.path("other");
    write_text(target, kOld);
    ASSERT_EQ(::link(target.c_str(), other.c_str()), 0);  // written in place
    const int holder = ::open(target.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(20);
        std::string reason;
        ::_exit(write_file_bytes(target.c_str(), kNew.data(), kNew.size(), reason) ? 0 : 1);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(file_text(target), kOld) << "written while another held the lock";
    ::flock(holder, LOCK_UN);
    ::close(holder);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(file_text(other), kNew);
}

// Every writer goes through the one policy: each refuses a read-only target, and each
// writes a hard-linked one in place, so the other name sees the design.
TEST(FileTarget, EveryWriterKeepsThePolicy) {
    using Writer = std::function<bool(Pattern&, const std::string&)>;
    const std::vector<std::pair<const char*, Writer>> writers = {
        {"dst", [](Pattern& p, const std::string& path) { return p.write_dst(path.c_str()); }},
        {"csv", [](Pattern& p, const std::string& path) { return p.write_csv(path.c_str()); }},
        {"exp", [](Pattern& p, const std::string& path) { return p.write_exp(path.c_str()); }},
        {"pcs", [](Pattern& p, const std::string& path) { return p.write_pcs(path.c_str()); }},
        {"ksm", [](Pattern& p, const std::string& path) { return p.write_ksm(path.c_str()); }},
        {"lines.csv",
         [](Pattern& p, const std::string& path) {
             // The result is judged by the log, so old messages go first. Otherwise the "Wrote
             // file " line of the successful write would make the later, refused one look
             // successful.
             p.messages.clear();
             write_lines_analysis_to(p, path.c_str());
             return log_text(p).find("Wrote file ") != std::string::npos;
         }},
    };
    RecordingSink sink;
    for (const auto& [name, write] : writers) {
        SCOPED_TRACE(name);
        ScratchDir dir;
        ScopedPattern p;
        // The design needs some stitches because a writer may refuse an empty one, as the EXP
        // writer does.
        for (int i = 0; i < 20; ++i) p->add_stitch_abs(i, i % 3, STITCH, 0);
        const std::string linked = dir.path("linked"), other = dir.path("other");
        write_text(linked, kOld);
        ASSERT_EQ(::link(linked.c_str(), other.c_str()), 0);
        EXPECT_TRUE(write(*p, linked));
        EXPECT_NE(file_text(other), kOld);
        EXPECT_EQ(file_text(other), file_text(linked));

        const std::string locked = dir.path("locked");
        write_text(locked, kOld);
        ::chmod(locked.c_str(), 0444);
        // Clears any earlier reason, so the text checked below must come from this write.
        clear_format_error();
        EXPECT_FALSE(write(*p, locked));
        EXPECT_EQ(last_format_error(), "Permission denied");
        EXPECT_EQ(file_text(locked), kOld);
        // The three names are "linked", "other" and "locked"; a fourth would be a leftover
        // temporary file.
        EXPECT_EQ(folder_entries(dir.dir()).size(), 3u);
    }
}

// Runs `body` in a child process and returns its wait status.
int in_child(const std::function<void()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        body();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

// The name of the temporary file in `folder`, or "".
std::string temporary_file(const std::string& folder) {
    for (const std::string& name : folder_entries(folder))
        if (name[0] == '.') return name;
    return "";
}

// SIGINT, SIGTERM, SIGHUP and SIGQUIT that arrive while the temporary file exists remove it,
// and the process still ends by the signal; the target holds the old or the new bytes, never
// a part. The temporary file is named for its target and for the program.
TEST(FileTarget, SignalsLeaveNoTemporaryFile) {
    const std::string big(32 << 20, 'x');
    for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(signal_number);
        ScratchDir dir;
        const std::string target = dir.path("design.csv");
        write_text(target, kOld);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::alarm(60);  // never outlives a test run that went wrong
            const struct rlimit no_core = {0, 0};
            ::setrlimit(RLIMIT_CORE, &no_core);  // SIGQUIT would leave one
            std::string reason;
            for (int i = 0; i < 1000; ++i)
                write_file_bytes(target.c_str(), big.data(), big.size(), reason);
            ::_exit(3);
        }
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::string temporary;
        while ((temporary = temporary_file(dir.dir())).empty() &&
               std::chrono::steady_clock::now() < give_up)
            std::this_thread::yield();
        EXPECT_EQ(temporary.rfind(".design.csv.threadmill-", 0), 0u) << temporary;
        EXPECT_EQ(temporary.size(), std::string(".design.csv.threadmill-XXXXXX").size());
        ::kill(pid, signal_number);
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << status;
        EXPECT_EQ(folder_entries(dir.dir()), std::vector<std::string>{"design.csv"});
        const size_t size = stat_of(target).st_size;
        EXPECT_TRUE(size == kOld.size() || size == big.size()) << size;
    }
}

// A save removes the temporary files of its target that a killed process left (older than
// a minute and locked by nobody), and nothing else.
TEST(FileTarget, StaleTemporaryFilesOfTheTargetAreRemoved) {
    ScratchDir dir;
    const std::string target = dir.path("design.dst");
    write_text(target, kOld);
    auto make = [&](const std::string& name, int age_seconds) {
        write_text(dir.path(name), kOld);
        const struct timespec when[2] = {{::time(nullptr) - age_seconds, 0},
                                         {::time(nullptr) - age_seconds, 0}};
        ::utimensat(AT_FDCWD, dir.path(name).c_str(), when, 0);
    };
    make(".design.dst.threadmill-a1b2c3", 120);  // left by a killed process: removed
    make(".design.dst.threadmill-fresh1", 5);    // perhaps still being written
    make(".design.dst.threadmill-held12", 120);  // its writer is alive: it holds the lock
    make(".other.dst.threadmill-a1b2c3", 120);   // another target's
    make(".design.dst.a1b2c3", 120);             // not named as ours
    const int writer = ::open(dir.path(".design.dst.threadmill-held12").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);
    std::string reason;
    ASSERT_TRUE(write_file_bytes(target.c_str(), kNew.data(), kNew.size(), reason)) << reason;
    ::close(writer);
    std::vector<std::string> entries = folder_entries(dir.dir());
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries,
              (std::vector<std::string>{".design.dst.a1b2c3", ".design.dst.threadmill-fresh1",
                                        ".design.dst.threadmill-held12",
                                        ".other.dst.threadmill-a1b2c3", "design.dst"}));
}

// In a folder the user may not write, no temporary file can be made: a target the user may
// write is written in place (under the lock), a missing one is refused.
TEST(FileTarget, WritableTargetInAnUnwritableFolderIsWrittenInPlace) {
    ScratchDir dir;
    const std::string target = dir.path("shared.dst"), missing = dir.path("new.dst");
    write_text(target, kOld);
    ::chmod(target.c_str(), 0666);
    ::chmod(dir.dir().c_str(), 0555);
    const ino_t inode = stat_of(target).st_ino;
    const int status = in_child([&] {
        // As root every folder is writable: the write runs as nobody.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        std::string reason;
        if (!write_file_bytes(target.c_str(), kNew.data(), kNew.size(), reason)) ::_exit(3);
        const bool refused = !write_file_bytes(missing.c_str(), kNew.data(), kNew.size(), reason);
        ::_exit(refused && reason == "Permission denied" ? 0 : 4);
    });
    ::chmod(dir.dir().c_str(), 0755);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(file_text(target), kNew);
    EXPECT_EQ(stat_of(target).st_ino, inode);
    EXPECT_EQ(folder_entries(dir.dir()), std::vector<std::string>{"shared.dst"});
}

// A write past the file size limit fails with a reason instead of ending the process.
TEST(FileTarget, FileSizeLimitIsAReason) {
    ScratchDir dir;
    const std::string target = dir.path("design.dst");
    write_text(target, kOld);
    const int status = in_child([&] {
        // Set in a child because a lowered hard limit can't be raised again without privilege and
        // would hamper the later tests. The 1 MiB write is far beyond the 4096 bytes allowed.
        struct rlimit small = {4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        const std::string big(1 << 20, 'x');
        std::string reason;
        const bool ok = write_file_bytes(target.c_str(), big.data(), big.size(), reason);
        ::_exit(!ok && reason == "File too large" ? 0 : 1);
    });
    // By default, passing the limit raises SIGXFSZ, which kills the process; WIFEXITED would then
    // be false. Status 0 also requires the write to have failed with the expected reason.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(file_text(target), kOld);
    EXPECT_EQ(folder_entries(dir.dir()), std::vector<std::string>{"design.dst"});
}

}  // namespace
