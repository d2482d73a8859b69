/*
 * Lists the game's sounds as numbered values and maps each to the text that configuration uses for
 * it. The numbers carry meaning: IsTrack separates scene tracks from effects by value alone, so
 * the order of the enumerators is part of the contract.
 */
#pragma once

#include "game/config/ConfigReader.h"

#include <array>
#include <string_view>
#include <utility>

namespace Sounds {

// Every sound of the game. 0 to 3 are the scene tracks (music and ambience), never effects.
enum class ESoundFxType : int {
    MusicCaffe = 0,
    MusicSea = 1,
    AmbientCaffe = 2,
    AmbientSea = 3,
    BuildComplete = 4,
    BuildLoop = 5,
    Tap = 6,
    Click = 7,
    MoneyPickup = 8,
    LevelUp = 9,
    WaterGunFire = 10,
    PickUpBonus = 11,
    GetResources = 12,
    WaterSplash = 13,
};

// Inserting an effect below 4 would make it count as a track.
inline bool IsTrack(ESoundFxType type) { return static_cast<int>(type) >= 0 && static_cast<int>(type) <= 3; }

}  // namespace Sounds

namespace Content::Scripts::Config {

template <>
struct EnumNames<Sounds::ESoundFxType> {
    using E = Sounds::ESoundFxType;
    // The size is fixed at 14: a new enumerator needs its own row and a larger count. A count
    // raised without a row leaves an entry with an empty name and value 0, which is MusicCaffe.
    static constexpr std::array<std::pair<std::string_view, E>, 14> values{{
        {"MusicCaffe", E::MusicCaffe},
        {"MusicSea", E::MusicSea},
        {"AmbientCaffe", E::AmbientCaffe},
        {"AmbientSea", E::AmbientSea},
        {"BuildComplete", E::BuildComplete},
        {"BuildLoop", E::BuildLoop},
        {"Tap", E::Tap},
        {"Click", E::Click},
        {"MoneyPickup", E::MoneyPickup},
        {"LevelUp", E::LevelUp},
        {"WaterGunFire", E::WaterGunFire},
        {"PickUpBonus", E::PickUpBonus},
        {"GetResources", E::GetResources},
        {"WaterSplash", E::WaterSplash},
    }};
};

}  // namespace Content::Scripts::Config
