#pragma once

#include "engine/input/InputEvent.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Input;
}

namespace App {

// Input written ahead of a run (tests, demos): one event per line, "<frame> <event>", with the
// event written as in a run recording ("12 key-down RightArrow", "30 pointer-down 0 270 480").
// Frames count the game's steps; frame 0 runs before the first picture (the boot scene hands over
// to the cafe at its end), so the first frame that takes input is 1 and a line for frame 0 is
// refused. Pointer positions are drawable pixels with y up from the bottom edge of the screen.
// Blank lines and lines starting with '#' are skipped. The events of a frame are pushed just
// before that frame is stepped, so they are applied in it and a recording sees them as live input.
class InputScript {
public:
    // Null, with "<file>:<line>: expected ..." in `error`, for a file that cannot be read or a bad line.
    static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& error);
    static std::optional<InputScript> Parse(std::string_view text, std::string_view name, std::string& error);

    void Feed(long long frame, Engine::Input& input);
    size_t EventCount() const { return entries.size(); }

private:
    struct Entry {
        long long frame;
        Engine::InputEvent event;
    };
    std::vector<Entry> entries;  // sorted by frame, file order within a frame
    size_t next = 0;
};

}  // namespace App
