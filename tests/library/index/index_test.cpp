// The index of a folder of designs: the pool of threads, the scan, the facts of a design and
// the cache that keeps them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "formats/format_file.h"
#include "formats/format_table.h"
#include "library/index/design_facts.h"
#include "library/index/facts_cache.h"
#include "library/index/folder_scan.h"
#include "library/index/work_pool.h"
#include "pattern/pattern.h"
#include "support/test_support.h"

namespace {

// A 40 x 20 mm design of two colours with one trim, written in `extension`'s format.
void write_design(const std::string& path, const char* extension) {
    ScopedPattern p;
    p->add_color(0x0000ff, "Red", "");
    p->add_color(0x00ff00, "Green", "");
    // The first two stitches span the full 40 x 20 mm. The later points lie within that box, so
    // they add entries without changing the size.
    p->add_stitch_abs(0, 0, STITCH, 0);
    p->add_stitch_abs(40, 20, STITCH, 0);
    p->add_stitch_abs(40, 0, TRIM, 0);
    p->add_stitch_abs(40, 0, COLOR, 0);
    p->add_stitch_abs(10, 10, STITCH, 0);
    p->add_stitch_abs(10, 10, END, 0);
    // A failed ASSERT leaves this helper but not the test that called it, and it is allowed here
    // because the function returns void.
    ASSERT_EQ(write_format_file(*p, path.c_str(), file_format(extension)), 1) << path;
}

// Strips the root and the slash after it from each path, keeping the order of the scan. The root
// must come without a trailing slash, or the first letter of each name would be lost too.
std::vector<std::string> paths_of(const FolderScan& scan, const std::string& root) {
    std::vector<std::string> paths;
    for (const DesignFile& file : scan.files) paths.push_back(file.path.substr(root.size() + 1));
    return paths;
}

}  // namespace

TEST(WorkPool, EveryIndexRunsOnceAndIsDoneOnTheCallingThread) {
    // A single job, several jobs and the value 0 must all give the same result.
    for (int jobs : {1, 4, 0}) {
        const size_t count = 1000;
        // The counters are atomic because the work runs on several threads, and an index handed
        // out twice could be counted by two of them at once.
        std::vector<std::atomic<int>> runs(count);
        // This plain vector needs no lock because the second callback runs on the calling thread,
        // which is what done_elsewhere verifies.
        std::vector<int> done;
        const std::thread::id caller = std::this_thread::get_id();
        bool done_elsewhere = false;
        const size_t ran = run_parallel(
            count, jobs, [&](size_t i) { ++runs[i]; },
            [&](size_t i) {
                done.push_back(static_cast<int>(i));
                done_elsewhere |= std::this_thread::get_id() != caller;
            });
        EXPECT_EQ(ran, count) << jobs;
        EXPECT_FALSE(done_elsewhere) << jobs;
        EXPECT_TRUE(std::all_of(runs.begin(), runs.end(), [](auto& n) { return n == 1; }));
        // The order of completion is not fixed with several jobs. After sorting, position i must
        // hold i, so a missing or repeated index shows up.
        std::sort(done.begin(), done.end());
        for (size_t i = 0; i < count; ++i) ASSERT_EQ(done[i], static_cast<int>(i)) << jobs;
    }
    // With nothing to do the call returns 0, and the second callback may be left out.
    EXPECT_EQ(run_parallel(0, 3, [](size_t) {}), 0u);
    EXPECT_GE(usable_cores(), 1);
}

TEST(WorkPool, CancelStopsWhatHasNotStarted) {
    std::atomic<bool> cancel{false};
    std::atomic<size_t> started{0};
    const size_t ran = run_parallel(
        100000, 2,
        [&](size_t) {
            // The increment returns a different value to each caller, so exactly one call sees 10
            // and sets the flag.
            if (++started == 10) cancel = true;
        },
        {}, &cancel);
    // The limit lies above 10 because the other thread may start a few more items before it
    // notices the flag.
    EXPECT_LT(ran, 100u);
    // An item that has started is finished and counted, so the result equals the number of starts.
    EXPECT_EQ(ran, started.load());
}

TEST(FolderScan, FindsDesignsBelowTheFolderAndPassesOverTheRest) {
    ScratchDir dir;
    const std::string root = dir.dir();
    ASSERT_EQ(::mkdir(dir.path("roses").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(dir.path("roses/deep").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(dir.path(".hidden").c_str(), 0755), 0);
    // The names cover an upper-case extension, two levels of subfolders, a hidden folder, a hidden
    // file and two extensions that must not be listed.
    for (const char* name : {"b.dst", "A.PES", "roses/c.csv", "roses/deep/d.exp", ".hidden/e.dst",
                             ".f.dst", "notes.txt", "g.edr"})
        write_bytes(dir.path(name), {1, 2, 3});
    // A link's target is relative to the folder holding the link, so this one leads to b.dst in
    // the root. It is listed under its own name.
    ASSERT_EQ(::symlink("../b.dst", dir.path("roses/link.dst").c_str()), 0);
    ASSERT_EQ(::symlink("..", dir.path("roses/up").c_str()), 0);  // a loop, not followed
    // Neither a link to nothing nor a folder with a design's extension may pass as a design,
    // though both names match.
    ASSERT_EQ(::symlink("nothing.dst", dir.path("dangling.dst").c_str()), 0);
    ASSERT_EQ(::mkdir(dir.path("folder.dst").c_str(), 0755), 0);

    FolderScan scan;
    std::string reason;
    // The extra slash must not end up doubled in the paths, as paths_of cuts off a fixed length.
    ASSERT_TRUE(scan_design_folder(root + "/", scan, reason)) << reason;
    // The list comes sorted by path, and the checks below rely on b.dst being at index 1.
    EXPECT_EQ(paths_of(scan, root),
              (std::vector<std::string>{"A.PES", "b.dst", "roses/c.csv", "roses/deep/d.exp",
                                        "roses/link.dst"}));
    EXPECT_EQ(scan.files[1].size, 0u);  // measured by the threads that read them
    ASSERT_TRUE(measure_design_file(scan.files[1]));
    EXPECT_EQ(scan.files[1].size, 3u);
    EXPECT_GT(scan.files[1].modified_ns, 0);
    EXPECT_TRUE(scan.unreadable.empty());

    // A root that cannot be scanned fails as a whole with a reason, unlike an unreadable
    // subfolder, which is noted while the scan goes on.
    EXPECT_FALSE(scan_design_folder(dir.path("b.dst"), scan, reason));
    EXPECT_EQ(reason, "not a folder");
    EXPECT_FALSE(scan_design_folder(dir.path("missing"), scan, reason));
    EXPECT_EQ(reason, "No such file or directory");
}

TEST(FolderScan, AnUnreadableSubfolderIsReportedAndTheRestListed) {
    ScratchDir dir;
    ASSERT_EQ(::mkdir(dir.path("locked").c_str(), 0755), 0);
    write_bytes(dir.path("locked/a.dst"), {1});
    write_bytes(dir.path("b.dst"), {1});
    ::chmod(dir.path("locked").c_str(), 0);
    ::chmod(dir.dir().c_str(), 0755);
    // As root every folder is readable: the scan runs as nobody.
    const pid_t child = ::fork();
    // Expectations made in the child would not reach the parent's results, so the child reports
    // through its exit code. It leaves with _exit to skip the exit handlers and buffers inherited
    // from the parent.
    if (child == 0) {
        // The group must change first, since after setuid the process no longer has the right to
        // change it. Code 2 means the privileges could not be dropped.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        FolderScan scan;
        std::string reason;
        const bool listed = scan_design_folder(dir.dir(), scan, reason);
        const bool right =
            listed && paths_of(scan, dir.dir()) == std::vector<std::string>{"b.dst"} &&
            scan.unreadable == std::vector<std::string>{dir.path("locked") + ": Permission denied"};
        ::_exit(right ? 0 : 3);
    }
    // If waitpid fails, the -1 stays and does not count as a normal exit, so the test fails.
    int status = -1;
    ::waitpid(child, &status, 0);
    ::chmod(dir.path("locked").c_str(), 0755);
    // On Linux the printed status holds the exit code times 256: 512 means the user could not be
    // changed, 768 that the scan gave a wrong result.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(DesignFacts, OfEachFormatWrittenAndOfADamagedFile) {
    ScratchDir dir;
    for (const char* extension : {"dst", "csv", "pes", "exp"}) {
        const std::string path = dir.path(std::string("design.") + extension);
        write_design(path, extension);
        // read_design_facts also fills the pattern it is given, so the stitch count can be
        // compared with the entries actually read.
        ScopedPattern p;
        const DesignFacts facts = read_design_facts(path.c_str(), *p);
        ASSERT_FALSE(facts.damaged()) << extension << ": " << facts.error;
        // Formats are compared by address, so file_format must return the same table entry for the
        // same extension.
        EXPECT_EQ(facts.format, &file_format(extension));
        // DST, for one, stores moves in tenths of a millimetre, and 0.05 is half such a step.
        EXPECT_NEAR(facts.width_mm, 40, 0.05) << extension;
        EXPECT_NEAR(facts.height_mm, 20, 0.05) << extension;
        EXPECT_EQ(facts.stitches, p->stitch_count) << extension;
        EXPECT_EQ(facts.colors, 2) << extension;  // one thread for each block
    }
    // CSV keeps every entry as it is, the trim among them.
    ScopedPattern p;
    EXPECT_EQ(read_design_facts(dir.path("design.csv").c_str(), *p).trims, 1);

    // Four bytes of signature and nothing after them: the format is still recognised, but the file
    // counts as damaged and fits no hoop.
    write_bytes(dir.path("torn.pes"), {'#', 'P', 'E', 'S'});
    const DesignFacts torn = read_design_facts(dir.path("torn.pes").c_str(), *p);
    EXPECT_TRUE(torn.damaged());
    EXPECT_EQ(torn.format, &file_format("pes"));
    EXPECT_FALSE(fits_hoop(torn, {100, 100}));
    const DesignFacts missing = read_design_facts(dir.path("gone.dst").c_str(), *p);
    EXPECT_EQ(missing.error, "No such file or directory");
}

TEST(DesignFacts, FitsAHoopByItsSize) {
    DesignFacts facts;
    facts.width_mm = 120;
    facts.height_mm = 90;
    // The width of 120 exceeds 100 here. In the 200 x 80 hoop below it is the height of 90 that
    // does not fit.
    EXPECT_FALSE(fits_hoop(facts, {100, 100}));
    EXPECT_TRUE(fits_hoop(facts, {130, 180}));
    EXPECT_FALSE(fits_hoop(facts, {200, 80}));
    EXPECT_FALSE(fits_hoop(facts, {95, 130}));  // only after a quarter turn
    facts.width_mm = 100;
    facts.height_mm = 100;
    // The limits are inclusive: a design exactly as large as the hoop fits.
    EXPECT_TRUE(fits_hoop(facts, {100, 100}));
    EXPECT_EQ(preset_hoops().size(), 7u);
}

TEST(FactsCache, KeepsAnEntryForThePathSizeAndTime) {
    ScratchDir dir;
    // Neither level of this folder is created here, so the first store has to do it.
    FactsCache cache(dir.path("cache/library"));
    // No such design exists on disk: the cache works from the path, size and time it is given. The
    // time differs by a single nanosecond below, so it must be kept as a whole 64-bit integer.
    const DesignFile file{"/designs/rose.pes", 1234, 1700000000123456789};
    CachedDesign entry;
    entry.facts.format = &file_format("pes");
    // 12.5 and 7.25 are exact in binary, so they can be compared for equality after the round
    // trip.
    entry.facts.width_mm = 12.5;
    entry.facts.height_mm = 7.25;
    entry.facts.stitches = 5000;
    entry.facts.colors = 3;
    entry.facts.trims = 2;
    // The explicit length of 10 keeps the zero byte and what follows it. Without it the string
    // would end after PNG.
    entry.thumbnail = std::string("\x89PNG\0bytes", 10);
    std::string reason;
    ASSERT_TRUE(cache.store(file, entry, reason)) << reason;

    CachedDesign back;
    ASSERT_TRUE(cache.load(file, back));
    EXPECT_EQ(back.facts.format, entry.facts.format);
    EXPECT_EQ(back.facts.width_mm, 12.5);
    EXPECT_EQ(back.facts.height_mm, 7.25);
    EXPECT_EQ(back.facts.stitches, 5000);
    EXPECT_EQ(back.facts.colors, 3);
    EXPECT_EQ(back.facts.trims, 2);
    EXPECT_EQ(back.thumbnail, entry.thumbnail);
    EXPECT_FALSE(back.facts.damaged());

    // A changed file is another design: its entry is stale.
    for (DesignFile changed : {DesignFile{file.path, 1235, file.modified_ns},
                               DesignFile{file.path, file.size, file.modified_ns + 1},
                               DesignFile{"/designs/other.pes", file.size, file.modified_ns}})
        EXPECT_FALSE(cache.load(changed, back)) << changed.path;

    // A damaged file is kept with its reason; a damaged entry is no entry.
    CachedDesign damaged;
    damaged.facts.error = "the file ends before its stitch data";
    // This replaces the entry stored above for the same file. As back still holds the old facts,
    // load must also clear the format to null.
    ASSERT_TRUE(cache.store(file, damaged, reason));
    ASSERT_TRUE(cache.load(file, back));
    EXPECT_EQ(back.facts.error, damaged.facts.error);
    EXPECT_EQ(back.facts.format, nullptr);
    Bytes bytes = read_bytes(cache.entry_path(file.path));
    // The entry is cut to nothing, to three bytes, to half and to one byte short. Even the last
    // cut must be noticed.
    for (size_t keep : {size_t{0}, size_t{3}, bytes.size() / 2, bytes.size() - 1}) {
        write_bytes(cache.entry_path(file.path), Bytes(bytes.begin(), bytes.begin() + keep));
        EXPECT_FALSE(cache.load(file, back)) << keep;
    }
    const std::string entry_file = cache.entry_path(file.path);
    EXPECT_EQ(folder_entries(entry_file.substr(0, entry_file.rfind('/'))).size(),
              1u);  // no temporary left
}

TEST(FactsCache, LivesUnderTheUsersCacheFolder) {
    const char* saved = std::getenv("XDG_CACHE_HOME");
    // The value is copied because a later setenv may invalidate the pointer that getenv returned.
    const std::string before = saved ? saved : "";
    ::setenv("XDG_CACHE_HOME", "/home/u/.cache-elsewhere", 1);
    EXPECT_EQ(default_cache_folder(), "/home/u/.cache-elsewhere/threadmill/library");
    ::setenv("XDG_CACHE_HOME", "relative", 1);
    ::setenv("HOME", ::getenv("HOME") ? ::getenv("HOME") : "/root", 1);
    // A relative XDG_CACHE_HOME is ignored, and the folder falls back to .cache under HOME.
    EXPECT_EQ(default_cache_folder(), std::string(::getenv("HOME")) + "/.cache/threadmill/library");
    // A variable that was not set is removed again, since being unset differs from being empty.
    if (saved)
        ::setenv("XDG_CACHE_HOME", before.c_str(), 1);
    else
        ::unsetenv("XDG_CACHE_HOME");
}
