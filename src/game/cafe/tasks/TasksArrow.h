#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Content::Scripts::Services::Caffe {
class PlayerService;
}

namespace Content::Scripts::Cafe::Tasks {

// The floating arrow over the current task's target. It is shown only while there is a target,
// stands where the target was when it was set, and grows with the player's distance so that it
// still reads from across the cafe.
//
//   arrow->SetPlayerService(players);
//   arrow->SetTarget(&marker->GetTransform());   // none hides it
class TasksArrow : public Engine::Component {
public:
    struct Parts {
        Engine::GameObject* holder = nullptr;  // the visible part
        Engine::GameObject* arrow = nullptr;   // the part that is scaled
        float minDistance = 2.0f;              // world units
        float maxDistance = 10.0f;
        float minScale = 0.6f;  // at and below minDistance
        float maxScale = 1.4f;  // at and above maxDistance
    };
    explicit TasksArrow(const Parts& parts);

    void SetPlayerService(Services::Caffe::PlayerService& playerService) { players = &playerService; }
    void SetTarget(Engine::Transform* target);
    Engine::Transform* Target() const { return target ? &target->GetTransform() : nullptr; }
    // The scale the arrow part takes at `distance` from the player.
    float ScaleAt(float distance) const;

    void Update() override;

    Engine::GameObject* Holder() const { return holder.Get(); }
    Engine::GameObject* Arrow() const { return arrow.Get(); }

private:
    Engine::Ref<Engine::GameObject> holder;
    Engine::Ref<Engine::GameObject> arrow;
    float minDistance, maxDistance, minScale, maxScale;
    Services::Caffe::PlayerService* players = nullptr;
    Engine::Ref<Engine::GameObject> target;
};

}  // namespace Content::Scripts::Cafe::Tasks
