/*
 * Ties one transform to a list of owned components and gives typed lookups over both. A lookup on
 * one object scans the component list with dynamic_cast. The hierarchy lookups follow the
 * transform's links and ask each object they reach. Components marked as destroying stay in the
 * list for a while, so the typed lookups skip them. Transform is a friend because SetParent must
 * call OnParentChanged once the new link is in place.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

class World;

// A scene object: a name, a layer, an active flag, a transform and components.
// Create through World::CreateGameObject; destroy through World::Destroy (at the end of the frame).
class GameObject final : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return name; }
    // Transform::Find matches this text, so a rename changes which paths reach the object; a name
    // containing '/' can't be found by path.
    void SetName(std::string n) { name = std::move(n); }
    // Physics layer 0..31.
    int Layer() const { return layer; }
    void SetLayer(int value);
    void SetLayerRecursively(int value);
    int SceneHandle() const { return sceneHandle; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    // Destroy was called; the object is removed at the end of the frame.
    bool IsDestroying() const { return destroying; }

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }
    World& GetWorld() const { return world; }
    // Ref asks for the life token, so the first call may allocate it. The handle does not keep the
    // object alive.
    Ref<GameObject> Self() { return Ref<GameObject>(this); }

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        // Taken before the move below, which leaves c empty. The object owns the component; the
        // caller gets a plain pointer.
        T* raw = c.get();
        // HooksOf needs the concrete type, which is known only here; Attach sees a plain
        // Component.
        Attach(std::move(c), Component::HooksOf<T>());
        return raw;
    }

    // Returns the first match in list order, or null. T may also be a base class, since the test
    // is a dynamic_cast.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components)
            if (!c->destroying)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components)
            if (!c->destroying)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }

    // Depth first, this object first. Skips inactive objects unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        return FindInChildren<T>(transform, includeInactive);
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInChildren<T>(transform, includeInactive, out);
        return out;
    }

    // Starts with this object and climbs to the root. Unlike the child searches, it ignores the
    // active flags.
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &transform; t; t = t->Parent())
            if (auto* c = t->GetGameObject().GetComponent<T>()) return c;
        return nullptr;
    }

    // The unfiltered list: it still holds components marked as destroying.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    // Sends a named message to every active and enabled component; true if any handled it.
    bool SendMessage(std::string_view message);

private:
    friend class World;
    friend class Transform;
    friend class Component;

    void Attach(std::unique_ptr<Component> c, uint8_t hooks);
    void OnParentChanged(bool wasActiveInHierarchy);
    void RefreshActive(bool parentActive);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);

    // An inactive object cuts off its whole branch. If A has children B and C, a match under B
    // wins over one on C.
    template <class T>
    static T* FindInChildren(Transform& t, bool includeInactive) {
        GameObject& go = t.GetGameObject();
        if (!includeInactive && !go.ActiveInHierarchy()) return nullptr;
        if (auto* c = go.GetComponent<T>()) return c;
        for (Transform* child : t.Children())
            if (auto* c = FindInChildren<T>(*child, includeInactive)) return c;
        return nullptr;
    }

    template <class T>
    static void CollectInChildren(Transform& t, bool includeInactive, std::vector<T*>& out) {
        GameObject& go = t.GetGameObject();
        if (!includeInactive && !go.ActiveInHierarchy()) return;
        for (T* c : go.GetComponents<T>()) out.push_back(c);
        for (Transform* child : t.Children()) CollectInChildren<T>(*child, includeInactive, out);
    }

    World& world;
    std::string name;
    Transform transform;
    // Members are destroyed in reverse order, so components still listed at that point go before
    // the transform.
    std::vector<std::unique_ptr<Component>> components;
    uint32_t worldIndex = 0;
    int sceneHandle = 0;
    int8_t layer = 0;
    bool activeSelf = true;
    // Stored, not worked out on each read, so it must be refreshed when the parent changes.
    bool activeInHierarchy = true;
    bool destroying = false;
};

// Defined here because the body needs the complete GameObject type; gameObject must already be
// set.
template <class T>
T* Component::GetComponent() const {
    return gameObject->GetComponent<T>();
}

}  // namespace Engine
