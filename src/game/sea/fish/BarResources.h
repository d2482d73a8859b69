#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/config/ESeaResourceType.h"

#include <string>

namespace Content::Scripts::Sea::Fish {

// One loot entry on a fish's bar: a kind and the amount the fish carries.
class BarResources {
public:
    BarResources() = default;
    BarResources(SO::ESeaResourceType type, Engine::Transform* entry) : resourceType(type), transform(entry) {}

    SO::ESeaResourceType ResourceType() const { return resourceType; }
    // Shows the entry with the amount in the shared number format.
    void Init(int amount);
    void Disable();

    const std::string& Text() const { return tmpText; }
    bool IsShown() const;

private:
    SO::ESeaResourceType resourceType = SO::ESeaResourceType::RawFish;
    Engine::Transform* transform = nullptr;
    std::string tmpText;
};

}  // namespace Content::Scripts::Sea::Fish
