#pragma once

#include "engine/di/Injectable.h"

#include <functional>

namespace Content::Scripts::Storage {
class StorageService;
}

namespace Content::Scripts::Services {

// A light vibration pulse, at most one per 0.05 s of game time, only with vibration switched on.
// Application lifetime: the pacing spans scene changes.
class HapticService : public Engine::Injectable<HapticService> {
public:
    static constexpr float MinInterval = 0.05f;

    void Construct(Storage::StorageService& storageService);
    void PlayHaptic();

    // Replaces the platform's light pulse (tests count pulses with it); a pulse that throws is ignored.
    void SetPulse(std::function<void()> pulseCall) { pulse = std::move(pulseCall); }
    float LastTimeHaptic() const { return lastTimeHaptic; }
    void SetLastTimeHaptic(float seconds) { lastTimeHaptic = seconds; }

private:
    float lastTimeHaptic = 0.0f;
    Storage::StorageService* storageService = nullptr;
    std::function<void()> pulse;
};

}  // namespace Content::Scripts::Services
