/*
 * Plays a short vibration when the saved settings allow it and enough time has passed since the
 * last attempt.
 */
#include "game/audio/HapticService.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Haptics.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/frame/storage/StorageService.h"

#include <exception>

namespace Content::Scripts::Services {

void HapticService::Construct(Storage::StorageService& service) { storageService = &service; }

void HapticService::PlayHaptic() {
    if (!storageService || !storageService->SavesDataObject().GameSettings().IsHapticEnabled()) return;
    const float now = static_cast<float>(Engine::Time::TimeSinceStart());
    // With the last pulse at 2.00 s, a call at 2.03 s is dropped and one at 2.06 s goes through.
    if (now - lastTimeHaptic < MinInterval) return;
    try {
        if (pulse) pulse();
        else Engine::Platform::Haptics::LightPulse();
    } catch (const std::exception& e) {
        // No vibration is not worth more than a quiet line.
        Engine::Log::Debug(std::string("Haptic pulse failed: ") + e.what());
    } catch (...) {
        Engine::Log::Debug("Haptic pulse failed");
    }
    // Stamped after a failed pulse too, so failures are paced like successes.
    lastTimeHaptic = now;
}

}  // namespace Content::Scripts::Services
