#pragma once

#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace Engine {

class Collider;
class CharacterController;
class Rigidbody;
enum class CollisionFlags : uint32_t;

// Whether queries report trigger colliders.
enum class QueryTriggers { Collide, Ignore };

// The physics world of a World: collision detection on Bullet's collision library, with our own
// deterministic integration at the fixed step.
//
// Each physics step: colliders take their objects' current transforms, rigid bodies move, then
// trigger contacts are compared with the last step and exit, then enter, callbacks run (ordered by
// the trigger's and then the other collider's creation). Stay runs once per frame in PostUpdate for
// every contact that has entered and not exited, from the frame of its enter on. Disabling or
// destroying a collider raises exit at once for its contacts. A trigger never notices colliders of
// its own object, of its parents or of its children. Two triggers meet once, when either one's mask
// holds the other's layer.
//
// Queries see colliders where they stood at the last sync: every physics step, the first query of
// each frame phase, SyncTransforms(), or every query with SetAutoSyncTransforms(true).
class PhysicsSystem : public WorldSystem {
public:
    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    int Order() const override { return -100; }
    void BeginFrame() override;
    void FixedStep(float dt) override;
    void PostUpdate() override;

    // The first collider on `mask` along the ray within maxDistance. A zero or non-finite direction,
    // or a distance not above zero, hits nothing.
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity(), uint32_t mask = LayerMask::All,
                 QueryTriggers triggers = QueryTriggers::Collide);
    bool Raycast(const Vector3& origin, const Vector3& direction,
                 float maxDistance = std::numeric_limits<float>::infinity(), uint32_t mask = LayerMask::All,
                 QueryTriggers triggers = QueryTriggers::Collide);
    // Colliders on `mask` touching the sphere, in creation order. Fills `results` (cleared first)
    // and returns the count; reuse the vector to avoid allocation.
    size_t OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& results,
                         uint32_t mask = LayerMask::All, QueryTriggers triggers = QueryTriggers::Collide);
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, uint32_t mask = LayerMask::All,
                                         QueryTriggers triggers = QueryTriggers::Collide);

    void SyncTransforms();
    bool AutoSyncTransforms() const { return autoSync; }
    void SetAutoSyncTransforms(bool value) { autoSync = value; }
    const Vector3& Gravity() const { return gravity; }
    void SetGravity(const Vector3& value) { gravity = value; }

    size_t ColliderCount() const;
    // Trigger contacts that have entered and not yet exited.
    size_t ContactCount() const;

    // Used by the physics components.
    uint64_t NextSerial() { return nextSerial++; }
    void Add(Collider& collider);
    void Remove(Collider& collider, bool raiseExits = true);
    void ShapeChanged(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void KinematicChanged(Rigidbody& body);
    CollisionFlags Move(CharacterController& controller, const Vector3& delta, Vector3& moved);

private:
    // The state behind the physics world, shared by the files of its jobs (PhysicsSystemImpl.h).
    struct Impl;
    void SyncIfStale();
    void StepBodies(float dt);

    World& world;
    std::unique_ptr<Impl> impl;
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    uint64_t nextSerial = 1;
    uint64_t phase = 1;
    uint64_t syncedPhase = 0;
    bool autoSync = false;
};

}  // namespace Engine
