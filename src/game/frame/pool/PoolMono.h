#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/frame/boot/AssetFactoryService.h"
#include "game/frame/utils/TypeName.h"

#include <fmt/format.h>

#include <vector>

namespace Content::Scripts::Pool {

// Copies of a template, each carrying a T; an element is free while its object is inactive, and is
// given back by deactivating it. Copies are made through the scene's factory, so a pooled fish or
// visitor receives its collaborators like any other object:
//
//     PoolMono<Fish> fish(assetFactory, fishTemplate, 30, &fishRoot->GetTransform());
template <class T>
class PoolMono {
public:
    PoolMono(Services::AssetFactoryService& factory, Engine::Prefab prefab, int count,
             Engine::Transform* container = nullptr)
        : factory(factory), prefab(std::move(prefab)), container(container) {
        if (container) containerObject = container->GetGameObject().Self();
        CreatePool(count);
    }

    const Engine::Prefab& Template() const { return prefab; }
    Engine::Transform* Container() const { return containerObject ? container : nullptr; }
    bool IsAutoExpand() const { return isAutoExpand; }
    void SetAutoExpand(bool value) { isAutoExpand = value; }

    void CreatePool(int count) {
        pool.clear();
        for (int i = 0; i < count; ++i) CreateObject(false);
    }

    // A new copy under the container, active or not as asked; none (with an error line) when the
    // template does not carry a T.
    T* CreateObject(bool isActiveByDefault) {
        Engine::GameObject* copy = factory.Instantiate(prefab, Container());
        if (!copy) return nullptr;
        copy->SetActive(isActiveByDefault);
        T* element = copy->GetComponent<T>();
        if (!element) {
            Engine::Log::Error("Pool template {} has no {}", prefab.name, Utils::TypeName::Short<T>());
            copy->GetWorld().Destroy(copy);
            return nullptr;
        }
        pool.emplace_back(element);
        return element;
    }

    // The first element, in creation order, whose object is inactive: activated and handed out.
    bool HasFreeElement(T*& element) {
        for (auto& ref : pool) {
            T* candidate = ref.Get();
            if (candidate && !candidate->GetGameObject().ActiveInHierarchy()) {
                candidate->GetGameObject().SetActive(true);
                element = candidate;
                return true;
            }
        }
        element = nullptr;
        return false;
    }

    // A free element, else a new active one when the pool may grow; else none, with the error line
    // "There is no free Element in pool of type T".
    T* GetFreeElement() {
        T* element = nullptr;
        if (HasFreeElement(element)) return element;
        if (isAutoExpand) return CreateObject(true);
        Engine::Log::Error(fmt::format("There is no free Element in pool of type {0}", Utils::TypeName::Short<T>()));
        return nullptr;
    }

    // Every element ever created, in creation order (none for one destroyed since).
    const std::vector<Engine::Ref<T>>& Elements() const { return pool; }

private:
    Services::AssetFactoryService& factory;
    Engine::Prefab prefab;
    Engine::Transform* container = nullptr;
    Engine::Ref<Engine::GameObject> containerObject;
    bool isAutoExpand = true;
    std::vector<Engine::Ref<T>> pool;
};

}  // namespace Content::Scripts::Pool
