// threadmill-cli letter, run as a program; the output read back as CSV and held against the
// glyph outlines.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "lettering/letter_dialog.h"
#include "lettering/styles/letter_shapes.h"
#include "lettering/text_outline.h"
#include "pattern/pattern.h"
#include "support/gui_environment.h"
#include "support/outline_distance.h"

namespace {

// Runs the command-line program through the shell and judges it by its exit code and the CSV file
// it leaves, which is loaded back into a pattern. The fixture removes the output file before and
// after a test, so a file found afterwards was written by that run.
const std::string kCli = std::string(THREADMILL_BINARY_DIR) + "/threadmill-cli";

// The arguments go to the shell unquoted, so spaces separate them. A program that did not exit
// normally, for instance one ended by a signal, gives -1, which matches no expected code.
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
    // Starts after the colour entry, whose y of 0 would lift top to 0 and break the check that the
    // text lies below the origin.
    for (int i = 1; i < p->stitch_count; ++i) {
        const StitchEntry& e = p->stitchlist[i];
        jumps += e.type == JUMP;
        top = std::max(top, e.y);
        bottom = std::min(bottom, e.y);
    }
    // One pass over O has one jump for the outer outline and one for the inner.
    EXPECT_EQ(jumps, 2);
    EXPECT_LT(top, 0);  // the text cell hangs below its top-left corner
    EXPECT_NEAR(top - bottom, 20, 1.0);
}

TEST_F(LetterCli, StyleOptionsOfAnotherStyleAreUsageErrors) {
    const std::string o = " I " + out_;
    for (const std::string& args :
         {"--style zigzag" + o, "--style fill --passes 2" + o, "--style fill --no-details" + o,
          "--style satin --stitch 2" + o, "--style satin --angle 30" + o,
          "--angle 30" + o,  // the running style is the default
          "--style running --no-underlay" + o, "--style fill --density 0.4" + o,
          "--style fill --spacing 0" + o, "--style fill --stitch 7.5" + o,
          "--style fill --angle x" + o, "--style satin --density 0" + o,
          "--style satin --pull-compensation 3" + o, "--style satin --pull-compensation -1" + o,
          // A fill of a letter five metres tall is refused by its estimate.
          "--style fill --height 5000" + o, "--style fill --spacing 0.0001" + o}) {
        EXPECT_EQ(run_letter(args), 2) << args;
        EXPECT_NE(access(out_.c_str(), F_OK), 0) << args;
    }
}

// The glyph outlines of `text` as the command takes them at `height_mm`, in design space
// (y upwards).
std::vector<Ring> outlines(const char* text, double height_mm) {
    const QFont font = font_from_log_font(default_lettering_font(96));
    const QString q = QString::fromLatin1(text);
    const PathRect e = GetPathExtents(GetTextPath(font, q, 0, 0));
    const double scale = height_mm / (e.bottom - e.top);
    std::vector<Ring> rings = path_rings(GetTextPath(font, q, 0, 0, 16), scale, scale);
    for (Ring& r : rings)
        for (Vec2& p : r) p.y = -p.y;
    return rings;
}

struct StyledRun {
    ScopedPattern design;
    std::vector<std::pair<Vec2, Vec2>> stitches;  // consecutive STITCH pairs, by letter
    std::vector<int> letter;                      // the letter of each of them
};

// Runs the command on three letters and checks what every style must give: every needle
// point within the outlines widened by 0.5 mm, a TRIM between the letters, no sewn stitch
// over 7 mm.
void run_styled(const std::string& out, const std::string& args, const char* text, double height,
                StyledRun& run) {
    ASSERT_EQ(run_letter(args + " " + text + " " + out), 0) << args;
    ASSERT_EQ(run.design->read_csv(out.c_str()), 1);
    const std::vector<Ring> rings = outlines(text, height);
    const Pattern& p = *run.design;
    int letter = 0, trims = 0;
    for (int i = 1; i < p.stitch_count; ++i) {
        const StitchEntry &a = p.stitchlist[i - 1], &e = p.stitchlist[i];
        const Vec2 at = {e.x, e.y};
        ASSERT_TRUE(inside_even_odd(rings, at) || outline_distance(rings, at) <= 0.5)
            << args << ": entry " << i << " at " << e.x << "," << e.y;
        trims += e.type == TRIM;
        letter += e.type == TRIM || e.type == JUMP;
        if (e.type != STITCH) continue;
        EXPECT_LE(std::hypot(e.x - a.x, e.y - a.y), 7.0) << args << ": entry " << i;
        if (a.type == STITCH) {
            run.stitches.push_back({{a.x, a.y}, at});
            run.letter.push_back(letter);
        }
    }
    EXPECT_EQ(trims, 2) << args;
}

TEST_F(LetterCli, FillRowsHaveTheAskedSpacing) {
    StyledRun run;
    ASSERT_NO_FATAL_FAILURE(run_styled(out_, "--style fill --height 30", "HOB", 30, run));
    // Stitches of the 45 degree rows: both ends on one row line, one of them inside the
    // letter (a stitch of the outline's run may run at 45 degrees too). Within each letter
    // the rows' positions across that direction step by the spacing.
    const std::vector<Ring> rings = outlines("HOB", 30);
    const Vec2 across = {-std::sqrt(0.5), std::sqrt(0.5)};
    for (int letter = 1; letter <= 3; ++letter) {
        std::vector<double> rows;
        for (size_t k = 0; k < run.stitches.size(); ++k) {
            const auto [a, b] = run.stitches[k];
            const double va = dot(a, across), vb = dot(b, across);
            if (run.letter[k] == letter && std::fabs(va - vb) < 2e-5 &&
                std::max(outline_distance(rings, a), outline_distance(rings, b)) > 0.2)
                rows.push_back(va);
        }
        std::sort(rows.begin(), rows.end());
        rows.erase(
            std::unique(rows.begin(), rows.end(), [](double x, double y) { return y - x < 0.01; }),
            rows.end());
        ASSERT_GT(rows.size(), 30u) << "letter " << letter;
        // Every row lies on the lattice of the spacing; nearly all neighbours are one spacing
        // apart (the shortest rows, at a letter's corners, have no stitch inside it).
        int neighbours = 0;
        for (size_t i = 1; i < rows.size(); ++i) {
            const double steps = (rows[i] - rows[0]) / 0.4;
            EXPECT_NEAR(steps * 0.4, std::round(steps) * 0.4, 0.05) << "letter " << letter;
            neighbours += std::fabs(rows[i] - rows[i - 1] - 0.4) <= 0.05;
        }
        EXPECT_GE(neighbours, 0.9 * (rows.size() - 1)) << "letter " << letter;
    }
}

// Satin stitches join the two sides of a stroke: both ends on the outline. Consecutive ones
// alternate, from one side to the other and back.
TEST_F(LetterCli, SatinStitchesCrossFromSideToSide) {
    StyledRun run;
    ASSERT_NO_FATAL_FAILURE(run_styled(out_, "--style satin --height 12", "HOB", 12, run));
    const std::vector<Ring> rings = outlines("HOB", 12);
    auto across = [&](const std::pair<Vec2, Vec2>& s) {
        return distance(s.first, s.second) > 0.3 && outline_distance(rings, s.first) < 0.3 &&
               outline_distance(rings, s.second) < 0.3;
    };
    int turns = 0, pairs = 0, satin = 0;
    for (size_t k = 0; k < run.stitches.size(); ++k) {
        satin += across(run.stitches[k]);
        if (k == 0 || run.letter[k] != run.letter[k - 1] || !across(run.stitches[k]) ||
            !across(run.stitches[k - 1]))
            continue;
        const Vec2 d0 = unit(run.stitches[k - 1].second - run.stitches[k - 1].first);
        const Vec2 d1 = unit(run.stitches[k].second - run.stitches[k].first);
        ++pairs;
        turns += dot(d0, d1) < std::cos(120 * 3.14159265358979 / 180);
    }
    // Most stitches are satin; the rest are the centre-run underlay, the ties and the runs
    // between columns.
    EXPECT_GT(satin, 0.75 * run.stitches.size());
    EXPECT_GE(static_cast<double>(turns) / pairs, 0.9) << turns << " of " << pairs;
}

}  // namespace
