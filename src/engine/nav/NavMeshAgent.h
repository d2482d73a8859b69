#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class NavigationSystem;

// A character that walks the navigation mesh (a visitor, an assistant). The NavigationSystem moves
// it once per frame, after Update (PostUpdate), writes its position into the transform and turns it
// about Y toward its motion.
//
// Disabling the component (or deactivating its object) takes the agent out of the crowd; the object
// stays where it is. Enabling puts it back where the object stands, without a path. Moving the
// transform from outside while the agent is on re-places the agent there and keeps its destination.
//
// Reached the destination: RemainingDistance() <= StoppingDistance() and !PathPending().
class NavMeshAgent final : public Component {
public:
    // Walks to the nearest point of the mesh to `point`. False (and no path) when the agent is not on the
    // mesh or no path leads there; the agent then stays where it is.
    bool SetDestination(const Vector3& point);
    // Where the current or last walk ends (the point on the mesh the destination was clamped to).
    const Vector3& Destination() const { return destination; }
    // A walk is under way: set by a successful SetDestination, cleared on arrival, ResetPath, Warp or failure.
    bool HasPath() const { return hasPath; }
    // The crowd has not yet laid out the path of the last SetDestination (it does so in its next update).
    bool PathPending() const;
    // Current velocity, world units per second; zero once arrived or stopped.
    Vector3 Velocity() const;
    // Distance along the path to the destination; without a path, the straight distance to the last destination
    // (zero once arrived or when none was set).
    float RemainingDistance() const;
    // Drops the walk; the agent comes to a halt where it is.
    void ResetPath();
    // Moves the agent at once to the nearest mesh point to `point`, dropping its walk. False if it cannot be placed.
    bool Warp(const Vector3& point);
    bool IsOnNavMesh() const { return crowdIndex >= 0; }

    // A stopped agent keeps its walk but stands still until released.
    bool IsStopped() const { return stopped; }
    void SetStopped(bool value);

    // Movement settings; negative or non-finite values are refused with a warning.
    float Speed() const { return speed; }
    void SetSpeed(float value);
    float Acceleration() const { return acceleration; }
    void SetAcceleration(float value);
    // Degrees per second the object turns toward its motion.
    float AngularSpeed() const { return angularSpeed; }
    void SetAngularSpeed(float value);
    // The walk ends this far from the destination.
    float StoppingDistance() const { return stoppingDistance; }
    void SetStoppingDistance(float value);
    // Room the agent keeps from other agents.
    float Radius() const { return radius; }
    void SetRadius(float value);
    float Height() const { return height; }
    void SetHeight(float value);
    // Off: the system moves the object but leaves its rotation to the game.
    bool UpdateRotation() const { return updateRotation; }
    void SetUpdateRotation(bool value) { updateRotation = value; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;

    bool CheckSetting(const char* name, float value) const;
    void SettingsChanged();

    NavigationSystem* system = nullptr;
    float speed = 3.5f;
    float acceleration = 8.0f;
    float angularSpeed = 120.0f;
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    bool stopped = false;
    bool updateRotation = true;

    // Kept by the system.
    int crowdIndex = -1;
    bool registered = false;
    bool hasPath = false;
    bool offMeshReported = false;
    bool walkFailed = false;  // the last SetDestination found no path
    bool closingIn = false;   // on the last stretch, walking straight in without side-stepping
    Vector3 destination{0.0f};
    Vector3 placedAt{0.0f};  // where the system last put the transform
};

}  // namespace Engine
