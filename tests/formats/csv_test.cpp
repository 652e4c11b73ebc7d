/*
 * Holds the CSV form of a design to exact behaviour from three sides: splitting a line into
 * fields, writing a pattern, and reading text into entries, colours and variables. The writing
 * tests build a pattern, save it in a scratch folder and then compare the file's text, read it
 * into a second pattern or look at the variables that saving set. The reader's line rules are
 * tried on strings in memory through read_text, so those tests need no files.
 */
#include "formats/csv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "formats/format_file.h"
#include "formats/format_table.h"
#include "pattern/pattern.h"
#include "report/format_error.h"
#include "support/test_support.h"

namespace {

// As a file is read: the reader, then the colour top-up every format shares.
int read_text(Pattern& p, const std::string& text, const char* path = "/designs/test.csv") {
    // The path need not exist: the bytes come from `text`, and the path supplies the design and
    // file names that VariablesAndColours looks at.
    return read_format_bytes(p, reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                             path, file_format("csv"));
}

// The fixed comment block at the top of each written file. WritesTheSquareExample compares it byte
// for byte, so a change of wording in the writer must be made here too.
const char kHeader[] =
    "\"#CSV Embroidery File\"\n"
    "\"#Notes: Can be read by Excel as CSV (Comma Separated Value) or text editor.\"\n"
    "\"#Lines beginning with # are comments.\"\n"
    "\"#Lines beginning with > are variables: >VARIABLE, VALUE\"\n"
    "\"#Lines beginning with $ are colors: $Number, RED, GREEN, BLUE, Description, Catalog "
    "number\"\n"
    "\"#Lines beginning with * are stitchlist entries: *STITCH, x, y, rel x, rel y, l, a, da\"\n"
    "\"#  *STITCH means needle goes in, *JUMP means needle move only, *COLOR means stop for color "
    "change\"\n"
    "\"#  x and y are absolute locations in mm; rel x, rel y are relative locations;\"\n"
    "\"#  If absolute values are blank, relative values are used, otherwise relatives are ignored "
    "on read.\"\n"
    "\"#  (This is useful if editing by hand, move a piece of pattern by move first stitch and "
    "delete absolute values for the rest.)\"\n"
    "\"#  l is stitch length, a is angle into node, da is angle out - angle in;\"\n"
    "\"#  -999 means not-applicable.  These three parameters are ignored during read.\"\n"
    "#\n";

class Csv : public ::testing::Test {
protected:
    // Must stay declared before `dir`: members are initialised in declaration order, and `dir`
    // asks `scratch` for its folder.
    ScratchDir scratch;
    const std::string dir = scratch.dir();
};

}  // namespace

TEST(CsvField, SplitsOnCommasOutsideQuotes) {
    const char* line = "a,\"b,c\",d";
    struct Case {
        int n;
        const char* field;
    };
    // Fields count from 1. A comma inside quotes does not split, so field 2 is "b,c" without its
    // quotes, and a number past the last field gives an empty string rather than a null pointer.
    const Case cases[] = {{1, "a"}, {2, "b,c"}, {3, "d"}, {4, ""}, {9, ""}};
    for (const Case& c : cases) EXPECT_STREQ(csv_field(line, c.n), c.field) << c.n;
    EXPECT_STREQ(csv_field("\">Name\",\"Value\"", 1), ">Name");
    EXPECT_STREQ(csv_field("x,y\nz,w", 3), "");  // a line feed ends the line
    EXPECT_STREQ(csv_field("x,y\nz", 2), "y");
}

TEST(CsvField, TenResultsStayValidAndFieldsAreBounded) {
    const char* results[10];
    std::string line;
    for (int i = 0; i < 10; ++i) line += std::to_string(i) + ",";
    // All ten fields are fetched before one is compared. If the calls shared a single buffer,
    // every pointer would now read "9", the last field fetched.
    for (int i = 0; i < 10; ++i) results[i] = csv_field(line.c_str(), i + 1);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(results[i], std::to_string(i));

    std::string wide(3000, 'w');
    // A field is cut at 2047 characters, however long the line is.
    EXPECT_EQ(std::strlen(csv_field(wide.c_str(), 1)), 2047u);
}

TEST(CsvField, NumbersParseLeniently) {
    // Leading blanks and quotes are passed over and parsing stops at the first character that does
    // not fit. Text with no number gives 0, and so do values that are not finite: "1e999"
    // overflows a double and must not come back as infinity.
    const std::pair<const char*, double> doubles[] = {
        {" 12.5abc", 12.5}, {"", 0},    {"abc", 0},  {"-3e2,", -300},
        {"\"7.25\"", 7.25}, {"nan", 0}, {"-inf", 0}, {"1e999", 0}};
    for (const auto& c : doubles) EXPECT_EQ(csv_field_double(c.first, 1), c.second) << c.first;
    // Integers drop the fraction instead of rounding, so 255.9 gives 255, and a number too large
    // for an int stops at the largest one.
    const std::pair<const char*, int> ints[] = {
        {" -7x", -7}, {"", 0}, {"x1", 0}, {"255.9", 255}, {"99999999999999", 2147483647}};
    for (const auto& c : ints) EXPECT_EQ(csv_field_int(c.first, 1), c.second) << c.first;
}

TEST_F(Csv, WritesTheSquareExample) {
    ScopedPattern p;
    p->set_variable("Design_Name", "square.csv");
    p->add_color(255, "Red", "");
    p->add_color(255 << 16, "Random", "");
    // The COLOR and END entries repeat the position before them, so their length is 0 and their
    // angle is written as -999. The first stitch runs at 0 degrees and the next at 90, which makes
    // its dANGLE 90 - 0 = 90; a stitch followed by COLOR or END has no angle out and gets -999.
    // Color_Count comes out as 1, the number of COLOR entries, although two colours are listed.
    const struct {
        double x, y;
        int type;
    } entries[] = {{0, 0, JUMP},    {10, 0, STITCH}, {10, 10, STITCH},
                   {10, 10, COLOR}, {0, 10, STITCH}, {0, 10, END}};
    for (const auto& e : entries) p->add_stitch_abs(e.x, e.y, e.type, 0);

    std::string path = dir + "/square.csv";
    ASSERT_EQ(p->write_csv(path.c_str()), 1);
    EXPECT_EQ(
        file_text(path),
        std::string(kHeader) +
            "#>VAR_NAME,VAR_VALUE\n"
            "\">Design_Name\",\"square.csv\"\n"
            "\">Stitch_Count\",\"6\"\n"
            "\">Color_Count\",\"1\"\n"
            "\">Extents\",\"0.000000,10.000000,0.000000,10.000000\"\n"
            "#\n"
            "#$COLOR,RED,GREEN,BLUE,DESCRIPTION,CATALOG_NUMBER\n"
            "$0,255,0,0,\"Red\",\"\"\n"
            "$1,0,0,255,\"Random\",\"\"\n"
            "#\n"
            "#*STITCH,XX,YY,DX,DY,LENGTH,ANGLE,dANGLE\n"
            "*JUMP,0.000000,0.000000,0.000000,0.000000,0.000000,-999.000000,-999.000000\n"
            "*STITCH,10.000000,0.000000,10.000000,0.000000,10.000000,0.000000,90.000000\n"
            "*STITCH,10.000000,10.000000,0.000000,10.000000,10.000000,90.000000,-999.000000\n"
            "*COLOR,10.000000,10.000000,0.000000,0.000000,0.000000,-999.000000,-999.000000\n"
            "*STITCH,0.000000,10.000000,-10.000000,0.000000,10.000000,180.000000,-999.000000\n"
            "*END,0.000000,10.000000,0.000000,0.000000,0.000000,-999.000000,-999.000000\n");
}

// The writer's own number formatting must give exactly the bytes of C's "%lf".
TEST_F(Csv, NumbersMatchPrintf) {
    // Values at the edges of six-decimal printing. 1/128 is 0.0078125 and 3/128 is 0.0234375, both
    // held exactly in binary and exactly halfway between two printable numbers, so they show the
    // tie rule: 0.007812 and 0.023438, to the even digit. Tiny negatives and -0.0 must keep their
    // minus sign, and the huge ones need over 300 digits.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1.0 / 128,
                                  3.0 / 128,
                                  -5.0 / 128,
                                  0.0000005,
                                  0.0000015,
                                  -0.0000004,
                                  1e-300,
                                  -4.9e-324,
                                  123456.7890125,
                                  999999999999.99,
                                  1e12,
                                  -1e12,
                                  1.7e308,
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::nan("")};
    // The fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937_64 rng(12345);
    for (int i = 0; i < 60000; ++i) {
        uint64_t bits = rng();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        int exponent;
        // Random bits give a random mantissa, but their exponents would mostly be far too large or
        // small to be interesting. frexp reduces the value to a magnitude from 0.5 up to 1, and
        // ldexp scales it by 2 to the power -20 to 39.
        if (std::isfinite(v)) values.push_back(std::ldexp(std::frexp(v, &exponent), i % 60 - 20));
        values.push_back(std::uniform_real_distribution<double>(-2000, 2000)(rng));
        // Half-millionth steps put many of these values next to a rounding boundary of the sixth
        // decimal. The subtraction is unsigned and wraps below zero; the cast to int turns the
        // result negative again.
        values.push_back(static_cast<int>(rng() % 2000001 - 1000000) / 1e6 +
                         static_cast<int>(rng() % 1000) * 0.5e-6);
    }
    ScopedPattern p;
    for (double v : values) p->add_stitch_abs(v, -v, STITCH, 0);
    std::string path = dir + "/numbers.csv";
    ASSERT_EQ(p->write_csv(path.c_str()), 1);

    std::string expected;
    // Room for seven numbers at their longest: a sign, 309 digits, the point and six decimals make
    // 317 characters each, 2219 together, plus the keyword and commas.
    char line[2600];
    // The first entry's DX and DY are measured from the origin.
    double px = 0, py = 0;
    for (int i = 0; i < p->stitch_count; ++i) {
        const StitchEntry& e = p->stitchlist[i];
        std::snprintf(line, sizeof line, "*STITCH,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", e.x, e.y,
                      e.x - px, e.y - py, e.length, e.angle, e.dangle);
        expected += line;
        px = e.x;
        py = e.y;
    }
    std::string written = file_text(path);
    const std::string columns = "#*STITCH,XX,YY,DX,DY,LENGTH,ANGLE,dANGLE\n";
    size_t stitches = written.find(columns);
    ASSERT_NE(stitches, std::string::npos);
    stitches += columns.size();
    std::string got = written.substr(stitches);
    // The texts run to well over a hundred thousand lines, so only the surroundings of the first
    // difference are printed, not both strings whole.
    if (got != expected) {
        size_t at = 0;
        while (at < got.size() && at < expected.size() && got[at] == expected[at]) ++at;
        size_t from = expected.rfind('\n', at);
        from = from == std::string::npos ? 0 : from + 1;
        ADD_FAILURE() << "first difference in\n"
                      << got.substr(from, 200) << "\nexpected\n"
                      << expected.substr(from, 200);
    }
}

TEST_F(Csv, WriteThenReadKeepsTheDesign) {
    ScopedPattern p;
    p->set_variable("Design_Name", "round trip");
    p->add_color(0x123456, "Blue, dark", "C-1");
    // 7 is no type the writer has a keyword for, so that entry is expected back as UNKNOWN.
    const int types[] = {JUMP, STITCH, COLOR, UNKNOWN, 7, STITCH, END, STITCH};
    for (int i = 0; i < 8; ++i) p->add_stitch_abs(i * 1.25 - 3, i * -0.5 + 0.000001, types[i], 0);
    std::string path = dir + "/trip.csv";
    ASSERT_EQ(p->write_csv(path.c_str()), 1);

    ScopedPattern q;
    ASSERT_EQ(q->read_csv(path.c_str()), 1);
    ASSERT_EQ(q->stitch_count, 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(q->stitchlist[i].type, types[i] == 7 ? UNKNOWN : types[i]);
        // Half of the last decimal written is the most that rounding to six decimals can move a
        // coordinate.
        EXPECT_NEAR(q->stitchlist[i].x, p->stitchlist[i].x, 5e-7);
        EXPECT_NEAR(q->stitchlist[i].y, p->stitchlist[i].y, 5e-7);
    }
    // The second block, which the design gave no colour, gets a made-up one.
    ASSERT_EQ(q->color_count, 2);
    EXPECT_EQ(q->colors[0].rgb, 0x123456);
    EXPECT_STREQ(q->colors[0].description, "Blue, dark");
    EXPECT_STREQ(q->colors[0].catalog_number, "C-1");
    EXPECT_STREQ(q->colors[1].description, "Random");
    EXPECT_STREQ(q->get_variable("design_name"), "round trip");  // the file's value wins
    EXPECT_STREQ(q->get_variable("File_Name"), path.c_str());
    EXPECT_STREQ(q->get_variable("Stitch_Count"), "8");
    // The variable keeps the 1 that was saved, though the loaded design now has two colours.
    EXPECT_STREQ(q->get_variable("Color_Count"), "1");
    // The survey takes in the END at (4.5, -2.999999) but not the stitch at x = 5.75 behind it,
    // and the limits are rounded to whole millimetres: 4.5 becomes 5, -2.999999 becomes -3 and the
    // 0.000001 of the first entry becomes 0. Stitch_Count, in contrast, counts all eight entries.
    EXPECT_STREQ(q->get_variable("Extents"), "-3.000000,5.000000,-3.000000,0.000000");
}

TEST(CsvRead, LineKinds) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::vector<double>> entries;  // type, x, y
        int colors;
    };
    // Relative moves add to the entry before: from (1, 2), a move of 0.5, -1 leads to (1.5, 1),
    // and 1, 1 from there to (2.5, 2). A missing y reads as 0. The colour counts follow the blocks
    // that contain stitches, so a text with none expects 0.
    const Case cases[] = {
        {"relative when x is empty",
         "*STITCH,1,2\n*STITCH,,,0.5,-1\n*JUMP,,,1,1\n*END,4,4\n",
         {{STITCH, 1, 2}, {STITCH, 1.5, 1}, {JUMP, 2.5, 2}, {END, 4, 4}},
         1},
        {"keywords are exact", "*stitch,1,2\n\"*COLOR\",3\n", {{UNKNOWN, 1, 2}, {COLOR, 3, 0}}, 0},
        {"carriage returns and no final line feed",
         "*STITCH,1,2\r\n*JUMP,3,4",
         {{STITCH, 1, 2}, {JUMP, 3, 4}},
         1},
        {"comments and unknown kinds",
         "# *STITCH,1,1\nX*STITCH,1,1\n\n*END,0,0\n",
         {{END, 0, 0}},
         0},
        // The last colour change has no stitch after it: it opens no block.
        {"every colour block gets a colour: the file's, then made-up ones",
         "$0,1,2,3,\"a\",\"\"\n*STITCH,1,0\n*COLOR,1,0\n*STITCH,2,0\n*COLOR,2,0\n"
         "*STITCH,3,0\n*COLOR,3,0\n",
         {{STITCH, 1, 0},
          {COLOR, 1, 0},
          {STITCH, 2, 0},
          {COLOR, 2, 0},
          {STITCH, 3, 0},
          {COLOR, 3, 0}},
         3},
        // The first 1023 characters are one line (a comment), the rest another (a stitch).
        {"long lines are split",
         "#" + std::string(1022, 'x') + "*STITCH,1,2\n",
         {{STITCH, 1, 2}},
         1},
    };
    for (const Case& c : cases) {
        ScopedPattern p;
        EXPECT_EQ(read_text(*p, c.text), 1);
        // The count is asserted, not just expected, because the loop below indexes the stitch list
        // by the expected entries.
        ASSERT_EQ(p->stitch_count, static_cast<int>(c.entries.size())) << c.name;
        for (size_t i = 0; i < c.entries.size(); ++i) {
            EXPECT_EQ(p->stitchlist[i].type, c.entries[i][0]) << c.name << " " << i;
            EXPECT_EQ(p->stitchlist[i].x, c.entries[i][1]) << c.name << " " << i;
            EXPECT_EQ(p->stitchlist[i].y, c.entries[i][2]) << c.name << " " << i;
        }
        EXPECT_EQ(p->color_count, c.colors) << c.name;
    }
}

// Colours are stored in file order whatever number follows the $, so $7 becomes colour 0. Each
// component keeps its low byte: 300 becomes 44 and -1 becomes 255. Variable names match without
// regard to case, and the design name is what follows the last slash or backslash of the path.
TEST(CsvRead, VariablesAndColours) {
    ScopedPattern p;
    read_text(*p,
              ">A,B\n"
              "\">file_name\",\"from the file\"\n"
              "$7,255,128,300,\"Red, bright\",\"R1\"\n"
              "$0,-1,0,0,plain,\n"
              "*COLOR,0,0\n*COLOR,0,0\n",
              "C:\\designs/sub\\star.csv");
    EXPECT_STREQ(p->get_variable("A"), "B");
    EXPECT_STREQ(p->get_variable("Design_Name"), "star.csv");
    EXPECT_STREQ(p->get_variable("File_Name"), "from the file");
    ASSERT_EQ(p->color_count, 2);  // no stitches: no block asks for more
    EXPECT_EQ(p->colors[0].rgb, 255 | 128 << 8 | (300 & 255) << 16);
    EXPECT_STREQ(p->colors[0].description, "Red, bright");
    EXPECT_STREQ(p->colors[0].catalog_number, "R1");
    EXPECT_EQ(p->colors[1].rgb, 255);
    EXPECT_STREQ(p->colors[1].description, "plain");
}

// The lower limits are 0 though the smallest coordinates are 5 and 2, since the origin is part of
// the box. The upper ones, 9 and 3, come from the END entry itself. Saving sets the variable on
// the pattern, so no file needs to be read back.
TEST_F(Csv, ExtentsIncludeTheOrigin) {
    ScopedPattern p;
    p->add_stitch_abs(5, 2, STITCH, 0);
    p->add_stitch_abs(9, 3, END, 0);
    p->add_stitch_abs(50, 50, STITCH, 0);  // after the END: not surveyed
    ASSERT_EQ(p->write_csv((dir + "/e.csv").c_str()), 1);
    EXPECT_STREQ(p->get_variable("Extents"), "0.000000,9.000000,0.000000,3.000000");
}

TEST_F(Csv, Errors) {
    ScopedPattern empty;
    std::string path = dir + "/empty.csv";
    // An empty design is refused without leaving a file behind.
    EXPECT_EQ(empty->write_csv(path.c_str()), 0);
    EXPECT_EQ(last_format_error(), "the design is empty");
    EXPECT_FALSE(file_exists(path));

    ScopedPattern p;
    std::string missing = dir + "/missing.csv";
    EXPECT_EQ(p->read_csv(missing.c_str()), 0);
    EXPECT_EQ(last_format_error(), "No such file or directory");
    EXPECT_EQ(std::string(p->messages.data), "Error open for read: " + missing + "\n");
    // The design name is set from the path even when the file cannot be opened.
    EXPECT_STREQ(p->get_variable("Design_Name"), "missing.csv");

    p->add_stitch_abs(1, 1, STITCH, 0);
    // The writer does not create a missing folder; it fails with the system's error text.
    EXPECT_EQ(p->write_csv((dir + "/none/x.csv").c_str()), 0);
    EXPECT_EQ(last_format_error(), "No such file or directory");
}
