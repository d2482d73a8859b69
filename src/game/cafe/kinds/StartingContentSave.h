#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/Injectable.h"
#include "game/frame/save/SavesDataObject.h"

#include <string>

namespace Content::Scripts::Storage {
class StorageService;
}
namespace Content::Scripts::Cafe::Currency {
class GridCurrencyStorage;
}
namespace Content::Scripts::Cafe::Storage {
class FoodStackStorage;
}

namespace Content::Scripts::Cafe {

// What the layout puts down as starting content (the money pile on the floor, the counter's first
// dishes) is handed out once: it is saved as an area entry of its own, like the tables' piles, so
// what the player took stays taken across launches. An old save without the entry gets the
// starting content once, and keeps it from then on.
//
//     save->Track(*pile, "MoneyPile@-2.5,-1.5", 12, 60);  // restores the pile, then saves it on change
class StartingContentSave : public Engine::Injectable<StartingContentSave> {
public:
    using AreaData = Save::SavesDataObject::AreaSaveDatass::AreaData;

    void Construct(Content::Scripts::Storage::StorageService& storageService);

    // The saved entry for `id`; the first time (no entry, or one never handed out) it is seeded with
    // the layout's content. InputResources holds the shown items, OutputResources the amount.
    static const AreaData& Seeded(Save::SavesDataObject& saves, const std::string& id, int visuals, int amount);

    // Puts the saved money on the pile and saves the pile whenever its amount changes.
    void Track(Currency::GridCurrencyStorage& pile, const std::string& id, int visuals, int amount);
    // Puts the saved number of dishes (at most the stack's capacity) on the stack and saves the count.
    void Track(Storage::FoodStackStorage& stack, const std::string& id, int count);

    const std::string& SaveID() const { return id; }

private:
    Content::Scripts::Storage::StorageService* storageService = nullptr;
    std::string id;
    Engine::Subscription changedSubscription;
};

}  // namespace Content::Scripts::Cafe
