#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/frame/utils/TypeName.h"

#include <deque>
#include <functional>
#include <type_traits>
#include <utility>

namespace Content::Scripts::Pool {

// A queue of idle objects of any kind: the oldest returned is handed out first, and a new one is
// made when none is idle. Scene objects and components wait under the pool's root object; what
// hiding or resetting an object takes is up to the callbacks (pooled objects are deactivated by
// them, never destroyed).
template <class T>
class AbstractPool {
public:
    using Preload = std::function<T()>;
    using Callback = std::function<void(T)>;

    AbstractPool(int initialSize, Preload preload, Callback getCallback, Callback returnCallback,
                 Engine::Transform* poolRoot = nullptr)
        : preload(std::move(preload)), getCallback(std::move(getCallback)),
          returnCallback(std::move(returnCallback)), poolRoot(poolRoot) {
        if (poolRoot) rootObject = poolRoot->GetGameObject().Self();
        InitializePool(initialSize);
    }
    virtual ~AbstractPool() = default;
    AbstractPool(const AbstractPool&) = delete;
    AbstractPool& operator=(const AbstractPool&) = delete;

    void InitializePool(int initialSize) {
        if (!PoolRoot()) {
            if (Engine::World* world = Engine::World::Current()) {
                Engine::GameObject* root = world->CreateGameObject(Utils::TypeName::Short<T>() + " Pool");
                rootObject = root->Self();
                poolRoot = &root->GetTransform();
            }
        }
        for (int i = 0; i < initialSize; ++i) {
            T created = preload();
            SetToParent(created);
            Return(created);
        }
    }

    T Get() {
        T item = pool.empty() ? preload() : TakeOldest();
        if (getCallback) getCallback(item);
        return item;
    }

    void Return(T poolObject) {
        if (returnCallback) returnCallback(poolObject);
        pool.push_back(poolObject);
        SetToParent(poolObject);
    }

    // Scene objects and components go under the root; anything else is left alone.
    void SetToParent(T poolObject) {
        Engine::Transform* root = PoolRoot();
        if (!root) return;
        if constexpr (std::is_pointer_v<T>) {
            using Pointee = std::remove_cv_t<std::remove_pointer_t<T>>;
            if (!poolObject) return;
            if constexpr (std::is_base_of_v<Engine::Component, Pointee>)
                poolObject->GetTransform().SetParent(root);
            else if constexpr (std::is_same_v<Engine::GameObject, Pointee>)
                poolObject->GetTransform().SetParent(root);
        }
    }

    size_t IdleCount() const { return pool.size(); }
    // None once the root object was destroyed (for example with its scene).
    Engine::Transform* PoolRoot() const { return rootObject ? poolRoot : nullptr; }

private:
    T TakeOldest() {
        T item = pool.front();
        pool.pop_front();
        return item;
    }

    std::deque<T> pool;
    Preload preload;
    Callback getCallback;
    Callback returnCallback;
    Engine::Transform* poolRoot = nullptr;
    Engine::Ref<Engine::GameObject> rootObject;
};

}  // namespace Content::Scripts::Pool
