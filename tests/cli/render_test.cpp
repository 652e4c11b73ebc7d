// threadmill-cli render and worksheet: the pictures and PDFs they write, without a display,
// and their exit statuses.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

struct CliRun {
    int status;
    std::string err;
};

// Runs the command with no display, no platform chosen and no session folder, as a file
// manager's sandboxed thumbnailer would on a machine without a screen.
CliRun cli(const std::string& command_and_args) {
    const std::string err_file = testing::TempDir() + "render_err.txt";
    const std::string command =
        "env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR '" +
        std::string(THREADMILL_CLI) + "' " + command_and_args + " 2>'" + err_file + "'";
    const int raw = std::system(command.c_str());
    std::ifstream in(err_file);
    std::stringstream text;
    text << in.rdbuf();
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, text.str()};
}

CliRun render(const std::string& args) { return cli("render " + args); }

std::string sample(const char* name) {
    return std::string(THREADMILL_SOURCE_DIR) + "/samples/" + name;
}

// As thumbnails of other programs: the longer side is the size asked for, the shorter keeps
// the design's proportions (the flower is 44 x 78 mm), and the background is transparent.
// A file without a known extension renders by the type its first bytes show.
TEST(CliRender, DrawsTheDesignInItsProportionsOnTransparency) {
    const std::string named = testing::TempDir() + "design";
    std::filesystem::copy_file(sample("flower.dst"), named,
                               std::filesystem::copy_options::overwrite_existing);
    for (const std::string& in : {sample("flower.csv"), named}) {
        SCOPED_TRACE(in);
        const std::string out = testing::TempDir() + "flower.png";
        const CliRun run = render("'" + in + "' '" + out + "' --size 96");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err.find("QStandardPaths"), std::string::npos) << run.err;
        const QImage image(QString::fromStdString(out));
        ASSERT_EQ(image.height(), 96);
        EXPECT_NEAR(image.width(), 4 + (96 - 4) * 44 / 78, 2);
        int clear = 0, coloured = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                (qAlpha(image.pixel(x, y)) ? coloured : clear)++;
        EXPECT_GT(clear, image.width() * image.height() / 3);
        EXPECT_GT(coloured, 100);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    }
}

TEST(CliRender, FailuresNameTheFileAndExitWithTheirStatus) {
    const std::string out = testing::TempDir() + "x.png";
    const std::string missing = testing::TempDir() + "missing.dst";
    // 300 bytes that hold no stitch (a DST header alone is 512): no blank picture for them.
    const std::string junk = testing::TempDir() + "junk.dst";
    std::ofstream(junk) << std::string(300, '\x5a');
    struct Case {
        std::string args;
        int status;
        std::string mentions;
    } cases[] = {
        {"'" + missing + "' '" + out + "'", 1, missing},
        {"'" + junk + "' '" + out + "'", 1, junk},
        {"'" + sample("flower.dst") + "' '/nonexistent-folder/x.png'", 1,
         "/nonexistent-folder/x.png"},
        {"'" + sample("flower.dst") + "'", 2, "render"},
        {"'" + sample("flower.dst") + "' '" + out + "' --size 0", 2, "--size"},
        {"'" + sample("flower.dst") + "' '" + out + "' --size", 2, "--size"},
        {"'" + sample("flower.dst") + "' '" + out + "' --bogus", 2, "--bogus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        std::remove(out.c_str());
        const CliRun run = render(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.mentions), std::string::npos) << run.err;
        EXPECT_NE(access(out.c_str(), F_OK), 0) << "a failed render writes nothing";
    }
}

std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The picture is written by the same policy as every design file: a read-only target is
// refused, standard output is written in place, a hard-linked target is written in place.
TEST(CliRender, PictureTargetsFollowTheWritePolicy) {
    const std::string dir = testing::TempDir() + "render_targets/";
    ASSERT_EQ(std::system(("rm -rf '" + dir + "' && mkdir -p '" + dir + "'").c_str()), 0);
    const std::string design = "'" + sample("flower.dst") + "' ";

    std::ofstream(dir + "locked.png") << "old";
    chmod((dir + "locked.png").c_str(), 0444);
    CliRun run = render(design + "'" + dir + "locked.png'");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Permission denied"), std::string::npos) << run.err;
    EXPECT_EQ(file_bytes(dir + "locked.png"), "old");

    run = render(design + "/dev/stdout --size 32 >'" + dir + "piped'");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(file_bytes(dir + "piped").substr(0, 4), "\x89PNG");

    std::ofstream(dir + "linked.png") << "old";
    ASSERT_EQ(link((dir + "linked.png").c_str(), (dir + "other.png").c_str()), 0);
    run = render(design + "'" + dir + "linked.png' --size 32");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(file_bytes(dir + "other.png").substr(0, 4), "\x89PNG");
}

// As a thumbnail service runs it: the service makes the output file, holds it open, and
// reads the picture back through its own descriptor. render writes into that very file,
// whether it was empty or held an older picture.
TEST(CliRender, PictureIsReadBackThroughTheDescriptorTheCallerHolds) {
    const std::string dir = testing::TempDir() + "render_held/";
    ASSERT_EQ(std::system(("rm -rf '" + dir + "' && mkdir -p '" + dir + "'").c_str()), 0);
    for (const char* before : {"", "an older thumbnail"}) {
        SCOPED_TRACE(before);
        const std::string out = dir + "thumbnail.png";
        std::ofstream(out) << before;
        const int held = open(out.c_str(), O_RDONLY);
        ASSERT_GE(held, 0);
        const CliRun run = render("'" + sample("flower.dst") + "' '" + out + "' --size 64");
        EXPECT_EQ(run.status, 0) << run.err;
        QByteArray seen;
        char chunk[4096];
        for (ssize_t n; (n = pread(held, chunk, sizeof chunk, seen.size())) > 0;)
            seen.append(chunk, static_cast<int>(n));
        close(held);
        const QImage image = QImage::fromData(seen, "PNG");
        EXPECT_TRUE(image.width() == 64 || image.height() == 64) << seen.size();
    }
}

// The style and the fabric: --background fills the picture, --realistic shades the threads
// (many more colours than the flat picture's few); the format follows the name.
TEST(CliRender, StyleFabricAndFormatFollowTheOptionsAndTheName) {
    const std::string dir = testing::TempDir();
    const std::string design = "'" + sample("flower.dst") + "' ";
    auto colours = [](const QImage& image) {
        std::set<QRgb> seen;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) seen.insert(image.pixel(x, y));
        return seen.size();
    };
    // At 1,200 pixels the realistic thread is 6 pixels wide (below 2 it would be drawn flat).
    ASSERT_EQ(render(design + "'" + dir + "flat.png' --size 1200 --background navy").status, 0);
    ASSERT_EQ(
        render(design + "'" + dir + "real.png' --size 1200 --background '#000080' --realistic")
            .status,
        0);
    const QImage flat(QString::fromStdString(dir + "flat.png"));
    const QImage real(QString::fromStdString(dir + "real.png"));
    EXPECT_EQ(flat.pixel(0, 0), qRgb(0, 0, 0x80));
    EXPECT_EQ(real.pixel(0, 0), qRgb(0, 0, 0x80));
    EXPECT_GT(colours(real), 4 * colours(flat));

    ASSERT_EQ(render(design + "'" + dir + "flower.svg'").status, 0);
    EXPECT_EQ(file_bytes(dir + "flower.svg").substr(0, 5), "<?xml");
    ASSERT_EQ(render(design + "'" + dir + "flower.pdf' --realistic").status, 0);
    EXPECT_EQ(file_bytes(dir + "flower.pdf").substr(0, 4), "%PDF");
    const CliRun bad = render(design + "'" + dir + "x.png' --background nocolour");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("--background"), std::string::npos) << bad.err;
}

// A drawing past --timeout finishes coarser and says so, with exit 0 and its picture.
TEST(CliRender, ADrawingOutOfTimeSaysSo) {
    const std::string design = testing::TempDir() + "dense.csv";
    {
        std::ofstream csv(design);
        for (int i = 0; i < 200000; ++i)
            csv << "*STITCH," << (i % 100) * 0.5 << "," << (i / 100) * 0.05 << "\n";
    }
    const std::string out = testing::TempDir() + "dense.png";
    const CliRun run = render("'" + design + "' '" + out + "' --size 2000 --timeout 0.001");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("coarser"), std::string::npos) << run.err;
    EXPECT_FALSE(QImage(QString::fromStdString(out)).isNull());
    EXPECT_EQ(render("'" + design + "' '" + out + "' --timeout 0").status, 2);
}

TEST(CliWorksheet, WritesAPdfOrRefusesWithTheReason) {
    const std::string dir = testing::TempDir();
    const std::string design = "'" + sample("flower.dst") + "' ";
    const CliRun run = cli("worksheet " + design + "'" + dir +
                           "sheet.pdf' --template --hoop "
                           "100x100 --paper letter --speed 900");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(file_bytes(dir + "sheet.pdf").substr(0, 4), "%PDF");
    struct Case {
        std::string args;
        std::string mentions;
    } cases[] = {
        {"'" + dir + "sheet.png'", ".pdf"},
        {"'" + dir + "s.pdf' --speed 0", "--speed"},
        {"'" + dir + "s.pdf' --paper a5", "--paper"},
        {"'" + dir + "s.pdf' --hoop 100", "--hoop"},
    };
    for (const Case& c : cases) {
        const CliRun refused = cli("worksheet " + design + c.args);
        EXPECT_EQ(refused.status, 2) << c.args;
        EXPECT_NE(refused.err.find(c.mentions), std::string::npos) << refused.err;
    }
}

}  // namespace
