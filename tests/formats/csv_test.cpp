/*
 * Holds the CSV reader and writer to exact results: how a line splits into fields, how a field
 * becomes a number, which bytes are written and which design comes back. Texts go in by two ways,
 * read_text from memory and read_csv from a file taken in pieces, and one test requires both to
 * give the same design. Number parsing is compared with strtod and number writing with printf,
 * over awkward values and random ones from fixed seeds. The file size limit is shared state
 * outside the design, so a test that changes it has to put it back.
 */
#include "formats/csv.h"

#include <gtest/gtest.h>
#include <locale.h>
#include <sys/stat.h>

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

#include "formats/byte_reader.h"
#include "formats/format_file.h"
#include "formats/format_table.h"
#include "pattern/pattern.h"
#include "pattern/thread_blocks.h"
#include "report/format_error.h"
#include "support/test_support.h"

namespace {

// As a file is read: the reader, then the colour top-up every format shares.
int read_text(Pattern& p, const std::string& text, const char* path = "/designs/test.csv") {
    // The path serves for the variables the reader derives from it, File_Name and Design_Name; the
    // text itself comes from memory, so nothing has to exist at that path.
    return read_format_bytes(p, reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                             path, file_format("csv"));
}

// The exact bytes expected at the top of a written file. WritesTheSquareExample compares the whole
// file, so a change of one character in the writer's notes has to be made here too. The reader
// must pass over these lines although most of them start with a quote: the first field without its
// quotes begins with #.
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
    // Must be declared before dir, which is initialised from it: members are built in the order of
    // their declaration.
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
    // Fields count from 1, and the comma within quotes does not split, so the line has three
    // fields. Asking for a fourth or a ninth gives an empty string and not null, which
    // EXPECT_STREQ tells apart.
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
    // All ten pointers are fetched before the first is compared. If results shared one buffer, a
    // later call would overwrite an earlier text and the second loop would show it.
    for (int i = 0; i < 10; ++i) results[i] = csv_field(line.c_str(), i + 1);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(results[i], std::to_string(i));

    // A field is cut at 2047 characters, which with the closing NUL makes 2048 bytes.
    std::string wide(3000, 'w');
    EXPECT_EQ(std::strlen(csv_field(wide.c_str(), 1)), 2047u);
}

TEST(CsvField, NumbersParseLeniently) {
    // Parsing stops at the first character that cannot continue the number, so \" 12.5abc\" gives
    // 12.5. A text with no number gives 0, and so does one whose value is not finite: 1e999
    // overflows to infinity and reads as 0.
    const std::pair<const char*, double> doubles[] = {
        {" 12.5abc", 12.5}, {"", 0},    {"abc", 0},  {"-3e2,", -300},
        {"\"7.25\"", 7.25}, {"nan", 0}, {"-inf", 0}, {"1e999", 0}};
    for (const auto& c : doubles) EXPECT_EQ(csv_field_double(c.first, 1), c.second) << c.first;
    // Integers drop their fraction (255.9 gives 255), and a value too large for an int stops at
    // the largest one, 2147483647.
    const std::pair<const char*, int> ints[] = {
        {" -7x", -7}, {"", 0}, {"x1", 0}, {"255.9", 255}, {"99999999999999", 2147483647}};
    for (const auto& c : ints) EXPECT_EQ(csv_field_int(c.first, 1), c.second) << c.first;
}

// The reader's numbers are the doubles strtod gives in the C locale (0 where that is not
// finite), reading no further than the field: each text is followed by digits it must not
// take in.
TEST(CsvNumber, EveryTextGivesStrtodsDouble) {
    // An explicit C locale keeps the decimal point a point whatever locale the process runs in. It
    // is made once and kept for the whole run, as the check is called hundreds of thousands of
    // times.
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    auto check = [](const std::string& text) {
        const double expected = strtod_l(text.c_str(), nullptr, c_locale);
        // The digits stand past the length that is passed on. A parser that ran over the end of
        // \"12.5\" would give 12.597, and \"1e\" would turn into 1e97.
        const std::string followed = text + "97";
        const double got = csv_parse_number(followed.data(), text.size());
        const double want = std::isfinite(expected) ? expected : 0;
        // Comparing bits tells -0 from 0, which == does not, and catches a result that is off by
        // the last bit.
        uint64_t got_bits, want_bits;
        std::memcpy(&got_bits, &got, sizeof got);
        std::memcpy(&want_bits, &want, sizeof want);
        EXPECT_EQ(got_bits, want_bits) << '"' << text << "\" got " << got << " not " << want;
    };
    // Besides signs, blanks, hex and unfinished exponents, the list holds texts at rounding
    // borders. 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even
    // one, ...992; the same number with a 1 far behind the point is above halfway and goes to
    // ...994. In the same way 2.4703282292062328e-324 lies just above half the smallest double and
    // rounds up to it, while ...327e-324 rounds to 0.
    const char* const awkward[] = {"",
                                   "0",
                                   "-0",
                                   "-0.000000",
                                   "12.5abc",
                                   "-999.000000",
                                   "5.",
                                   ".5",
                                   "-.5",
                                   ".",
                                   "-",
                                   "-.",
                                   "+1.5",
                                   "+-1",
                                   "-+1",
                                   "--1",
                                   "+.5e1",
                                   " 7",
                                   "\t\v\f\r\n -2.25",
                                   " +3",
                                   "1e",
                                   "1e+",
                                   "1e-",
                                   "1E5",
                                   "1.5e+2",
                                   "2e-3x",
                                   "1,2",
                                   "12 3",
                                   "0x1p3",
                                   "0X1.8p1",
                                   "-0x10",
                                   "0x",
                                   "-0x",
                                   "00x1",
                                   "1x",
                                   "0xg",
                                   "inf",
                                   "-inf",
                                   "INF",
                                   "Infinity",
                                   "-infinity",
                                   "nan",
                                   "-nan",
                                   "NaN(123)",
                                   "1e309",
                                   "-1e309",
                                   "1.7976931348623157e308",
                                   "1.7976931348623158e308",
                                   "1.7976931348623159e308",
                                   "2.2250738585072014e-308",
                                   "2.2250738585072011e-308",
                                   "4.9e-324",
                                   "2.4703282292062328e-324",
                                   "2.4703282292062327e-324",
                                   "1e-320",
                                   "1e-400",
                                   "-1e-400",
                                   "9007199254740993",
                                   "9007199254740993.0000000000000000000000001",
                                   "0.1000000000000000055511151231257827021181583404541015625",
                                   "123456789012345678901234567890",
                                   "0.000000000000000000000000000000000000001e39",
                                   "1_000",
                                   "\xd9\xa1",
                                   "\"1\"",
                                   "1.0.0",
                                   "0.5e",
                                   "0e0",
                                   "-0e-0",
                                   "000000000000000001"};
    for (const char* text : awkward) check(text);
    // Plain digits can leave the range without any exponent: 1 followed by 400 zeros is infinite
    // to strtod, so 0 is wanted, and 1 behind 700 zeros after the point underflows to 0.
    check(std::string(800, '9') + ".5");
    check("0." + std::string(700, '0') + "1");
    check("1" + std::string(400, '0'));

    // What the writer writes and longer texts of random doubles, and random bits.
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> mm(-5000, 5000);
    // 64 bytes are enough because %lf gets values within 5000 only. Random bits can make a number
    // near 1e308, which %lf would spell out in over 300 characters, so they go through %.17g and
    // %.6e, which stay short.
    char text[64];
    for (int i = 0; i < 200000; ++i) {
        const double v = mm(rng);
        std::snprintf(text, sizeof text, "%lf", v);
        check(text);
        std::snprintf(text, sizeof text, "%.17g", v);
        check(text);
        const uint64_t bits = rng();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        // Random bits also give infinities and NaNs, printed as words, for which 0 is wanted.
        // Seventeen digits name a double exactly; the seven of %.6e give a text that mostly lies
        // between two doubles and has to be rounded.
        std::snprintf(text, sizeof text, i % 2 ? "%.17g" : "%.6e", any);
        check(text);
    }
}

TEST_F(Csv, WritesTheSquareExample) {
    ScopedPattern p;
    p->set_variable("Design_Name", "square.csv");
    p->add_color(255, "Red", "");
    // A colour holds red in its lowest byte and blue in its third, so 255 << 16 is written as
    // 0,0,255.
    p->add_color(255 << 16, "Random", "");
    // A square's sides, chosen so that the metrics can be worked out by hand. The stitch to (10,
    // 0) is 10 long at angle 0, and the next goes on at 90, so its dANGLE is 90 - 0. The stitch to
    // (10, 10) is followed by a COLOR entry, not a stitch, and gets -999. Color_Count is 1 for the
    // one COLOR entry, though two threads are listed.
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
    // The 128ths are exact ties at the sixth decimal, which printf rounds to the even digit: 1/128
    // is 0.0078125 and gives 0.007812, while 3/128 is 0.0234375 and gives 0.023438. The others try
    // a negative zero, values that round to zero, both sides of 1e12, and infinities and NaN.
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
    std::mt19937_64 rng(12345);
    for (int i = 0; i < 60000; ++i) {
        uint64_t bits = rng();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        int exponent;
        // Keeps the random digits but sets the exponent, so sizes run from 2^-21 to 2^39. Raw
        // random bits would mostly be huge or print as zero.
        if (std::isfinite(v)) values.push_back(std::ldexp(std::frexp(v, &exponent), i % 60 - 20));
        values.push_back(std::uniform_real_distribution<double>(-2000, 2000)(rng));
        // The subtraction wraps around in unsigned arithmetic and the cast to int brings it back,
        // giving -1000000 to 1000000. Adding multiples of half a millionth puts many values next
        // to a tie at the sixth decimal.
        values.push_back(static_cast<int>(rng() % 2000001 - 1000000) / 1e6 +
                         static_cast<int>(rng() % 1000) * 0.5e-6);
    }
    ScopedPattern p;
    for (double v : values) p->add_stitch_abs(v, -v, STITCH, 0);
    std::string path = dir + "/numbers.csv";
    ASSERT_EQ(p->write_csv(path.c_str()), 1);

    std::string expected;
    // A double can take 309 digits before the point, so with sign, point and six decimals a number
    // needs up to 317 characters. Seven of them with the keyword and commas come to about 2240.
    char line[2600];
    double px = 0, py = 0;
    for (int i = 0; i < p->stitch_count; ++i) {
        const StitchEntry& e = p->stitchlist[i];
        // Length and angles come from the design itself, so only their formatting is tested here.
        // The relative columns are worked out again from the previous entry, with the first one
        // measured from (0, 0).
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
    // Compared by hand because the texts run to many thousands of lines: a failure shows 200
    // characters from the start of the line that differs, not both texts whole.
    if (got != expected) {
        size_t at = 0;
        while (at < got.size() && at < expected.size() && got[at] == expected[at]) ++at;
        // Steps back to the start of the line that holds the first difference; with no line feed
        // before it, that is the start of the text.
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
    // Type 7 is one the writer has no keyword for, so it comes back as UNKNOWN. The STITCH after
    // the END must survive too: the END does not stop the writer or the reader.
    const int types[] = {JUMP, STITCH, COLOR, UNKNOWN, 7, STITCH, END, STITCH};
    for (int i = 0; i < 8; ++i) p->add_stitch_abs(i * 1.25 - 3, i * -0.5 + 0.000001, types[i], 0);
    std::string path = dir + "/trip.csv";
    ASSERT_EQ(p->write_csv(path.c_str()), 1);

    ScopedPattern q;
    ASSERT_EQ(q->read_csv(path.c_str()), 1);
    ASSERT_EQ(q->stitch_count, 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(q->stitchlist[i].type, types[i] == 7 ? UNKNOWN : types[i]);
        // Six decimals are written, so a coordinate may move by half of the last one, 5e-7.
        EXPECT_NEAR(q->stitchlist[i].x, p->stitchlist[i].x, 5e-7);
        EXPECT_NEAR(q->stitchlist[i].y, p->stitchlist[i].y, 5e-7);
    }
    // The second block, which the design gave no colour, gets a made-up one.
    ASSERT_EQ(q->color_count, 2);
    EXPECT_EQ(q->colors[0].rgb, 0x123456);
    EXPECT_STREQ(q->colors[0].description, "Blue, dark");
    EXPECT_STREQ(q->colors[0].catalog_number, "C-1");
    EXPECT_STREQ(q->colors[1].description, "Random");
    // The name is found whatever its case. Without the file's own value, Design_Name would be
    // trip.csv, from the path.
    EXPECT_STREQ(q->get_variable("design_name"), "round trip");  // the file's value wins
    EXPECT_STREQ(q->get_variable("File_Name"), path.c_str());
    EXPECT_STREQ(q->get_variable("Stitch_Count"), "8");
    EXPECT_STREQ(q->get_variable("Color_Count"), "1");
    // Left, right, top and bottom, each a whole number here. The END at x 4.5 counts and gives 5;
    // the stitch after it, at 5.75, does not, or the value would be 6.
    EXPECT_STREQ(q->get_variable("Extents"), "-3.000000,5.000000,-3.000000,0.000000");
}

TEST(CsvRead, LineKinds) {
    // One text and what it must give. The colour count is taken after the top-up in read_text, so
    // a block with stitches but no colour in the file counts too.
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::vector<double>> entries;  // type, x, y
        int colors;
    };
    // In the first case the positions add up: (1, 2) moved by (0.5, -1) is (1.5, 1), and the jump
    // by (1, 1) then reaches (2.5, 2). In the second, a keyword in the wrong case still makes an
    // entry, of type UNKNOWN, quotes around a keyword do not matter, and a missing y is 0.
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
        // Has to be an ASSERT: with fewer entries than expected, the loop below would read past
        // those the design holds.
        ASSERT_EQ(p->stitch_count, static_cast<int>(c.entries.size())) << c.name;
        for (size_t i = 0; i < c.entries.size(); ++i) {
            EXPECT_EQ(p->stitchlist[i].type, c.entries[i][0]) << c.name << " " << i;
            EXPECT_EQ(p->stitchlist[i].x, c.entries[i][1]) << c.name << " " << i;
            EXPECT_EQ(p->stitchlist[i].y, c.entries[i][2]) << c.name << " " << i;
        }
        EXPECT_EQ(p->color_count, c.colors) << c.name;
    }
}

TEST(CsvRead, VariablesAndColours) {
    ScopedPattern p;
    // The numbers after $ do not place the colours: $7 comes first in the file and becomes colour
    // 0. The path mixes both kinds of slash, and the name starts after the last of either.
    read_text(*p,
              ">A,B\n"
              "\">file_name\",\"from the file\"\n"
              "$7,255,128,300,\"Red, bright\",\"R1\"\n"
              "$0,-1,0,0,plain,\n"
              "*COLOR,0,0\n*COLOR,0,0\n",
              "C:\\designs/sub\\star.csv");
    EXPECT_STREQ(p->get_variable("A"), "B");
    EXPECT_STREQ(p->get_variable("Design_Name"), "star.csv");
    // The file gives this variable as file_name; it replaces the value taken from the path, as
    // names match whatever their case.
    EXPECT_STREQ(p->get_variable("File_Name"), "from the file");
    ASSERT_EQ(p->color_count, 2);  // no stitches: no block asks for more
    // A channel keeps its low eight bits: 300 becomes 44 here, and the -1 of the next colour
    // becomes 255.
    EXPECT_EQ(p->colors[0].rgb, 255 | 128 << 8 | (300 & 255) << 16);
    EXPECT_STREQ(p->colors[0].description, "Red, bright");
    EXPECT_STREQ(p->colors[0].catalog_number, "R1");
    EXPECT_EQ(p->colors[1].rgb, 255);
    EXPECT_STREQ(p->colors[1].description, "plain");
}

// Color_Count counts the colour changes, as the file has always said; the design's colour
// count is the threads it sews with, whatever the variable says.
TEST(CsvRead, ColorCountIsTheColourChanges) {
    ScopedPattern p;
    read_text(
        *p, "\">Color_Count\",\"7\"\n*STITCH,0,0\n*COLOR,0,0\n*STITCH,1,1\n*COLOR,1,1\n*END,1,1\n");
    // The 7 is kept as the file wrote it, though the text has two colour changes. The count of 2
    // comes from the entries: one stitch before the first change and one after it, while only an
    // END follows the second.
    EXPECT_STREQ(p->get_variable("Color_Count"), "7");
    EXPECT_EQ(thread_count(*p), 2);
}

// A file is read in pieces of kFilePieceSize bytes; a line cut between two pieces, at any
// place, reads as the same text read whole does: a stitch line, a long line read as two,
// a carriage return and its line feed in different pieces.
TEST_F(Csv, LinesCutBetweenPiecesReadAsWhole) {
    struct Case {
        std::string line;    // the line cut
        double x, y;         // the second entry's position
        const char* colour;  // the first colour's description
    };
    using namespace std::string_literals;
    // The second entry is the cut line itself, except for the $ line, which makes no entry: there
    // it is the END at (0.5, 0.25). The last text needs the s suffix, as a plain literal would end
    // at its NUL. Its numbers are 3e2, or 300, and hex -0x10, or -16.
    const Case cases[] = {
        {"*STITCH,12.345678,-3.500000,0.1,0.2,0,0,-999.000000\r\n", 12.345678, -3.5, "Random"},
        {"#" + std::string(1022, 'x') + "*JUMP,7.25,-1\r\n", 7.25, -1, "Random"},
        {"$0,10,20,30,\"Red, dark\",\"R-1\"\n", 0.5, 0.25, "Red, dark"},
        // Texts the reader takes whole only in part: y ends before a carriage return that
        // does not end the line, a NUL and quotes follow, and y is hex.
        {"*STITCH,1.5,2.5\r9,\"q\"\n", 1.5, 2.5, "Random"},
        {"*JUMP,3e2,-0x10,\"a,b\0c\"\n"s, 300, -16, "Random"},
    };
    const std::string path = dir + "/cut.csv";
    for (const Case& c : cases) {
        // Both ends are included: at 0 the whole line falls in the second piece, and at its full
        // size the line ends exactly with the first.
        for (size_t at = 0; at <= c.line.size(); ++at) {
            // A stitch, filler, then the cut line starting `at` bytes before the boundary.
            std::string text = "*STITCH,1,2\n";
            // The filler is a # and a line feed with filler - 2 dashes between, so the cut line
            // starts at kFilePieceSize - at. It is read as several lines when longer than 1023
            // characters, but those begin with a dash and make no entries.
            const size_t filler = kFilePieceSize - at - text.size();
            text += "#" + std::string(filler - 2, '-') + "\n";
            text += c.line + "*END,0.5,0.25";
            // Checks the arithmetic above: if the line stood elsewhere, the cut would miss it and
            // the test would pass without testing anything.
            ASSERT_EQ(text.compare(kFilePieceSize - at, c.line.size(), c.line), 0);
            // The unnamed stream is closed at the end of this statement, so the text is on disk
            // before read_csv opens the file.
            std::ofstream(path, std::ios::binary) << text;

            ScopedPattern whole, streamed;
            read_text(*whole, text, path.c_str());
            ASSERT_EQ(streamed->read_csv(path.c_str()), 1);
            SCOPED_TRACE(c.line.substr(0, 8) + " cut after " + std::to_string(at));
            // The whole reading is held to known values first; otherwise both readings could be
            // wrong in the same way and still agree.
            EXPECT_EQ(whole->stitchlist[1].x, c.x);
            EXPECT_EQ(whole->stitchlist[1].y, c.y);
            EXPECT_STREQ(whole->colors[0].description, c.colour);
            ASSERT_EQ(streamed->stitch_count, whole->stitch_count);
            for (int i = 0; i < whole->stitch_count; ++i) {
                EXPECT_EQ(streamed->stitchlist[i].type, whole->stitchlist[i].type) << i;
                EXPECT_EQ(streamed->stitchlist[i].x, whole->stitchlist[i].x) << i;
                EXPECT_EQ(streamed->stitchlist[i].y, whole->stitchlist[i].y) << i;
            }
            ASSERT_EQ(streamed->color_count, whole->color_count);
            EXPECT_STREQ(streamed->colors[0].description, c.colour);
            EXPECT_STREQ(streamed->colors[0].catalog_number, whole->colors[0].catalog_number);
        }
    }
}

// A file that cannot be read leaves the design emptied and named, with the CSV texts.
TEST_F(Csv, RefusedFilesKeepTheirTexts) {
    const std::string fifo = dir + "/fifo.csv", folder = dir + "/folder.csv",
                      big = dir + "/big.csv";
    // Nothing ever writes to this pipe, so a reader that simply opened it and waited would hang
    // the test. It has to be refused by its kind.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    std::ofstream(big) << "*STITCH,1,1\n" << std::string(3 << 20, '#') << "\n";
    // The limit outlives the test, so it is saved here and set back at the end. The checks in
    // between are EXPECTs because a failed ASSERT would return before that.
    const size_t limit = max_file_bytes();
    set_max_file_bytes(1 << 20);
    const std::pair<std::string, std::string> cases[] = {
        {fifo, "not an ordinary file (a named pipe)"},
        {folder, "Is a directory"},
        {big,
         "the file is 3.0 MB; a design file may have at most 1 MB (THREADMILL_MAX_FILE_MB "
         "raises the limit)"}};
    for (const auto& c : cases) {
        ScopedPattern p;
        // A stitch from before, so that a count of 0 shows the design was emptied.
        p->add_stitch_abs(5, 5, STITCH, 0);
        EXPECT_EQ(p->read_csv(c.first.c_str()), 0);
        EXPECT_EQ(last_format_error(), c.second);
        EXPECT_EQ(log_text(*p), "Error open for read: " + c.first + "\n");
        EXPECT_EQ(p->stitch_count, 0);
        EXPECT_STREQ(p->get_variable("File_Name"), c.first.c_str());
    }
    set_max_file_bytes(limit);
}

TEST_F(Csv, ExtentsIncludeTheOrigin) {
    ScopedPattern p;
    p->add_stitch_abs(5, 2, STITCH, 0);
    p->add_stitch_abs(9, 3, END, 0);
    // The lower bounds are 0 although the smallest x is 5 and the smallest y is 2. The END at (9,
    // 3) is counted and sets the upper ones.
    p->add_stitch_abs(50, 50, STITCH, 0);  // after the END: not surveyed
    ASSERT_EQ(p->write_csv((dir + "/e.csv").c_str()), 1);
    // Writing also leaves the variable in the design, so it can be checked without reading the
    // file back.
    EXPECT_STREQ(p->get_variable("Extents"), "0.000000,9.000000,0.000000,3.000000");
}

TEST_F(Csv, Errors) {
    ScopedPattern empty;
    std::string path = dir + "/empty.csv";
    EXPECT_EQ(empty->write_csv(path.c_str()), 0);
    EXPECT_EQ(last_format_error(), "the design is empty");
    // The empty design is refused before a file is made, so no empty file is left behind.
    EXPECT_FALSE(file_exists(path));

    ScopedPattern p;
    std::string missing = dir + "/missing.csv";
    EXPECT_EQ(p->read_csv(missing.c_str()), 0);
    EXPECT_EQ(last_format_error(), "No such file or directory");
    EXPECT_EQ(std::string(p->messages.data), "Error open for read: " + missing + "\n");
    // The name is set from the path even though the read failed.
    EXPECT_STREQ(p->get_variable("Design_Name"), "missing.csv");

    // With a stitch the design is no longer empty, so the write gets as far as opening the file
    // and fails on the folder that does not exist.
    p->add_stitch_abs(1, 1, STITCH, 0);
    EXPECT_EQ(p->write_csv((dir + "/none/x.csv").c_str()), 0);
    EXPECT_EQ(last_format_error(), "No such file or directory");
}
