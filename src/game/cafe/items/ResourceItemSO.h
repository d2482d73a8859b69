#pragma once

#include "engine/core/World.h"
#include "game/frame/save/EResourceType.h"

#include <string>

namespace Content::Scripts::SO {

// One kind of carriable item in the cafe (raw fish, cooked fish, a banknote). Two items are of the
// same kind when their resource types match.
class ResourceItemSO {
public:
    ResourceItemSO() = default;
    ResourceItemSO(std::string name, EResourceType resourceType, Engine::Prefab itemTemplate)
        : name(std::move(name)), resourceType(resourceType), itemTemplate(std::move(itemTemplate)) {}

    const std::string& Name() const { return name; }
    EResourceType ResourceType() const { return resourceType; }
    // Copied whenever a stack spawns an item of this kind; its root carries a ResourceItem.
    const Engine::Prefab& ItemTemplate() const { return itemTemplate; }

private:
    std::string name;
    EResourceType resourceType = EResourceType::Money;
    Engine::Prefab itemTemplate;
};

}  // namespace Content::Scripts::SO
