#pragma once

namespace Engine::Platform {

// A light haptic pulse for taps and pickups: a short rumble on an open game controller that can
// rumble; otherwise (no controller, no rumble, headless, SDL not started) nothing. Never throws:
// a failing call is logged at debug level, since a missing buzz must not disturb the game.
class Haptics {
public:
    static constexpr unsigned short PulseStrength = 0x3000;  // of 0xFFFF: light
    static constexpr unsigned PulseMilliseconds = 40;

    // True if a pulse was sent to at least one controller.
    static bool LightPulse() noexcept;
};

}  // namespace Engine::Platform
