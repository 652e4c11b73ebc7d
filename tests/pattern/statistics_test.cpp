// The statistics report and the corner analysis.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "pattern/pattern.h"
#include "report/status_line.h"
#include "support/test_support.h"
#include "support/worked_square.h"

namespace {

using Point = TestPoint;

// Appends the points in list order; the order matters because lengths, runs and corners are worked
// out from neighbouring entries.
void fill(Pattern& p, const std::vector<Point>& points) {
    for (const Point& pt : points) p.add_stitch_abs(pt.x, pt.y, pt.type, 0);
}

// A null buffer reads as empty text, since building a std::string from a null pointer is
// undefined.
std::string messages_of(const Pattern& p) { return p.messages.data ? p.messages.data : ""; }

// getline yields no extra empty line after a final newline, so the counts of 23 below are exactly
// the printed lines.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Keyword, x and y of every stitch line of a CSV design file.
std::vector<std::string> stitch_lines(const std::string& csv) {
    std::vector<std::string> result;
    for (const std::string& line : lines_of(csv)) {
        if (line.empty() || line[0] != '*') continue;
        // The innermost find stops after the keyword, the next after x and the outer one after y,
        // so "*STITCH,10.000000,0.000000,..." is cut before its third comma. With only two commas
        // the result is npos and substr keeps the whole line.
        size_t third_comma = line.find(',', line.find(',', line.find(',') + 1) + 1);
        result.push_back(line.substr(0, third_comma));
    }
    return result;
}

TEST(ReportStatistics, WorkedExampleByteForByte) {
    ScopedPattern p;
    p->set_variable("design_name", "square");
    fill(*p, kWorkedSquare);
    // The whole message text is compared below, so what the report does with text already there is
    // pinned too.
    p->messages.add("earlier text\n");
    p->report_statistics();
    EXPECT_EQ(messages_of(*p), kWorkedSquareStatistics);
}

// The stitch lengths are 5 (a 3-4-5 triangle), 2 and 1. The jump ends the run, and the 2 mm from
// its end to (20, 9) is not measured, which gives a total of 8.00. The average still divides by
// all five real stitches: 8 / 5 = 1.60.
TEST(ReportStatistics, RunBrokenByJump) {
    ScopedPattern p;
    fill(*p, {{0, 0, STITCH},
              {3, 4, STITCH},
              {3, 6, STITCH},
              {3, 7, STITCH},
              {20, 7, JUMP},
              {20, 9, STITCH}});
    p->report_statistics();
    std::vector<std::string> lines = lines_of(messages_of(*p));
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines[0], "Design name: (null)");
    EXPECT_EQ(lines[2], "  Real stitches: 5");
    EXPECT_EQ(lines[3], "  Jump stitches: 1");
    EXPECT_EQ(lines[4], "  Colors: 1");
    EXPECT_EQ(lines[6], "Design width x height = 20.0 x 9.0");
    EXPECT_EQ(lines[7], "Center of design = 10.0,4.5");
    EXPECT_EQ(lines[8], "Total length of stitches: 8.00");
    EXPECT_EQ(lines[9], "Maximum stitch length: 5.00 (1 at this length)");
    EXPECT_EQ(lines[10], "Minimum stitch length: 1.00 (1 at this length)");
    EXPECT_EQ(lines[11], "Average length of stitches: 1.60");
    // The ten ranges split 0 to the maximum evenly, here 5.00 / 10 = 0.50 each. Length 1 falls in
    // range 2 and length 2 in range 4, so a lower bound belongs to its range; the maximum itself
    // is counted in range 9.
    for (int k = 0; k < 10; ++k) {
        int expected = (k == 2 || k == 4 || k == 9) ? 1 : 0;
        EXPECT_EQ(lines[13 + k].substr(lines[13 + k].rfind(' ') + 1), std::to_string(expected))
            << lines[13 + k];
    }
    EXPECT_EQ(lines[15], "   1.00-  1.50 == 1");
    EXPECT_EQ(lines[22], "   4.50-  5.00 == 1");
}

// The width runs from the origin to x = 9, not from 5 to 9, and the height from 0 to 2. The two
// entries at y = 3 are counted as unknown but do not stretch the height to 3. Code 9 falls into
// the same count as UNKNOWN.
TEST(ReportStatistics, ExtentsIncludeOriginAndUnknownCodes) {
    ScopedPattern p;
    fill(*p, {{5, 2, STITCH}, {9, 2, STITCH}, {7, 3, UNKNOWN}, {7, 3, 9}});
    p->report_statistics();
    std::string text = messages_of(*p);
    EXPECT_NE(text.find("Design width x height = 9.0 x 2.0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  Unknown stitches: 2\n"), std::string::npos) << text;
}

TEST(ReportStatistics, EmptyDesignAppendsOneLine) {
    ScopedPattern p;
    p->messages.add("kept\n");
    p->report_statistics();
    EXPECT_EQ(messages_of(*p), "kept\nNo design loaded\n");
}

// Degenerate designs: no positive length, or no stitch at all, must not divide by zero.
TEST(ReportStatistics, NoLengthsAndNoStitchesPrintNumbers) {
    struct Case {
        const char* name;
        std::vector<Point> points;
        const char* average;
    };
    const Case cases[] = {
        {"all stitches on one spot", {{0, 0, STITCH}, {0, 0, STITCH}, {0, 0, STITCH}}, "0.00"},
        {"jumps and colours only", {{3, 4, JUMP}, {3, 4, COLOR}, {0, 0, END}}, "0.00"},
    };
    for (const Case& c : cases) {
        ScopedPattern p;
        fill(*p, c.points);
        p->report_statistics();
        std::string text = messages_of(*p);
        // printf writes 0/0 as nan and a nonzero value over zero as inf, so a search for these two
        // words catches a division by zero in any line.
        EXPECT_EQ(text.find("nan"), std::string::npos) << c.name << "\n" << text;
        EXPECT_EQ(text.find("inf"), std::string::npos) << c.name << "\n" << text;
        EXPECT_NE(text.find(std::string("Average length of stitches: ") + c.average + "\n"),
                  std::string::npos)
            << c.name << "\n"
            << text;
        EXPECT_NE(text.find("Maximum stitch length: 0.00"), std::string::npos) << c.name;
        // With no length above zero the minimum prints as 999.00, and its count of 0 tells it from
        // a real length.
        EXPECT_NE(text.find("Minimum stitch length: 999.00 (0 at this length)"), std::string::npos)
            << c.name;
        std::vector<std::string> lines = lines_of(text);
        ASSERT_EQ(lines.size(), 23u) << c.name;
        // A maximum of 0 makes all ten ranges 0.00 wide, and the zero lengths are not counted in
        // them.
        for (int k = 13; k < 23; ++k) EXPECT_EQ(lines[k], "   0.00-  0.00 == 0") << c.name;
    }
}

// googletest builds a new fixture for each test, so no test sees another's files or status
// messages.
class LinesAnalysis : public ::testing::Test {
protected:
    // Analyses `points` into a file in a fresh folder and returns its stitch lines.
    std::vector<std::string> analyse(const std::vector<Point>& points) {
        ScopedPattern p;
        fill(*p, points);
        // Repeated calls within one test reuse this name, so a later analysis has to replace the
        // earlier file, not append to it.
        std::string out = dir_.dir() + "/out.csv";
        write_lines_analysis_to(*p, out.c_str());
        EXPECT_EQ(messages_of(*p), "Wrote file " + out + "\n");
        return stitch_lines(file_text(out));
    }

    RecordingSink sink_;
    ScratchDir dir_;
};

TEST_F(LinesAnalysis, KeepsCornersOfRuns) {
    struct Case {
        const char* name;
        std::vector<Point> points;
        std::vector<std::string> expected;
    };
    // A run opens with a JUMP to its first stitch, then that stitch; after that only corners and
    // the run's last point stay, so (5, 0) is dropped. In the second case the jump's own position
    // (20, 0) is not written: the new run opens at (30, 0). In the third, the colour change does
    // not break the run.
    const Case cases[] = {
        {"one straight run with a corner",
         {{0, 0, STITCH}, {5, 0, STITCH}, {10, 0, STITCH}, {10, 5, STITCH}, {10, 10, STITCH}},
         {"*JUMP,0.000000,0.000000", "*STITCH,0.000000,0.000000", "*STITCH,10.000000,0.000000",
          "*STITCH,10.000000,10.000000"}},
        {"a jump starts a new run",
         {{0, 0, STITCH},
          {5, 0, STITCH},
          {10, 0, STITCH},
          {20, 0, JUMP},
          {30, 0, STITCH},
          {35, 0, STITCH},
          {40, 0, STITCH}},
         {"*JUMP,0.000000,0.000000", "*STITCH,0.000000,0.000000", "*STITCH,10.000000,0.000000",
          "*JUMP,30.000000,0.000000", "*STITCH,30.000000,0.000000", "*STITCH,40.000000,0.000000"}},
        {"a colour change at a corner keeps its type",
         {{0, 0, STITCH}, {5, 0, STITCH}, {10, 0, COLOR}, {10, 5, STITCH}, {10, 10, STITCH}},
         {"*JUMP,0.000000,0.000000", "*STITCH,0.000000,0.000000", "*COLOR,10.000000,0.000000",
          "*STITCH,10.000000,10.000000"}},
    };
    for (const Case& c : cases) EXPECT_EQ(analyse(c.points), c.expected) << c.name;
}

TEST_F(LinesAnalysis, CopiesNamesAndColours) {
    ScopedPattern p;
    p->set_variable("Design_Name", "heart");
    p->add_color(0x0000ff, "Red", "123");
    fill(*p, {{0, 0, STITCH}, {1, 0, STITCH}});
    std::string out = dir_.dir() + "/named.csv";
    write_lines_analysis_to(*p, out.c_str());
    std::string csv = file_text(out);
    EXPECT_NE(csv.find("\">design_name\",\"heart\"\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\">file_name\",\"\"\n"), std::string::npos) << csv;
    // The colour value holds red in its lowest byte, so 0x0000ff is written as 255,0,0 after the
    // index 0.
    EXPECT_NE(csv.find("$0,255,0,0,\"Red\",\"123\"\n"), std::string::npos) << csv;
}

TEST_F(LinesAnalysis, DefaultFileGoesToCurrentFolder) {
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    // The working folder belongs to the whole process, so it must be restored for later tests. An
    // ASSERT that failed between the two chdir calls would return without doing so.
    ASSERT_EQ(chdir(dir_.dir().c_str()), 0);
    ScopedPattern p;
    fill(*p, {{0, 0, STITCH}, {1, 0, STITCH}});
    write_lines_analysis(*p);
    ASSERT_EQ(chdir(previous), 0);
    EXPECT_EQ(messages_of(*p), "Wrote file lines.csv\n");
    // Two stitches give three lines: the opening JUMP and both ends.
    EXPECT_EQ(stitch_lines(file_text(dir_.dir() + "/lines.csv")).size(), 3u);
}

TEST_F(LinesAnalysis, EmptyDesignWritesNothing) {
    ScopedPattern p;
    std::string out = dir_.dir() + "/never.csv";
    write_lines_analysis_to(*p, out.c_str());
    // Unlike the statistics report, the refusal goes to the status line and leaves the pattern's
    // messages untouched.
    EXPECT_EQ(sink_.message, "No design loaded.");
    EXPECT_EQ(messages_of(*p), "");
    EXPECT_NE(access(out.c_str(), F_OK), 0);
}

TEST_F(LinesAnalysis, UnwritableFileIsNotReportedAsWritten) {
    ScopedPattern p;
    fill(*p, {{0, 0, STITCH}, {1, 0, STITCH}});
    // A missing folder makes the open fail even for root, which a read-only file would not.
    std::string out = dir_.dir() + "/missing-folder/out.csv";
    write_lines_analysis_to(*p, out.c_str());
    std::string text = messages_of(*p);
    EXPECT_EQ(text.find("Wrote file"), std::string::npos) << text;
    // rfind with position 0 can match only at the start, so this checks the prefix and leaves the
    // reason after the colon open.
    EXPECT_EQ(text.rfind("Error: analysis not written to " + out + ": ", 0), 0u) << text;
}

}  // namespace
