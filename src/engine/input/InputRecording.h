#pragma once

#include "engine/input/InputEvent.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A recorded run: what is needed to play it again exactly (the seed, the settings that change
// how the game steps or what it loads) and, for every frame, its delta and the input events
// that frame fed to Input, in order.
//
// File format (text, one item per line, '\n' line ends, numbers in C locale):
//
//   reef-replay 1                 magic and format version
//   seed <0..4294967295>
//   fixed-dt <seconds>|none       --fixed-dt of the recorded run
//   assets <folder>|-             --assets folder (rest of the line; "-" for the built-in data)
//   screen <width> <height>       the UI's screen size in pixels when the run started
//   frames <count>
//   frame <delta> <event count>   once per frame, followed by exactly that many event lines:
//     key-down <key>  |  key-up <key>                     key names as KeyName prints them
//     pointer-down|pointer-move|pointer-up <id> <x> <y>   screen pixels, origin bottom-left
//     pad-connected <pad>  |  pad-disconnected <pad>
//     pad-axis <pad> <axis> <value>                       LeftX LeftY RightX RightY LeftTrigger RightTrigger
//     pad-button-down|pad-button-up <pad> <button>        South East West North Back Start ...
//     focus-lost
//   end
//
// Floats are written with nine significant digits, so they read back to the same bits.
// Anything else (an unknown word, a missing field, a count that does not match, a file that stops
// early) makes Read fail with one line: "<file>:<line>: expected ..., got ...".
class InputRecording {
public:
    static constexpr int Version = 1;

    struct Frame {
        float delta = 0.0f;
        std::vector<InputEvent> events;
        bool operator==(const Frame&) const;
    };

    uint32_t seed = 0;
    std::optional<float> fixedDeltaTime;
    std::filesystem::path assetsFolder;
    Vector2 screenSize{720.0f, 1280.0f};
    std::vector<Frame> frames;

    bool operator==(const InputRecording&) const;

    void Write(std::ostream& out) const;
    // `name` is the file name used in the error line.
    static std::optional<InputRecording> Read(std::istream& in, std::string_view name, std::string& error);

    // False with the reason in `error` when the file cannot be written or read.
    bool Save(const std::filesystem::path& file, std::string& error) const;
    static std::optional<InputRecording> Load(const std::filesystem::path& file, std::string& error);

    // One event as a line of the format (no line end), and back; false for a malformed line,
    // with what was expected in `error`. Shared with the app's input scripts.
    static std::string FormatEvent(const InputEvent& e);
    static bool ParseEvent(std::string_view line, InputEvent& out, std::string& error);
    // Equal in every field the event's type uses (the others are not recorded).
    static bool SameEvent(const InputEvent& a, const InputEvent& b);
};

}  // namespace Engine
