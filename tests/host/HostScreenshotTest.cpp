// The host program run as a person runs it: `--screenshot FILE@S` saves the frame drawn at S
// seconds as a PNG of the frame's size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "engine/FileUtils.h"
#include "engine/Image.h"

namespace {

class HostScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/gc_host_XXXXXX";
        const char* made = mkdtemp(tmpl);
        ASSERT_NE(made, nullptr);
        dir_ = std::string(made) + "/";
    }
    void TearDown() override { engine::FileUtils::getInstance()->removeDirectory(dir_); }

    // Runs the host on the shipped assets with `args`; its exit status.
    int runHost(const std::string& args) const {
        const std::string command = std::string("'") + GC_HOST_BINARY + "' --assets '" + GC_SOURCE_DIR +
                                    "/assets' --writable '" + dir_ + "writable' " + args + " > '" + dir_ +
                                    "out.txt' 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The distinct colours of a saved picture; its size into *width and *height.
    std::set<uint32_t> colours(const std::string& name, int* width, int* height) const {
        std::set<uint32_t> found;
        engine::Image image;
        if (!image.initWithImageFile(dir_ + name)) return found;
        *width = image.getWidth();
        *height = image.getHeight();
        const std::vector<unsigned char>& px = image.getPixels();
        for (std::size_t i = 0; i + 3 < px.size(); i += 4) found.insert(px[i] << 16 | px[i + 1] << 8 | px[i + 2]);
        return found;
    }
    std::string dir_;
};

TEST_F(HostScreenshotTest, LobbyScreenshotsArePngsOfTheFrameSize) {
    // The lobby with the shared message box over it, at 1 s and (past the run) at the end.
    ASSERT_EQ(runHost("--launch 1 --seconds 1 --scene msgbox --screenshot '" + dir_ + "lobby.png@0.9' --screenshot '" +
                      dir_ + "last.png@5'"),
              0);
    int width = 0, height = 0;
    EXPECT_GT(colours("lobby.png", &width, &height).size(), 1u);
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 720);
    EXPECT_GT(colours("last.png", &width, &height).size(), 1u);

    // The picture has the frame's size, whatever it is.
    ASSERT_EQ(runHost("--launch 1 --seconds 1 --size 2560x1440 --scene msgbox --screenshot '" + dir_ + "big.png@1'"), 0);
    EXPECT_GT(colours("big.png", &width, &height).size(), 1u);
    EXPECT_EQ(width, 2560);
    EXPECT_EQ(height, 1440);
}

TEST_F(HostScreenshotTest, ScreenshotWithoutATimeIsABadCommandLine) {
    EXPECT_EQ(runHost("--screenshot '" + dir_ + "x.png'"), 2);
    EXPECT_EQ(runHost("--screenshot @1"), 2);
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(dir_ + "x.png"));
}

}  // namespace
