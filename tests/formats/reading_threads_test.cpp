// A design read on a worker thread (as the desktop program opens files) touches none of the
// state the interface thread is using at the same time: its status line, its last format
// error, its random colours and the CSV fields it holds.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "formats/csv.h"
#include "formats/dispatch.h"
#include "formats/format_file.h"
#include "formats/format_table.h"
#include "pattern/pattern.h"
#include "report/format_error.h"
#include "support/test_support.h"

namespace {

TEST(ReadingThreads, AWorkerLeavesTheInterfaceThreadsStateAlone) {
    RecordingSink sink;  // this thread's status bar
    set_format_error("the reason shown");
    const char* field = csv_field("a,kept,c", 2);

    std::string worker_error;
    int worker_colors = 0;
    std::thread worker([&] {
        // Colour changes without colours: the top-up draws random colours.
        const std::string csv = "*STITCH,0,0\n*COLOR,0,0\n*STITCH,1,1\n*COLOR,1,1\n*STITCH,2,2\n";
        ScopedPattern read;
        read_format_bytes(*read, reinterpret_cast<const unsigned char*>(csv.data()), csv.size(),
                          "w.csv", file_format("csv"));
        worker_colors = read->color_count;
        ScopedPattern missing;
        read_format_file(*missing, "/nonexistent/w.dst", file_format("dst"));
        worker_error = last_format_error();
        for (int i = 0; i < 20; ++i) csv_field("x,y,z", 1);
    });
    worker.join();

    EXPECT_EQ(worker_colors, 3);
    EXPECT_EQ(worker_error, "No such file or directory");
    EXPECT_EQ(last_format_error(), "the reason shown");
    EXPECT_STREQ(field, "kept");
    EXPECT_TRUE(sink.texts.empty()) << sink.texts.front().second;
}

// A reading asked to stop gives up at its next entry and fails with that reason; the design
// takes entries again after.
TEST(ReadingThreads, AStoppedReadingFailsWithItsReason) {
    std::string csv;
    for (int i = 0; i < 1000; ++i) csv += "*STITCH," + std::to_string(i) + ",0\n";
    const std::vector<unsigned char> bytes(csv.begin(), csv.end());
    std::atomic<bool> stop{true};
    ScopedPattern p;
    p->stop_reading = &stop;
    EXPECT_EQ(read_design(*p, "stopped.csv", file_format("csv"), &bytes), 0);
    EXPECT_EQ(last_format_error(), "the opening was cancelled");
    EXPECT_EQ(p->stitch_count, 0);
    stop = false;
    EXPECT_EQ(read_design(*p, "stopped.csv", file_format("csv"), &bytes), 1);
    EXPECT_EQ(p->stitch_count, 1000);
}

// Each thread draws its own sequence: what one draws does not move another's.
TEST(ReadingThreads, EachThreadHasItsOwnRandomColours) {
    auto first_draws = [] {
        std::vector<int> draws;
        std::thread([&] {
            for (int i = 0; i < 3; ++i) draws.push_back(next_random());
        }).join();
        return draws;
    };
    const std::vector<int> before = first_draws();
    for (int i = 0; i < 100; ++i) next_random();
    EXPECT_EQ(first_draws(), before);
}

}  // namespace
