/*
 * Checks the game's requests and settings for one agent and passes them to the NavigationSystem,
 * which does the actual moving. OnEnable fetches the system and registers; until then the pointer
 * is null, and afterwards it stays set even while disabled. The methods therefore also test
 * registration or the crowd index before they call on it.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavigationSystem.h"

#include <limits>

namespace Engine {

bool NavMeshAgent::SetDestination(const Vector3& point) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) {
        Log::Warning("NavMeshAgent on \"{}\": destination is not a finite point; ignored", GetGameObject().Name());
        return false;
    }
    if (!system || !registered || crowdIndex < 0) {
        Log::Warning("NavMeshAgent on \"{}\": SetDestination needs an enabled agent standing on the navigation mesh",
                     GetGameObject().Name());
        return false;
    }
    return system->SetDestination(*this, point);
}

bool NavMeshAgent::PathPending() const { return system && crowdIndex >= 0 && system->PathPending(*this); }

Vector3 NavMeshAgent::Velocity() const { return system && crowdIndex >= 0 ? system->Velocity(*this) : Math::Zero; }

float NavMeshAgent::RemainingDistance() const {
    // Off the mesh the result is 0 and PathPending is false, which together read as arrived;
    // IsOnNavMesh tells the two cases apart.
    if (system && crowdIndex >= 0) return system->RemainingDistance(*this);
    return 0.0f;
}

void NavMeshAgent::ResetPath() {
    if (system && crowdIndex >= 0) system->ResetPath(*this);
}

bool NavMeshAgent::Warp(const Vector3& point) {
    // Asks for registration but not for a crowd index, so an agent that is off the mesh can still
    // be warped onto it.
    if (!system || !registered) {
        Log::Warning("NavMeshAgent on \"{}\": Warp needs an enabled agent", GetGameObject().Name());
        return false;
    }
    return system->Warp(*this, point);
}

void NavMeshAgent::SetStopped(bool value) {
    if (stopped == value) return;
    stopped = value;
    SettingsChanged();
}

bool NavMeshAgent::CheckSetting(const char* name, float value) const {
    if (std::isfinite(value) && value >= 0.0f) return true;
    Log::Warning("NavMeshAgent on \"{}\": {} must be a finite value of 0 or more, not {}; kept", GetGameObject().Name(),
                 name, value);
    return false;
}

void NavMeshAgent::SettingsChanged() {
    // Outside the crowd the new value simply stays in the field.
    if (system && crowdIndex >= 0) system->ApplyParams(*this);
}

void NavMeshAgent::SetSpeed(float value) {
    if (!CheckSetting("speed", value)) return;
    speed = value;
    SettingsChanged();
}

void NavMeshAgent::SetAcceleration(float value) {
    if (!CheckSetting("acceleration", value)) return;
    acceleration = value;
    SettingsChanged();
}

void NavMeshAgent::SetAngularSpeed(float value) {
    // Angular speed and stopping distance are only stored; changing them does not call
    // ApplyParams.
    if (CheckSetting("angular speed", value)) angularSpeed = value;
}

void NavMeshAgent::SetStoppingDistance(float value) {
    if (CheckSetting("stopping distance", value)) stoppingDistance = value;
}

void NavMeshAgent::SetRadius(float value) {
    if (!CheckSetting("radius", value)) return;
    radius = value;
    SettingsChanged();
}

void NavMeshAgent::SetHeight(float value) {
    if (!CheckSetting("height", value)) return;
    // CheckSetting lets 0 through, which suits a radius or a speed but not a height.
    if (value <= 0.0f) {
        Log::Warning("NavMeshAgent on \"{}\": height must be above 0; kept", GetGameObject().Name());
        return;
    }
    height = value;
    SettingsChanged();
}

void NavMeshAgent::OnEnable() {
    system = &GetWorld().GetSystem<NavigationSystem>();
    system->Register(*this);
}

void NavMeshAgent::OnDisable() {
    if (system) system->Unregister(*this);
}

}  // namespace Engine
