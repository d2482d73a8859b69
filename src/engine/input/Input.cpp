/*
 * Turns queued raw events into per-frame input state that can be polled: keys, pointers, gamepads
 * and two named axes. Push only queues; BeginFrame wipes the previous frame's edges and then runs
 * the queue, in order, through Apply, which updates the held states. A key or button edge is
 * recorded only when its held state really changes, so repeated events do not fire again. The
 * getters read whatever the last BeginFrame left, so it has to run once per frame before them.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// A negative enum value would wrap to a huge size_t, so a single upper-bound check is enough
// before indexing.
constexpr size_t Idx(auto v) { return static_cast<size_t>(v); }

// Rescales what lies beyond the dead zone so output starts at 0 instead of jumping. With a dead
// zone of 0.2, for example, -0.6 gives (0.6 - 0.2) / 0.8 = 0.5, returned as -0.5.
float ApplyDeadZone(float v) {
    float a = std::fabs(v);
    if (a < Input::StickDeadZone) return 0.0f;
    float scaled = std::min(1.0f, (a - Input::StickDeadZone) / (1.0f - Input::StickDeadZone));
    return v < 0.0f ? -scaled : scaled;
}
}  // namespace

// The reserved sizes are starting capacities, not limits; they spare reallocations during ordinary
// frames.
Input::Input(World&) {
    pending.reserve(64);
    applying.reserve(64);
    pointers.reserve(10);
    pointerEvents.reserve(32);
}

void Input::Push(const InputEvent& e) { pending.push_back(e); }

// Edges must be cleared before the queue is applied, or the new ones would be lost.
void Input::BeginFrame() {
    down.fill(false);
    up.fill(false);
    for (auto& g : gamepads) {
        g.down.fill(false);
        g.up.fill(false);
    }
    // Pointers released last frame are gone now.
    std::erase_if(pointers, [](const PointerState& p) { return !p.pressed; });
    // upThisFrame needs no reset here: it is set together with pressed = false, and such entries
    // were just erased.
    for (auto& p : pointers) p.downThisFrame = false;
    pointerEvents.clear();

    // Swap so that events pushed while applying (a handler reacting to a key) wait for the next frame.
    applying.swap(pending);
    for (const auto& e : applying) Apply(e);
    // Must end up empty, because the next swap hands this buffer to Push as the new queue.
    applying.clear();
}

void Input::Apply(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
        case T::KeyDown:
            if (e.key == KeyCode::None || Idx(e.key) >= KeyCodeCount) return;
            // Key repeat sends further downs while the key is held; they leave no new edge. A down
            // and an up in the same batch set both edges and leave held false, so a quick tap is
            // still seen.
            if (!held[Idx(e.key)]) {
                held[Idx(e.key)] = true;
                down[Idx(e.key)] = true;
            }
            return;
        case T::KeyUp:
            if (e.key == KeyCode::None || Idx(e.key) >= KeyCodeCount) return;
            if (held[Idx(e.key)]) {
                held[Idx(e.key)] = false;
                up[Idx(e.key)] = true;
            }
            return;
        case T::PointerDown:
        case T::PointerMove:
        case T::PointerUp:
            ApplyPointer(e);
            return;
        case T::GamepadConnected:
            if (ValidPad(e.gamepad)) gamepads[e.gamepad] = Gamepad{.connected = true};
            return;
        case T::GamepadDisconnected:
            if (ValidPad(e.gamepad)) {
                Gamepad& g = gamepads[e.gamepad];
                // Held buttons get an up edge, so code that saw the press also sees a release.
                for (size_t b = 0; b < g.held.size(); ++b)
                    if (g.held[b]) g.up[b] = true;
                g.held.fill(false);
                g.axes.fill(0.0f);
                g.connected = false;
            }
            return;
        case T::GamepadAxisMoved:
            // NaN would pass through clamp unchanged, so non-finite values are dropped first.
            if (ValidPad(e.gamepad) && Idx(e.axis) < Idx(GamepadAxis::Count) && std::isfinite(e.value)) {
                bool trigger = e.axis == GamepadAxis::LeftTrigger || e.axis == GamepadAxis::RightTrigger;
                gamepads[e.gamepad].axes[Idx(e.axis)] = std::clamp(e.value, trigger ? 0.0f : -1.0f, 1.0f);
                // Axis or button traffic marks the pad connected even if no connect event came
                // before it.
                gamepads[e.gamepad].connected = true;
            }
            return;
        case T::GamepadButtonDown:
        case T::GamepadButtonUp:
            if (ValidPad(e.gamepad) && Idx(e.button) < Idx(GamepadButton::Count)) {
                Gamepad& g = gamepads[e.gamepad];
                g.connected = true;
                bool isDown = e.type == T::GamepadButtonDown;
                if (g.held[Idx(e.button)] != isDown) {
                    g.held[Idx(e.button)] = isDown;
                    (isDown ? g.down : g.up)[Idx(e.button)] = true;
                }
            }
            return;
        // Releases everything held, as if each up event had arrived; otherwise a key let go while
        // another window has focus would stay held. Pads stay connected.
        case T::FocusLost:
            for (size_t k = 0; k < held.size(); ++k)
                if (held[k]) up[k] = true;
            held.fill(false);
            for (auto& g : gamepads) {
                for (size_t b = 0; b < g.held.size(); ++b)
                    if (g.held[b]) g.up[b] = true;
                g.held.fill(false);
                g.axes.fill(0.0f);
            }
            for (auto& p : pointers)
                if (p.pressed) {
                    p.pressed = false;
                    p.upThisFrame = true;
                    pointerEvents.push_back({PointerEvent::Type::Up, p.id, p.position});
                }
            return;
    }
}

void Input::ApplyPointer(const InputEvent& e) {
    if (!std::isfinite(e.position.x) || !std::isfinite(e.position.y)) return;
    // Done before the pressed checks below, so hovering updates it too.
    if (e.pointerId == 0) mousePosition = e.position;
    PointerState* p = Pointer(e.pointerId);
    using T = InputEvent::Type;
    if (e.type == T::PointerDown) {
        if (p && p->pressed) {
            // A second press without a release (a lost up event): treat it as a move.
            p->position = e.position;
            pointerEvents.push_back({PointerEvent::Type::Move, e.pointerId, e.position});
            return;
        }
        // An entry released earlier in this same frame still exists and is reused. Its state then
        // shows only the new press, while pointerEvents keeps the whole Down, Up, Down sequence.
        if (!p) {
            pointers.push_back({});
            p = &pointers.back();
        }
        *p = PointerState{e.pointerId, e.position, e.position, true, true, false};
        pointerEvents.push_back({PointerEvent::Type::Down, e.pointerId, e.position});
    } else if (e.type == T::PointerMove) {
        // Hover moves of the mouse only update its position.
        if (!p || !p->pressed) return;
        p->position = e.position;
        pointerEvents.push_back({PointerEvent::Type::Move, e.pointerId, e.position});
    } else {
        // An up without a matching press is ignored, so every Up event follows a Down.
        if (!p || !p->pressed) return;
        p->position = e.position;
        p->pressed = false;
        p->upThisFrame = true;
        pointerEvents.push_back({PointerEvent::Type::Up, e.pointerId, e.position});
    }
}

PointerState* Input::Pointer(int id) {
    for (auto& p : pointers)
        if (p.id == id) return &p;
    return nullptr;
}

const PointerState* Input::FindPointer(int id) const {
    for (auto& p : pointers)
        if (p.id == id) return &p;
    return nullptr;
}

// Opposite keys cancel out. Right arrow and D together add up to 2 and are clamped to 1. Each axis
// is clamped on its own, so a diagonal is (1, 1), not unit length.
Vector2 Input::KeyboardDirection() const {
    auto on = [this](KeyCode k) { return GetKey(k) ? 1.0f : 0.0f; };
    float x = on(KeyCode::RightArrow) - on(KeyCode::LeftArrow);
    float y = on(KeyCode::UpArrow) - on(KeyCode::DownArrow);
    // With debugKeys set, the letter keys do not steer; the arrows still do.
    if (!debugKeys) {
        x += on(KeyCode::D) - on(KeyCode::A);
        y += on(KeyCode::W) - on(KeyCode::S);
    }
    return {std::clamp(x, -1.0f, 1.0f), std::clamp(y, -1.0f, 1.0f)};
}

// The first connected pad decides alone: if its stick rests in the dead zone the result is zero,
// and later pads are not asked.
Vector2 Input::GamepadStick() const {
    for (int pad = 0; pad < MaxGamepads; ++pad) {
        if (!gamepads[pad].connected) continue;
        Vector2 raw{gamepads[pad].axes[Idx(GamepadAxis::LeftX)], gamepads[pad].axes[Idx(GamepadAxis::LeftY)]};
        // Radial dead zone, so a diagonal push is not cut into steps.
        float m = Math::Magnitude(raw);
        if (m < StickDeadZone) return {0.0f, 0.0f};
        // The direction is kept and only the length rescaled. With a dead zone of 0.2, (0.3, 0.4)
        // has length 0.5, scaled to 0.375, giving (0.225, 0.3). A corner push can be longer than
        // 1, hence the min.
        float scaled = std::min(1.0f, (m - StickDeadZone) / (1.0f - StickDeadZone));
        return raw / m * scaled;
    }
    return {0.0f, 0.0f};
}

float Input::GetAxis(std::string_view name) const {
    int index;
    if (name == "Horizontal") index = 0;
    else if (name == "Vertical") index = 1;
    else {
        // Each unknown name is logged once, since axes are typically polled every frame.
        if (std::find(warnedAxes.begin(), warnedAxes.end(), name) == warnedAxes.end()) {
            warnedAxes.emplace_back(name);
            Log::Warning("Input: unknown axis \"{}\", reading 0", name);
        }
        return 0.0f;
    }
    Vector2 keys = KeyboardDirection();
    Vector2 stick = GamepadStick();
    // Keyboard and stick add up: D held (1) with the stick at -0.4 reads 0.6.
    return std::clamp(keys[index] + stick[index], -1.0f, 1.0f);
}

bool Input::IsGamepadConnected(int pad) const { return ValidPad(pad) && gamepads[pad].connected; }

// Sticks get the dead zone per axis here, unlike the radial one in GamepadStick; triggers are
// returned as stored, from 0 to 1. A disconnected pad reads 0 because disconnecting zeroes its
// axes.
float Input::GetGamepadAxis(int pad, GamepadAxis axis) const {
    if (!ValidPad(pad) || Idx(axis) >= Idx(GamepadAxis::Count)) return 0.0f;
    float v = gamepads[pad].axes[Idx(axis)];
    if (axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger) return v;
    return ApplyDeadZone(v);
}

bool Input::GetGamepadButton(int pad, GamepadButton b) const {
    return ValidPad(pad) && Idx(b) < Idx(GamepadButton::Count) && gamepads[pad].held[Idx(b)];
}
bool Input::GetGamepadButtonDown(int pad, GamepadButton b) const {
    return ValidPad(pad) && Idx(b) < Idx(GamepadButton::Count) && gamepads[pad].down[Idx(b)];
}
// Does not ask for a connected pad, so the releases recorded on disconnect remain readable that
// frame.
bool Input::GetGamepadButtonUp(int pad, GamepadButton b) const {
    return ValidPad(pad) && Idx(b) < Idx(GamepadButton::Count) && gamepads[pad].up[Idx(b)];
}

}  // namespace Engine
