// Every fuzz target over its seed corpus and over every input a fuzzing run ever found a fault
// with, as plain tests: ./run-tests keeps them passing without clang or libFuzzer.

#include "FuzzTarget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

std::vector<Fuzz::Target>& Fuzz::Targets() {
    static std::vector<Target> targets;
    return targets;
}

namespace {

namespace fs = std::filesystem;

const fs::path FuzzFolder = fs::path(REEF_SOURCE_ASSETS).parent_path() / "tests" / "fuzz";

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return files;
    for (auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(FuzzCorpus, EveryTargetHasASeedCorpusAndEveryKnownTargetIsBuiltIn) {
    std::vector<std::string> names;
    for (const auto& t : Fuzz::Targets()) names.push_back(t.name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"DataFile", "InputScript", "PreferenceStore", "Replay", "SaveDocument"}));
    for (const auto& name : names) EXPECT_FALSE(FilesIn(FuzzFolder / "corpus" / name).empty()) << name;
    // A regression folder belongs to a target: a renamed target must take its inputs along.
    for (const fs::path& folder : {FuzzFolder / "corpus", FuzzFolder / "regressions"}) {
        if (!fs::is_directory(folder)) continue;
        for (auto& e : fs::directory_iterator(folder)) {
            EXPECT_TRUE(std::count(names.begin(), names.end(), e.path().filename().string())) << e.path();
        }
    }
}

// Each input goes through the target as the fuzzer would feed it; a crash, a sanitizer report or a
// broken promise (the target aborts) fails the test run.
TEST(FuzzCorpus, EveryTargetTakesItsCorpusAndItsRegressions) {
    for (const auto& target : Fuzz::Targets()) {
        std::vector<fs::path> inputs = FilesIn(FuzzFolder / "corpus" / target.name);
        const std::vector<fs::path> found = FilesIn(FuzzFolder / "regressions" / target.name);
        inputs.insert(inputs.end(), found.begin(), found.end());
        for (const fs::path& input : inputs) {
            SCOPED_TRACE(input.string());
            std::ifstream in(input, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(target.entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
        }
        // The empty input, which every fuzzing run starts with.
        EXPECT_EQ(target.entry(nullptr, 0), 0) << target.name;
    }
}

}  // namespace
