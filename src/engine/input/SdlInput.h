#pragma once

#include "engine/input/KeyCode.h"

#include <array>
#include <cstdint>

union SDL_Event;
struct _SDL_GameController;

namespace Engine {

class Input;

// Turns the window's SDL events into engine input events. The app calls HandleEvent for every
// polled event; game controllers are opened as they are plugged in (SDL reports the ones
// present at start as plugged in too) and closed when removed or when this adapter goes.
// Mouse and touch positions become screen pixels with the origin at the bottom-left; the mouse
// is pointer 0, fingers are 1 and up; mouse events SDL makes up from touches are dropped.
class SdlInput {
public:
    explicit SdlInput(Input& input);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Window size in SDL's window coordinates and the drawable size in pixels (they differ on
    // high-density screens).
    void SetViewport(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    // True when the event was an input event this adapter handled.
    bool HandleEvent(const SDL_Event& event);

    // SDL key code (SDL_Keycode) to the engine's, None for keys the game does not use.
    static KeyCode TranslateKey(int32_t sdlKey);

private:
    int FingerPointer(int64_t fingerId, bool create);
    int PadSlot(int32_t instanceId) const;

    Input& input;
    float windowWidth = 720.0f, windowHeight = 1280.0f, pixelWidth = 720.0f, pixelHeight = 1280.0f;
    static constexpr int MaxFingers = 10;
    std::array<int64_t, MaxFingers> fingers{};
    std::array<bool, MaxFingers> fingerUsed{};
    struct Pad {
        _SDL_GameController* controller = nullptr;
        int32_t instance = -1;
    };
    std::array<Pad, 4> pads{};
};

}  // namespace Engine
