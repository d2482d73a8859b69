#pragma once

#include "engine/audio/AudioClip.h"
#include "game/audio/ClipRecipe.h"
#include "game/audio/ESoundFxType.h"

#include <string>
#include <vector>

namespace Sounds {

// One entry of the sound table: an identifier, its playback settings and its clip alternatives.
struct Sound {
    std::string name;  // a label for whoever tunes the table
    ESoundFxType ESoundType = ESoundFxType::Tap;
    bool Is3dSound = false;
    bool IsDisabled = false;
    float ClipVolume = 1.0f;
    std::vector<Engine::AudioClipPtr> clips;

    // One of the alternatives, uniformly at random; none for an empty list.
    Engine::AudioClipPtr GetAudioClip() const;

    // Reads the settings and makes a clip of every recipe: lengths now, samples on first need.
    void Read(Content::Scripts::Config::ConfigReader& r);
};

}  // namespace Sounds
