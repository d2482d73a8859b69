/*
 * Keeps the volume groups as a flat list in which each group points to its parent by index. Groups
 * are only appended and a parent must already exist, so an index stays valid and the parent chain
 * cannot loop. Volumes are set in decibels by parameter name and turned into linear gain when
 * asked for.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {

AudioMixer AudioMixer::CreateDefault() {
    AudioMixer m;
    m.AddGroup("Master");
    m.AddGroup("Music", "Master");
    m.AddGroup("Fx", "Master");
    return m;
}

int AudioMixer::AddGroup(std::string name, std::string_view parent, std::string exposedParameter) {
    if (name.empty() || FindGroup(name) >= 0) return -1;
    int parentIndex = -1;
    if (!parent.empty()) {
        parentIndex = FindGroup(parent);
        if (parentIndex < 0) return -1;
    }
    // Has to happen before the name is moved into the group below.
    if (exposedParameter.empty()) exposedParameter = name;
    groups.push_back({std::move(name), std::move(exposedParameter), parentIndex, 0.0f});
    ++layout;
    return static_cast<int>(groups.size()) - 1;
}

int AudioMixer::FindGroup(std::string_view name) const {
    for (size_t i = 0; i < groups.size(); ++i)
        if (groups[i].name == name) return static_cast<int>(i);
    return -1;
}

bool AudioMixer::SetFloat(std::string_view exposedName, float decibels) {
    for (Group& g : groups) {
        if (g.parameter != exposedName) continue;
        // Infinity is refused as well, so silence is asked for with −80 dB or less.
        if (!std::isfinite(decibels)) {
            Log::Warning("AudioMixer: '{}' must be a number of decibels", exposedName);
            return false;
        }
        g.db = std::clamp(decibels, SilentDb, MaxDb);
        return true;
    }
    Log::Warning("AudioMixer: no exposed parameter '{}'", exposedName);
    return false;
}

bool AudioMixer::GetFloat(std::string_view exposedName, float& decibels) const {
    for (const Group& g : groups)
        if (g.parameter == exposedName) {
            decibels = g.db;
            return true;
        }
    return false;
}

float AudioMixer::GroupGain(int index) const {
    float gain = 1.0f;
    // Parents always come before children, so the walk ends.
    for (int i = index; i >= 0 && i < static_cast<int>(groups.size()); i = groups[i].parent)
        gain *= DecibelsToLinear(groups[i].db);
    // An unknown index skips the loop with gain still 1, so it is turned into 0 here. For a valid
    // one the gains multiply: −20 dB under a parent at −20 dB gives 0.1 × 0.1 = 0.01.
    return index >= 0 && index < static_cast<int>(groups.size()) ? gain : 0.0f;
}

}  // namespace Engine
