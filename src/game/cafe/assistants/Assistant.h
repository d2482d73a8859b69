#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/cafe/assistants/AssistantAnimations.h"
#include "game/cafe/visitors/AgentMovement.h"

namespace Engine {
class NavMeshAgent;
}
namespace Content::Scripts::SO {
class ResourceItemSO;
}
namespace Content::Scripts::Cafe::Storage {
class FoodStackStorage;
}

namespace Content::Scripts::Cafe::Assistants {

// Hired cafe staff: walks the cafe on its own with a carried stack of one kind of food. Its area
// tells it where to go; it unloads one item per 0.25 s, and what does not fit stays in its arms.
//
//   assistant->DispenseFood(*kitchen->InputStorage());
class Assistant : public Engine::Component {
public:
    static constexpr float DispenseDelay = 0.25f;  // seconds between two unloaded items

    struct Parts {
        const SO::ResourceItemSO* resourceConfig = nullptr;
        int storageCapacity = 5;
        float inputStandDistance = 1.4f;  // metres in front of a kitchen's input stack, to fill it
        Engine::NavMeshAgent* agent = nullptr;
        Engine::Animator* animator = nullptr;
        Engine::GameObject* knife = nullptr;
        Storage::FoodStackStorage* foodStackStorage = nullptr;
    };
    // Scene data; sets up the carried stack.
    void SetData(const Parts& parts);

    void Update() override;

    void DispenseFood(Storage::FoodStackStorage& destinationStorage);
    // Unloads the carried stack into the destination, one item per DispenseDelay; ends when the
    // stack is empty or the destination has no room (the rest stays carried).
    Engine::Routine HandleDispenseFood(Engine::Ref<Storage::FoodStackStorage> destinationStorage);
    bool IsDispensing() const { return dispensing; }
    float InputStandDistance() const { return inputStandDistance; }

    Visitors::AgentMovement& Movement() { return movement; }
    Storage::FoodStackStorage* Storage() const { return foodStackStorage.Get(); }
    AssistantAnimations& Animations() { return animations; }

private:
    const SO::ResourceItemSO* resourceConfig = nullptr;
    int storageCapacity = 5;
    float inputStandDistance = 1.4f;
    Visitors::AgentMovement movement;
    AssistantAnimations animations;
    Engine::Ref<Storage::FoodStackStorage> foodStackStorage;
    bool dispensing = false;
};

}  // namespace Content::Scripts::Cafe::Assistants
