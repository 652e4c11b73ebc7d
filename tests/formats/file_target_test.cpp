// What writing a file does to each kind of target, for every writer; and that a write cut
// short by a signal or the file size limit leaves no temporary file behind.
#include "formats/file_target.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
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
    // Only root may give a file to another user, so the ownership steps further down run only
    // then.
    const bool root = ::geteuid() == 0;
    // The umask can be read only by setting it, so it is set to 0 and put back at once. It is
    // needed to work out the mode of a newly made file: with a mask of 022, 0666 & ~022 gives
    // 0644.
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
                 // An owner other than the running user shows whether the write keeps ownership: a
                 // new file put in place of the old one would belong to root unless its owner was
                 // set again.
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
        {"read-only",
         [](const ScratchDir& d) {
             write_text(d.path("target"), kOld);
             // The folder itself stays writable, so putting a new file in its place would be
             // possible; the mode of the target alone must cause the refusal. The check below
             // makes no exception for root, whom the system would let open the file.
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
             // The link text is relative, so it resolves inside the scratch folder, beside the
             // link.
             return ::symlink("real", d.path("target").c_str()) == 0;
         },
         [](const ScratchDir& d, bool ok, const std::string&) {
             EXPECT_TRUE(ok);
             // The link must survive and the bytes must land in the file it points to. Replacing
             // the name "target" itself would leave "real" with the old text.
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
             // The old text is 36 bytes and the new one 21, so a write in place that didn't cut
             // the file would leave 15 old bytes at the end.
             write_text(d.path("target"), kOld + kOld + kOld);  // longer than the new bytes
             return ::link(d.path("target").c_str(), d.path("other").c_str()) == 0;
         },
         [](const ScratchDir& d, bool ok, const std::string&) {
             EXPECT_TRUE(ok);
             EXPECT_EQ(file_text(d.path("other")), kNew);
             // The same inode and a link count of 2 prove the write went into the existing file. A
             // rename over "target" would split the two names and leave "other" with the old text.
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
             // The device number is compared too, so the node must still be the one made above and
             // not an ordinary file in its place.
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
        // Asked before the write, while the target is still untouched. Its answer must match what
        // the write then does, and on a refusal both must give the same reason.
        const bool allowed = check_write_target(target.c_str(), refusal);
        // A FIFO is written in place, which waits for its reader.
        std::thread reader;
        // Opening a FIFO for writing blocks until someone opens it for reading, so the reader has
        // to be started before the write. For a missing target stat_of gives mode 0 and no thread
        // starts.
        if (S_ISFIFO(stat_of(target).st_mode))
            reader = std::thread([&] { write_text(dir.path("received"), file_text(target)); });
        std::string reason;
        const bool ok = write_file_bytes(target.c_str(), kNew.data(), kNew.size(), reason);
        // The reader stores what it got in "received", so it must finish before check reads that
        // file and before the folder is listed.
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

// Relies on temporary files having names that start with a dot, which the targets in these tests
// don't.
bool has_temporary_file(const std::string& folder) {
    for (const std::string& name : folder_entries(folder))
        if (name[0] == '.') return true;
    return false;
}

// SIGINT and SIGTERM that arrive while the temporary file exists remove it, and the process
// still ends by the signal; the target holds the old or the new bytes, never a part.
TEST(FileTarget, SignalsLeaveNoTemporaryFile) {
    // 32 MiB makes each write last long enough for the parent to see the temporary file and send
    // the signal while it exists.
    const std::string big(32 << 20, 'x');
    for (int signal_number : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal_number);
        ScratchDir dir;
        const std::string target = dir.path("design.csv");
        write_text(target, kOld);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::alarm(60);  // never outlives a test run that went wrong
            std::string reason;
            // Writes again and again so that the parent has many chances to catch one under way.
            // Running out of rounds ends with status 3, which fails the check for death by signal.
            for (int i = 0; i < 1000; ++i)
                write_file_bytes(target.c_str(), big.data(), big.size(), reason);
            ::_exit(3);
        }
        // Waits at most 20 seconds for a temporary file to show up. The signal is sent either way,
        // so the waitpid below doesn't hang on a child that never made one.
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!has_temporary_file(dir.dir()) && std::chrono::steady_clock::now() < give_up)
            std::this_thread::yield();
        ::kill(pid, signal_number);
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << status;
        EXPECT_EQ(folder_entries(dir.dir()), std::vector<std::string>{"design.csv"});
        // Only 12 bytes (old) or 33554432 (new) are allowed; a size in between would mean a partly
        // written target.
        const size_t size = stat_of(target).st_size;
        EXPECT_TRUE(size == kOld.size() || size == big.size()) << size;
    }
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
