#pragma once

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"

#include <typeinfo>

namespace Content::Scripts::Services {

// One per scene (and one for the application's own objects): copies templates and wires every
// component of the copy with its container's services before the copy wakes up.
class AssetFactoryService {
public:
    AssetFactoryService(Engine::Container& container, Engine::World& world) : container(container), world(world) {}

    // The copy's component of type T; null with an error line for a template that is not set, or
    // a copy without a T (that copy stays in the scene).
    // Injection faults throw Engine::ContainerError and leave no copy behind.
    template <class T>
    T* InstantiateAndInject(const Engine::Prefab& prefab, const Engine::Vector3& position,
                            const Engine::Quaternion& rotation, Engine::Transform* parent = nullptr) {
        if (!HasBuild(prefab)) return nullptr;
        return ComponentOf<T>(prefab, container.Instantiate(world, prefab, position, rotation, parent));
    }
    template <class T>
    T* InstantiateAndInject(const Engine::Prefab& prefab, Engine::Transform* parent = nullptr) {
        if (!HasBuild(prefab)) return nullptr;
        return ComponentOf<T>(prefab, container.Instantiate(world, prefab, parent));
    }

    // The wired copy itself, whatever it carries; none (with an error line) for a template that is not set.
    Engine::GameObject* Instantiate(const Engine::Prefab& prefab, Engine::Transform* parent = nullptr) {
        if (!HasBuild(prefab)) return nullptr;
        return container.Instantiate(world, prefab, parent);
    }

    Engine::Container& SceneContainer() const { return container; }

private:
    static bool HasBuild(const Engine::Prefab& prefab) {
        if (prefab) return true;
        Engine::Log::Error("No template set for '{}': nothing to copy", prefab.name);
        return false;
    }
    template <class T>
    T* ComponentOf(const Engine::Prefab& prefab, Engine::GameObject* copy) {
        if (!copy) return nullptr;
        T* component = copy->GetComponent<T>();
        if (!component)
            Engine::Log::Error("The copy of template '{}' has no {}", prefab.name,
                               Engine::ContainerError::TypeName(typeid(T)));
        return component;
    }

    Engine::Container& container;
    Engine::World& world;
};

}  // namespace Content::Scripts::Services
