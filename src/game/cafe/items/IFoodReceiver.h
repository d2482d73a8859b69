#pragma once

namespace Content::Scripts::Cafe::Storage {
class FoodStackStorage;
}

namespace Content::Scripts::Cafe::Items {

class ResourceItem;

// Anything the player can hand food to (a counter, a sink, a dining area).
class IFoodReceiver {
public:
    virtual ~IFoodReceiver() = default;
    // The receiver decides where the item goes and takes it from `from` through the stack operations.
    virtual void TryMoveToReceiver(ResourceItem* item, Storage::FoodStackStorage& from) = 0;
    virtual bool CanReceive() const = 0;
};

}  // namespace Content::Scripts::Cafe::Items
