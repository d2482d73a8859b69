// What moves colliders: rigid bodies each physics step and character controllers when asked.
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsSystemImpl.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

using PhysicsInternal::ColliderProxy;

void PhysicsSystem::StepBodies(float dt) {
    // Index loop over a list that a disabled body may leave; bodies never raise callbacks here.
    for (size_t i = 0; i < impl->bodies.size(); ++i) {
        Rigidbody& b = *impl->bodies[i];
        if (!b.IsActiveAndEnabled()) continue;
        if (b.isKinematic) continue;
        b.velocity += b.pendingAcceleration * dt;
        if (b.useGravity) b.velocity += gravity * dt;
        b.angularVelocity += b.pendingAngularAcceleration * dt;
        b.pendingAcceleration = Vector3{0.0f};
        b.pendingAngularAcceleration = Vector3{0.0f};
        b.ApplyConstraints();

        Transform& t = b.GetTransform();
        float spin = Math::Magnitude(b.angularVelocity);
        if (spin > 1e-7f) {
            Quaternion turn = glm::angleAxis(spin * dt, b.angularVelocity / spin);
            t.SetRotation(glm::normalize(turn * t.Rotation()));
        }
        Vector3 delta = b.velocity * dt;

        // The body's own solid collider decides what stops it.
        ColliderProxy* proxy = nullptr;
        for (const auto& comp : b.GetGameObject().Components()) {
            auto* c = dynamic_cast<Collider*>(comp.get());
            if (c && c->proxy && !c->IsTrigger()) {
                proxy = c->proxy;
                break;
            }
        }
        if (!proxy) {
            if (delta != Vector3{0.0f}) t.SetPosition(t.Position() + delta);
            continue;
        }
        impl->Sync(*proxy);
        Vector3 normal{0.0f};
        // Only a turn can have pushed the body into something before it moves.
        Vector3 moved = impl->sweep.Move(*proxy, delta, LayerMask::All, true, &normal, nullptr, spin > 1e-7f);
        if (normal != Vector3{0.0f}) {
            float into = glm::dot(b.velocity, normal);
            if (into < 0.0f) b.velocity -= normal * into;
            b.ApplyConstraints();
        }
        if (moved != Vector3{0.0f}) t.SetPosition(t.Position() + moved);
        impl->Sync(*proxy);
    }
}

CollisionFlags PhysicsSystem::Move(CharacterController& controller, const Vector3& delta, Vector3& moved) {
    moved = Vector3{0.0f};
    ColliderProxy* p = controller.proxy;
    if (!p) return CollisionFlags::None;
    SyncIfStale();
    impl->Sync(*p);
    CollisionFlags flags = CollisionFlags::None;
    moved = impl->sweep.Move(*p, delta, controller.CollisionMask(), false, nullptr, &flags);
    Transform& t = controller.GetTransform();
    if (moved != Vector3{0.0f}) t.SetPosition(t.Position() + moved);
    impl->Sync(*p);
    return flags;
}

}  // namespace Engine
