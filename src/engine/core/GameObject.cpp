/*
 * Owns an object's components and keeps their lifecycle calls in step with the object's active
 * state. SetActive and OnParentChanged both end in RefreshActive, which combines the object's own
 * flag with its parent's state, caches the result, runs the callbacks and descends to the
 * children. Callbacks may re-enter this code, so flags are set before a callback and read again
 * after it.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

GameObject::GameObject(World& w, std::string n) : world(w), name(std::move(n)), transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int value) {
    if (value < 0 || value > 31) {
        Log::Warning("Layer {} of \"{}\" is outside 0..31; kept {}", value, name, Layer());
        return;
    }
    layer = static_cast<int8_t>(value);
}

void GameObject::SetLayerRecursively(int value) {
    SetLayer(value);
    for (Transform* c : transform.Children()) c->GetGameObject().SetLayerRecursively(value);
}

void GameObject::Attach(std::unique_ptr<Component> c, uint8_t hooks) {
    Component& comp = *c;
    // Set before Awake runs, because the component reaches its world and transform through this
    // pointer.
    comp.gameObject = this;
    components.push_back(std::move(c));
    world.Register(comp, hooks);
    if (activeInHierarchy) {
        comp.awoken = true;
        comp.Awake();
        // Awake may have disabled or destroyed the component, deactivated the object or already
        // led to OnEnable, so each is checked again. On an inactive object both calls wait for
        // RefreshActive.
        if (comp.enabled && activeInHierarchy && !comp.destroying && !comp.enabledCalled) EnableComponent(comp);
    }
}

void GameObject::EnableComponent(Component& c) {
    if (c.enabledCalled) return;
    // Set before the callback, so a nested enable from inside OnEnable returns early instead of
    // running it twice.
    c.enabledCalled = true;
    c.OnEnable();
}

void GameObject::DisableComponent(Component& c) {
    if (!c.enabledCalled) return;
    c.enabledCalled = false;
    c.OnDisable();
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    Transform* p = transform.Parent();
    bool was = activeInHierarchy;
    RefreshActive(p ? p->GetGameObject().ActiveInHierarchy() : true);
    if (was && !activeInHierarchy) world.Routines().StopInactive();
}

void GameObject::OnParentChanged(bool wasActiveInHierarchy) {
    Transform* p = transform.Parent();
    // An object without a parent joins the active scene; the walk below gives its whole subtree
    // the same handle.
    int handle = p ? p->GetGameObject().sceneHandle : world.ActiveScene()->Handle();
    std::vector<Transform*> stack{&transform};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->GetGameObject().sceneHandle = handle;
        for (Transform* c : t->Children()) stack.push_back(c);
    }
    RefreshActive(p ? p->GetGameObject().ActiveInHierarchy() : true);
    if (wasActiveInHierarchy && !activeInHierarchy) world.Routines().StopInactive();
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf;
    // Nothing below can change either, since children depend on this cached value: activating the
    // parent of an object whose own flag is off stops here.
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    // The frame's walks see the change at once, before any callback below runs.
    for (auto& c : components) world.RefreshRuns(*c);
    // Index loops: a callback may add components or children.
    for (size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        if (c.destroying) continue;
        if (now) {
            if (!activeInHierarchy) break;  // a callback deactivated us again
            if (!c.awoken) {
                c.awoken = true;
                c.Awake();
            }
            if (c.enabled && activeInHierarchy) EnableComponent(c);
        } else {
            DisableComponent(c);
        }
    }
    // A callback flipped the state, and the nested call has already dealt with the children; going
    // on would push the outdated value onto them.
    if (activeInHierarchy != now) return;
    const auto& kids = transform.Children();
    for (size_t i = 0; i < kids.size(); ++i) kids[i]->GetGameObject().RefreshActive(now);
}

bool GameObject::SendMessage(std::string_view message) {
    bool handled = false;
    for (size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        // OnMessage stands left of the ||, so later components still get the message after one has
        // handled it.
        if (!c.destroying && c.IsActiveAndEnabled()) handled = c.OnMessage(message) || handled;
    }
    return handled;
}

}  // namespace Engine
