#include "game/audio/SoundDataSO.h"

namespace Sounds {

const Sound* SoundDataSO::Find(ESoundFxType type) const {
    for (const Sound& s : sounds)
        if (s.ESoundType == type) return &s;
    return nullptr;
}

void SoundDataSO::Read(Content::Scripts::Config::ConfigReader& r) { r.ReadOr("sounds", sounds, std::vector<Sound>{}); }

}  // namespace Sounds
