/*
 * Builds the small objects that area and fixture builders assemble. Zone, Stack and Converter
 * start from Child, which creates the object in its parent's world, while Solid adds to an object
 * the caller already has. Converter takes a stack and a zone, so those come first.
 */
#include "game/cafe/kinds/CafeParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/cafe/progress/ProgressHandler.h"
#include "game/cafe/scene/CafeLayers.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/cafe/storage/StorageCurrencyInput.h"

namespace Content::Scripts::Cafe::CafeParts {

Engine::GameObject* Child(Engine::Transform& parent, const char* name, const Engine::Vector3& localPosition) {
    Engine::GameObject* go = parent.GetGameObject().GetWorld().CreateGameObject(name, &parent);
    go->GetTransform().SetLocalPosition(localPosition);
    return go;
}

Items::InputTrigger* Zone(Engine::Transform& parent, const char* name, const Engine::Vector3& localAt, float size) {
    // The box is centred on its object, so the object is lifted by half the box's height: with
    // localAt.y at 0 it spans 0 to 2. A child meant to lie on the floor therefore needs a local y
    // of -1.
    Engine::GameObject* go = Child(parent, name, localAt + Engine::Vector3(0.0f, 1.0f, 0.0f));
    auto* box = go->AddComponent<Engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({size, 2.0f, size});
    return go->AddComponent<Items::InputTrigger>(box, Engine::LayerMask::Of(CafeLayers::Player));
}

Storage::FoodStackStorage* Stack(Engine::Transform& parent, const char* name, const Engine::Vector3& localAt) {
    return Child(parent, name, localAt)->AddComponent<Storage::FoodStackStorage>();
}

Storage::StorageCurrencyInput* Converter(Engine::Transform& parent, const char* name, Storage::FoodStackStorage* stack,
                                         Items::InputTrigger* zone) {
    Engine::GameObject* go = Child(parent, name, Engine::Vector3{0.0f});
    // Added before the converter, which takes the timer's pointer on construction.
    auto* timer = go->AddComponent<Progress::ProgressHandler>();
    return go->AddComponent<Storage::StorageCurrencyInput>(stack, zone, timer);
}

void Solid(Engine::GameObject& go, const Engine::Vector3& size, const Engine::Vector3& center) {
    go.SetLayer(CafeLayers::Obstacles);
    auto* box = go.AddComponent<Engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(center);
    // Keep size and centre equal to the collider's, or walkers would path around a different box
    // than the one that blocks the player.
    auto* obstacle = go.AddComponent<Engine::NavMeshObstacle>();
    obstacle->SetSize(size);
    obstacle->SetCenter(center);
}

}  // namespace Content::Scripts::Cafe::CafeParts
