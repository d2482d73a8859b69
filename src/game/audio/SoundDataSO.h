#pragma once

#include "game/audio/Sound.h"

#include <vector>

namespace Engine {
class AudioMixer;
class AudioSystem;
}

namespace Sounds {

// The sound table, and the mixer whose "Music" and "Fx" parameters set the group volumes.
class SoundDataSO {
public:
    // The mixer is the engine's; the scene assembly hands it over (none: the audio service uses its world's).
    Engine::AudioMixer* AudioMixer() const { return audioMixer; }
    void SetAudioMixer(Engine::AudioMixer* mixer) { audioMixer = mixer; }
    const std::vector<Sound>& SoundList() const { return sounds; }
    std::vector<Sound>& SoundList() { return sounds; }
    // The first sound with that identifier, or none.
    const Sound* Find(ESoundFxType type) const;

    void Read(Content::Scripts::Config::ConfigReader& r);

    // Hands every clip of the table to the sound output to be made ahead, shortest first, so the
    // short effects are ready within moments of the start; a headless run makes none.
    void PrepareClips(Engine::AudioSystem& audio) const;

private:
    Engine::AudioMixer* audioMixer = nullptr;
    std::vector<Sound> sounds;
};

}  // namespace Sounds
