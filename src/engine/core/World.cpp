/*
 * Runs the engine: it owns the scene objects, keeps lists of their components, and drives frames,
 * systems and scene switches. A new component enters the hook lists through Register, but its
 * frame hooks run only after RunStarts has started it. Step walks those lists between the system
 * hooks in a fixed order. Deferred destroys wait in two queues until ProcessDestroys, and freed
 * entries are first set to null so that stored indices stay valid. CompactLists closes the gaps
 * later, and SwitchScene uses the same teardown before it builds the next scene.
 */
#include "engine/core/World.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {
namespace {
// Worlds nest like a stack: each keeps the value it found here in `previous` and puts it back on
// destruction, so the newest world has to be destroyed first.
World* currentWorld = nullptr;
// Absorbs float noise when the frame delta equals the physics step.
constexpr double FixedEpsilon = 1e-7;
}  // namespace

// Starts with a nameless scene, because CreateGameObject reads the active scene's handle and has
// to work before the first scene is loaded.
World::World() : previous(currentWorld) {
    currentWorld = this;
    activeScene = std::make_unique<Scene>("", nextSceneHandle++);
}

World::~World() {
    // Objects first (their OnDisable/OnDestroy may still talk to systems), then systems.
    std::vector<GameObject*> roots;
    // Only roots are gathered, as DestroyNow takes the subtree along. They are copied out first
    // because callbacks may create objects and so move the storage of `objects`.
    for (auto& go : objects)
        if (go && !go->GetTransform().Parent()) roots.push_back(go.get());
    for (GameObject* r : roots) DestroyNow(*r);
    routines.StopEverything();
    activeScene.reset();
    // Holds plain pointers into `systems`, so it is emptied before the systems themselves go.
    systemOrder.clear();
    pendingSystems.clear();
    while (!systems.empty()) systems.pop_back();
    if (currentWorld == this) currentWorld = previous;
}

World* World::Current() { return currentWorld; }

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    auto go = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = go.get();
    // The slot in `objects`: FreeObject empties it by this index, and CompactLists renews the
    // index when slots move.
    raw->worldIndex = static_cast<uint32_t>(objects.size());
    raw->sceneHandle = activeScene->Handle();
    objects.push_back(std::move(go));
    if (parent) raw->GetTransform().SetParent(parent, false);
    return raw;
}

GameObject* World::Instantiate(const Prefab& prefab, Transform* parent,
                               const std::function<void(GameObject&)>& beforeActivate) {
    // The parent is attached before the build, so both callbacks see the root at its place in the
    // hierarchy.
    GameObject* root = CreateGameObject(prefab.name, parent);
    root->SetActive(false);
    if (prefab.build) prefab.build(*root);
    if (beforeActivate) beforeActivate(*root);
    root->SetActive(prefab.activeOnCreate);
    return root;
}

GameObject* World::Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                               Transform* parent, const std::function<void(GameObject&)>& beforeActivate) {
    return Instantiate(prefab, parent, [&](GameObject& root) {
        // Runs after the build, so this world pose replaces one that the prefab gave its root, and
        // before the caller's callback, which sees the final pose.
        root.GetTransform().SetPositionAndRotation(position, rotation);
        if (beforeActivate) beforeActivate(root);
    });
}

// Bit h of `hooks` stands for hook h: a mask of binary 101 enters the component in lists 0 and 2.
// The entries begin as not running, and RunStarts turns them on through RefreshRuns.
void World::Register(Component& c, uint8_t hooks) {
    c.worldIndex = static_cast<uint32_t>(components.size());
    components.push_back(&c);
    for (int h = 0; h < Component::HookCount; ++h) {
        if (!(hooks & (1u << h))) continue;
        c.hookSlot[h] = static_cast<uint32_t>(hookLists[h].size());
        hookLists[h].push_back({&c, false});
    }
    c.startPending = true;
    pendingStart.push_back(&c);
}

// RunHook trusts the stored flag and does not ask the component, so this has to follow a change to
// `started` or to the active or enabled state.
void World::RefreshRuns(Component& c) {
    const bool runs = c.started && c.IsActiveAndEnabled();
    for (int h = 0; h < Component::HookCount; ++h)
        if (c.hookSlot[h] != Component::NoSlot) hookLists[h][c.hookSlot[h]].runs = runs;
}

// Empties the slots instead of erasing them, so a RunHook walk in progress and the slot numbers of
// other components are not upset.
void World::Unlist(Component& c) {
    components[c.worldIndex] = nullptr;
    for (int h = 0; h < Component::HookCount; ++h)
        if (c.hookSlot[h] != Component::NoSlot) hookLists[h][c.hookSlot[h]] = {nullptr, false};
    if (c.startPending) std::erase(pendingStart, &c);
    listsDirty = true;
}

template <Component::Hook H, class Call>
void World::RunHook(Call&& call) {
    // Index loop with the length fixed at the start: a call may add components (they have not
    // started, so they would not run anyway) and the list may move.
    auto& list = hookLists[H];
    const size_t n = list.size();
    // The components sit apart on the heap; ask for the ones a few entries ahead early.
    constexpr size_t Ahead = 12;
    for (size_t i = 0; i < n; ++i) {
        if (i + Ahead < n && list[i + Ahead].runs) __builtin_prefetch(list[i + Ahead].component);
        // Copied because the call may grow the list and move its storage. Read only now, so a
        // component that an earlier call unlisted or marked as not running is skipped.
        const HookEntry e = list[i];
        if (e.runs) call(*e.component);
    }
}

void World::Destroy(GameObject* object) {
    if (!object || object->destroying) return;
    // The flag keeps the object from being queued twice and hides it from lookups at once, while
    // the teardown waits for ProcessDestroys.
    object->destroying = true;
    destroyQueue.emplace_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->destroying) return;
    component->destroying = true;
    componentDestroyQueue.emplace_back(component);
}

// Does not test `destroying`, so an object that is already queued can still go now;
// ProcessDestroys then finds its handle empty and passes over it.
void World::DestroyImmediate(GameObject* object) {
    if (!object) return;
    DestroyNow(*object);
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->GetTransform().Parent()) {
        Log::Warning("DontDestroyOnLoad works on root objects only (\"{}\")", object->Name());
        return;
    }
    std::vector<Transform*> stack{&object->GetTransform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        // Scene handles start at 1, so 0 matches no scene and SwitchScene leaves the object alone.
        // Children are marked too, so one that is later detached also survives.
        t->GetGameObject().sceneHandle = 0;
        for (Transform* c : t->Children()) stack.push_back(c);
    }
}

GameObject* World::Find(std::string_view name) const {
    for (auto& go : objects)
        if (go && !go->destroying && go->ActiveInHierarchy() && go->Name() == name) return go.get();
    return nullptr;
}

// Objects queued for destruction still count until they are freed.
size_t World::ObjectCount() const {
    return static_cast<size_t>(std::count_if(objects.begin(), objects.end(), [](auto& g) { return g != nullptr; }));
}

// Works in phases over the whole subtree: disable everything, then OnDestroy, then stop routines,
// then free. An OnDestroy can thus still reach the rest of the tree, unless a callback freed part
// of it; the handles notice that.
void World::DestroyNow(GameObject& root) {
    // Collect the subtree first: callbacks below may reshape the hierarchy.
    std::vector<GameObject*> subtree;
    std::vector<Transform*> stack{&root.GetTransform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        subtree.push_back(&t->GetGameObject());
        const auto& kids = t->Children();
        // Pushed in reverse so that the first child is popped first: a root P with children A and
        // B is collected as P, A, B.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
    std::vector<Ref<GameObject>> refs(subtree.begin(), subtree.end());
    for (GameObject* go : subtree) go->destroying = true;
    for (auto& r : refs) {
        if (!r) continue;
        // Loops by index because a callback may add components and move the vector.
        for (size_t i = 0; i < r->components.size(); ++i) r->DisableComponent(*r->components[i]);
    }
    for (auto& r : refs) {
        if (!r) continue;
        for (size_t i = 0; i < r->components.size(); ++i) {
            Component& c = *r->components[i];
            c.destroying = true;
            if (c.awoken) {
                // Cleared before the call, so a nested destroy cannot run OnDestroy a second time.
                // A component that never awoke gets no OnDestroy.
                c.awoken = false;
                c.OnDestroy();
            }
        }
    }
    for (auto& r : refs) {
        if (!r) continue;
        for (auto& c : r->components) routines.StopAll(c.get());
    }
    if (Transform* p = root.GetTransform().Parent()) std::erase(p->children, &root.GetTransform());
    root.GetTransform().parent = nullptr;
    // Children before parents.
    for (auto it = refs.rbegin(); it != refs.rend(); ++it)
        if (GameObject* go = it->Get()) FreeObject(*go);
}

void World::FreeObject(GameObject& go) {
    // The world's lists hold plain pointers, so they must let go of the components before the
    // object frees them.
    for (auto& c : go.components) Unlist(*c);
    Transform& t = go.GetTransform();
    if (t.parent) std::erase(t.parent->children, &t);
    t.parent = nullptr;
    // Children moved in by a callback during the destroy are not ours to free: they become roots.
    for (Transform* child : t.children) child->parent = nullptr;
    t.children.clear();
    listsDirty = true;
    objects[go.worldIndex].reset();
}

// Callbacks may queue further destroys, so rounds repeat until both queues are empty. Each round
// moves a queue into a local first, which keeps additions from disturbing the loop.
void World::ProcessDestroys() {
    while (!destroyQueue.empty() || !componentDestroyQueue.empty()) {
        auto comps = std::move(componentDestroyQueue);
        componentDestroyQueue.clear();
        for (auto& ref : comps) {
            // Skip components that went away meanwhile, with their object or by an earlier callback.
            Component* c = ref.Get();
            if (!c || c->worldIndex >= components.size() || components[c->worldIndex] != c) continue;
            GameObject& go = *c->gameObject;
            go.DisableComponent(*c);
            if (c->awoken) {
                c->awoken = false;
                c->OnDestroy();
            }
            routines.StopAll(c);
            Unlist(*c);
            // Frees the component, so this comes last; Unlist above still reads its slots.
            std::erase_if(go.components, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        auto objs = std::move(destroyQueue);
        destroyQueue.clear();
        for (auto& r : objs)
            if (r) DestroyNow(*r);
    }
}

// Keeps creation order and renumbers what moved: {A, null, C} becomes {A, C}, and C's index goes
// from 2 to 1. Must not run during a RunHook walk, which relies on the list not shrinking.
void World::CompactLists() {
    if (!listsDirty) return;
    std::erase(components, nullptr);
    for (size_t i = 0; i < components.size(); ++i) components[i]->worldIndex = static_cast<uint32_t>(i);
    for (int h = 0; h < Component::HookCount; ++h) {
        auto& list = hookLists[h];
        std::erase_if(list, [](const HookEntry& e) { return e.component == nullptr; });
        for (size_t i = 0; i < list.size(); ++i) list[i].component->hookSlot[h] = static_cast<uint32_t>(i);
    }
    std::erase(objects, nullptr);
    for (size_t i = 0; i < objects.size(); ++i) objects[i]->worldIndex = static_cast<uint32_t>(i);
    listsDirty = false;
}

void World::RunStarts() {
    std::vector<Component*> keep;
    // Index loop: components created by a Start are started in this same pass.
    for (size_t i = 0; i < pendingStart.size(); ++i) {
        Component* c = pendingStart[i];
        if (c->started) continue;
        if (!c->IsActiveAndEnabled() || c->destroying) {
            // Inactive or disabled components wait here and are tried again in the next frame.
            keep.push_back(c);
            continue;
        }
        // Set before RefreshRuns, which reads it, so the component already takes part in this
        // frame's Update.
        c->started = true;
        c->startPending = false;
        RefreshRuns(*c);
        c->Start();
    }
    pendingStart = std::move(keep);
}

// Only the game clock is capped and scaled. With a cap of 0.1 and a time scale of 0.5, a delta of
// 0.25 gives a deltaTime of 0.05, while unscaledDeltaTime and realTime use the full 0.25.
void World::Step(float deltaSeconds) {
    if (deltaSeconds < 0.0f) deltaSeconds = 0.0f;
    float frameDelta = std::min(deltaSeconds, time.maximumDeltaTime);
    time.unscaledDeltaTime = deltaSeconds;
    time.deltaTime = frameDelta * time.timeScale;
    time.time += time.deltaTime;
    time.realTime += deltaSeconds;
    ++time.frameCount;
    routines.SetClock(time.time, time.realTime, time.frameCount);

    ForEachSystem([&](WorldSystem& s) { s.BeginFrame(); });

    time.fixedAccumulator += time.deltaTime;
    // Runs as many whole steps as fit: with a step of 0.02, a fresh 0.05 gives two steps and
    // leaves 0.01 for the next frame. The test for a positive step prevents an endless loop.
    while (time.fixedAccumulator + FixedEpsilon >= time.fixedDeltaTime && time.fixedDeltaTime > 0.0f) {
        time.fixedAccumulator -= time.fixedDeltaTime;
        time.fixedTime += time.fixedDeltaTime;
        time.inFixedStep = true;
        RunHook<Component::FixedUpdateHook>([](Component& c) { c.FixedUpdate(); });
        ForEachSystem([&](WorldSystem& s) { s.FixedStep(time.fixedDeltaTime); });
        routines.ResumeFixed();
        time.inFixedStep = false;
    }
    // FixedEpsilon lets a step run slightly early, which can leave a tiny negative rest.
    if (time.fixedAccumulator < 0.0) time.fixedAccumulator = 0.0;

    // Comes after the fixed steps, so a component gets its first FixedUpdate in a later frame than
    // its Start.
    RunStarts();
    inUpdate = true;
    RunHook<Component::UpdateHook>([](Component& c) { c.Update(); });
    inUpdate = false;
    routines.ResumeFrame(time.time, time.realTime, time.frameCount);
    ForEachSystem([&](WorldSystem& s) { s.PostUpdate(); });
    RunHook<Component::LateUpdateHook>([](Component& c) { c.LateUpdate(); });
    ForEachSystem([&](WorldSystem& s) { s.PostLateUpdate(); });

    ProcessDestroys();
    CompactLists();
    if (!pendingScene.empty()) {
        // Taken out before the switch, so a LoadScene call made while the new scene is built is
        // kept for the next frame.
        std::string name = std::move(pendingScene);
        pendingScene.clear();
        SwitchScene(name);
    }
    ForEachSystem([&](WorldSystem& s) { s.Render(); });
}

void World::RegisterScene(const std::string& name, SceneBuilder builder) { sceneBuilders[name] = std::move(builder); }

bool World::HasScene(const std::string& name) const { return sceneBuilders.contains(name); }

const std::string& World::ActiveSceneName() const { return activeScene->Name(); }

bool World::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Cannot load scene \"{}\": no scene of that name is registered", name);
        return false;
    }
    // A later request in the same frame replaces this one.
    pendingScene = name;
    return true;
}

bool World::LoadSceneNow(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Cannot load scene \"{}\": no scene of that name is registered", name);
        return false;
    }
    // Drops a deferred request, which would otherwise replace this scene at the end of the next
    // frame.
    pendingScene.clear();
    ProcessDestroys();
    SwitchScene(name);
    return true;
}

// `name` must be registered, as both callers check; an unknown one would insert an empty builder,
// and calling that throws.
void World::SwitchScene(const std::string& name) {
    const std::string oldName = activeScene->Name();
    ForEachSystem([&](WorldSystem& s) { s.SceneUnloading(*activeScene); });
    OnSceneUnloading.Invoke(oldName);
    const int oldHandle = activeScene->Handle();
    std::vector<Ref<GameObject>> roots;
    // Children go with their root, whatever their own handle says.
    for (auto& go : objects)
        if (go && go->sceneHandle == oldHandle && !go->GetTransform().Parent()) roots.emplace_back(go.get());
    for (auto& r : roots)
        if (r) DestroyNow(*r);
    ProcessDestroys();
    // Only after the objects are gone, so their OnDestroy can still use the scene's services.
    activeScene->ReleaseServices();
    // Replaced before the builder runs, because CreateGameObject stamps new objects with the
    // active scene's handle.
    activeScene = std::make_unique<Scene>(name, nextSceneHandle++);
    CompactLists();
    sceneBuilders[name](*this, *activeScene);
    ForEachSystem([&](WorldSystem& s) { s.SceneLoaded(*activeScene); });
    OnSceneLoaded.Invoke(name);
}

void World::AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system) {
    WorldSystem* raw = system.get();
    // Entered at once, so GetSystem finds the system even while it waits in `pendingSystems`.
    systemsByType[type] = raw;
    systems.push_back(std::move(system));
    // A system created from inside another system's hook joins the order after that hook.
    if (systemHookDepth > 0) pendingSystems.push_back(raw);
    else InsertOrdered(raw);
}

// Systems of equal order stay in the order they were added: a new 0 put into {0, 10} lands between
// the two.
void World::InsertOrdered(WorldSystem* system) {
    auto pos = std::upper_bound(systemOrder.begin(), systemOrder.end(), system->Order(),
                                [](int order, const WorldSystem* s) { return order < s->Order(); });
    systemOrder.insert(pos, system);
}

// Hooks may nest, so the depth is counted and waiting systems join only when the outermost call
// ends; an insertion earlier would shift the indices of a running loop.
void World::ForEachSystem(const std::function<void(WorldSystem&)>& hook) {
    ++systemHookDepth;
    for (size_t i = 0; i < systemOrder.size(); ++i) hook(*systemOrder[i]);
    if (--systemHookDepth == 0 && !pendingSystems.empty()) {
        auto added = std::move(pendingSystems);
        pendingSystems.clear();
        for (WorldSystem* s : added) InsertOrdered(s);
    }
}

}  // namespace Engine
