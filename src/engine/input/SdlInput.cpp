/*
 * Translates SDL events into engine input events and pushes them into one Input, holding only the
 * state needed to keep ids stable between events. HandleEvent is the entry point: it dispatches on
 * the event type, turns keys, fingers, controllers and buttons into engine ids through the lookup
 * helpers, and scales positions with the sizes last given to SetViewport. Fingers and controllers
 * live in fixed tables whose index gives the engine id, so a slot stays taken until its finger
 * lifts or its controller is removed. Events that belong to an input device but map to nothing are
 * still reported as handled.
 */
#include "engine/input/SdlInput.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {

// Only a reference is kept, so the Input must outlive this adapter.
SdlInput::SdlInput(Input& in) : input(in) {}

SdlInput::~SdlInput() {
    // A slot is emptied when its controller is removed, so a pointer still set here is one that
    // has not been closed yet.
    for (auto& p : pads)
        if (p.controller) SDL_GameControllerClose(p.controller);
}

void SdlInput::SetViewport(int ww, int wh, int pw, int ph) {
    // The window size is a divisor in HandleEvent, so a zero must never be stored. A refused call
    // keeps all four earlier values, which leaves window and pixel sizes as a matching pair.
    if (ww <= 0 || wh <= 0 || pw <= 0 || ph <= 0) {
        Log::Warning("SdlInput: ignoring viewport {}x{} / {}x{}", ww, wh, pw, ph);
        return;
    }
    windowWidth = static_cast<float>(ww);
    windowHeight = static_cast<float>(wh);
    pixelWidth = static_cast<float>(pw);
    pixelHeight = static_cast<float>(ph);
}

KeyCode SdlInput::TranslateKey(int32_t k) {
    // The three range checks rely on both enums numbering these keys consecutively: SDLK_d is 3
    // past SDLK_a and so becomes KeyCode::A + 3. Reordering the letters, digits or F1 to F12 in
    // KeyCode would break this without a compile error.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Enter;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

// Gives the pointer number of a finger, or -1. Known fingers are looked up before a slot is taken,
// so a second press with the same id keeps its number. The result is the slot plus 1 because 0 is
// the mouse. With fingers on 1 and 2, lifting the first and pressing another gives the new one 1
// while the other stays 2.
int SdlInput::FingerPointer(int64_t fingerId, bool create) {
    for (int i = 0; i < MaxFingers; ++i)
        if (fingerUsed[i] && fingers[i] == fingerId) return i + 1;
    if (!create) return -1;
    for (int i = 0; i < MaxFingers; ++i)
        if (!fingerUsed[i]) {
            // The flag alone marks a slot as taken: the id array starts at zeros and keeps old ids
            // after release, so its contents cannot tell.
            fingerUsed[i] = true;
            fingers[i] = fingerId;
            return i + 1;
        }
    return -1;  // more fingers than we track: ignored
}

// Finds a controller by SDL's instance id, which stays the same while it is plugged in. The
// pointer is tested too because empty slots hold instance -1, the value SDL also uses for a failed
// lookup.
int SdlInput::PadSlot(int32_t instanceId) const {
    for (int i = 0; i < static_cast<int>(pads.size()); ++i)
        if (pads[i].controller && pads[i].instance == instanceId) return i;
    return -1;
}

namespace {
// The result counts only when ok is true; South is also returned for unknown buttons and cannot be
// told apart from a real press.
GamepadButton TranslateButton(int b, bool& ok) {
    ok = true;
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B: return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X: return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DPadRight;
        default: ok = false; return GamepadButton::South;
    }
}
}  // namespace

bool SdlInput::HandleEvent(const SDL_Event& ev) {
    // Scales window coordinates to pixels and flips y. With a 720x1280 window and 1440x2560
    // pixels, (180, 320) becomes x = 180 * 1440 / 720 = 360 and y = 2560 - 320 * 2560 / 1280 =
    // 1920.
    auto mouseToScreen = [this](int x, int y) {
        return Vector2{static_cast<float>(x) * pixelWidth / windowWidth,
                       pixelHeight - static_cast<float>(y) * pixelHeight / windowHeight};
    };
    // SDL gives finger positions as fractions of the window, so the window size plays no part:
    // (0.25, 0.25) on 720x1280 pixels becomes (180, 960).
    auto fingerToScreen = [this](float x, float y) { return Vector2{x * pixelWidth, (1.0f - y) * pixelHeight}; };

    switch (ev.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Holding a key makes SDL send further key-down events; dropping them leaves one
            // KeyDown per press.
            if (ev.key.repeat) return true;
            KeyCode k = TranslateKey(ev.key.keysym.sym);
            if (k == KeyCode::None) return true;
            input.Push(ev.type == SDL_KEYDOWN ? InputEvent::KeyDown(k) : InputEvent::KeyUp(k));
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Without the touch test a single tap would arrive twice, as pointer 0 and as a
            // finger. Other mouse buttons are swallowed, since pointer 0 stands for the left one.
            if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) return true;
            input.Push(ev.type == SDL_MOUSEBUTTONDOWN ? InputEvent::PointerDown(0, mouseToScreen(ev.button.x, ev.button.y))
                                                      : InputEvent::PointerUp(0, mouseToScreen(ev.button.x, ev.button.y)));
            return true;
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID) return true;
            input.Push(InputEvent::PointerMove(0, mouseToScreen(ev.motion.x, ev.motion.y)));
            return true;
        case SDL_FINGERDOWN: {
            int id = FingerPointer(ev.tfinger.fingerId, true);
            if (id > 0) input.Push(InputEvent::PointerDown(id, fingerToScreen(ev.tfinger.x, ev.tfinger.y)));
            return true;
        }
        case SDL_FINGERMOTION: {
            // Motion never claims a slot, so a finger turned away at press time stays ignored
            // until it lifts, even if a slot frees up meanwhile.
            int id = FingerPointer(ev.tfinger.fingerId, false);
            if (id > 0) input.Push(InputEvent::PointerMove(id, fingerToScreen(ev.tfinger.x, ev.tfinger.y)));
            return true;
        }
        case SDL_FINGERUP: {
            int id = FingerPointer(ev.tfinger.fingerId, false);
            if (id > 0) {
                input.Push(InputEvent::PointerUp(id, fingerToScreen(ev.tfinger.x, ev.tfinger.y)));
                // Undoes the plus 1 of FingerPointer and frees the number for the next finger.
                fingerUsed[id - 1] = false;
            }
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED: {
            // The lowest empty slot becomes the gamepad number, so the other pads keep theirs when
            // one leaves. It is sought before opening, so a pad without a slot is never opened.
            auto free = std::find_if(pads.begin(), pads.end(), [](const Pad& p) { return !p.controller; });
            if (free == pads.end()) {
                Log::Warning("SdlInput: more than {} game controllers; ignoring the new one", pads.size());
                return true;
            }
            // Here SDL passes a device index; the removal, axis and button events carry the
            // instance id, which is why that id is what gets stored.
            SDL_GameController* c = SDL_GameControllerOpen(ev.cdevice.which);
            if (!c) {
                Log::Warning("SdlInput: cannot open game controller {}: {}", ev.cdevice.which, SDL_GetError());
                return true;
            }
            int32_t instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
            if (PadSlot(instance) >= 0) {  // already open (reported twice)
                // SDL counts opens of the same device, so this close only drops the extra one and
                // the controller in its slot stays open.
                SDL_GameControllerClose(c);
                return true;
            }
            free->controller = c;
            free->instance = instance;
            input.Push(InputEvent::GamepadConnected(static_cast<int>(free - pads.begin())));
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            int slot = PadSlot(ev.cdevice.which);
            if (slot < 0) return true;
            SDL_GameControllerClose(pads[slot].controller);
            // Clearing the pointer frees the slot and keeps the destructor from closing the
            // controller again.
            pads[slot] = Pad{};
            input.Push(InputEvent::GamepadDisconnected(slot));
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            int slot = PadSlot(ev.caxis.which);
            if (slot < 0) return true;
            // The raw range is lopsided: -32768 / 32767 falls just below -1 and is clamped. A raw
            // stick y of -16384 gives about -0.5 and is then flipped to 0.5, meaning up.
            float v = std::clamp(static_cast<float>(ev.caxis.value) / 32767.0f, -1.0f, 1.0f);
            GamepadAxis a;
            switch (ev.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX: a = GamepadAxis::LeftX; break;
                case SDL_CONTROLLER_AXIS_LEFTY: a = GamepadAxis::LeftY; v = -v; break;  // SDL's y points down
                case SDL_CONTROLLER_AXIS_RIGHTX: a = GamepadAxis::RightX; break;
                case SDL_CONTROLLER_AXIS_RIGHTY: a = GamepadAxis::RightY; v = -v; break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT: a = GamepadAxis::LeftTrigger; break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: a = GamepadAxis::RightTrigger; break;
                default: return true;
            }
            input.Push(InputEvent::GamepadAxisMoved(slot, a, v));
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            int slot = PadSlot(ev.cbutton.which);
            bool ok = false;
            GamepadButton b = TranslateButton(ev.cbutton.button, ok);
            if (slot < 0 || !ok) return true;
            input.Push(InputEvent::GamepadButtonChanged(slot, b, ev.type == SDL_CONTROLLERBUTTONDOWN));
            return true;
        }
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                input.Push(InputEvent::FocusLost());
                return true;
            }
            // Other window events are left to the caller, unlike unmapped keys or buttons, which
            // return true.
            return false;
        default:
            return false;
    }
}

}  // namespace Engine
