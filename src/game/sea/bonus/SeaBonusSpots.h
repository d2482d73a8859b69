#pragma once

#include "engine/core/Math.h"
#include "game/config/ConfigReader.h"
#include "game/sea/player/ESeaBonus.h"

#include <vector>

template <>
struct Content::Scripts::Config::EnumNames<Content::Scripts::Sea::ESeaBonus> {
    using B = Content::Scripts::Sea::ESeaBonus;
    static constexpr std::pair<const char*, B> values[] = {
        {"None", B::None}, {"Oxygen", B::Oxygen}, {"Health", B::Health}, {"MoveSpeed", B::MoveSpeed}, {"AttackSpeed", B::AttackSpeed}};
};

namespace Content::Scripts::Sea::Bonus {

// One kind a spot can roll, and how likely it is next to the others.
struct BonusChance {
    ESeaBonus Type = ESeaBonus::None;
    float Weight = 1.0f;

    void Read(Config::ConfigReader& r);
};

struct BonusSpot {
    Engine::Vector3 Position{0.0f};  // in the level, world units
    std::vector<BonusChance> Bonuses;  // at least one; the weights may not all be zero

    void Read(Config::ConfigReader& r);
};

struct BonusLevelSpots {
    std::vector<BonusSpot> Spots;
    void Read(Config::ConfigReader& r);
};

// What each pick-up kind and each oxygen bubble looks like, and how near the diver must come to take it.
struct BonusLook {
    float TriggerRadius = 0.8f;  // world units
    float Size = 0.35f;          // world units, the look's radius
    Engine::Color OxygenColor{0.6f, 0.9f, 1.0f, 0.8f};
    Engine::Color HealthColor{0.95f, 0.25f, 0.3f, 1.0f};
    Engine::Color MoveSpeedColor{0.3f, 0.95f, 0.5f, 1.0f};
    Engine::Color AttackSpeedColor{1.0f, 0.75f, 0.15f, 1.0f};
    // The oxygen bubbles that loot turns into.
    float BubbleSize = 0.16f;  // world units, radius
    Engine::Color BubbleColor{0.75f, 0.95f, 1.0f, 0.7f};

    void Read(Config::ConfigReader& r);
};

// Every sea level's bonus spots, in level order, and their looks (assets/config/SeaBonusSpots.json).
struct SeaBonusSpots {
    BonusLook Look;
    std::vector<BonusLevelSpots> Levels;

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::Sea::Bonus
