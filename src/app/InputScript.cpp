#include "app/InputScript.h"

#include "engine/input/Input.h"
#include "engine/input/InputRecording.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace App {

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, std::string& error) {
    // A folder opens like an empty file here; it must not pass for a script without events.
    std::error_code ec;
    std::ifstream in;
    if (!std::filesystem::is_directory(file, ec)) in.open(file, std::ios::binary);
    if (!in.is_open()) {
        error = file.string() + ": cannot be read (missing or not a file)";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error = file.string() + ": reading failed";
        return std::nullopt;
    }
    return Parse(text.str(), file.string(), error);
}

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string_view name, std::string& error) {
    InputScript script;
    int number = 0;
    while (!text.empty()) {
        size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        size_t start = line.find_first_not_of(' ');
        if (start == std::string_view::npos || line[start] == '#') continue;
        line.remove_prefix(start);
        size_t space = line.find(' ');
        long long frame = -1;
        auto r = std::from_chars(line.data(), line.data() + std::min(space, line.size()), frame);
        if (space == std::string_view::npos || r.ec != std::errc() || r.ptr != line.data() + space || frame < 0) {
            error = std::string(name) + ":" + std::to_string(number) + ": expected '<frame 1..> <event>', got '" +
                    std::string(line) + "'";
            return std::nullopt;
        }
        // Frame 0 is stepped before the game shows its first picture: the cafe is only built at
        // its end, so a touch there would reach nobody. Refused rather than silently lost.
        if (frame == 0) {
            error = std::string(name) + ":" + std::to_string(number) +
                    ": frame 0 comes before the first picture and its input would be lost; the first frame "
                    "that takes input is 1, got '" + std::string(line) + "'";
            return std::nullopt;
        }
        Engine::InputEvent e;
        std::string why;
        if (!Engine::InputRecording::ParseEvent(line.substr(space + 1), e, why)) {
            error = std::string(name) + ":" + std::to_string(number) + ": " + why;
            return std::nullopt;
        }
        script.entries.push_back({frame, e});
    }
    std::stable_sort(script.entries.begin(), script.entries.end(),
                     [](const Entry& a, const Entry& b) { return a.frame < b.frame; });
    return script;
}

void InputScript::Feed(long long frame, Engine::Input& input) {
    // Entries of frames already passed (none, in a normal run) are dropped, not replayed late.
    while (next < entries.size() && entries[next].frame < frame) ++next;
    while (next < entries.size() && entries[next].frame == frame) input.Push(entries[next++].event);
}

}  // namespace App
