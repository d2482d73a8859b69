#include "engine/platform/AtomicFile.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using Engine::Platform::AtomicFile;
namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Links planted where a temporary file could go, to files outside the folder, are never written
// through; the save lands in the file itself and no temporary file stays behind.
TEST(AtomicFileTest, LinksInTheFolderAreNeverFollowedAndNothingIsLeftBehind) {
    PlatformTests::TempFolder temp;
    const fs::path data = temp.Path() / "data";
    fs::create_directories(data);
    const fs::path outside = temp.Path() / "outside.txt";
    std::ofstream(outside) << "keep me";
    const fs::path file = data / "Save.json";
    for (const char* planted : {"Save.json.tmp", "Save.json.tmp-XXXXXX", "Save.json.tmp-000000"})
        fs::create_symlink(outside, data / planted);

    std::string error;
    for (const char* text : {"first", "second"}) {
        ASSERT_TRUE(AtomicFile::Write(file, text, error)) << error;
        EXPECT_EQ(ReadText(file), text);
    }
    EXPECT_EQ(ReadText(outside), "keep me");
    EXPECT_FALSE(fs::is_symlink(file));
    size_t entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(data)) ++entries;
    EXPECT_EQ(entries, 4u) << "the file and the three planted links, no temporary file";
}

// A save that is itself a link is replaced by a file; the file it pointed to stays as it was.
TEST(AtomicFileTest, ASaveThatIsALinkIsReplacedNotWrittenThrough) {
    PlatformTests::TempFolder temp;
    const fs::path outside = temp.Path() / "outside.txt";
    std::ofstream(outside) << "keep me";
    const fs::path file = temp.Path() / "Save.json";
    fs::create_symlink(outside, file);
    std::string error;
    ASSERT_TRUE(AtomicFile::Write(file, "new", error)) << error;
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(ReadText(file), "new");
    EXPECT_EQ(ReadText(outside), "keep me");
}

}  // namespace
