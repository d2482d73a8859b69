/*
 * Keeps the component in the world's AudioSystem listener list while it is enabled; disabling does
 * nothing unless an enable registered it.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace Engine {

void AudioListener::OnEnable() {
    GetWorld().GetSystem<AudioSystem>().AddListener(this);
    registered = true;
}

void AudioListener::OnDisable() {
    if (!registered) return;
    if (auto* sys = GetWorld().FindSystem<AudioSystem>()) sys->RemoveListener(this);
    registered = false;
}

}  // namespace Engine
