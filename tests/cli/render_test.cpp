// threadmill-cli render: the picture it writes, without a display, and its exit statuses.
#include <gtest/gtest.h>
#include <sys/wait.h>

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

}  // namespace
