#pragma once

#include "engine/core/World.h"
#include "engine/input/InputEvent.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A finger or the mouse. Positions in screen pixels, origin bottom-left.
struct PointerState {
    int id = 0;
    Vector2 position{0.0f};
    Vector2 pressPosition{0.0f};
    bool pressed = false;       // held down now
    bool downThisFrame = false;
    bool upThisFrame = false;
};

// A pointer event as applied this frame, in arrival order (the UI routes presses from these).
struct PointerEvent {
    enum class Type : uint8_t { Down, Move, Up };
    Type type;
    int pointerId;
    Vector2 position;
};

// The frame's input state. Window adapters and scripted tests push engine events at any time;
// BeginFrame applies everything queued since the last frame, so "pressed this frame" holds for
// exactly one frame and game code reads one consistent state for the whole frame.
class Input : public WorldSystem {
public:
    static constexpr int MaxGamepads = 4;
    // Stick deflections below this read as 0 (worn sticks rest slightly off-centre).
    static constexpr float StickDeadZone = 0.15f;

    explicit Input(World& world);
    int Order() const override { return -1000; }
    void BeginFrame() override;

    // Events.
    void Push(const InputEvent& e);
    size_t PendingCount() const { return pending.size(); }
    // The events the next BeginFrame applies, in arrival order (a run recorder reads them).
    const std::vector<InputEvent>& Pending() const { return pending; }
    // Releases every key, gamepad button and pointer at the next frame (lost focus, pause).
    void ReleaseAll() { Push(InputEvent::FocusLost()); }

    // Keys.
    bool GetKey(KeyCode key) const { return Bit(held, key); }
    bool GetKeyDown(KeyCode key) const { return Bit(down, key); }
    bool GetKeyUp(KeyCode key) const { return Bit(up, key); }
    // "Horizontal" and "Vertical" in -1..1: arrows (and W/A/S/D while the debug keys are off)
    // plus the first connected gamepad's left stick. 0 for other names, with one warning per name.
    float GetAxis(std::string_view name) const;
    // Arrow keys (and W/A/S/D while debug keys are off) as a -1..1 pair, not normalised.
    Vector2 KeyboardDirection() const;

    // Debug keys: always false unless enabled; while enabled W/A/S/D stop steering.
    void SetDebugKeysEnabled(bool enabled) { debugKeys = enabled; }
    bool DebugKeysEnabled() const { return debugKeys; }
    bool GetDebugKeyDown(KeyCode key) const { return debugKeys && GetKeyDown(key); }

    // Pointers: pressed ones, plus those released this frame.
    const std::vector<PointerState>& Pointers() const { return pointers; }
    const PointerState* FindPointer(int id) const;
    const std::vector<PointerEvent>& PointerEvents() const { return pointerEvents; }
    // Last known mouse position (pointer id 0), pressed or not.
    Vector2 MousePosition() const { return mousePosition; }

    // Gamepads 0..MaxGamepads-1.
    bool IsGamepadConnected(int pad) const;
    // Sticks with the dead zone applied (rescaled so the edge of the dead zone reads 0); triggers raw.
    float GetGamepadAxis(int pad, GamepadAxis axis) const;
    bool GetGamepadButton(int pad, GamepadButton b) const;
    bool GetGamepadButtonDown(int pad, GamepadButton b) const;
    bool GetGamepadButtonUp(int pad, GamepadButton b) const;
    // Left stick of the first connected gamepad, dead zone applied, length at most 1.
    Vector2 GamepadStick() const;

    // Top-left window coordinates (y down) to screen coordinates (y up, origin bottom-left).
    static Vector2 WindowToScreen(Vector2 window, float screenHeight) { return {window.x, screenHeight - window.y}; }

private:
    struct Gamepad {
        bool connected = false;
        std::array<float, static_cast<size_t>(GamepadAxis::Count)> axes{};
        std::array<bool, static_cast<size_t>(GamepadButton::Count)> held{}, down{}, up{};
    };
    using KeyBits = std::array<bool, KeyCodeCount>;

    static bool Bit(const KeyBits& bits, KeyCode key) {
        auto i = static_cast<size_t>(key);
        return i < bits.size() && bits[i];
    }
    void Apply(const InputEvent& e);
    void ApplyPointer(const InputEvent& e);
    PointerState* Pointer(int id);
    static bool ValidPad(int pad) { return pad >= 0 && pad < MaxGamepads; }

    std::vector<InputEvent> pending;
    std::vector<InputEvent> applying;
    KeyBits held{}, down{}, up{};
    std::vector<PointerState> pointers;
    std::vector<PointerEvent> pointerEvents;
    Vector2 mousePosition{0.0f};
    std::array<Gamepad, MaxGamepads> gamepads{};
    mutable std::vector<std::string> warnedAxes;
    bool debugKeys = false;
};

}  // namespace Engine
