#pragma once

#include "engine/core/Math.h"
#include "game/config/ConfigReader.h"
#include "game/sea/drops/FishDropSettings.h"
#include "game/sea/fish/FishSettings.h"

#include <string>
#include <vector>

namespace Content::Scripts::Sea::Fish {

// One kind of fish as the game's data describes it: its look, its temper, its tuning and its loot.
struct FishKind {
    std::string Name;
    // Hunts and rams the diver (true) or flees (false).
    bool Aggressive = false;
    Engine::Vector3 Color{1.0f, 0.8f, 0.2f};
    float Length = 0.8f;  // world units, nose to tail
    FishTuning Tuning;
    std::vector<Drops::FishDropSettings> Loot;

    void Read(Config::ConfigReader& r);
};

// Every fish kind of the sea (assets/config/SeaFishKinds.json), looked up by name.
class SeaFishKinds {
public:
    void Read(Config::ConfigReader& r);
    // None for an unknown name.
    const FishKind* Find(const std::string& name) const;
    const std::vector<FishKind>& Kinds() const { return kinds; }

private:
    std::vector<FishKind> kinds;
};

}  // namespace Content::Scripts::Sea::Fish
