#pragma once

#include "game/config/ConfigReader.h"
#include "game/config/EResourceType.h"

#include <string>

namespace Content::Scripts::SO {

// One kind of carriable cafe item (a coin, a raw fish, a cooked dish) and the wallet resource it stands for.
class ResourceItemSO {
public:
    ResourceItemSO() = default;
    ResourceItemSO(std::string name, EResourceType type, std::string itemTemplate = {})
        : name(std::move(name)), resourceType(type), itemTemplate(std::move(itemTemplate)) {}

    const std::string& Name() const { return name; }
    EResourceType ResourceType() const { return resourceType; }
    // Name of the object template shown in stacks and piles; the scene assembly builds it.
    const std::string& ItemTemplate() const { return itemTemplate; }

    void Read(Config::ConfigReader& r);

private:
    std::string name;
    EResourceType resourceType = EResourceType::Money;
    std::string itemTemplate;
};

}  // namespace Content::Scripts::SO
