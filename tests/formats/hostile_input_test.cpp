// Files and requests made to exhaust the program, each refused at once with its reason:
// special files, a file over the size limit, a design that outgrows its tables, long moves
// that would split into millions of records, and lettering that would make millions of
// stitches.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "formats/byte_reader.h"
#include "formats/csv.h"
#include "formats/dispatch.h"
#include "formats/format_file.h"
#include "formats/format_table.h"
#include "lettering/walk/lettering_walk.h"
#include "pattern/pattern.h"
#include "report/format_error.h"
#include "support/test_support.h"

namespace {

// Opens `path` as File Open does; the reason when it fails, "" when it opens.
std::string open_reason(const std::string& path) {
    ScopedPattern p;
    HeadlessDocument document(*p);
    return open_design(*p, path.c_str(), document) ? "" : last_format_error();
}

// Reads the CSV text, then writes it to `name` in the folder with the writer its extension
// picks; the reason when the write fails.
std::string write_reason(const ScratchDir& dir, const std::string& csv, const std::string& name) {
    ScopedPattern p;
    read_csv_bytes(*p, reinterpret_cast<const unsigned char*>(csv.data()), csv.size(), "in.csv");
    const std::string path = dir.path(name);
    clear_format_error();
    const FileFormat& format = file_format(name.substr(name.size() - 3).c_str());
    if (write_format_file(*p, path.c_str(), format)) return "";
    EXPECT_FALSE(file_exists(path));
    return last_format_error();
}

// Back and forth along x, `lines` times, `mm` millimetres from the origin.
std::string long_moves(int lines, double mm) {
    std::string csv;
    for (int i = 0; i < lines; ++i) csv += "*STITCH," + std::to_string(i % 2 ? -mm : mm) + ",0\n";
    return csv;
}

// A square outline of `side` path units as the outline provider delivers it.
TextPath square(int side) {
    TextPath path;
    const PathPoint points[] = {{0, 0}, {side, 0}, {side, side}, {0, side},
                                {0, 0}, {side, 0}, {side, side}, {0, side}};
    const uint8_t types[] = {PT_MOVETO, PT_LINETO, PT_LINETO, PT_LINETO | PT_CLOSEFIGURE,
                             PT_MOVETO, PT_LINETO, PT_LINETO, PT_LINETO | PT_CLOSEFIGURE};
    path.points.assign(std::begin(points), std::end(points));
    path.types.assign(std::begin(types), std::end(types));
    path.count = 8;
    return path;
}

// The lettering's refusal for `settings` on a square of 100 path units scaled by the
// settings' scales; the result must hold only its colour and COLOR entry.
std::string lettering_reason(const LetteringSettings& settings) {
    TextPath path = square(100);
    ScaleTextPath(path, settings.scale_x, settings.scale_y);
    const LetteringPattern result = BuildLetteringPattern(path, settings);
    EXPECT_EQ(result->stitch_count, 1);
    return lettering_bound_problem(path, settings);
}

// Under AddressSanitizer every realloc copies, so growing a table in its fixed steps to a
// million entries takes minutes there; the ordinary build runs that case.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kTablesGrowSlowly = true;
#else
constexpr bool kTablesGrowSlowly = false;
#endif

struct HostileCase {
    const char* name;
    std::function<std::string(const ScratchDir&)> attempt;  // the refusal's reason
    const char* reason;                                     // what the reason starts with
    bool grows_a_table = false;                             // skipped where tables grow slowly
};

TEST(HostileInput, EachIsRefusedWithItsReason) {
    LetteringSettings many_passes;
    many_passes.thread_count = 1000000;
    LetteringSettings tiny_stitch;
    tiny_stitch.stitch_length = 1e-9;
    LetteringSettings huge_scale;
    huge_scale.scale_x = huge_scale.scale_y = 1e7;

    const std::vector<HostileCase> cases = {
        {"FIFO",
         [](const ScratchDir& d) {
             ::mkfifo(d.path("fifo.dst").c_str(), 0644);
             return open_reason(d.path("fifo.dst"));
         },
         "not an ordinary file (a named pipe)"},
        {"link to /dev/zero",
         [](const ScratchDir& d) {
             EXPECT_EQ(::symlink("/dev/zero", d.path("zero.dst").c_str()), 0);
             return open_reason(d.path("zero.dst"));
         },
         "not an ordinary file (a character device)"},
        {"link to /dev/urandom",
         [](const ScratchDir& d) {
             EXPECT_EQ(::symlink("/dev/urandom", d.path("u.pes").c_str()), 0);
             return open_reason(d.path("u.pes"));
         },
         "not an ordinary file (a character device)"},
        {"folder",
         [](const ScratchDir& d) {
             ::mkdir(d.path("folder.csv").c_str(), 0755);
             return open_reason(d.path("folder.csv"));
         },
         "Is a directory"},
        {"file over the size limit",
         [](const ScratchDir& d) {
             const size_t limit = max_file_bytes();
             set_max_file_bytes(1 << 20);
             write_bytes(d.path("big.exp"), Bytes((2 << 20) + 1, 0));
             std::string reason = open_reason(d.path("big.exp"));
             set_max_file_bytes(limit);
             return reason;
         },
         "the file is 2.0 MB; a design file may have at most 1 MB"},
        {"DST of a million colour changes",
         [](const ScratchDir& d) {
             Bytes bytes(512, ' ');
             // A stitch in every block, so every block asks for a colour.
             for (int i = 0; i <= MAX_COLORS; ++i) append(bytes, {0, 0, 0x03, 0, 0, 0xC3});
             write_bytes(d.path("colours.dst"), bytes);
             return open_reason(d.path("colours.dst"));
         },
         "the design would have more than 1000000 colours", true},
        {"long moves to DST",
         [](const ScratchDir& d) { return write_reason(d, long_moves(200, 9e5), "out.dst"); },
         "splitting its long moves would need 29677821 records; a design may have at most "
         "20000000"},
        {"moves beyond DST's reach",
         [](const ScratchDir& d) { return write_reason(d, long_moves(20, 1e8), "out.dst"); },
         "a stitch lies too far from the origin for a DST file"},
        {"long moves to EXP",
         [](const ScratchDir& d) { return write_reason(d, long_moves(20, 1e8), "out.exp"); },
         "splitting its long moves would need 307086624 records"},
        {"long moves to KSM",
         [](const ScratchDir& d) { return write_reason(d, long_moves(20, 1e8), "out.ksm"); },
         "splitting its long moves would need 152941191 records"},
        {"long moves to JEF",
         [](const ScratchDir& d) { return write_reason(d, long_moves(20, 1e8), "out.jef"); },
         "splitting its long moves would need 307086624 records"},
        {"lettering sewn a million times",
         [&](const ScratchDir&) { return lettering_reason(many_passes); },
         "The lettering would need about "},
        {"lettering with a stitch of 1e-9 mm",
         [&](const ScratchDir&) { return lettering_reason(tiny_stitch); },
         "The lettering would need about "},
        {"lettering a kilometre tall",
         [&](const ScratchDir&) { return lettering_reason(huge_scale); },
         "The lettering would need about "},
    };
    RecordingSink sink;
    for (const HostileCase& c : cases) {
        if (c.grows_a_table && kTablesGrowSlowly) continue;
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        const std::string reason = c.attempt(dir);
        EXPECT_EQ(reason.rfind(c.reason, 0), 0u) << reason;
    }
}

// A reader that makes as many entries per byte as its first byte says.
int greedy_reader(Pattern& p, const unsigned char* data, size_t size, const char*) {
    for (size_t i = 0; i < data[0] * size; ++i) p.add_stitch_abs(0, 0, STITCH, 0);
    return 1;
}

// Whatever its format, a file may make at most four entries per byte it holds: past that
// it is refused with the reason, and the design takes any number of entries again after.
TEST(HostileInput, DecodersMakeAtMostFourEntriesPerByte) {
    FileFormat greedy = file_format("exp");
    greedy.read.bytes = greedy_reader;
    for (int per_byte : {4, 5}) {
        SCOPED_TRACE(per_byte);
        const std::vector<unsigned char> file(10000, static_cast<unsigned char>(per_byte));
        ScopedPattern p;
        HeadlessDocument document(*p);
        const int result = open_design_as(*p, "greedy.exp", &greedy, document, &file);
        EXPECT_EQ(result, per_byte <= 4);
        EXPECT_EQ(last_format_error(),
                  per_byte <= 4 ? ""
                                : "the file would make more than 4 stitch entries per byte (real "
                                  "designs make under 1)");
        EXPECT_LE(p->stitch_count, 40064);
        for (int i = 0; i < 50000; ++i) p->add_stitch_abs(0, 0, STITCH, 0);
    }
}

// The bound leaves ordinary lettering alone, and the estimate is never below what is made.
TEST(HostileInput, LetteringEstimateCoversWhatIsMade) {
    for (int passes : {1, 3}) {
        for (int details : {0, 1}) {
            for (double stitch : {0.3, 1.0, 7.0}) {
                LetteringSettings s;
                s.thread_count = passes;
                s.preserve_details = details;
                s.stitch_length = stitch;
                const TextPath path = square(100);
                const LetteringPattern result = BuildLetteringPattern(path, s);
                EXPECT_GE(lettering_stitch_estimate(path, s), result->stitch_count);
                EXPECT_LT(lettering_stitch_estimate(path, s), 2.0 * result->stitch_count + 40);
                EXPECT_EQ(lettering_bound_problem(path, s), "");
            }
        }
    }
}

}  // namespace
