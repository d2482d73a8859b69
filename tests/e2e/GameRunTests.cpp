// Runs the built game binary the way a player or a script would.

#include "../engine/render/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace {

struct RunResult {
    int code;
    std::string output;
};

// Runs the game with the given environment prefix and arguments, stdout and stderr together.
// Windowed runs load Mesa and SDL's D-Bus helper, whose leftovers at exit are not ours.
RunResult RunGame(const std::string& args, const std::string& env = "") {
    bool windowed = args.find("--headless") == std::string::npos;
    std::string cmd = "env " + env + (windowed ? " ASAN_OPTIONS=detect_leaks=0 " : " ") + REEF_BINARY + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return {-1, "popen failed"};
    std::string out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    int status = pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(GameRun, HeadlessRunsTheAskedFramesAndStopsNormally) {
    RunResult r = RunGame("--headless --frames 10", "-u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("Stopped after 10 frames"), std::string::npos) << r.output;
    RunResult s = RunGame("--headless --seconds 1 --fixed-dt 0.25 --seed 7", "-u DISPLAY");
    EXPECT_EQ(s.code, 0) << s.output;
    EXPECT_NE(s.output.find("Stopped after 4 frames (1.00 s of game time)"), std::string::npos) << s.output;
    EXPECT_NE(s.output.find("seed 7"), std::string::npos) << s.output;
}

TEST(GameRun, WithoutADisplayAWindowedRunSaysSoInOneLineAndFails) {
    RunResult r = RunGame("--frames 5", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.output, "No display found: run headless with ./play --headless --seconds 10\n");
}

TEST(GameRun, HelpListsEveryOption) {
    RunResult r = RunGame("--help");
    EXPECT_EQ(r.code, 0);
    for (const char* option : {"--headless", "--seconds", "--frames", "--fixed-dt", "--seed", "--data-dir", "--screenshot",
                               "--assets", "--debug-keys", "--version", "--landscape"})
        EXPECT_NE(r.output.find(option), std::string::npos) << option;
    RunResult v = RunGame("--version");
    EXPECT_EQ(v.code, 0);
    EXPECT_NE(v.output.find(REEF_VERSION), std::string::npos);
}

TEST(GameRun, BadOptionsAreRefusedWithAReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"--headless --frames 0", "--frames"},
        {"--headless --frames ten", "--frames"},
        {"--headless --fixed-dt 5", "--fixed-dt"},
        {"--headless --seed -3", "--seed"},
        {"--headless --assets /nonexistent/reef", "--assets"},
        {"--screenshot out.png", "--screenshot"},
        {"--headless --frames 3 --screenshot out.png", "--screenshot"},
        {"--headless --frames 3 --scene Nowhere", "Nowhere"},
        {"--no-such-option", "no-such-option"},
    };
    for (auto [args, mention] : cases) {
        RunResult r = RunGame(args, "-u DISPLAY");
        EXPECT_NE(r.code, 0) << args;
        EXPECT_NE(r.output.find(mention), std::string::npos) << args << ": " << r.output;
    }
}

class GameWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!TestSupport::VirtualDisplay::XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed (apt-get install xvfb)";
        ASSERT_TRUE(display.Start()) << "could not start a virtual display";
        folder = std::filesystem::temp_directory_path() / ("reef_e2e_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    TestSupport::VirtualDisplay display;
    std::filesystem::path folder;
};

TEST_F(GameWindow, ScreenshotIsAPngOfTheWindowSize) {
    const std::tuple<const char*, int, int> shapes[] = {{"", 540, 960}, {"--landscape", 960, 540}};
    for (auto [flag, w, h] : shapes) {
        std::string file = (folder / "shot.png").string();
        std::filesystem::remove(file);
        RunResult r = RunGame(std::string("--frames 3 --fixed-dt 0.02 --screenshot ") + file + " " + flag);
        ASSERT_EQ(r.code, 0) << r.output;
        int iw = 0, ih = 0, channels = 0;
        unsigned char* img = stbi_load(file.c_str(), &iw, &ih, &channels, 3);
        ASSERT_NE(img, nullptr) << "no PNG at " << file;
        EXPECT_EQ(iw, w);
        EXPECT_EQ(ih, h);
        // The scene is drawn: the picture is not one flat clear colour.
        int distinct = 0;
        for (int i = 3; i < iw * ih * 3; i += 3 * 97)
            if (img[i] != img[0] || img[i + 1] != img[1] || img[i + 2] != img[2]) ++distinct;
        EXPECT_GT(distinct, 100);
        stbi_image_free(img);
    }
}

}  // namespace
