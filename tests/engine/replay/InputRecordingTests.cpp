/*
 * Checks that a recorded run of input survives being written as text and read back, and that the
 * reader refuses damaged text. One helper builds a run with awkward values and another writes it
 * to a string. The round-trip test feeds that string to the reader through a stream, then compares
 * both the values and a second writing of them. The later tests give the reader short hand-made
 * texts, or a path that does not exist, and compare the error string it fills in.
 */
#include "engine/input/InputRecording.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Engine::GamepadAxis;
using Engine::GamepadButton;
using Engine::InputEvent;
using Engine::InputRecording;
using Engine::KeyCode;

// A recording with every kind of event and awkward floats (a real frame time, negative and tiny values).
InputRecording Sample() {
    InputRecording r;
    // The largest seed in the reader's range of 0 to 4294967295, so a signed or narrower
    // conversion on either side would show.
    r.seed = 4294967295u;
    r.fixedDeltaTime = 1.0f / 60.0f;
    // The space in the folder name makes the round trip fail if the reader takes just the first
    // word after the key.
    r.assetsFolder = "/tmp/reef data/assets";
    r.screenSize = {1080.0f, 2340.0f};
    r.frames.push_back({0.0166731f, {InputEvent::KeyDown(KeyCode::LeftArrow), InputEvent::KeyUp(KeyCode::F11)}});
    // A frame with no time and no events must still keep its place, since dropping it would shift
    // the frames after it.
    r.frames.push_back({0.0f, {}});
    // 1/3 and 1e-7 have no exact short decimal form, so these positions come back equal only if
    // enough digits are written.
    r.frames.push_back({0.1f,
                        {InputEvent::PointerDown(3, {12.5f, 1e-7f}), InputEvent::PointerMove(0, {-4.25f, 2339.999f}),
                         InputEvent::PointerUp(900, {1.0f / 3.0f, 7.0f})}});
    r.frames.push_back({0.033f,
                        {InputEvent::GamepadConnected(1), InputEvent::GamepadAxisMoved(1, GamepadAxis::LeftY, -0.7071068f),
                         InputEvent::GamepadButtonChanged(1, GamepadButton::DPadLeft, true),
                         InputEvent::GamepadButtonChanged(1, GamepadButton::South, false), InputEvent::GamepadDisconnected(3),
                         InputEvent::FocusLost()}});
    return r;
}

std::string Text(const InputRecording& r) {
    std::ostringstream out;
    r.Write(out);
    return out.str();
}

TEST(InputRecording, WritesAndReadsBackTheSameRun) {
    for (bool withFixedDt : {true, false}) {
        InputRecording original = Sample();
        // The second pass covers a header without its optional values, for which the text format
        // has 'fixed-dt none' and 'assets -'.
        if (!withFixedDt) {
            original.fixedDeltaTime.reset();
            original.assetsFolder.clear();
        }
        std::istringstream in(Text(original));
        std::string error;
        auto back = InputRecording::Read(in, "run.txt", error);
        ASSERT_TRUE(back) << error;
        EXPECT_TRUE(*back == original) << Text(*back);
        // Writing the result again catches a loss that the equality operator might overlook.
        EXPECT_EQ(Text(*back), Text(original));
    }
}

TEST(InputRecording, EqualityNoticesAChangedEvent) {
    InputRecording a = Sample(), b = Sample();
    // Near 2340 neighbouring floats lie about 0.00024 apart, so adding 0.001 moves y by about four
    // steps: a real change, though a comparison with a tolerance could miss it.
    b.frames[2].events[1].position.y += 0.001f;
    EXPECT_FALSE(a == b);
    b = Sample();
    b.frames[0].delta = 0.0166732f;
    EXPECT_FALSE(a == b);
}

// Each broken file is refused with one line naming the file, the line and what was expected.
TEST(InputRecording, MalformedFilesAreRefusedWithOneLine) {
    const std::string head = "reef-replay 1\nseed 5\nfixed-dt none\nassets -\nscreen 720 1280\n";
    const std::pair<std::string, std::string> cases[] = {
        {"", "run.txt:1: file ends early, expected 'reef-replay <version>'"},
        {"seed 5\n", "run.txt:1: expected 'reef-replay <version>', got 'seed 5'"},
        {"reef-replay 2\n", "run.txt:1: version 2 is not supported, expected version 1"},
        {"reef-replay 1\nseed -4\n", "run.txt:2: expected 'seed <0..4294967295>', got 'seed -4'"},
        {"reef-replay 1\nseed 5\nfixed-dt 3\n", "run.txt:3: expected 'fixed-dt <seconds, 0 < dt <= 1>|none', got 'fixed-dt 3'"},
        {"reef-replay 1\nseed 5\nfixed-dt none\nframes 0\n", "run.txt:4: expected 'assets <folder>|-', got 'frames 0'"},
        {"reef-replay 1\nseed 5\nfixed-dt none\nassets -\nscreen 0 10\n",
         "run.txt:5: expected 'screen <width 1..16384> <height 1..16384>', got 'screen 0 10'"},
        {head + "frames two\n", "run.txt:6: expected 'frames <count>', got 'frames two'"},
        {head + "frames 2\nframe 0.016 0\n",
         "run.txt:8: file ends after 1 of 2 frames, expected 'frame <delta> <event count>'"},
        {head + "frames 1\nframe nan 0\nend\n", "run.txt:7: expected 'frame <delta 0..60> <event count>', got 'frame nan 0'"},
        {head + "frames 1\nframe 0.016 2\nkey-down A\n",
         "run.txt:9: file ends inside frame 1 after 1 of 2 events, expected an input event"},
        {head + "frames 1\nframe 0.016 1\nkey-down Banana\nend\n", "run.txt:8: expected 'key-down <key name>', got 'key-down Banana'"},
        {head + "frames 1\nframe 0.016 1\npointer-down 1 5\nend\n",
         "run.txt:8: expected 'pointer-<down|move|up> <id> <x> <y>', got 'pointer-down 1 5'"},
        {head + "frames 1\nframe 0.016 1\npad-axis 0 LeftX 1.5\nend\n",
         "run.txt:8: expected 'pad-axis <pad 0..3> <axis name> <value -1..1>', got 'pad-axis 0 LeftX 1.5'"},
        {head + "frames 1\nframe 0.016 1\njump\nend\n",
         "run.txt:8: expected an input event (key-down, key-up, pointer-down, pointer-move, pointer-up, pad-connected, "
         "pad-disconnected, pad-axis, pad-button-down, pad-button-up, focus-lost), got 'jump'"},
        {head + "frames 1\nframe 0.016 0\n", "run.txt:8: file ends after the last frame, expected 'end'"},
        {head + "frames 1\nframe 0.016 0\nframe 0.016 0\nend\n",
         "run.txt:8: expected 'end' after 1 frames, got 'frame 0.016 0'"},
        {head + "frames 0\nend\nkey-down A\n", "run.txt:8: expected nothing after 'end', got 'key-down A'"},
    };
    // The wording is compared in full, so changing a message in the reader means changing it here
    // too.
    for (const auto& [text, expected] : cases) {
        std::istringstream in(text);
        std::string error;
        auto r = InputRecording::Read(in, "run.txt", error);
        EXPECT_FALSE(r) << text;
        EXPECT_EQ(error, expected) << text;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

TEST(InputRecording, LoadNamesAMissingFile) {
    std::string error;
    EXPECT_FALSE(InputRecording::Load("/nonexistent/run.txt", error));
    // A file that cannot be read has no line to point at, so the message carries the path alone.
    EXPECT_EQ(error, "/nonexistent/run.txt: cannot be read (missing or not a file)");
}

}  // namespace
