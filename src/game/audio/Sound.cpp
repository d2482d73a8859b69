/*
 * Turns one entry of the sound table into settings plus ready-made clips, and picks one of those
 * clips for each request.
 */
#include "game/audio/Sound.h"

#include "engine/core/Random.h"

namespace Sounds {

using Content::Scripts::Config::Range;

Engine::AudioClipPtr Sound::GetAudioClip() const {
    if (clips.empty()) return nullptr;
    return clips[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(clips.size())))];
}

void Sound::Read(Content::Scripts::Config::ConfigReader& r) {
    r.Read("name", name);
    r.Read("ESoundType", ESoundType);
    r.ReadOr("Is3dSound", Is3dSound, false);
    r.ReadOr("IsDisabled", IsDisabled, false);
    r.Read("ClipVolume", ClipVolume, Range<float>{0.0f, 1.0f});
    std::vector<ClipRecipe> recipes;
    r.Read("clips", recipes);
    if (recipes.empty()) r.Fail("clips", "expected at least one clip");
    clips.clear();
    clips.reserve(recipes.size());
    // Uses the name read above, so that read must come first: "Tap" with two recipes gives clips
    // "Tap#0" and "Tap#1".
    for (size_t i = 0; i < recipes.size(); ++i) clips.push_back(recipes[i].Build(name + "#" + std::to_string(i)));
}

}  // namespace Sounds
