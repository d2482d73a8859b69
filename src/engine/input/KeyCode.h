#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

// Keyboard keys the game and its debug tools use, independent of the window library.
enum class KeyCode : uint16_t {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    Space, Escape, Enter, Backspace, Tab, LeftShift, RightShift, LeftControl, RightControl,
    LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

inline constexpr size_t KeyCodeCount = static_cast<size_t>(KeyCode::Count);

// Readable name for log lines ("A", "LeftArrow", "F11"); "None" for out-of-range values.
std::string_view KeyName(KeyCode key);

}  // namespace Engine
