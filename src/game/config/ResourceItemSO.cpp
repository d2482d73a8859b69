/*
 * Reads a carriable item's name, wallet resource and template name, refusing an empty template
 * name because that check needs no template library.
 */
#include "game/config/ResourceItemSO.h"

#include "game/config/ResourceEnumNames.h"

namespace Content::Scripts::SO {

void ResourceItemSO::Read(Config::ConfigReader& r) {
    r.Read("Name", name);
    r.Read("ResourceType", resourceType);
    r.Read("ItemTemplate", itemTemplate);
    if (itemTemplate.empty()) r.Fail("ItemTemplate", "expected the name of an item template, found an empty string");
}

}  // namespace Content::Scripts::SO
