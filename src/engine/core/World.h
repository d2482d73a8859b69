#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {

// A part of the engine that takes part in the frame (physics, tweens, cameras, rendering...).
// Hooks run in this frame order:
//   BeginFrame, [FixedUpdate of components, FixedStep, fixed routines] x steps, Start + Update,
//   routines, PostUpdate, LateUpdate, PostLateUpdate, deferred destroys, scene switch, Render.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    // Lower runs first within a hook.
    virtual int Order() const { return 0; }
    virtual void BeginFrame() {}
    virtual void FixedStep(float /*dt*/) {}
    virtual void PostUpdate() {}
    virtual void PostLateUpdate() {}
    virtual void Render() {}
    // Before the objects of the old scene are destroyed, and after the new scene was built.
    virtual void SceneUnloading(Scene& /*scene*/) {}
    virtual void SceneLoaded(Scene& /*scene*/) {}
};

// A reusable object tree: a factory that builds the tree under the given root.
struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;
    // The root's own active state once built (an inactive prefab stays inactive until someone activates it).
    bool activeOnCreate = true;
    explicit operator bool() const { return static_cast<bool>(build); }
};

// The engine instance: owns every scene object, runs the frame, switches scenes.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The running world (the last one created and not yet destroyed).
    static World* Current();

    // Objects.
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    // Builds a copy of the prefab. The root is built inactive, `beforeActivate` runs (injection),
    // then the root gets the prefab's own active state, so Awake sees a ready object.
    GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr,
                            const std::function<void(GameObject&)>& beforeActivate = {});
    GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr,
                            const std::function<void(GameObject&)>& beforeActivate = {});
    // Deferred to the end of the frame; the object and its children read as none afterwards.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Destroys at once; never call on an object whose component is running right now.
    void DestroyImmediate(GameObject* object);
    // Keeps a root object (and its children) alive across scene switches.
    void DontDestroyOnLoad(GameObject* object);

    // Lookups over the loaded objects, in creation order; active objects only unless asked.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& go : objects)
            if (go && !go->destroying && (includeInactive || go->ActiveInHierarchy()))
                if (auto* c = go->GetComponent<T>()) return c;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& go : objects)
            if (go && !go->destroying && (includeInactive || go->ActiveInHierarchy()))
                for (T* c : go->GetComponents<T>()) out.push_back(c);
        return out;
    }
    // Visits every component of type T on loaded objects, in creation order, without allocating
    // (for per-frame lookups); `visit` returns false to stop early.
    template <class T, class F>
    void ForEachObjectOfType(F&& visit, bool includeInactive = false) const {
        for (auto& go : objects) {
            if (!go || go->destroying || !(includeInactive || go->ActiveInHierarchy())) continue;
            for (auto& c : go->components)
                if (!c->destroying)
                    if (auto* t = dynamic_cast<T*>(c.get()))
                        if (!visit(t)) return;
        }
    }
    GameObject* Find(std::string_view name) const;
    size_t ObjectCount() const;

    // Scenes.
    using SceneBuilder = std::function<void(World&, Scene&)>;
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    // Single mode: at the end of this frame the current scene is destroyed (objects, routines,
    // scene services) and the named one is built. False, with an error line, for an unknown name.
    bool LoadScene(const std::string& name);
    // Loads at once; only between frames.
    bool LoadSceneNow(const std::string& name);
    Scene* ActiveScene() const { return activeScene.get(); }
    const std::string& ActiveSceneName() const;
    Event<const std::string&> OnSceneUnloading;
    Event<const std::string&> OnSceneLoaded;

    // Frame.
    void Step(float deltaSeconds);
    TimeState& GetTime() { return time; }
    const TimeState& GetTime() const { return time; }
    RoutineScheduler& Routines() { return routines; }
    bool QuitRequested() const { return quitRequested; }
    void RequestQuit() { quitRequested = true; }

    // Systems, one per type, created on first request.
    template <class S, class... A>
    S& GetSystem(A&&... args) {
        auto it = systemsByType.find(std::type_index(typeid(S)));
        if (it != systemsByType.end()) return *static_cast<S*>(it->second);
        auto s = std::make_unique<S>(*this, std::forward<A>(args)...);
        S& ref = *s;
        AddSystem(std::type_index(typeid(S)), std::move(s));
        return ref;
    }
    template <class S>
    S* FindSystem() const {
        auto it = systemsByType.find(std::type_index(typeid(S)));
        return it == systemsByType.end() ? nullptr : static_cast<S*>(it->second);
    }

private:
    friend class GameObject;
    friend class Component;

    void AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system);
    void InsertOrdered(WorldSystem* system);
    void ForEachSystem(const std::function<void(WorldSystem&)>& hook);
    void Register(Component& c, uint8_t hooks);
    // Brings the component's entries in the hook lists up to date with whether it runs now.
    void RefreshRuns(Component& c);
    void Unlist(Component& c);
    template <Component::Hook H, class Call>
    void RunHook(Call&& call);
    void RunStarts();
    void ProcessDestroys();
    void DestroyNow(GameObject& go);
    void FreeObject(GameObject& go);
    void CompactLists();
    void SwitchScene(const std::string& name);

    TimeState time;
    RoutineScheduler routines;
    std::vector<std::unique_ptr<GameObject>> objects;  // creation order; freed slots are null until compacted
    std::vector<Component*> components;  // creation order
    // Per hook, the components that have it in creation order, each with whether it runs (started,
    // enabled and on an active object) beside it: the frame's walks read these compact lists and
    // touch only the components that run. Freed entries are null until compacted.
    struct HookEntry {
        Component* component;
        bool runs;
    };
    std::vector<HookEntry> hookLists[Component::HookCount];
    std::vector<Component*> pendingStart;
    // Held by handle: a callback of an earlier destroy may free a queued one at once.
    std::vector<Ref<GameObject>> destroyQueue;
    std::vector<Ref<Component>> componentDestroyQueue;
    std::vector<std::unique_ptr<WorldSystem>> systems;  // creation order; destroyed in reverse
    std::vector<WorldSystem*> systemOrder;               // hook order
    std::vector<WorldSystem*> pendingSystems;
    int systemHookDepth = 0;
    std::map<std::type_index, WorldSystem*> systemsByType;
    std::map<std::string, SceneBuilder> sceneBuilders;
    std::unique_ptr<Scene> activeScene;
    std::string pendingScene;
    int nextSceneHandle = 1;
    bool listsDirty = false;
    bool quitRequested = false;
    bool inUpdate = false;
    World* previous = nullptr;
};

}  // namespace Engine
