/*
 * Wraps one audio source so that it can be reused for effect after effect. Awake finds or adds the
 * source, and has to run before Init or Disable, which both use it directly.
 */
#include "game/audio/AudioSourceObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Content::Audio {

void AudioSourceObject::Awake() {
    audioSource = GetComponent<Engine::AudioSource>();
    if (!audioSource) audioSource = GetGameObject().AddComponent<Engine::AudioSource>();
}

void AudioSourceObject::Init(Engine::AudioClipPtr clip, float volume, bool is3DSound, const Engine::Vector3& position,
                             float pitch, float minDist, float maxDist) {
    GetGameObject().SetActive(true);
    GetTransform().SetPosition(position);
    audioSource->SetSpatialBlend(is3DSound ? 1.0f : 0.0f);
    audioSource->SetClip(std::move(clip));
    audioSource->SetVolume(volume);
    audioSource->SetPitch(pitch);
    audioSource->SetDistances(minDist, maxDist);
    // Started last, so that the clip begins with its own settings and not those of the previous
    // use.
    audioSource->Play();
}

void AudioSourceObject::Disable() {
    audioSource->Stop();
    audioSource->SetVolume(0.0f);
    // Drops this voice's hold on the clip, so an idle voice does not keep the samples alive.
    audioSource->SetClip(nullptr);
    audioSource->SetPitch(DefaultPitch);
    audioSource->SetDistances(DefaultMinDistance, DefaultMaxDistance);
    GetGameObject().SetActive(false);
}

}  // namespace Content::Audio
