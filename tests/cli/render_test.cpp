// threadmill-cli render: the picture it writes, without a display, and its exit statuses.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QString>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct CliRun {
    int status;
    std::string err;
};

// Runs the command with no display and no platform chosen, as a file manager's thumbnailer
// would on a machine without a screen.
CliRun render(const std::string& args) {
    const std::string err_file = testing::TempDir() + "render_err.txt";
    const std::string command = "env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY '" +
                                std::string(THREADMILL_CLI) + "' render " + args + " 2>'" +
                                err_file + "'";
    const int raw = std::system(command.c_str());
    std::ifstream in(err_file);
    std::stringstream text;
    text << in.rdbuf();
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, text.str()};
}

std::string sample(const char* name) {
    return std::string(THREADMILL_SOURCE_DIR) + "/samples/" + name;
}

TEST(CliRender, DrawsTheDesignIntoASquarePicture) {
    const std::string out = testing::TempDir() + "flower.png";
    const CliRun run = render("'" + sample("flower.csv") + "' '" + out + "' --size 96");
    ASSERT_EQ(run.status, 0) << run.err;
    const QImage image(QString::fromStdString(out));
    ASSERT_EQ(image.size(), QSize(96, 96));
    int white = 0, coloured = 0;
    for (int y = 0; y < 96; ++y) {
        for (int x = 0; x < 96; ++x) {
            const QRgb c = image.pixel(x, y);
            (qRed(c) == 255 && qGreen(c) == 255 && qBlue(c) == 255 ? white : coloured)++;
        }
    }
    EXPECT_GT(white, 96 * 96 / 2);
    EXPECT_GT(coloured, 100);
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
}

TEST(CliRender, FailuresNameTheFileAndExitWithTheirStatus) {
    const std::string out = testing::TempDir() + "x.png";
    const std::string missing = testing::TempDir() + "missing.dst";
    struct Case {
        std::string args;
        int status;
        std::string mentions;
    } cases[] = {
        {"'" + missing + "' '" + out + "'", 1, missing},
        {"'" + sample("flower.dst") + "' '/nonexistent-folder/x.png'", 1,
         "/nonexistent-folder/x.png"},
        {"'" + sample("flower.dst") + "'", 2, "render"},
        {"'" + sample("flower.dst") + "' '" + out + "' --size 0", 2, "--size"},
        {"'" + sample("flower.dst") + "' '" + out + "' --size", 2, "--size"},
        {"'" + sample("flower.dst") + "' '" + out + "' --bogus", 2, "--bogus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const CliRun run = render(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.mentions), std::string::npos) << run.err;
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

}  // namespace
