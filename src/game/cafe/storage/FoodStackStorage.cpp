/*
 * Keeps a stack of items of one resource type, last in, first out, and works out where each one
 * sits from its index. Init comes first: without a config every add is refused. Items enter
 * through SpawnAndAdd or, from the top of another storage, through MoveToStorage; both take the
 * slot from Count() before AddFood raises it. An item counts as stored from the start of its
 * flight, not from its landing.
 */
#include "game/cafe/storage/FoodStackStorage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/cafe/items/IHandOverFeedback.h"
#include "game/items/ItemTemplateLibrary.h"
#include "game/items/ResourceItem.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/frame/storage/StorageService.h"

#include <algorithm>
#include <cmath>

namespace Content::Scripts::Cafe::Storage {

using Engine::Vector3;
using Items::ResourceItem;

void FoodStackStorage::SetSpawnpoint(Engine::Transform* spawnpoint) {
    foodSpawnpoint = Engine::Ref<Engine::GameObject>(spawnpoint ? &spawnpoint->GetGameObject() : nullptr);
}

// Falls back to the storage's own transform when no spawnpoint was set or its object has since
// been destroyed.
Engine::Transform& FoodStackStorage::Spawnpoint() const {
    if (Engine::GameObject* go = foodSpawnpoint.Get()) return go->GetTransform();
    return GetTransform();
}

void FoodStackStorage::Construct(Content::Scripts::Storage::StorageService* service, Items::IHandOverFeedback* fb,
                                 const Items::ItemTemplateLibrary* templates) {
    storageService = service;
    feedback = fb;
    itemTemplates = templates;
}

void FoodStackStorage::Init(int newCapacity, ConfigPtr newConfig) {
    if (newCapacity < 0) {
        Engine::Log::Warning("FoodStackStorage '{}': capacity {} taken as 0", GetGameObject().Name(), newCapacity);
        newCapacity = 0;
    }
    capacity = newCapacity;
    config = newConfig;
    OnInit.Invoke();
}

// Kinds are compared by resource type and not by asset, so two configs of the same type may share
// a stack.
bool FoodStackStorage::CanAdd(const SO::ResourceItemSO* pendingItemConfig) const {
    if (!HasEmptySpace() || isLocked || !pendingItemConfig || !config) return false;
    return pendingItemConfig->ResourceType() == config->ResourceType();
}

// A refused item is dropped silently and stays with the caller. Listeners run after the item is in
// the stack; with a capacity of 5, the add that brings the count to 5 also fires OnFull.
void FoodStackStorage::AddFood(ResourceItem* food) {
    if (!food || !CanAdd(food->Config())) return;
    storedFood.emplace_back(food);
    OnAdded.Invoke();
    OnAmountChanged.Invoke();
    if (Count() == capacity) OnFull.Invoke();
}

ResourceItem* FoodStackStorage::GetPreviousFood() const {
    return storedFood.empty() ? nullptr : storedFood.back().Get();
}

ResourceItem* FoodStackStorage::RemovePreviousFood() {
    if (storedFood.empty()) {
        Engine::Log::Warning("FoodStackStorage '{}': nothing to remove", GetGameObject().Name());
        return nullptr;
    }
    ResourceItem* top = storedFood.back().Get();
    storedFood.pop_back();
    // useHaptic gates both effects, while the player's saved haptic setting gates only the pulse,
    // so the tap still plays with haptics off.
    if (useHaptic && feedback) {
        if (storageService && storageService->SavesDataObject().GameSettings().IsHapticEnabled())
            feedback->PlayLightPulse();
        feedback->PlayTap(GetTransform().Position());
    }
    OnAmountChanged.Invoke();
    return top;
}

bool FoodStackStorage::TakeTopFrom(FoodStackStorage& fromStorage, ResourceItem* food) {
    // Only the top item can be handed over; anything else would tear a hole in the source's stack.
    if (!food || fromStorage.GetPreviousFood() != food) {
        Engine::Log::Warning("FoodStackStorage '{}': the item handed over is not the top of '{}'",
                             GetGameObject().Name(), fromStorage.GetGameObject().Name());
        return false;
    }
    fromStorage.RemovePreviousFood();
    return true;
}

void FoodStackStorage::Attach(ResourceItem& food) {
    // The new flight replaces the old one, but a pop-in still running is finished, not cut short:
    // killed, it would leave the item small for good, and its new slot is worked out from its
    // full size.
    Engine::GameObject& go = food.GetGameObject();
    Engine::Tweens::Kill(go, Engine::TweenChannel::Scale, true);
    Engine::Tweens::Kill(go, Engine::TweenChannel::Position | Engine::TweenChannel::Rotation);
    food.GetTransform().SetParent(&Spawnpoint(), true);
}

void FoodStackStorage::SpawnAndAdd() {
    if (!CanAdd(config)) return;
    const Engine::Prefab* itemTemplate = itemTemplates ? itemTemplates->Find(config->ItemTemplate()) : nullptr;
    // Catches both a name that was not found and a template that has nothing to build.
    if (!itemTemplate || !*itemTemplate) {
        Engine::Log::Error("FoodStackStorage '{}': no item template '{}' for the kind '{}'", GetGameObject().Name(),
                           config->ItemTemplate(), config->Name());
        return;
    }
    Engine::Transform& spawnpoint = Spawnpoint();
    Engine::GameObject* go =
        GetWorld().Instantiate(*itemTemplate, spawnpoint.Position(), Engine::Math::Identity, &spawnpoint);
    ResourceItem* item = go ? go->GetComponent<ResourceItem>() : nullptr;
    if (!item) {
        Engine::Log::Error("FoodStackStorage '{}': the template of '{}' has no ResourceItem", GetGameObject().Name(),
                           config->Name());
        // The half-made object is already in the world, so it is removed rather than left at the
        // spawnpoint.
        if (go) GetWorld().Destroy(go);
        return;
    }
    // AddFood checks the item's own config, so the item needs it before it is added.
    item->Init(config);
    Engine::Transform& t = go->GetTransform();
    // The mesh size is read before the scale drops to zero, since the slot's spacing needs the
    // full size.
    t.SetLocalPosition(GetLocalPosition(Count(), item->GetMeshSize()));
    t.SetLocalScale(Vector3{0.0f});
    Engine::Tweens::Scale(t, 1.0f, ArrivalTime);
    Engine::Tweens::LocalRotate(t, Engine::Math::Identity, ArrivalTime);
    AddFood(item);
}

void FoodStackStorage::MoveToStorage(ResourceItem* food, FoodStackStorage& fromStorage) {
    // Checked before the source is touched, so a refused item stays on top of its old stack.
    if (!food || !CanAdd(food->Config())) return;
    if (!TakeTopFrom(fromStorage, food)) return;
    Attach(*food);
    Engine::Transform& t = food->GetTransform();
    t.SetRotation(Engine::Math::Identity);
    Engine::Tweens::LocalMove(t, GetLocalPosition(Count(), food->GetMeshSize()), ArrivalTime);
    Engine::Tweens::LocalRotate(t, Engine::Math::Identity, ArrivalTime);
    AddFood(food);
}

// The item flies to the next free slot but is never added, so the count stays as it is and a full
// or locked storage can still swallow it.
void FoodStackStorage::MoveAndDestroy(ResourceItem* food, FoodStackStorage& fromStorage) {
    if (!TakeTopFrom(fromStorage, food)) return;
    Attach(*food);
    Engine::Transform& t = food->GetTransform();
    Engine::Tweens::LocalMove(t, GetLocalPosition(Count(), food->GetMeshSize()), ArrivalTime);
    // The item may be destroyed by something else during the flight, so the callback holds a
    // reference it can test instead of a bare pointer.
    Engine::Ref<Engine::GameObject> item(&food->GetGameObject());
    Engine::Tweens::LocalRotate(t, Engine::Math::Identity, ArrivalTime).OnComplete([item] {
        if (Engine::GameObject* go = item.Get()) go->GetWorld().Destroy(go);
    });
}

Vector3 FoodStackStorage::GetLocalPosition(int index, const Vector3& size) const {
    const float gap = std::isfinite(layerGap) ? std::max(0.0f, layerGap) : 0.0f;
    if (!splitStack) return {0.0f, (size.y + gap) * static_cast<float>(index), 0.0f};
    // A grid needs at least one cell per row and one row per layer.
    const int w = std::max(1, width);
    // Cells fill along x, then along z, then upwards. With width 2 and length 3 a layer holds 6,
    // so index 9 lands in layer 1 with remainder 3, which is row 1, column 1.
    const int perLayer = w * std::max(1, length);
    const int layer = index / perLayer;
    const int r = index % perLayer;
    const int row = r / w;
    const int column = r % w;
    return {size.x * static_cast<float>(column), (size.y + gap) * static_cast<float>(layer), size.z * static_cast<float>(row)};
}

}  // namespace Content::Scripts::Cafe::Storage
