#pragma once

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineOwner.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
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

    // The per-frame calls the world makes, each walked over its own list of the components that
    // have it, so a frame never visits a component with nothing to do.
    enum Hook : uint8_t { UpdateHook = 0, FixedUpdateHook = 1, LateUpdateHook = 2, HookCount = 3 };
    // The hooks type T overrides, as a bit per Hook. A type whose override cannot be seen from
    // here (a private one) counts as having it: a needless call is harmless, a missed one is not.
    template <class T>
    static constexpr uint8_t HooksOf() {
        return static_cast<uint8_t>((KeepsBaseUpdate<T> ? 0 : 1u << UpdateHook) |
                                    (KeepsBaseFixedUpdate<T> ? 0 : 1u << FixedUpdateHook) |
                                    (KeepsBaseLateUpdate<T> ? 0 : 1u << LateUpdateHook));
    }

private:
    friend class GameObject;
    friend class World;

    template <class T>
    static constexpr bool KeepsBaseUpdate = requires { requires std::same_as<decltype(&T::Update), void (Component::*)()>; };
    template <class T>
    static constexpr bool KeepsBaseFixedUpdate = requires { requires std::same_as<decltype(&T::FixedUpdate), void (Component::*)()>; };
    template <class T>
    static constexpr bool KeepsBaseLateUpdate = requires { requires std::same_as<decltype(&T::LateUpdate), void (Component::*)()>; };

    // As the routine scheduler sees us: routines live while the object is active in the hierarchy.
    bool KeepsRoutines() const override;
    std::weak_ptr<const bool> RoutineOwnerLife() const override { return LifeToken(); }
    std::string_view RoutineOwnerName() const override;

    static constexpr uint32_t NoSlot = UINT32_MAX;

    GameObject* gameObject = nullptr;
    uint32_t worldIndex = 0;
    // Place in the world's list of each hook, NoSlot when the type lacks it.
    uint32_t hookSlot[HookCount] = {NoSlot, NoSlot, NoSlot};
    // Bits, so that a small component's own fields still share its first cache line.
    bool enabled : 1 = true;
    bool awoken : 1 = false;
    bool enabledCalled : 1 = false;  // OnEnable ran and OnDisable has not yet
    bool started : 1 = false;
    bool startPending : 1 = false;
    bool destroying : 1 = false;

public:
    // Components come from blocks of their own, packed by size in creation order, so the frame's
    // walk over thousands of them reads memory in order instead of hopping across the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* p, std::size_t, std::align_val_t align) noexcept { ::operator delete(p, align); }
};

}  // namespace Engine
