/*
 * Maps key codes to fixed printable names by using the enum value as a table index.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace Engine {

std::string_view KeyName(KeyCode key) {
    // Must keep KeyCode's order: B is 2, so names[2] is "B"; a missing entry leaves empty names at
    // the end.
    static constexpr std::array<std::string_view, KeyCodeCount> names = {
        "None",
        "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R",
        "S", "T", "U", "V", "W", "X", "Y", "Z",
        "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
        "LeftArrow", "RightArrow", "UpArrow", "DownArrow",
        "Space", "Escape", "Enter", "Backspace", "Tab", "LeftShift", "RightShift", "LeftControl",
        "RightControl", "LeftAlt", "RightAlt",
        "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
    auto i = static_cast<size_t>(key);
    // KeyCode::Count and above would index past the table.
    return i < names.size() ? names[i] : names[0];
}

}  // namespace Engine
