#pragma once

// Runs the built game as its own process, without a display, and keeps what it printed.
// RunFolderTest gives such runs a fresh folder per test for their data folders, scripts and saves.

#include "support/TestFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace TestSupport {

struct GameRun {
    int code;            // the exit code, -1 if it did not exit normally
    std::string output;  // stdout and stderr together, or stderr alone
};

inline GameRun RunGameProcess(const std::string& args, bool stderrOnly = false) {
    const std::string cmd =
        "env -u DISPLAY " + std::string(REEF_BINARY) + " " + args + (stderrOnly ? " 2>&1 >/dev/null" : " 2>&1");
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return {-1, "popen failed"};
    std::string out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    const int status = pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

inline GameRun RunHeadless(const std::string& args) { return RunGameProcess("--headless " + args); }

// A JSON file a run left behind (a save); a discarded value when it is missing or broken.
inline nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

class RunFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = TestFolder("reef-run");
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // A file of the folder holding `text` (a script, a save); its path.
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const std::filesystem::path file = folder / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file);
        out << text;
        EXPECT_TRUE(out.good()) << "could not write " << file;
        return file;
    }

    std::filesystem::path folder;
};

}  // namespace TestSupport
