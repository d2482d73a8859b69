/*
 * Copies a timer's progress into a needle's angle each frame, reading the timer directly instead
 * of listening to its events.
 */
#include "game/cafe/progress/ProgressArrowPointer.h"

#include "engine/core/GameObject.h"
#include "game/cafe/progress/ProgressHandler.h"

namespace Content::Scripts::Cafe::Progress {

ProgressArrowPointer::ProgressArrowPointer(Engine::Transform* pointer, ProgressHandler* handler)
    : arrowPointer(pointer ? &pointer->GetGameObject() : nullptr), progressHandler(handler) {}

void ProgressArrowPointer::Update() {
    Engine::GameObject* pointer = arrowPointer.Get();
    ProgressHandler* handler = progressHandler.Get();
    if (!pointer || !handler) return;
    Engine::Transform& t = pointer->GetTransform();
    const Engine::Vector3 euler = t.EulerAngles();
    // Progress 0.25 gives 90 degrees; x and y go back as they were read, so the needle keeps its
    // tilt.
    t.SetEulerAngles({euler.x, euler.y, handler->CurrentProgress() * 360.0f});
}

}  // namespace Content::Scripts::Cafe::Progress
