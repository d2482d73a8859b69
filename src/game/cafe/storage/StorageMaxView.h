/*
 * Ties a popup to a stack's free space: Start subscribes to the stack, and UpdateVisuals reads the
 * stack afresh each time, so no copy of the full state is kept here.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/core/Object.h"

namespace Content::Scripts::Cafe::View {
class Popup;
}

namespace Content::Scripts::Cafe::Storage {

class FoodStackStorage;

// Shows the "full" sign exactly while its stack is full.
class StorageMaxView : public Engine::Component {
public:
    StorageMaxView(FoodStackStorage* storage, View::Popup* popup);

    void Start() override;
    void UpdateVisuals();

private:
    Engine::Ref<FoodStackStorage> storage;
    Engine::Ref<View::Popup> popup;
    Engine::Subscription initSubscription, changedSubscription;
};

}  // namespace Content::Scripts::Cafe::Storage
