#include "game/cafe/tasks/TasksArrow.h"

#include "engine/core/Transform.h"
#include "game/cafe/player/PlayerCaffe.h"
#include "game/cafe/player/PlayerService.h"

namespace Content::Scripts::Cafe::Tasks {

TasksArrow::TasksArrow(const Parts& parts)
    : holder(parts.holder),
      arrow(parts.arrow),
      minDistance(parts.minDistance),
      maxDistance(parts.maxDistance),
      minScale(parts.minScale),
      maxScale(parts.maxScale) {}

void TasksArrow::SetTarget(Engine::Transform* value) {
    target = Engine::Ref<Engine::GameObject>(value ? &value->GetGameObject() : nullptr);
    if (auto* h = holder.Get()) h->SetActive(value != nullptr);
    // Placed once: a target that walks on keeps its arrow where it was pointed out.
    if (value) GetTransform().SetPosition(value->Position());
}

float TasksArrow::ScaleAt(float distance) const {
    const float span = maxDistance - minDistance;
    // A range of no width is a step at its one distance.
    const float t = span > 0.0f ? Engine::Math::Clamp01((distance - minDistance) / span) : (distance >= maxDistance ? 1.0f : 0.0f);
    return minScale + t * (maxScale - minScale);
}

void TasksArrow::Update() {
    Engine::GameObject* goal = target.Get();
    Engine::GameObject* part = arrow.Get();
    if (!goal || !part || !players) return;
    const Player::Caffe::PlayerCaffe* player = players->Player();
    if (!player) return;
    const float d = Engine::Math::Distance(goal->GetTransform().Position(), player->GetTransform().Position());
    part->GetTransform().SetLocalScale(Engine::Vector3{ScaleAt(d)});
}

}  // namespace Content::Scripts::Cafe::Tasks
