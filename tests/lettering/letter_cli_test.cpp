// threadmill-cli letter, run as a program; the output read back as CSV.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "pattern/pattern.h"

namespace {

const std::string kCli = std::string(THREADMILL_BINARY_DIR) + "/threadmill-cli";

int run_letter(const std::string& args) {
    const std::string command = kCli + " letter " + args + " 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class LetterCli : public ::testing::Test {
protected:
    void SetUp() override {
        if (access(kCli.c_str(), X_OK) != 0) GTEST_SKIP() << "threadmill-cli is not built";
        // The process's own name: other test runs on the machine share the folder.
        out_ = ::testing::TempDir() + "letter_cli_test-" + std::to_string(getpid()) + ".csv";
        std::remove(out_.c_str());
    }
    void TearDown() override { std::remove(out_.c_str()); }
    std::string out_;
};

TEST_F(LetterCli, UsageErrorsExitWithTwoAndWriteNothing) {
    const std::string o = out_;
    for (const std::string& args :
         {std::string("I"), "--stitch 0 I " + o, "--stitch -1 I " + o, "--stitch x I " + o,
          "--passes 0 I " + o, "--passes 1.5 I " + o, "--height 0 I " + o, "--bogus I " + o,
          "I " + o + " extra", "I " + o + " --font",
          // Requests for millions of stitches are refused before any is made.
          "--passes 1000000 Hello " + o, "--stitch 1e-9 Hello " + o, "--height 1e9 Hello " + o}) {
        EXPECT_EQ(run_letter(args), 2) << args;
        EXPECT_NE(access(out_.c_str(), F_OK), 0) << args;
    }
}

TEST_F(LetterCli, WritesTheLetteringAtTheOriginWithYFlipped) {
    ASSERT_EQ(run_letter("--passes 1 --height 20 O " + out_), 0);
    ScopedPattern p;
    ASSERT_EQ(p->read_csv(out_.c_str()), 1);
    // The colour change opens block 1; block 0, empty, takes the same colour.
    ASSERT_EQ(p->color_count, 2);
    EXPECT_STREQ(p->colors[0].description, "Text Color");
    EXPECT_STREQ(p->colors[1].description, "Text Color");
    ASSERT_GT(p->stitch_count, 2);
    EXPECT_EQ(p->stitchlist[0].type, COLOR);
    EXPECT_EQ(p->stitchlist[0].x, 0);
    EXPECT_EQ(p->stitchlist[0].y, 0);
    int jumps = 0;
    double top = -1e9, bottom = 1e9;
    for (int i = 1; i < p->stitch_count; ++i) {
        const StitchEntry& e = p->stitchlist[i];
        jumps += e.type == JUMP;
        top = std::max(top, e.y);
        bottom = std::min(bottom, e.y);
    }
    EXPECT_EQ(jumps, 2);
    EXPECT_LT(top, 0);  // the text cell hangs below its top-left corner
    EXPECT_NEAR(top - bottom, 20, 1.0);
}

}  // namespace
