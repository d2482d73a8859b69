#pragma once

#include "game/audio/AudioService.h"

namespace Content::Scripts::UI {

// The click of every button and switch of the cafe's screens (silent without an audio service or
// with the sound switched off).
inline void PlayClick(Services::AudioService* audio) {
    if (audio) audio->PlayFxSound(Sounds::ESoundFxType::Click, Engine::Vector3{0.0f});
}

}  // namespace Content::Scripts::UI
