#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/cafe/storage/FoodStackStorage.h"

namespace Content::Scripts::Cafe::Items {

// A stack the player takes food from while standing in its zone (a kitchen's counter).
class FoodDispenser : public Engine::Component {
public:
    explicit FoodDispenser(Storage::FoodStackStorage* stackStorage) : stackStorage(stackStorage) {}

    // True when it had food and the receiving stack had room, even if that stack then refused
    // the item for its kind or its lock.
    bool TryReceive(Storage::FoodStackStorage& receivingStorage);
    Storage::FoodStackStorage* StackStorage() const { return stackStorage.Get(); }

private:
    Engine::Ref<Storage::FoodStackStorage> stackStorage;
};

}  // namespace Content::Scripts::Cafe::Items
