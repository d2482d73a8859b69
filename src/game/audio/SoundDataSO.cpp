/*
 * Reads the sound table, looks entries up by identifier and queues their clips for preparation.
 */
#include "game/audio/SoundDataSO.h"

#include "engine/audio/AudioSystem.h"

#include <algorithm>

namespace Sounds {

// The pointer refers into the table's own vector, so reading the table again or changing the list
// can leave it dangling.
const Sound* SoundDataSO::Find(ESoundFxType type) const {
    for (const Sound& s : sounds)
        if (s.ESoundType == type) return &s;
    return nullptr;
}

void SoundDataSO::Read(Content::Scripts::Config::ConfigReader& r) { r.ReadOr("sounds", sounds, std::vector<Sound>{}); }

}  // namespace Sounds

namespace Sounds {

void SoundDataSO::PrepareClips(Engine::AudioSystem& audio) const {
    std::vector<Engine::AudioClipPtr> clips;
    for (const Sound& s : sounds)
        if (!s.IsDisabled)
            for (const auto& clip : s.clips)
                if (clip) clips.push_back(clip);
    // Stable, so clips of equal length keep their table order.
    std::stable_sort(clips.begin(), clips.end(), [](const Engine::AudioClipPtr& a, const Engine::AudioClipPtr& b) {
        return a->SampleCount() < b->SampleCount();
    });
    for (const auto& clip : clips) audio.PrepareClip(clip);
}

}  // namespace Sounds
