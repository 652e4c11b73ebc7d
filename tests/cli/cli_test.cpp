// threadmill-cli end to end: the built program run on designs made in the test.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "formats/dispatch.h"
#include "formats/format_file.h"
#include "pattern/pattern.h"
#include "support/corpus_checks.h"
#include "support/test_support.h"
#include "support/worked_square.h"

namespace {

// Runs the built command-line program as a child process on small designs and checks its exit
// status, both output streams and the files it leaves behind. A test writes its inputs through
// write_design or a plain stream into the fixture's temporary folder, and run hands the arguments
// to run_cli, which executes the program in that folder and returns a CliResult. Outputs are then
// read back as raw bytes by read_file, or as rounded stitch positions by read_tenths. The tests
// hold the program to three statuses: 0 for success, 1 for a file that failed and 2 for a mistaken
// command line. Many checks build on files left by earlier runs in the same test, so the order of
// runs matters.
struct CliResult {
    // Stays -1 when the fork fails or the child is killed by a signal, so a crash cannot be
    // mistaken for any expected exit status.
    int status = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as an empty string, with no error raised. Checks that need
// the file to exist therefore also test its size or its content. Binary mode keeps the bytes
// unchanged.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class TempDir {
public:
    TempDir() {
        // mkdtemp overwrites the six X characters in place, so the template must be a writable
        // array and not a pointer to a literal.
        char name[] = "/tmp/threadmill-cli-XXXXXX";
        path_ = mkdtemp(name);
    }
    ~TempDir() {
        // The overload taking an error code reports a failed removal there instead of throwing,
        // which matters in a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Plain joining of text: nothing is created or checked, so nested names such as "out/one.dst"
    // and names of files that do not exist work too.
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Runs threadmill-cli with `args` in `folder`, without any display: the commands tested
// here must not need one. Standard input is the file `input`, or empty.
CliResult run_cli(const std::vector<std::string>& args, const std::string& folder,
                  const std::string& input = "/dev/null") {
    // Both captures live in the run's own folder and are truncated by the next run. A test can
    // keep several results because their text is copied into CliResult before run_cli returns.
    std::string out_path = folder + "/.stdout", err_path = folder + "/.stderr";
    pid_t child = fork();
    if (child == 0) {
        // Opened before chdir, so a relative input would be resolved against the test's own
        // working folder, while relative names in args are resolved by the program against
        // `folder`.
        int in = open(input.c_str(), O_RDONLY);
        int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The child leaves with _exit, so it neither runs the test process's exit handlers nor
        // flushes stdio buffers it inherited. Status 127 is one that no test here expects, so a
        // failed setup shows up as a failed check.
        if (in < 0 || out < 0 || err < 0 || chdir(folder.c_str()) != 0) _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("QT_QPA_PLATFORM");
        // execv takes pointers to non-const characters but does not change the strings. The first
        // entry is the program's own path, and the list must end with a null pointer.
        std::vector<char*> argv{const_cast<char*>(THREADMILL_CLI)};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(THREADMILL_CLI, argv.data());
        // Reached only if execv fails, since a successful call does not return.
        _exit(127);
    }
    CliResult result;
    int wait_status = 0;
    // The child > 0 test matters: after a failed fork the value is -1, and waitpid(-1) would wait
    // for any child. WEXITSTATUS is meaningful only after WIFEXITED has confirmed a normal exit.
    if (child > 0 && waitpid(child, &wait_status, 0) == child && WIFEXITED(wait_status)) {
        result.status = WEXITSTATUS(wait_status);
    }
    // Read after waitpid, when the child has finished writing. As the output goes to files and not
    // pipes, the child cannot block on a full pipe while the parent waits.
    result.out = read_file(out_path);
    result.err = read_file(err_path);
    return result;
}

using Point = TestPoint;

// Writes a design through our own writers (CSV or DST by the name's end).
void write_design(const std::string& path, const std::vector<Point>& points,
                  const char* design_name = nullptr, int colors = 0) {
    ScopedPattern p;
    if (design_name) p->set_variable("Design_Name", design_name);
    // Red sits in the low byte: 0x0000ff is the colour named Red here, and the info test expects
    // it to be shown as #FF0000.
    const int32_t palette[] = {0x0000ff, 0xff0000, 0x00ff00};
    const char* names[] = {"Red", "Blue", "Green"};
    // Colours repeat after three, and only the first one gets a catalogue number. With colors = 2
    // the design holds Red with "123" and Blue with an empty number, which the info tests rely on.
    for (int i = 0; i < colors; ++i) p->add_color(palette[i % 3], names[i % 3], i ? "" : "123");
    for (const Point& pt : points) p->add_stitch_abs(pt.x, pt.y, pt.type, 0);
    // The path needs at least three characters, or substr throws. Any ending other than lower-case
    // "csv" is written as DST.
    bool csv = path.substr(path.size() - 3) == "csv";
    // A failed ASSERT returns from this helper only; the calling test goes on with the file
    // missing or incomplete.
    ASSERT_EQ(csv ? p->write_csv(path.c_str()) : p->write_dst(path.c_str()), 1) << path;
}

// GoogleTest builds a new fixture object for each test, so every test starts with an empty folder
// of its own and the folder is removed when the test ends.
class Cli : public ::testing::Test {
protected:
    CliResult run(const std::vector<std::string>& args, const std::string& input = "/dev/null") {
        return run_cli(args, dir_.path(), input);
    }
    TempDir dir_;
};

TEST_F(Cli, HelpListsTheCommands) {
    for (const char* flag : {"--help", "-h", "help"}) {
        CliResult r = run({flag});
        EXPECT_EQ(r.status, 0) << flag;
        for (const char* command : {"convert IN OUT", "info IN", "stats IN", "analyze IN [-o FILE]",
                                    "render IN OUT.png", "letter TEXT"}) {
            EXPECT_NE(r.out.find(command), std::string::npos) << flag << " lacks " << command;
        }
    }
}

TEST_F(Cli, UsageErrorsExitWithTwo) {
    // Covers no command at all, an unknown command, too few and too many operands, and an option
    // without its value. None of the named files exist, yet the status must be 2 and not 1: the
    // command line is judged before any file is opened.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"convert", "a.dst"},
        {"convert", "a.dst", "b.csv", "c.csv"},
        {"info"},
        {"stats", "a.dst", "b.dst"},
        {"analyze"},
        {"analyze", "a.dst", "-o"},
        {"analyze", "a.dst", "b.dst"},
    };
    for (const auto& args : cases) {
        std::string shown;
        for (const std::string& arg : args) shown += arg + " ";
        CliResult r = run(args);
        EXPECT_EQ(r.status, 2) << shown;
        EXPECT_FALSE(r.err.empty()) << shown;
        // Standard output must stay empty on a usage error, so that a program reading it through a
        // pipe does not take the complaint for data.
        EXPECT_TRUE(r.out.empty()) << shown;
    }
}

TEST_F(Cli, ConvertRoundTripKeepsDstRecords) {
    // A long move (30 mm) that the writer splits, a colour change and the end.
    std::string a = dir_ / "a.dst", b = dir_ / "b.csv", c = dir_ / "c.dst";
    // The long move goes from x = -2.2 to 27.8, which is 300 units of 0.1 mm. One DST record
    // reaches at most 121 units, so the move takes at least three records, and the way it is split
    // must survive the trip through CSV.
    write_design(a,
                 {{0, 0, JUMP},
                  {1.5, 0.3, STITCH},
                  {-2.2, 4.1, STITCH},
                  {27.8, 4.1, STITCH},
                  {27.8, 4.1, COLOR},
                  {20, -3.3, STITCH},
                  {20, -3.3, END}},
                 "roundtrip");
    CliResult first = run({"convert", a, b});
    ASSERT_EQ(first.status, 0) << first.err;
    CliResult second = run({"convert", b, c});
    ASSERT_EQ(second.status, 0) << second.err;
    std::string original = read_file(a), copy = read_file(c);
    // A DST file starts with a 512-byte header and the stitch records follow. Requiring more than
    // 512 bytes keeps substr from throwing and keeps two empty record parts from comparing equal.
    ASSERT_GT(original.size(), 512u);
    ASSERT_GT(copy.size(), 512u);
    EXPECT_EQ(copy.substr(512), original.substr(512));
    EXPECT_EQ(copy.substr(0, 20), original.substr(0, 20));  // the LA field: the design name
}

// Real machine files hold moves of exactly 121 units; converting must not add to them.
TEST_F(Cli, ConvertRoundTripKeepsCorpusDstRecords) {
    SKIP_WITHOUT_CORPUS("dst");
    const std::string folder = corpus_dir() + "/dst";
    DIR* listing = opendir(folder.c_str());
    ASSERT_NE(listing, nullptr) << folder;
    std::vector<std::string> names;
    while (dirent* entry = readdir(listing)) {
        std::string name = entry->d_name;
        // The size test guards the subtraction and also leaves out a file named just ".dst". The
        // match is case-sensitive.
        if (name.size() > 4 && name.substr(name.size() - 4) == ".dst") names.push_back(name);
    }
    closedir(listing);
    for (const std::string& name : names) {
        // b.csv and c.dst are reused for each design. The ASSERTs on the exit status stop the test
        // before output left from the previous design could be compared.
        std::string a = folder + "/" + name, b = dir_ / "b.csv", c = dir_ / "c.dst";
        ASSERT_EQ(run({"convert", a, b}).status, 0) << name;
        ASSERT_EQ(run({"convert", b, c}).status, 0) << name;
        std::string original = read_file(a), copy = read_file(c);
        ASSERT_GT(copy.size(), 512u) << name;
        // Compared inside EXPECT_TRUE, so that a mismatch prints the file's name and not two long
        // runs of binary data.
        EXPECT_TRUE(copy.substr(512) == original.substr(512)) << name;
    }
}

// A writer that announces every long move it splits prints one line for the run.
TEST_F(Cli, RepeatedStatusTextsAreCounted) {
    std::vector<Point> zigzag;
    // x alternates between 0 and 30 mm, so 50 points make 49 long moves, each of which has to be
    // split. That gives one printed message and "48 more like it".
    for (int i = 0; i < 50; ++i) zigzag.push_back({(i % 2) * 30.0, i * 0.1, STITCH});
    std::string in = dir_ / "zigzag.csv";
    write_design(in, zigzag);
    CliResult r = run({"convert", in, dir_ / "zigzag.dst"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("DST format requires spliting long stitch # 1\n(and 48 more like it)\n"
                         "Done saving "),
              std::string::npos)
        << r.err;
}

TEST_F(Cli, ConvertWritesEveryWritableFormat) {
    std::string in = dir_ / "in.csv";
    write_design(in, kWorkedSquare, "square", 2);
    // The last name checks that the extension is matched without regard to case. The check on
    // content asks only that each file is not empty.
    for (const char* name : {"out.dst", "out.csv", "out.exp", "out.pcs", "out.ksm", "OUT.DST"}) {
        CliResult r = run({"convert", in, dir_ / name});
        EXPECT_EQ(r.status, 0) << name << ": " << r.err;
        EXPECT_FALSE(read_file(dir_ / name).empty()) << name;
    }
}

TEST_F(Cli, InfoShowsPanesVariablesColoursAndMessages) {
    // 1234 entries spanning 100 x 50 mm, one colour change, two colours.
    std::vector<Point> points;
    // i runs from 0 to 1232, and dividing by 1232 puts the last point at exactly x = 100. These
    // 1233 points and the end mark below add up to the 1234 entries expected in the output.
    for (int i = 0; i < 1233; ++i) {
        points.push_back({100.0 * i / 1232, (i % 2) * 50.0, i == 600 ? COLOR : STITCH});
    }
    points.push_back({100, 0, END});
    std::string in = dir_ / "wide.csv";
    write_design(in, points, "wide", 2);
    CliResult r = run({"info", in});
    ASSERT_EQ(r.status, 0) << r.err;
    // rfind with position 0 can match only at the very start, so a result of 0 means that the
    // output begins with this text.
    EXPECT_EQ(r.out.rfind("Size: 100.0 x 50.0 mm\nScale: 1.00 x\nColors: 2\nStitches: 1234\n"
                          "Variables:\n  Design_Name = wide\n",
                          0),
              0u)
        << r.out;
    EXPECT_NE(r.out.find("Thread colors:\n  0: #FF0000 Red (123)\n  1: #0000FF Blue\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\nMessages:\n"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find(in), std::string::npos) << "status texts name the file: " << r.err;
}

TEST_F(Cli, InfoDescribesAnEmptyDesignAndFails) {
    // Opening and closing the stream leaves a file of zero bytes.
    std::ofstream(dir_ / "empty.csv").close();
    CliResult r = run({"info", dir_ / "empty.csv"});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("empty.csv: the design is empty"), std::string::npos) << r.err;
    // Although the command fails, the description still goes to standard output; only the
    // complaint goes to standard error.
    EXPECT_EQ(r.out.rfind("Size: 0.0 x 0.0 mm\nScale: 1.00 x\nColors: 0\nEmpty\n", 0), 0u) << r.out;
}

TEST_F(Cli, StatsPrintsTheReport) {
    std::string in = dir_ / "square.csv";
    write_design(in, kWorkedSquare, "square");
    CliResult r = run({"stats", in});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, kWorkedSquareStatistics);
}

TEST_F(Cli, AnalyzeWritesLinesCsvOrTheChosenFile) {
    std::string in = dir_ / "run.dst";
    write_design(
        in, {{0, 0, STITCH}, {5, 0, STITCH}, {10, 0, STITCH}, {10, 5, STITCH}, {10, 10, STITCH}});
    // Without -o the result goes to lines.csv in the working folder, which run_cli has set to the
    // test's folder.
    CliResult plain = run({"analyze", in});
    ASSERT_EQ(plain.status, 0) << plain.err;
    // The path runs straight from (0, 0) through (5, 0) to (10, 0) and turns there, so this corner
    // has to be among the points written.
    EXPECT_NE(read_file(dir_ / "lines.csv").find("*STITCH,10.000000,0.000000"), std::string::npos);
    CliResult chosen = run({"analyze", "-o", dir_ / "corners.csv", in});
    ASSERT_EQ(chosen.status, 0) << chosen.err;
    // A DST carries no colours; the ones made up for it are seeded from the clock, so two
    // runs agree on everything but the colour lines.
    auto without_colors = [](const std::string& text) {
        // Lines starting with "$" are the colour lines and are dropped. Every kept line is given a
        // newline again, so a missing newline at the end of a file makes no difference.
        std::istringstream in(text);
        std::string line, kept;
        while (std::getline(in, line))
            if (line.rfind("$", 0) != 0) kept += line + '\n';
        return kept;
    };
    EXPECT_EQ(without_colors(read_file(dir_ / "corners.csv")),
              without_colors(read_file(dir_ / "lines.csv")));
}

// The version, each command's help, the format options, "-" for standard input and output,
// files typed by their first bytes, and designs named by their files.
TEST_F(Cli, OptionsAndStreams) {
    const std::string square = dir_ / "square.csv";
    write_design(square, kWorkedSquare, "square", 2);
    write_design(dir_ / "named.dst", kWorkedSquare, "from-label");
    // write_design picks the format by the name's end, so the file is written as .dst first and
    // then loses its extension. From then on its type can be told only from its bytes.
    std::rename((dir_ / "named.dst").c_str(), (dir_ / "design").c_str());
    ScopedPattern plain;
    for (const Point& pt : kWorkedSquare) plain->add_stitch_abs(pt.x, pt.y, pt.type, 0);
    // Written directly because write_design knows only CSV and DST. This file also serves as the
    // reference for the --to check at the end of the test.
    ASSERT_EQ(plain->write_exp((dir_ / "plain.exp").c_str()), 1);
    std::ofstream(dir_ / "junk") << "not a design";
    // A name with a leading dash would be taken for an option, so the cases below reach it only
    // after "--".
    write_design(dir_ / "-x.csv", kWorkedSquare, "dash", 2);

    struct Case {
        std::vector<std::string> args;
        std::string input;  // standard input's file
        int status;
        // out_starts must be the beginning of standard output, while err_has may appear anywhere
        // in standard error. An empty string matches anything, so a row leaves it empty where that
        // stream is not checked.
        std::string out_starts, err_has;
    };
    // The rows run in order in one folder, where relative names such as "x.png" and "-x.csv" are
    // resolved. After "--" even "--help" is a file name, hence status 1 for a missing file and not
    // the help text. In the render row before the last "--help" that asks for help, the request
    // wins over the unknown option and the status is 0.
    const Case cases[] = {
        {{"--version"}, "", 0, std::string("threadmill-cli ") + THREADMILL_VERSION + "\n", ""},
        {{"convert", "--help"}, "", 0, "Usage: threadmill-cli convert IN OUT", ""},
        {{"help", "info"}, "", 0, "Usage: threadmill-cli info IN [--json]", ""},
        {{"render", square, "x.png", "-h"}, "", 0, "Usage: threadmill-cli render", ""},
        {{"help", "frobnicate"}, "", 2, "", "frobnicate"},
        {{"convert", square, "-o", "out"}, "", 2, "", "--to"},
        {{"convert", square, "x.dst", "--to", "bmp"}, "", 2, "", "bmp"},
        {{"convert", square, "-"}, "", 2, "", "--to"},
        // One parser for every command: "--" ends the options, "=" or a blank joins a value,
        // and a mistake names the option and the command's help.
        {{"info", square, "--bogus"},
         "",
         2,
         "",
         "info: unknown option '--bogus'\nRun 'threadmill-cli info --help'"},
        {{"info", "--", "-x.csv"}, "", 0, "Size: 10.0 x 10.0 mm\n", ""},
        {{"info", "--from=csv", "--", "-x.csv"}, "", 0, "Size: 10.0 x 10.0 mm\n", ""},
        {{"info", "--", "--help"}, "", 1, "", "--help: No such file"},
        {{"info", square, "--json=yes"}, "", 2, "", "--json takes no value"},
        {{"info", square, "--from", "csv", "--from=dst"}, "", 2, "", "--from is given twice"},
        {{"render", square, "x.png", "--size"}, "", 2, "", "--size needs N"},
        {{"render", square, "x.png", "--bogus", "--help"},
         "",
         0,
         "Usage: threadmill-cli render",
         ""},
        {{"convert", "--to=exp", square, dir_ / "joined.txt"}, "", 0, "", "Done saving"},
        // Standard input, its format named or told from its bytes; standard output.
        {{"convert", "-", "-", "--from", "csv", "--to", "dst"}, square, 0, "LA:square ", ""},
        {{"info", "-"}, square, 0, "Size: 10.0 x 10.0 mm\n", ""},
        {{"info", "-"}, dir_ / "junk", 2, "", "--from"},
        {{"analyze", square, "-o", "-"}, "", 0, "\"#CSV Embroidery File\"", ""},
        {{"render", square, "-"}, "", 0, "\x89PNG", ""},
        {{"letter", "I", "-", "--to", "csv", "--height", "10"},
         "",
         0,
         "\"#CSV Embroidery File\"",
         ""},
        {{"convert", square, dir_ / "forced.txt", "--to", "exp"}, "", 0, "", "Done saving"},
        // No extension: read by its first bytes; the DST label names the design.
        {{"stats", dir_ / "design"}, "", 0, "Design name: from-label", ""},
        // A format without a label: the file's name names it, never "(null)".
        {{"stats", dir_ / "plain.exp"}, "", 0, "Design name: plain.exp\n", ""},
        {{"info", dir_ / "junk"}, "", 1, "", "unknown file type"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& arg : c.args) shown += arg + " ";
        SCOPED_TRACE(shown);
        CliResult r = run(c.args, c.input.empty() ? "/dev/null" : c.input);
        EXPECT_EQ(r.status, c.status) << r.err;
        // If the output is shorter than the expected start, compare looks at what there is and
        // returns a nonzero value, so the check fails without throwing.
        EXPECT_EQ(r.out.compare(0, c.out_starts.size(), c.out_starts), 0) << r.out.substr(0, 200);
        EXPECT_NE(r.err.find(c.err_has), std::string::npos) << r.err;
    }
    // Relies on the loop above having converted to forced.txt with --to exp. Only the first three
    // bytes are compared with the EXP file written directly.
    EXPECT_EQ(read_file(dir_ / "forced.txt").compare(0, 3, read_file(dir_ / "plain.exp"), 0, 3), 0)
        << "--to writes its format whatever the name";
}

// The desktop program answers --help and --version before it looks for a display or opens
// anything: no window, no "Unknwon file type".
TEST_F(Cli, DesktopProgramAnswersHelpAndVersionWithoutADisplay) {
    const std::string program = std::string(THREADMILL_BINARY_DIR) + "/threadmill";
    const std::string out = dir_ / "out.txt";
    for (const char* flag : {"--version", "--help"}) {
        // The single quotes keep paths with blanks in one piece for the shell. Standard error is
        // merged into the same file, so a warning printed ahead of the expected text would fail
        // the check as well.
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                                    program + "' " + flag + " >'" + out + "' 2>&1";
        // std::system returns a wait status and not the exit code, so it has to be unpacked with
        // the same macros that run_cli uses.
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << flag;
        const std::string text = read_file(out);
        // strcmp is nonzero for any flag but "--version", so the usage text is the expectation for
        // --help.
        EXPECT_EQ(text.rfind(std::strcmp(flag, "--version")
                                 ? std::string("Usage: threadmill [FILE]...")
                                 : std::string("threadmill ") + THREADMILL_VERSION + "\n",
                             0),
                  0u)
            << text;
    }
}

// info --json: one object a JSON parser reads back, with every key the manual page lists.
TEST_F(Cli, InfoJsonParsesBack) {
    const std::string in = dir_ / "square.csv";
    // The byte e9 alone is not valid UTF-8; in Latin-1 it is an accented e. The name is read back
    // near the end as proper UTF-8.
    write_design(in, kWorkedSquare, "caf\xe9", 2);
    CliResult r = run({"info", in, "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &error);
    ASSERT_TRUE(json.isObject()) << error.errorString().toStdString() << "\n" << r.out;
    // A missing key gives an undefined value, which then converts to an empty object, 0 or an
    // empty string. A missing field so fails its comparison and does not crash the test.
    auto at = [](const QJsonValue& v, const char* key) {
        return v.toObject().value(QLatin1String(key));
    };
    auto text = [](const QJsonValue& v) { return v.toString().toStdString(); };
    const QJsonValue o(json.object());
    EXPECT_EQ(text(at(o, "format")), "CSV");
    EXPECT_EQ(at(o, "width_mm").toDouble(), 10.0);
    EXPECT_EQ(at(at(o, "extents_mm"), "top").toDouble(), 10.0);
    // The four counts checked below add up to this number: 3 stitches, 1 jump, 1 colour change and
    // 1 end mark.
    EXPECT_EQ(at(o, "entries").toInt(), 6);
    const QJsonValue counts = at(o, "counts");
    EXPECT_EQ(at(counts, "stitch").toInt(), 3);
    EXPECT_EQ(at(counts, "jump").toInt(), 1);
    EXPECT_EQ(at(counts, "color").toInt(), 1);
    EXPECT_EQ(at(counts, "end").toInt(), 1);
    const QJsonArray colors = at(o, "colors").toArray();
    // An ASSERT, because the lines below index both entries.
    ASSERT_EQ(colors.size(), 2);
    EXPECT_EQ(text(at(colors[0], "rgb")), "#FF0000");
    EXPECT_EQ(text(at(colors[0], "catalog_number")), "123");
    EXPECT_EQ(text(at(colors[1], "description")), "Blue");
    // A byte that is no UTF-8 arrives as its Latin-1 letter.
    EXPECT_EQ(text(at(at(o, "variables"), "Design_Name")), "caf\u00e9");
    EXPECT_TRUE(at(o, "messages").isArray());

    std::string manual =
        read_file(std::string(THREADMILL_BINARY_DIR) + "/packaging/threadmill-cli.1");
    const size_t section = manual.find(".SH JSON OUTPUT");
    ASSERT_NE(section, std::string::npos);
    // Cuts the text down to this one section. The search for the next heading starts one character
    // further on, so that it does not find the same heading again. If this is the last section,
    // find returns npos and substr stops at the end of the text.
    manual = manual.substr(section, manual.find(".SH", section + 1) - section);
    // Takes the keys from the program's real output, so a key newly added to the JSON fails here
    // until the manual page names it. Keys inside the variables object are left out, since they
    // come from the design.
    QStringList keys = o.toObject().keys();
    for (const char* nested : {"extents_mm", "counts"}) keys += at(o, nested).toObject().keys();
    keys += colors[0].toObject().keys();
    for (const QString& key : keys) {
        const std::string word = key.toStdString();
        bool named = false;
        // Goes through every occurrence until one stands as a word of its own, with a blank before
        // it and a blank or newline after it. A plain search would not do: "color" would also be
        // found inside "colors".
        for (size_t found = manual.find(word); found != std::string::npos && !named;
             found = manual.find(word, found + 1)) {
            const char after = manual[found + word.size()];
            named = manual[found - 1] == ' ' && (after == '\n' || after == ' ');
        }
        EXPECT_TRUE(named) << word << " is not in the manual page's JSON OUTPUT";
    }
}

// A batch goes on after a failure, names it on one line, and sums up.
TEST_F(Cli, BatchConvertsTheRestAndSumsUp) {
    write_design(dir_ / "one.csv", kWorkedSquare, "one");
    write_design(dir_ / "two.dst", kWorkedSquare, "two");
    // A zero-byte EXP file is the one input meant to fail; it stands between two good ones to show
    // that the batch goes on past it.
    std::ofstream(dir_ / "bad.exp").close();
    CliResult r = run({"convert", dir_ / "one.csv", dir_ / "bad.exp", dir_ / "two.dst", "-o", "out",
                       "--to", "DST"});
    EXPECT_EQ(r.status, 1) << r.err;
    // The whole of standard error is compared, so a batch must not print the "Done saving" text
    // that a single conversion does. The lower-case folder name "out" and the upper-case "DST" are
    // shown as given.
    EXPECT_EQ(r.err,
              "threadmill-cli: " + (dir_ / "bad.exp") +
                  ": the design is empty (no stitches)\nConverted 2 of 3 files to DST in out; 1 "
                  "failed.\n");
    // The folder "out" did not exist before the run, so the command has to create it. Each output
    // takes its input's name with the new extension.
    EXPECT_EQ(read_file(dir_ / "out/one.dst").substr(0, 6), "LA:one");
    EXPECT_EQ(read_file(dir_ / "out/two.dst").substr(0, 6), "LA:two");
    EXPECT_EQ(access((dir_ / "out/bad.dst").c_str(), F_OK), -1);
}

// No output of a batch may be one of its inputs, by name or by a link: such an input is
// refused before anything is written, and the rest are converted.
TEST_F(Cli, BatchNeverOverwritesItsInputs) {
    write_design(dir_ / "flower.dst", kWorkedSquare, "flower");
    write_design(dir_ / "other.csv", kWorkedSquare, "other");
    write_design(dir_ / "fine.csv", kWorkedSquare, "fine");
    ASSERT_EQ(run({"convert", dir_ / "other.csv", dir_ / "flower.pes"}).status, 0);
    // A hard link makes other.pes a second name for the same file as flower.pes. Writing other.csv
    // to ./other.pes would therefore destroy the input flower.pes, although the two names differ.
    ASSERT_EQ(link((dir_ / "flower.pes").c_str(), (dir_ / "other.pes").c_str()), 0);
    // Taken after the setup run and before the batch, so any write to the input shows up as a
    // difference.
    const std::string before = read_file(dir_ / "flower.pes");
    CliResult r = run(
        {"convert", "flower.dst", "flower.pes", "other.csv", "fine.csv", "-o", ".", "--to", "pes"});
    // Only fine.csv has an output that is not also an input. The three refusals still make the
    // whole run end with 1.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "threadmill-cli: flower.dst: not converted: its output ./flower.pes is the input "
              "flower.pes\n"
              "threadmill-cli: flower.pes: not converted: its output ./flower.pes is this file "
              "itself\n"
              "threadmill-cli: other.csv: not converted: its output ./other.pes is the input "
              "flower.pes\n"
              "Converted 1 of 4 files to PES in .; 3 failed.\n");
    EXPECT_EQ(read_file(dir_ / "flower.pes"), before);
    EXPECT_FALSE(read_file(dir_ / "fine.pes").empty());
}

TEST_F(Cli, FailuresExitWithOneAndNameTheFile) {
    std::string good = dir_ / "good.csv";
    write_design(good, kWorkedSquare, "square");
    std::ofstream(dir_ / "empty.csv").close();
    std::ofstream(dir_ / "empty.exp").close();
    std::ofstream(dir_ / "design.art") << "not ours";
    // A HUS header: 8720 stitches, one colour; its stitch data is not decoded.
    std::string hus(44, '\0');
    hus[4] = 0x10;
    hus[5] = 0x22;
    hus[8] = 1;
    std::ofstream(dir_ / "cat.hus") << hus;
    struct Case {
        std::vector<std::string> args;
        // The path the error line must start with, directly after the program's name. It is the
        // input or the output, depending on which one the command has to blame.
        std::string named;
    };
    // The same cat.hus is blamed differently: converting it names the output that could not be
    // made from it, while rendering it names the input. Writing to .hus names the output.
    const Case cases[] = {
        {{"info", dir_ / "missing.dst"}, dir_ / "missing.dst"},
        {{"convert", dir_ / "missing.csv", dir_ / "x.dst"}, dir_ / "missing.csv"},
        {{"info", dir_.path()}, dir_.path()},  // a folder
        {{"stats", dir_ / "design.art"}, dir_ / "design.art"},
        {{"convert", dir_ / "empty.csv", dir_ / "x.dst"}, dir_ / "empty.csv"},
        {{"stats", dir_ / "empty.csv"}, dir_ / "empty.csv"},
        {{"analyze", dir_ / "empty.csv"}, dir_ / "empty.csv"},
        // An empty EXP file reads as an end mark alone: the input is what is empty.
        {{"convert", dir_ / "empty.exp", dir_ / "x.dst"}, dir_ / "empty.exp"},
        {{"convert", dir_ / "empty.exp", dir_ / "x.csv"}, dir_ / "empty.exp"},
        {{"convert", dir_ / "cat.hus", dir_ / "x.dst"}, dir_ / "x.dst"},
        {{"convert", dir_ / "cat.hus", dir_ / "x.exp"}, dir_ / "x.exp"},
        {{"render", dir_ / "cat.hus", dir_ / "cat.png"}, dir_ / "cat.hus"},
        {{"convert", good, dir_ / "x.hus"}, dir_ / "x.hus"},
        {{"convert", good, dir_ / "no-folder/x.dst"}, dir_ / "no-folder/x.dst"},
        {{"convert", good, dir_ / "no-folder/x.csv"}, dir_ / "no-folder/x.csv"},
        {{"analyze", good, "-o", dir_ / "no-folder/l.csv"}, dir_ / "no-folder/l.csv"},
    };
    for (const Case& c : cases) {
        CliResult r = run(c.args);
        EXPECT_EQ(r.status, 1) << c.named << "\n" << r.err;
        EXPECT_NE(r.err.find("threadmill-cli: " + c.named + ": "), std::string::npos)
            << c.named << "\n"
            << r.err;
    }
    // Checked once after all the cases, so it covers every command that was given one of these
    // names as its output, including x.dst, which several cases share.
    for (const char* name : {"x.dst", "x.csv", "x.exp", "cat.png"})
        EXPECT_EQ(access((dir_ / name).c_str(), F_OK), -1) << name << ": no output from a failure";
}

}  // namespace

// ---- transform

namespace {

// The design of a file as whole tenths of a millimetre and types, read as File Open reads it.
struct TenthsDesign {
    // Each tuple is type, x and y. Whole tenths of a millimetre compare exactly, where
    // floating-point positions could differ by rounding noise.
    std::vector<std::tuple<int, long long, long long>> entries;
    long long width = 0, height = 0;
};

TenthsDesign read_tenths(const std::string& path) {
    TenthsDesign d;
    ScopedPattern p;
    const FileFormat* format = format_for_path(path.c_str());
    // The && keeps a null format from being dereferenced. EXPECT is used because ASSERT cannot
    // return from a function with a result, so after a failed read the function carries on with
    // whatever the pattern holds.
    EXPECT_TRUE(format && read_format_file(*p, path.c_str(), *format)) << path;
    for (int i = 0; i < p->stitch_count; ++i) {
        const StitchEntry& e = p->stitchlist[i];
        d.entries.emplace_back(e.type, std::llround(e.x * 10), std::llround(e.y * 10));
    }
    const BoundingBox box = p->pattern_extents();
    // Each edge is rounded before the subtraction, to agree with the rounded positions above.
    // Edges at 0.04 and 10.06 mm become 0 and 101, giving 101, while rounding the difference of
    // 10.02 mm would give 100.
    d.width = std::llround(box.right * 10) - std::llround(box.left * 10);
    d.height = std::llround(box.top * 10) - std::llround(box.bottom * 10);
    return d;
}

}  // namespace

// Every real design: a quarter turn swaps width and height exactly, two of them are the half
// turn, a mirror twice gives the design back, and --width 100 makes it 100.0 mm wide.
TEST_F(Cli, TransformTheCorpusDesigns) {
    const std::vector<std::string> designs = corpus_designs("dst");
    if (designs.empty()) GTEST_SKIP() << "no corpus";
    for (const std::string& design : designs) {
        SCOPED_TRACE(design);
        const std::string in = corpus_path("dst", design);
        const TenthsDesign original = read_tenths(in);
        // `from` is a full path, while `to` is a name inside the test's folder. The command and
        // both files are put ahead of the options, and the output is read back so that calls can
        // be compared directly.
        auto transform = [&](const std::string& from, const std::string& to,
                             std::vector<std::string> options) {
            options.insert(options.begin(), {"transform", from, dir_ / to});
            const CliResult r = run(options);
            EXPECT_EQ(r.status, 0) << r.err;
            return read_tenths(dir_ / to);
        };
        const TenthsDesign turned = transform(in, "turned.dst", {"--rotate", "90"});
        EXPECT_EQ(turned.width, original.height);
        EXPECT_EQ(turned.height, original.width);
        // Starts from the turned.dst written by the previous step, so the two quarter turns pass
        // through a file in between.
        const TenthsDesign twice = transform(dir_ / "turned.dst", "twice.dst", {"--rotate=90"});
        const TenthsDesign half = transform(in, "half.dst", {"--rotate", "180"});
        EXPECT_EQ(twice.entries, half.entries);
        // Compares the complete files, header included, where the line above compares only types
        // and positions.
        EXPECT_EQ(read_file(dir_ / "twice.dst"), read_file(dir_ / "half.dst"));
        transform(in, "mirrored.dst", {"--mirror", "x"});
        EXPECT_EQ(transform(dir_ / "mirrored.dst", "back.dst", {"--mirror", "x"}).entries,
                  original.entries);
        const CliResult wide = run({"transform", in, dir_ / "wide.csv", "--width", "100"});
        EXPECT_EQ(wide.status, 0) << wide.err;
        // 100 mm is 1000 tenths. The next check makes sure that info reports the same width.
        EXPECT_EQ(read_tenths(dir_ / "wide.csv").width, 1000);
        EXPECT_NE(run({"info", dir_ / "wide.csv"}).out.find("Size: 100.0 x "), std::string::npos);
    }
}

TEST_F(Cli, TransformOptionsBatchAndMistakes) {
    write_design(dir_ / "a.csv", {{0, 0, STITCH}, {10, 0, STITCH}, {10, 5, STITCH}});
    write_design(dir_ / "b.dst", {{0, 0, STITCH}, {4, 0, STITCH}, {4, 8, STITCH}});
    // A batch without --to keeps each design's format.
    const CliResult batch = run({"transform", "a.csv", "b.dst", "-o", "out", "--rotate", "-90"});
    EXPECT_EQ(batch.status, 0) << batch.err;
    EXPECT_NE(batch.err.find("Transformed 2 of 2 files in out"), std::string::npos) << batch.err;
    // A quarter turn swaps the sides: a.csv is 10 x 5 mm and becomes 100 tenths high, and b.dst is
    // 4 x 8 mm and becomes 80 tenths wide.
    EXPECT_EQ(read_tenths(dir_ / "out/a.csv").height, 100);
    EXPECT_EQ(read_tenths(dir_ / "out/b.dst").width, 80);

    // The scale is a percentage, so 200 turns 10 x 5 mm into the 20.0 x 10.0 mm expected in the
    // message.
    const CliResult resized = run({"transform", "a.csv", "c.csv", "--scale", "200"});
    EXPECT_EQ(resized.status, 0);
    EXPECT_NE(resized.err.find("Resized to 20.0 x 10.0 mm"), std::string::npos) << resized.err;
    EXPECT_NE(resized.err.find("density"), std::string::npos);

    struct Mistake {
        std::vector<std::string> args;
        const char* names;
    };
    // Each value here is wrong in itself or in combination, so the status must be 2, and the
    // message has to say which option is at fault or what is missing.
    const Mistake mistakes[] = {
        {{"transform", "a.csv", "x.csv", "--scale", "50", "--width", "3"}, "one of --scale"},
        {{"transform", "a.csv", "x.csv", "--mirror", "z"}, "--mirror needs x or y"},
        {{"transform", "a.csv", "x.csv", "--rotate", "left"}, "--rotate needs an angle"},
        {{"transform", "a.csv", "x.csv", "--min-stitch", "0"}, "--min-stitch needs a length"},
        {{"transform", "a.csv"}, "transform needs IN and OUT"},
    };
    for (const Mistake& m : mistakes) {
        const CliResult r = run(m.args);
        EXPECT_EQ(r.status, 2) << m.names;
        EXPECT_NE(r.err.find(m.names), std::string::npos) << r.err;
    }
}
