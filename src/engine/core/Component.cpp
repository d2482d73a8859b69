#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {

Transform& Component::GetTransform() const { return gameObject->GetTransform(); }
World& Component::GetWorld() const { return gameObject->GetWorld(); }

bool Component::IsActiveAndEnabled() const { return enabled && gameObject && gameObject->ActiveInHierarchy(); }

bool Component::KeepsRoutines() const { return gameObject && gameObject->ActiveInHierarchy(); }

std::string_view Component::RoutineOwnerName() const { return gameObject ? std::string_view(gameObject->Name()) : std::string_view(); }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (!gameObject->ActiveInHierarchy() || destroying) return;
    if (value) gameObject->EnableComponent(*this);
    else gameObject->DisableComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return GetWorld().Routines().Start(std::move(routine), this); }

void Component::StopRoutine(RoutineHandle& handle) { GetWorld().Routines().Stop(handle); }

void Component::StopAllRoutines() { GetWorld().Routines().StopAll(this); }

RoutineHandle Component::Invoke(float seconds, std::function<void()> action, bool realTime) {
    return GetWorld().Routines().DelayedCall(seconds, std::move(action), realTime, this);
}

}  // namespace Engine
