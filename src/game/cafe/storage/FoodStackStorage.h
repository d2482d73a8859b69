#pragma once

#include "engine/di/Injectable.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/config/ResourceItemSO.h"

#include <memory>
#include <vector>

namespace Engine {
class Transform;
class GameObject;
}  // namespace Engine

namespace Content::Scripts::Storage {
class StorageService;
}

namespace Content::Scripts::Cafe::Items {
class ResourceItem;
class IHandOverFeedback;
class ItemTemplateLibrary;
}  // namespace Content::Scripts::Cafe::Items

namespace Content::Scripts::Cafe::Storage {

// The visible stack of items wherever food is held: the player's arms, a kitchen's input and
// output, a seat's plate, a counter or a sink. Last in, first out; one kind; up to a capacity.
class FoodStackStorage : public Engine::Injectable<FoodStackStorage> {
public:
    using ResourceItem = Items::ResourceItem;
    // Item kinds are configuration assets that outlive every scene.
    using ConfigPtr = const SO::ResourceItemSO*;

    static constexpr float ArrivalTime = 0.25f;

    // Scene data.
    bool useHaptic = false;
    bool splitStack = false;
    int width = 1;
    int height = 3;  // kept with the scene data; the layout does not use it
    int length = 3;
    // World units of air between two layers, so a carried pile of plates reads plate by plate.
    float layerGap = 0.0f;
    void SetSpawnpoint(Engine::Transform* spawnpoint);
    // The parent of all items and the origin of the layout (this object when none was set).
    Engine::Transform& Spawnpoint() const;

    void Construct(Content::Scripts::Storage::StorageService* storageService, Items::IHandOverFeedback* feedback,
                   const Items::ItemTemplateLibrary* itemTemplates);

    Engine::Event<> OnFull;
    Engine::Event<> OnAdded;
    Engine::Event<> OnAmountChanged;
    Engine::Event<> OnInit;

    // Sets the capacity and the accepted kind; items already held stay.
    void Init(int capacity, ConfigPtr config);
    bool CanAdd(const SO::ResourceItemSO* pendingItemConfig) const;
    void AddFood(ResourceItem* food);
    void SetLocked(bool value) { isLocked = value; }

    // The top item, left in place; none on an empty stack.
    ResourceItem* GetPreviousFood() const;
    // Removes and returns the top item; none (and nothing raised) on an empty stack.
    ResourceItem* RemovePreviousFood();

    // A new item of the stack's own kind, popping into the next slot, if it fits.
    void SpawnAndAdd();
    // Takes the source's top item, which counts as stored here at once while it flies into its slot.
    void MoveToStorage(ResourceItem* food, FoodStackStorage& fromStorage);
    // Sink: takes the source's top item, flies it onto this spot and destroys it; this stack's
    // list and count do not change.
    void MoveAndDestroy(ResourceItem* food, FoodStackStorage& fromStorage);

    Engine::Vector3 GetLocalPosition(int index, const Engine::Vector3& itemSize) const;

    const std::vector<Engine::Ref<ResourceItem>>& StoredFood() const { return storedFood; }
    int Count() const { return static_cast<int>(storedFood.size()); }
    int Capacity() const { return capacity; }
    ConfigPtr Config() const { return config; }
    bool IsLocked() const { return isLocked; }
    bool HasFood() const { return Count() > 0; }
    bool HasEmptySpace() const { return Count() < capacity; }
    int EmptySpaceAmount() const { return capacity - Count(); }

private:
    // Gives up the top item if it is `food`; false (and nothing changes) otherwise.
    bool TakeTopFrom(FoodStackStorage& fromStorage, ResourceItem* food);
    void Attach(ResourceItem& food);

    Engine::Ref<Engine::GameObject> foodSpawnpoint;
    std::vector<Engine::Ref<ResourceItem>> storedFood;
    int capacity = 0;
    ConfigPtr config = nullptr;
    bool isLocked = false;
    Content::Scripts::Storage::StorageService* storageService = nullptr;
    Items::IHandOverFeedback* feedback = nullptr;
    const Items::ItemTemplateLibrary* itemTemplates = nullptr;
};

}  // namespace Content::Scripts::Cafe::Storage
