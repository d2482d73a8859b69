#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/frame/utils/TypeName.h"

namespace Content::Scripts::Utils {

// Base of a component of which a scene holds exactly one. Derive as
// `class AnalyticsManager : public SingleReference<AnalyticsManager>`.
template <class T>
class SingleReference : public Engine::Component {
public:
    // The scene's one T, found on first use (and again after it was destroyed); none, with an error
    // line, when the loaded scenes have no active T.
    static T* Instance() {
        if (T* current = instance.Get()) return current;
        Engine::World* world = Engine::World::Current();
        T* found = world ? world->FindObjectOfType<T>() : nullptr;
        if (!found) {
            Engine::Log::Error("An instance of " + TypeName::Full<T>() + " is needed in the scene, but there is none.");
            return nullptr;
        }
        instance = Engine::Ref<T>(found);
        return found;
    }

    void Awake() override {
        T* self = static_cast<T*>(this);
        T* current = instance.Get();
        if (!current) {
            // The first one to wake up is the instance; no scene search (and no error line) needed.
            instance = Engine::Ref<T>(self);
            return;
        }
        if (current == self) return;
        Engine::Log::Warning(GetGameObject().Name() + " Has been destroyed. Another instance of " +
                             TypeName::Full<T>() + " already exists");
        // Out of play at once (no Start, no Update); the world frees it at the end of the frame,
        // because an object cannot be freed while its own Awake is running.
        GetGameObject().SetActive(false);
        GetWorld().Destroy(&GetGameObject());
    }

private:
    inline static Engine::Ref<T> instance;
};

}  // namespace Content::Scripts::Utils
