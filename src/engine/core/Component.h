#pragma once

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineOwner.h"

#include <functional>
#include <string_view>

namespace Engine {

class GameObject;
class Transform;
class World;
class Collider;

// Behaviour attached to a scene object. The world calls the lifecycle in this order:
// Awake and OnEnable when created on an active object (or when first activated), Start once before
// the first Update, then FixedUpdate per physics step, Update and LateUpdate per frame, OnDisable
// when the object is deactivated or the component disabled, OnDestroy when destroyed.
class Component : public Object, public RoutineOwner {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& GetGameObject() const { return *gameObject; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // The object is active in the hierarchy and this component is enabled.
    bool IsActiveAndEnabled() const;
    bool IsStarted() const { return started; }

    template <class T>
    T* GetComponent() const;

    // Routines of this component end when its object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();
    // Calls `action` after `seconds` (scaled game time unless realTime), unless the object goes inactive first.
    RoutineHandle Invoke(float seconds, std::function<void()> action, bool realTime = false);

    // Lifecycle.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Trigger contacts; raised on components of both the trigger's object and the other collider's object.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // A named message sent to every component of an object (animation events use it).
    // Returns true when the component handled it.
    virtual bool OnMessage(std::string_view /*message*/) { return false; }

private:
    friend class GameObject;
    friend class World;

    // As the routine scheduler sees us: routines live while the object is active in the hierarchy.
    bool KeepsRoutines() const override;
    std::weak_ptr<const bool> RoutineOwnerLife() const override { return LifeToken(); }
    std::string_view RoutineOwnerName() const override;

    GameObject* gameObject = nullptr;
    size_t worldIndex = 0;
    bool enabled = true;
    bool awoken = false;
    bool enabledCalled = false;  // OnEnable ran and OnDisable has not yet
    bool started = false;
    bool startPending = false;
    bool destroying = false;
};

}  // namespace Engine
