// Runs the built game binary the way a player or a script would.

#include "../engine/render/VirtualDisplay.h"
#include "support/GameProcess.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>
#include <sys/stat.h>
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
RunResult RunGame(const std::string& args, const std::string& env = "", const char* redirect = " 2>&1") {
    bool windowed = args.find("--headless") == std::string::npos;
    std::string cmd = "env " + env + (windowed ? " ASAN_OPTIONS=detect_leaks=0 " : " ") + REEF_BINARY + " " + args + redirect;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return {-1, "popen failed"};
    std::string out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    int status = pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Runs the game and keeps only what it wrote to stderr (where every refusal goes).
RunResult RunGameStderr(const std::string& args, const std::string& env = "") {
    return RunGame(args, env, " 2>&1 >/dev/null");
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
    EXPECT_EQ(r.output,
              "No display found: start a virtual one (xvfb-run -s '-screen 0 1280x1024x24' ./play) or run headless "
              "(./play --headless --seconds 10)\n");
}

TEST(GameRun, HelpListsEveryOption) {
    RunResult r = RunGame("--help");
    EXPECT_EQ(r.code, 0);
    for (const char* option : {"--headless", "--seconds", "--frames", "--fixed-dt", "--seed", "--data-dir", "--screenshot",
                               "--assets", "--debug-keys", "--version", "--landscape", "--record", "--replay", "--script"})
        EXPECT_NE(r.output.find(option), std::string::npos) << option;
    // The scenes one can name, one placeholder per option (not the parser's type and range), the
    // exit codes and the debug keys, the sea's oxygen keys among them.
    EXPECT_NE(r.output.find("--scene NAME"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Game ("), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Demo ("), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("--fixed-dt SECONDS "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("64 a bad command line"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("W, E and R add 1, 5 and 150 experience"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("O pauses or resumes the oxygen and I adds 5 s of it"), std::string::npos) << r.output;
    for (const char* noise : {"INT", "FLOAT", "TEXT", "Excludes"})
        EXPECT_EQ(r.output.find(noise), std::string::npos) << noise << " in:\n" << r.output;
    RunResult v = RunGame("--version");
    EXPECT_EQ(v.code, 0);
    EXPECT_NE(v.output.find(REEF_VERSION), std::string::npos);
}

// The last "State: ..." line a run printed with --dump-state.
std::string StateLine(const std::string& output) {
    size_t at = output.rfind("State: ");
    return at == std::string::npos ? std::string() : output.substr(at, output.find('\n', at) - at);
}

class RunFiles : public TestSupport::RunFolderTest {};

// The waiter walks right, then up, from scripted keys; the replay must end in the same state,
// and that state must differ from a run without the keys (so the comparison can fail).
TEST_F(RunFiles, ARecordedHeadlessRunReplaysToTheSameState) {
    std::string script = Write("walk.txt", "# right, then up\n1 key-down RightArrow\n41 key-up RightArrow\n"
                                           "42 key-down UpArrow\n71 key-up UpArrow\n");
    std::string rec = (folder / "run.txt").string();
    RunResult recorded = RunGame("--headless --scene Demo --frames 90 --fixed-dt 0.02 --seed 11 --dump-state --script " + script +
                                 " --record " + rec, "-u DISPLAY");
    ASSERT_EQ(recorded.code, 0) << recorded.output;
    ASSERT_NE(recorded.output.find("Recorded 90 frames"), std::string::npos) << recorded.output;
    // No seed or dt on the replay's command line: both come from the file.
    RunResult replayed = RunGame("--headless --scene Demo --dump-state --replay " + rec, "-u DISPLAY");
    ASSERT_EQ(replayed.code, 0) << replayed.output;
    EXPECT_NE(replayed.output.find("seed 11"), std::string::npos) << replayed.output;
    EXPECT_NE(replayed.output.find("Stopped after 90 frames (1.80 s of game time)"), std::string::npos) << replayed.output;
    ASSERT_FALSE(StateLine(recorded.output).empty()) << recorded.output;
    EXPECT_EQ(StateLine(replayed.output), StateLine(recorded.output));

    RunResult still = RunGame("--headless --scene Demo --frames 90 --fixed-dt 0.02 --seed 11 --dump-state", "-u DISPLAY");
    EXPECT_NE(StateLine(still.output), StateLine(recorded.output)) << "the keys moved nothing";
    RunResult otherSeed = RunGame("--headless --scene Demo --frames 90 --fixed-dt 0.02 --seed 12 --dump-state --script " + script, "-u DISPLAY");
    EXPECT_NE(StateLine(otherSeed.output), StateLine(recorded.output)) << "the seed changes nothing";
}

// The default start goes through the boot scene to the cafe and writes the save when it quits.
TEST_F(RunFiles, TheGameStartsFromBootAndSavesAtQuit) {
    std::filesystem::path data = folder / "data";
    RunResult r = RunGame("--headless --frames 30 --data-dir " + data.string(), "-u DISPLAY");
    ASSERT_EQ(r.code, 0) << r.output;
    std::ifstream in(data / "Save.json");
    std::string doc((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(doc.rfind("{\"generalData\":", 0), 0u) << doc;
    EXPECT_NE(doc.find("\"TasksData\""), std::string::npos) << doc;
}

// The player walks over the money pile from scripted keys; replaying the recording headless must
// end with the very same save document, and that document must differ from a run without keys.
TEST_F(RunFiles, ARecordedGameRunReplaysToTheSameSaveDocument) {
    std::string script = Write("to-pile.txt", "1 key-down RightArrow\n31 key-up RightArrow\n"
                                              "32 key-down UpArrow\n52 key-up UpArrow\n");
    std::string rec = (folder / "game-run.txt").string();
    auto saveOf = [](const std::filesystem::path& dir) {
        std::ifstream in(dir / "Save.json");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    RunResult recorded = RunGame("--headless --frames 300 --fixed-dt 0.0166667 --seed 3 --data-dir " +
                                     (folder / "a").string() + " --script " + script + " --record " + rec,
                                 "-u DISPLAY");
    ASSERT_EQ(recorded.code, 0) << recorded.output;
    RunResult replayed = RunGame("--headless --data-dir " + (folder / "b").string() + " --replay " + rec, "-u DISPLAY");
    ASSERT_EQ(replayed.code, 0) << replayed.output;
    const std::string doc = saveOf(folder / "a");
    ASSERT_FALSE(doc.empty());
    EXPECT_EQ(saveOf(folder / "b"), doc);
    RunResult still = RunGame("--headless --frames 300 --fixed-dt 0.0166667 --seed 3 --data-dir " +
                                  (folder / "c").string(),
                              "-u DISPLAY");
    ASSERT_EQ(still.code, 0) << still.output;
    EXPECT_NE(saveOf(folder / "c"), doc) << "the walk picked up no money";
}

// A game data folder with a broken file stops the start with one line naming file and key: the
// files read at start, and those the cafe reads when it is built.
TEST_F(RunFiles, ABrokenGameDataFileStopsTheStartWithOneLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"GameDataSO", "{\"CaffeSceneName\": 5}"},
        {"CurrencyStorageConfig", "{\"VisualsAmountModifier\": 0}"},
        {"ReceiveCurrencyAnimation", "{\"FlyOutRadius\": 0.5}"},
        {"DispenseCurrencyAnimation", "{\"Animation\": 3}"},
        {"PurchaseAnimation", "{\"Duration\": -1}"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::path assets = folder / "assets" / name;
        std::filesystem::create_directories(assets);
        std::filesystem::copy(REEF_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
        std::ofstream(assets / "config" / (std::string(name) + ".json")) << text;
        RunResult r = RunGame("--headless --frames 5 --assets " + assets.string(), "-u DISPLAY");
        EXPECT_EQ(r.code, 3) << r.output;
        EXPECT_NE(r.output.find("Config error in " + (assets / "config" / (std::string(name) + ".json")).string()),
                  std::string::npos)
            << r.output;
    }
}

// Every refusal before the start: exactly one line on stderr naming what is wrong, and an exit code
// the README lists (64 for the command line itself, 1 for a replay or script that cannot be used).
TEST_F(RunFiles, EveryRefusalIsOneLineAndAListedCode) {
    const std::string frameZero = Write("frame0.txt", "# a tap as the game opens\n0 pointer-down 0 270 480\n");
    const std::string frameOne = Write("frame1.txt", "1 pointer-down 0 270 480\n2 pointer-up 0 270 480\n");
    const std::string missing = (folder / "missing.txt").string();
    struct Refusal {
        const char* name;
        std::string args;
        int code;
        std::string mention;
    };
    const Refusal cases[] = {
        {"unknown option", "--no-such-option", 64, "no-such-option"},
        {"frames zero", "--headless --frames 0", 64, "--frames"},
        {"frames not a number", "--headless --frames ten", 64, "--frames"},
        {"delta out of range", "--headless --fixed-dt 5", 64, "--fixed-dt"},
        {"negative seed", "--headless --seed -3", 64, "--seed"},
        {"missing assets folder", "--headless --assets /nonexistent/reef", 64, "--assets"},
        {"screenshot without a limit", "--screenshot out.png", 64, "--screenshot"},
        {"screenshot headless", "--headless --frames 3 --screenshot out.png", 64, "--screenshot"},
        {"unknown scene", "--headless --frames 3 --scene Nowhere", 64, "Nowhere"},
        {"the boot is no start scene", "--headless --frames 3 --scene Boot", 64, "Boot"},
        {"record with replay", "--headless --record a.txt --replay b.txt", 64, "--record"},
        {"missing replay file", "--headless --replay " + missing, 1, "Replay refused: " + missing + ": cannot be read"},
        {"missing script file", "--headless --frames 3 --script " + missing, 1,
         "Input script refused: " + missing + ": cannot be read"},
        {"folder as script", "--headless --frames 3 --script " + folder.string(), 1,
         "Input script refused: " + folder.string() + ": cannot be read"},
        {"script line for frame 0", "--headless --frames 3 --script " + frameZero, 1,
         "Input script refused: " + frameZero + ":2: frame 0 comes before the first picture"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        RunResult r = RunGameStderr(c.args, "-u DISPLAY -u WAYLAND_DISPLAY");
        EXPECT_EQ(r.code, c.code) << r.output;
        EXPECT_NE(r.output.find(c.mention), std::string::npos) << r.output;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    }
    // The same tap a frame later is taken.
    RunResult later = RunGame("--headless --frames 3 --script " + frameOne, "-u DISPLAY");
    EXPECT_EQ(later.code, 0) << later.output;
}

// A drag from frame 1 steers the player like the arrow keys do: the save changes.
TEST_F(RunFiles, AScriptedDragFromTheFirstFrameWalksThePlayer) {
    auto saveOf = [](const std::filesystem::path& dir) {
        std::ifstream in(dir / "Save.json");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    // Pixels, y up from the bottom: press mid-screen, drag right, then up, over the money pile.
    std::string drag = Write("drag.txt", "1 pointer-down 0 270 300\n1 pointer-move 0 400 300\n"
                                         "31 pointer-move 0 270 430\n52 pointer-up 0 270 430\n");
    const std::string args = "--headless --frames 300 --fixed-dt 0.0166667 --seed 3 --data-dir ";
    ASSERT_EQ(RunGame(args + (folder / "drag").string() + " --script " + drag, "-u DISPLAY").code, 0);
    ASSERT_EQ(RunGame(args + (folder / "still").string(), "-u DISPLAY").code, 0);
    const std::string dragged = saveOf(folder / "drag");
    ASSERT_FALSE(dragged.empty());
    EXPECT_NE(dragged, saveOf(folder / "still")) << "the drag moved nothing";
}

TEST_F(RunFiles, ABrokenReplayIsRefusedWithOneLineAndAFailure) {
    std::string head = "reef-replay 1\nseed 5\nfixed-dt none\nassets -\nscreen 720 1280\n";
    const std::pair<std::string, std::string> cases[] = {
        {"reef-replay 7\n", ":1: version 7 is not supported, expected version 1"},
        {head + "frames 3\nframe 0.02 0\n", ":8: file ends after 1 of 3 frames"},
        {head + "frames 1\nframe 0.02 1\nkey-down Nope\nend\n", ":8: expected 'key-down <key name>', got 'key-down Nope'"},
    };
    for (const auto& [text, mention] : cases) {
        std::string file = Write("bad.txt", text);
        RunResult r = RunGame("--headless --replay " + file, "-u DISPLAY");
        EXPECT_NE(r.code, 0) << text;
        EXPECT_EQ(r.output.rfind("Replay refused: " + file + mention, 0), 0u) << r.output;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    }
}

class GameWindow : public TestSupport::RunFolderTest {
protected:
    void SetUp() override {
        if (!TestSupport::VirtualDisplay::XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed (apt-get install xvfb)";
        ASSERT_TRUE(display.Start()) << "could not start a virtual display";
        RunFolderTest::SetUp();
    }
    TestSupport::VirtualDisplay display;
};

// Esc quits a windowed game the normal way: it stops at once and the save is written.
TEST_F(GameWindow, EscapeQuitsAndSaves) {
    std::string script = (folder / "esc.txt").string();
    std::ofstream(script) << "5 key-down Escape\n";
    std::filesystem::path data = folder / "data";
    RunResult r = RunGame("--frames 600 --fixed-dt 0.02 --data-dir " + data.string() + " --script " + script);
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("Stopped after 6 frames"), std::string::npos) << r.output;
    std::ifstream in(data / "Save.json");
    std::string doc((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(doc.rfind("{\"generalData\":", 0), 0u) << doc;
}

// Without a sound card the sound library's own complaints stay out of the output: at most our one
// warning says that the game plays silently.
TEST_F(GameWindow, NoSoundCardIsOneWarningAndNoLibraryNoise) {
    RunResult r = RunGameStderr("--scene Demo --frames 3 --fixed-dt 0.02", "SDL_AUDIODRIVER=alsa ALSA_CARD=97");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(r.output.find("ALSA lib"), std::string::npos) << r.output;
    size_t warning = r.output.find("Audio: no audio device");
    if (warning != std::string::npos) {
        EXPECT_EQ(r.output.find("Audio: no audio device", warning + 1), std::string::npos) << r.output;
    }
}

// Two runs of the same seed, delta and frames draw the same picture, pixel for pixel, in both
// window shapes: nothing drawn depends on memory layout or the wall clock.
TEST_F(GameWindow, IdenticalRunsDrawIdenticalPictures) {
    for (const char* flag : {"", " --landscape"}) {
        std::vector<unsigned char> shots[2];
        int w = 0, h = 0;
        for (int run = 0; run < 2; ++run) {
            std::string file = (folder / ("same" + std::to_string(run) + ".png")).string();
            std::string data = (folder / ("same" + std::to_string(run))).string();
            RunResult r = RunGame("--frames 120 --fixed-dt 0.0166667 --seed 1 --data-dir " + data + " --screenshot " + file + flag);
            ASSERT_EQ(r.code, 0) << r.output;
            int channels = 0;
            unsigned char* img = stbi_load(file.c_str(), &w, &h, &channels, 3);
            ASSERT_NE(img, nullptr) << "no PNG at " << file;
            shots[run].assign(img, img + static_cast<size_t>(w) * h * 3);
            stbi_image_free(img);
        }
        ASSERT_EQ(shots[0].size(), shots[1].size());
        size_t differing = 0;
        for (size_t i = 0; i < shots[0].size(); i += 3)
            if (!std::equal(&shots[0][i], &shots[0][i] + 3, &shots[1][i])) ++differing;
        EXPECT_EQ(differing, 0u) << "pixels that differ between two identical runs" << flag;
    }
}

TEST_F(GameWindow, ScreenshotIsAPngOfTheWindowSize) {
    const std::tuple<const char*, int, int> shapes[] = {{"", 540, 960}, {"--landscape", 960, 540}};
    for (auto [flag, w, h] : shapes) {
        std::string file = (folder / "shot.png").string();
        std::filesystem::remove(file);
        RunResult r = RunGame(std::string("--scene Demo --frames 3 --fixed-dt 0.02 --screenshot ") + file + " " + flag);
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

// The interface is drawn over the scene: the gold coin of the counter (top left), the green of
// the level bar, and the joystick's pale base at the bottom centre; a replay can drive a window too.
TEST_F(GameWindow, TheDemoInterfaceIsDrawnAndAReplayRunsWindowed) {
    std::string file = (folder / "ui.png").string();
    RunResult r = RunGame("--scene Demo --frames 4 --fixed-dt 0.02 --seed 2 --screenshot " + file);
    ASSERT_EQ(r.code, 0) << r.output;
    int w = 0, h = 0, channels = 0;
    unsigned char* img = stbi_load(file.c_str(), &w, &h, &channels, 3);
    ASSERT_NE(img, nullptr);
    ASSERT_EQ(w, 540);
    auto pixel = [&](int x, int yFromTop) { return img + (yFromTop * w + x) * 3; };
    unsigned char* coin = pixel(39, 41);
    EXPECT_GT(coin[0], 200);
    EXPECT_GT(coin[1], 150);
    EXPECT_LT(coin[2], 100) << "no gold coin at the counter";
    unsigned char* bar = pixel(230, 46);
    EXPECT_GT(bar[1], bar[0] + 60) << "no green level fill";
    EXPECT_GT(bar[1], bar[2] + 60);
    unsigned char* stick = pixel(270, h - 154);
    unsigned char* sand = pixel(20, h - 154);
    EXPECT_GT(stick[2], sand[2] + 20) << "no joystick handle over the sand";
    stbi_image_free(img);

    std::string rec = (folder / "run.txt").string();
    std::ofstream(rec) << "reef-replay 1\nseed 9\nfixed-dt 0.02\nassets -\nscreen 540 960\nframes 3\n"
                          "frame 0.02 1\nkey-down RightArrow\nframe 0.02 0\nframe 0.02 1\nkey-up RightArrow\nend\n";
    RunResult replay = RunGame("--dump-state --replay " + rec);
    EXPECT_EQ(replay.code, 0) << replay.output;
    EXPECT_NE(replay.output.find("Replayed 3 of 3 frames"), std::string::npos) << replay.output;
    EXPECT_NE(replay.output.find("seed 9"), std::string::npos) << replay.output;
}

}  // namespace

// ---- Broken and hostile files around the game ---------------------------------------------------

// A copy of the shipped game data that a case may break, and a data folder of its own.
class HostileFiles : public RunFiles {
protected:
    std::filesystem::path CopyAssets(const std::string& name) {
        std::filesystem::path assets = folder / "assets" / name;
        std::filesystem::create_directories(assets);
        std::filesystem::copy(REEF_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
        return assets;
    }
    static std::string Text(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static void Put(const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    // Replaces the first `from` in the file; false when the shipped file no longer holds it.
    static bool Replace(const std::filesystem::path& file, const std::string& from, const std::string& to) {
        std::string text = Text(file);
        size_t at = text.find(from);
        if (at == std::string::npos) return false;
        Put(file, text.replace(at, from.size(), to));
        return true;
    }
};

// A line holds no raw control character: data never splits it or drives the terminal.
bool HasRawControl(const std::string& line) {
    for (char c : line)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7f) return true;
    return false;
}

// What a run said besides its info lines (the version banner): warnings, errors, refusals.
std::string WithoutInfoLines(const std::string& output) {
    std::string kept, line;
    for (size_t at = 0; at < output.size();) {
        size_t end = output.find('\n', at);
        if (end == std::string::npos) end = output.size() - 1;
        line = output.substr(at, end + 1 - at);
        if (line.rfind("[info] ", 0) != 0) kept += line;
        at = end + 1;
    }
    return kept;
}

// Every broken data file stops the start with exit code 3 and exactly one line on stderr naming the
// file and the key (no signal, no hang: a run is cut after a minute and counts as failed).
TEST_F(HostileFiles, EveryBrokenDataFileStopsTheStartWithOneLineNamingFileAndKey) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        const char* file;  // under the assets folder
        std::function<bool(const fs::path& assets)> breakIt;
        std::string mention;  // the key, or what is said about the file
    };
    std::string manySpots = "\"ReservedSpots\": [";
    for (int i = 0; i < 1001; ++i) manySpots += std::string(i ? "," : "") + "{ \"Role\": \"Reception\", \"Position\": [0, 0, -3] }";
    manySpots += "]";
    const Case cases[] = {
        {"number past the double range", "config/PurchaseAnimation.json",
         [](const fs::path& a) { return Replace(a / "config/PurchaseAnimation.json", "0.5", "1e400"); }, "at Duration"},
        {"vector component past the double range", "scenes/Cafe.json",
         [](const fs::path& a) { return Replace(a / "scenes/Cafe.json", "[-6, 0, 4]", "[1e400, 0, 4]"); },
         "at Areas[0].Position[0]"},
        {"a folder for the cafe scene", "scenes/Cafe.json",
         [](const fs::path& a) { return fs::remove(a / "scenes/Cafe.json") && fs::create_directory(a / "scenes/Cafe.json"); },
         "found a folder"},
        {"a folder for the boot scene", "scenes/Boot.json",
         [](const fs::path& a) { return fs::remove(a / "scenes/Boot.json") && fs::create_directory(a / "scenes/Boot.json"); },
         "found a folder"},
        {"a newline and escapes in a value", "config/DispenseCurrencyAnimation.json",
         [](const fs::path& a) {
             return Replace(a / "config/DispenseCurrencyAnimation.json", "\"Coin\"", "\"Co\\nin\\u001b[2J\\r\"");
         },
         "at CoinTemplate"},
        {"an area that requires itself", "config/markers/Plants.json",
         [](const fs::path& a) { return Replace(a / "config/markers/Plants.json", "markers/Kitchen1", "markers/Plants"); },
         "at RequiredMarkers[0]"},
        {"a list past its bound", "scenes/Cafe.json",
         [&manySpots](const fs::path& a) { return Replace(a / "scenes/Cafe.json", "\"ReservedSpots\": []", manySpots); },
         "at ReservedSpots: expected at most 1000 entries"},
        {"a missing rewards table", "config/LevelUpRewardsConfig.json",
         [](const fs::path& a) { return fs::remove(a / "config/LevelUpRewardsConfig.json"); }, "file not found"},
        {"a broken sea resource", "config/SeaPearl.json",
         [](const fs::path& a) { return Replace(a / "config/SeaPearl.json", "\"Pearl\"", "\"Diamond\""); }, "at ResourceType"},
        {"a missing new player's save", "config/InitialSaveData.json",
         [](const fs::path& a) { return fs::remove(a / "config/InitialSaveData.json"); }, "the file cannot be opened"},
        {"a broken new player's save", "config/InitialSaveData.json",
         [](const fs::path& a) {
             Put(a / "config/InitialSaveData.json", "{\"generalData\": [");
             return true;
         },
         "new player's save"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path assets = CopyAssets(std::to_string(&c - cases));
        ASSERT_TRUE(c.breakIt(assets)) << "the shipped file changed; update the case";
        RunResult r = RunGameStderr("--headless --frames 5 --data-dir " + (folder / "data").string() + " --assets " +
                                        assets.string(),
                                    "-u DISPLAY timeout 60");
        EXPECT_EQ(r.code, 3) << r.output;
        r.output = WithoutInfoLines(r.output);
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
        EXPECT_EQ(r.output.rfind("Config error in " + (assets / c.file).string(), 0), 0u) << r.output;
        EXPECT_NE(r.output.find(c.mention), std::string::npos) << r.output;
        EXPECT_FALSE(HasRawControl(r.output)) << r.output;
    }
}

// Whatever sits where the save or the preferences should be, the progress on disk before the run
// is still on disk after the game ran and quit.
TEST_F(HostileFiles, OldProgressOutlivesARunOverBrokenSavesAndPreferences) {
    namespace fs = std::filesystem;
    const std::string progress = R"({"generalData":{"<CurExperience>k__BackingField":4321,"<IsFirstLaunch>k__BackingField":false}})";
    const fs::path prefsAssets = CopyAssets("prefs");
    Put(prefsAssets / "scenes/Boot.json", "{ \"saveBackend\": \"Prefs\" }");
    // Everything in `dir` whose name starts with `prefix`, read.
    auto filesStartingWith = [](const fs::path& dir, const std::string& prefix) {
        std::vector<std::string> texts;
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind(prefix, 0) == 0 && e.is_regular_file()) texts.push_back(Text(e.path()));
        return texts;
    };
    auto holdsProgress = [](const std::vector<std::string>& texts) {
        return std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.find("4321") != std::string::npos; });
    };
    struct Case {
        const char* name;
        bool prefsBackend;
        std::function<void(const fs::path& data)> prepare;
        std::function<void(const fs::path& data)> check;
    };
    const Case cases[] = {
        {"a broken save is kept aside", false, [](const fs::path& d) { Put(d / "Save.json", "{\"generalData\": 4321,"); },
         [&](const fs::path& d) {
             EXPECT_EQ(filesStartingWith(d, "Save.json.broken-"), std::vector<std::string>{"{\"generalData\": 4321,"});
         }},
        {"a save with an unreadable value is kept aside and the rest read", false,
         [&](const fs::path& d) {
             Put(d / "Save.json", R"({"generalData":{"<CurExperience>k__BackingField":4321,"<IsFirstLaunch>k__BackingField":"no"}})");
         },
         [&](const fs::path& d) {
             EXPECT_TRUE(holdsProgress(filesStartingWith(d, "Save.json.broken-")));
             EXPECT_NE(Text(d / "Save.json").find("4321"), std::string::npos) << "the readable progress plays on";
         }},
        {"a save that cannot be copied aside is left alone", false,
         [&](const fs::path& d) {
             fs::create_directories(d / "Save.json");
             Put(d / "Save.json" / "progress", progress);
         },
         [&](const fs::path& d) {
             EXPECT_EQ(Text(d / "Save.json" / "progress"), progress);
             EXPECT_FALSE(filesStartingWith(d, "Save.json.unsaved").empty()) << "this run's save goes beside it";
         }},
        {"a pipe in place of the save neither hangs nor is replaced", false,
         [](const fs::path& d) { ASSERT_EQ(mkfifo((d / "Save.json").c_str(), 0644), 0); },
         [](const fs::path& d) { EXPECT_TRUE(fs::is_fifo(d / "Save.json")); }},
        {"preferences with a value of another kind keep the save", true,
         [&](const fs::path& d) {
             Put(d / "Preferences.json", nlohmann::json({{"PrefsSaves", progress}, {"mute", true}, {"big", 1LL << 40}}).dump());
         },
         [&](const fs::path& d) {
             EXPECT_TRUE(holdsProgress(filesStartingWith(d, "Preferences.json.broken-")));
             auto now = nlohmann::json::parse(Text(d / "Preferences.json"));
             EXPECT_NE(now.value("PrefsSaves", std::string()).find("4321"), std::string::npos) << now.dump();
         }},
        {"truncated preferences keep the save", true,
         [&](const fs::path& d) {
             std::string text = nlohmann::json({{"PrefsSaves", progress}, {"zzz", "a long value cut short"}}).dump();
             Put(d / "Preferences.json", text.substr(0, text.size() - 8));
         },
         [&](const fs::path& d) {
             EXPECT_TRUE(holdsProgress(filesStartingWith(d, "Preferences.json.broken-")));
             EXPECT_NE(Text(d / "Preferences.json").find("4321"), std::string::npos);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = folder / ("data" + std::to_string(&c - cases));
        fs::create_directories(data);
        c.prepare(data);
        std::string args = "--headless --frames 5 --data-dir " + data.string();
        if (c.prefsBackend) args += " --assets " + prefsAssets.string();
        RunResult r = RunGame(args, "-u DISPLAY timeout 60");
        EXPECT_EQ(r.code, 0) << r.output;
        c.check(data);
    }
}

// A link planted where the save's temporary file used to go is never followed: the file it points
// to, outside the data folder, is untouched, and the save is written.
TEST_F(HostileFiles, ALinkBesideTheSaveIsNeverFollowed) {
    namespace fs = std::filesystem;
    const fs::path data = folder / "data";
    fs::create_directories(data);
    const fs::path outside = folder / "outside.txt";
    Put(outside, "not the game's");
    for (const char* name : {"Save.json.tmp", "Save.json.tmp-000000", "Preferences.json.tmp"})
        fs::create_symlink(outside, data / name);
    RunResult r = RunGame("--headless --frames 5 --data-dir " + data.string(), "-u DISPLAY timeout 60");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(Text(outside), "not the game's");
    EXPECT_TRUE(fs::is_symlink(data / "Save.json.tmp"));
    EXPECT_EQ(Text(data / "Save.json").rfind("{\"generalData\":", 0), 0u);
}

// A replay file handed to the game does not choose where it reads, and quotes of its lines are
// escaped in the one refusal line.
TEST_F(HostileFiles, AReplayNeitherChoosesTheDataFolderNorForgesItsRefusalLine) {
    const std::string head = "reef-replay 1\nseed 5\nfixed-dt 0.02\n";
    const std::string chooser = Write("chooser.txt", head + "assets /nonexistent/reef\nscreen 720 1280\nframes 1\nframe 0.02 0\nend\n");
    RunResult r = RunGame("--headless --replay " + chooser + " --data-dir " + (folder / "d").string(), "-u DISPLAY timeout 60");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("recorded with the game data in /nonexistent/reef"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Config error"), std::string::npos) << r.output;

    const std::string forged = Write("forged.txt", head + "assets -\nscreen 720 1280\nframes 1\nframe 0.02 1\nkey-down \x1b[2J\rFake\nend\n");
    RunResult f = RunGameStderr("--headless --replay " + forged, "-u DISPLAY timeout 60");
    EXPECT_EQ(f.code, 1) << f.output;
    EXPECT_EQ(std::count(f.output.begin(), f.output.end(), '\n'), 1) << f.output;
    EXPECT_FALSE(HasRawControl(f.output)) << f.output;
    EXPECT_NE(f.output.find("\\x1b[2J\\rFake"), std::string::npos) << f.output;
}
