#include "engine/platform/Haptics.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace Engine::Platform {

bool Haptics::LightPulse() noexcept {
    try {
        // Headless runs and tests never start the controller subsystem: nothing to buzz.
        if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return false;
        bool sent = false;
        const int count = SDL_NumJoysticks();
        for (int i = 0; i < count; ++i) {
            if (!SDL_IsGameController(i)) continue;
            // Only controllers the input layer opened; we do not open devices behind its back.
            SDL_GameController* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
            if (controller == nullptr || !SDL_GameControllerHasRumble(controller)) continue;
            if (SDL_GameControllerRumble(controller, PulseStrength, PulseStrength, PulseMilliseconds) != 0) {
                Log::Debug("Haptic pulse failed: {}", SDL_GetError());
                continue;
            }
            sent = true;
        }
        return sent;
    } catch (...) {
        // Logging itself may fail (out of memory); there is nothing more to do for a buzz.
        try {
            Log::Debug("Haptic pulse failed");
        } catch (...) {
        }
        return false;
    }
}

}  // namespace Engine::Platform
