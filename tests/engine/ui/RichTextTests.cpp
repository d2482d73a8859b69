/*
 * Feeds markup strings to RichText::Parse and checks its two outputs together: the visible text
 * and the colour runs that index into it. Expected runs are written as pieces of text, and the
 * test body works out their offsets by summing lengths, so a gap or overlap between runs fails.
 * Malformed tags are expected to stay in the visible text as plain characters.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
const Color Green{0.0f, 1.0f, 0.0f, 1.0f};
const Color Red{1.0f, 0.0f, 0.0f, 1.0f};
// Alpha is 128/255 because the two last hex digits of #0000FF80, 80, are 128 in decimal.
const Color HalfBlue{0.0f, 0.0f, 1.0f, 128.0f / 255.0f};

struct Run {
    std::string text;
    bool tagged;
    // Compared only when tagged is true, so untagged rows leave it as {}.
    Color color;
};
struct TagCase {
    // Becomes the test's name suffix, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    const char* source;
    const char* visible;
    std::vector<Run> runs;
};

class RichTextTest : public ::testing::TestWithParam<TagCase> {};
}  // namespace

TEST_P(RichTextTest, Parse) {
    const TagCase& tc = GetParam();
    // Both outputs start with leftover content, so a Parse that appended to them or returned early
    // would fail, even for the empty source.
    std::string visible = "stale";
    std::vector<ColorRun> runs(3);
    RichText::Parse(tc.source, visible, runs);
    EXPECT_EQ(visible, tc.visible);
    // Stops here on a count mismatch, because the loop indexes tc.runs with the same i.
    ASSERT_EQ(runs.size(), tc.runs.size());
    uint32_t expectedStart = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(runs[i].start, expectedStart) << "runs are contiguous";
        EXPECT_EQ(visible.substr(runs[i].start, runs[i].length), tc.runs[i].text);
        EXPECT_EQ(runs[i].tagged, tc.runs[i].tagged);
        if (tc.runs[i].tagged) {
            for (int ch = 0; ch < 4; ++ch) EXPECT_NEAR(runs[i].color[ch], tc.runs[i].color[ch], 1e-6f);
        }
        // Counts visible characters, not source ones: for "12/30" the first run covers 0 to 2, so
        // "/30" must start at 2.
        expectedStart += runs[i].length;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextTest,
    ::testing::Values(
        TagCase{"Plain", "Level 3/10", "Level 3/10", {{"Level 3/10", false, {}}}},
        TagCase{"Empty", "", "", {}},
        TagCase{"CounterOfTheGame", "<color=#00FF00>12</color>/30", "12/30", {{"12", true, Green}, {"/30", false, {}}}},
        TagCase{"UpgradeValue", "1.5 > <color=#00ff00>2</color>", "1.5 > 2", {{"1.5 > ", false, {}}, {"2", true, Green}}},
        TagCase{"WithAlpha", "<color=#0000FF80>x</color>", "x", {{"x", true, HalfBlue}}},
        TagCase{"Nested", "<color=#FF0000>a<color=#00FF00>b</color>c</color>", "abc",
                {{"a", true, Red}, {"b", true, Green}, {"c", true, Red}}},
        TagCase{"BadHexShownAsTyped", "<color=#GG0000>x</color>", "<color=#GG0000>x</color>",
                {{"<color=#GG0000>x</color>", false, {}}}},
        TagCase{"ShortHexShownAsTyped", "<color=#0F0>x</color>", "<color=#0F0>x</color>",
                {{"<color=#0F0>x</color>", false, {}}}},
        TagCase{"UnclosedOpenerShownAsTyped", "<color=#00FF00>12/30", "<color=#00FF00>12/30",
                {{"<color=#00FF00>12/30", false, {}}}},
        TagCase{"StrayCloserShownAsTyped", "12</color>/30", "12</color>/30", {{"12</color>/30", false, {}}}},
        TagCase{"UnterminatedTag", "a<color=#00FF00", "a<color=#00FF00", {{"a<color=#00FF00", false, {}}}},
        TagCase{"OuterUnclosedInnerKept", "<color=#FF0000>a<color=#00FF00>b</color>", "<color=#FF0000>ab",
                {{"<color=#FF0000>a", false, {}}, {"b", true, Green}}}),
    [](const auto& p) { return std::string(p.param.name); });
