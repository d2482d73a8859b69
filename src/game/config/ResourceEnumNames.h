/*
 * Maps the names used in configuration files to the two resource enums, by specialising EnumNames
 * for each. Include it wherever such an enum is read, as ResourceItemSO.cpp and SeaItemSO.cpp do.
 */
#pragma once

#include "game/config/ConfigReader.h"
#include "game/config/ESeaResourceType.h"
#include "game/config/EResourceType.h"

#include <array>
#include <string_view>
#include <utility>

namespace Content::Scripts::Config {

// Resource kinds as they are written in configuration files ("Money" or 0).
template <>
struct EnumNames<SO::EResourceType> {
    // Keep the size equal to the entries: a larger one would add an empty name mapped to value 0,
    // Money.
    static constexpr std::array<std::pair<std::string_view, SO::EResourceType>, 4> values{{
        {"Money", SO::EResourceType::Money},
        {"RawFish", SO::EResourceType::RawFish},
        {"CookedFish", SO::EResourceType::CookedFish},
        {"Pearl", SO::EResourceType::Pearl},
    }};
};

template <>
struct EnumNames<SO::ESeaResourceType> {
    // Numbers differ between the enums: Pearl is 1 here but 3 in the wallet.
    static constexpr std::array<std::pair<std::string_view, SO::ESeaResourceType>, 4> values{{
        {"RawFish", SO::ESeaResourceType::RawFish},
        {"Pearl", SO::ESeaResourceType::Pearl},
        {"Oxygen", SO::ESeaResourceType::Oxygen},
        {"Experience", SO::ESeaResourceType::Experience},
    }};
};

}  // namespace Content::Scripts::Config
