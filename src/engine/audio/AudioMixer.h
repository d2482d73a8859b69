#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Volume groups that sources are routed to. Each group has an exposed volume parameter in decibels
// (−80 dB is silent, 0 dB full, up to +20 dB); a group's gain is its own times its parents'.
class AudioMixer {
public:
    static constexpr float SilentDb = -80.0f;
    static constexpr float MaxDb = 20.0f;

    // "Master" with "Music" and "Fx" under it; each group's parameter has the group's name.
    static AudioMixer CreateDefault();

    // Adds a group under `parent` (empty: a root). Returns its index; -1 for a taken name or unknown parent.
    int AddGroup(std::string name, std::string_view parent = {}, std::string exposedParameter = {});
    int FindGroup(std::string_view name) const;
    size_t GroupCount() const { return groups.size(); }
    const std::string& GroupName(int index) const { return groups.at(static_cast<size_t>(index)).name; }

    // Exposed parameters. An unknown name or a value that is not a number logs a warning and
    // returns false; values are clamped to −80..+20 dB.
    bool SetFloat(std::string_view exposedName, float decibels);
    // False (value untouched) for an unknown name.
    bool GetFloat(std::string_view exposedName, float& decibels) const;

    // Linear gain of a group including its parents; 0 for an unknown index.
    float GroupGain(int index) const;
    // Bumped whenever a group is added, so holders of cached indexes can tell.
    uint64_t Layout() const { return layout; }

    static float DecibelsToLinear(float db) { return db <= SilentDb ? 0.0f : std::pow(10.0f, db / 20.0f); }

private:
    struct Group {
        std::string name;
        std::string parameter;
        int parent;
        float db;
    };
    std::vector<Group> groups;
    uint64_t layout = 0;
};

}  // namespace Engine
