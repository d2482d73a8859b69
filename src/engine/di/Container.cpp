/*
 * Creates and hands out objects by type, and injects them into components. ResolveRaw looks for a
 * key here and then up the parents, and the container that owns the binding supplies the instance,
 * creating it on first need. Injection runs each target's InjectFrom at most once with success,
 * guarded by two flags on the target. Bindings have to be added before Start. Work in progress is
 * recorded in one unlocked chain shared by all containers, so they must be used from a single
 * thread.
 */
#include "engine/di/Container.h"

#include "engine/core/Scene.h"

#include <algorithm>

namespace Engine {
namespace {

// What is being created or constructed right now, outermost first, across every container: a
// scene service may need a lazy application service, and a cycle may run through both.
struct Frame {
    // The address of a binding or an injection target, used only for comparison.
    const void* what;
    std::string name;
};

std::vector<Frame>& Chain() {
    static std::vector<Frame> chain;
    return chain;
}

// Ties a chain entry to a scope, so it is removed even when a constructor throws and later error
// messages do not show stale names.
class ChainEntry {
public:
    ChainEntry(const void* what, std::string name) { Chain().push_back({what, std::move(name)}); }
    ~ChainEntry() { Chain().pop_back(); }
    ChainEntry(const ChainEntry&) = delete;
    ChainEntry& operator=(const ChainEntry&) = delete;
};

// The readable name of a key: the type its pointer type stands for.
std::string KeyName(const std::type_info& key) {
    std::string name = ContainerError::TypeName(key);
    if (!name.empty() && name.back() == '*') name.pop_back();
    return name;
}

// Closes the loop in a cycle message: with the chain A, B, C, `from` 1 and `last` B, the text is
// "B -> C -> B".
std::string Joined(size_t from, const std::string& last) {
    std::string text;
    for (size_t i = from; i < Chain().size(); ++i) text += Chain()[i].name + " -> ";
    return text + last;
}

}  // namespace

Container::Container(Container* parent) : parent(parent) {}

// An object enters `owned` only after its creation returned, hence after whatever was created for
// it. Going from the back destroys users before the things they use.
Container::~Container() {
    while (!owned.empty()) owned.pop_back();
}

// The scene owns the new container, which holds its parent by plain pointer, so the parent must
// outlive it.
Container& Container::CreateForScene(Scene& scene, Container& parent) {
    return scene.Own(std::make_shared<Container>(&parent));
}

void Container::CheckOpen(const std::string& name) const {
    if (started) throw ContainerError("Cannot bind " + name + ": the container has already started");
}

size_t Container::AddBinding(Binding binding) {
    CheckOpen(binding.name);
    bindings.push_back(std::move(binding));
    // Keys refer to a binding by this index.
    return bindings.size() - 1;
}

// Looks only at this container, so a child may bind a type again and hide the parent's binding.
void Container::CheckFree(const std::type_info& type) const {
    CheckOpen(KeyName(type));
    auto it = keys.find(std::type_index(type));
    if (it != keys.end()) {
        throw ContainerError(KeyName(type) + " is bound twice in one container (already to " +
                             bindings[it->second.binding].name + ")");
    }
}

void Container::AddKey(const std::type_info& type, size_t binding, Cast cast) {
    auto [it, added] = keys.emplace(std::type_index(type), Key{binding, cast});
    if (!added) {
        throw ContainerError(KeyName(type) + " is bound twice in one container (" +
                             bindings[it->second.binding].name + " and " + bindings[binding].name + ")");
    }
}

// The nearest container wins. The const_cast is needed because resolving may create an instance in
// the container found.
std::pair<Container*, const Container::Key*> Container::FindKey(const std::type_info& type) const {
    for (const Container* c = this; c; c = c->parent) {
        auto it = c->keys.find(std::type_index(type));
        if (it != c->keys.end()) return {const_cast<Container*>(c), &it->second};
    }
    return {nullptr, nullptr};
}

// Adds what was under construction, outermost first, as in "No binding for X (requested by A ->
// B)".
void Container::ThrowMissing(const std::type_info& type) {
    std::string message = "No binding for " + KeyName(type);
    if (!Chain().empty()) {
        message += " (requested by ";
        for (size_t i = 0; i < Chain().size(); ++i) message += (i ? " -> " : "") + Chain()[i].name;
        message += ")";
    }
    throw ContainerError(message);
}

void* Container::ResolveRaw(const std::type_info& type, bool required) {
    auto [owner, key] = FindKey(type);
    if (!owner) {
        // Only a missing binding can give null here; a creation that fails throws even when the
        // type is not required.
        if (required) ThrowMissing(type);
        return nullptr;
    }
    // The binding's own container creates it, so its collaborators come from its own scope.
    void* concrete = owner->Instance(owner->bindings[key->binding]);
    // The instance is kept as an untyped pointer, and the key's own cast turns it into a pointer
    // of the requested type.
    return key->cast(concrete);
}

void* Container::Instance(Binding& binding) {
    switch (binding.kind) {
        case Kind::Instance:
            return binding.instance;
        case Kind::Component:
            if (binding.life.expired()) {
                throw ContainerError("The bound " + binding.name + " on '" + binding.ownerName + "' was destroyed");
            }
            // A bound component is injected before it is handed out. One that is already being
            // injected is returned as it is, so two components may refer to each other, but the
            // one that asks second sees the first before its injection has finished.
            if (binding.target && !binding.target->injected && !binding.target->injecting) {
                InjectTargetNow(*binding.target);
            }
            return binding.instance;
        case Kind::Class:
            break;
    }
    if (binding.state == State::Ready) return binding.instance;
    // Reached when creating this binding led back to it. Its frame is in the chain, and the
    // message starts there, leaving out the callers outside the loop.
    if (binding.state == State::Creating) {
        auto first = std::find_if(Chain().begin(), Chain().end(), [&](const Frame& f) { return f.what == &binding; });
        throw ContainerError("Dependency cycle: " +
                             Joined(static_cast<size_t>(first - Chain().begin()), binding.name));
    }
    binding.state = State::Creating;
    try {
        ChainEntry entry(&binding, binding.name);
        std::shared_ptr<void> made = binding.create(*this);
        binding.instance = made.get();
        owned.push_back(std::move(made));
    } catch (...) {
        // Reset so that a later request tries again instead of reporting a cycle that does not
        // exist.
        binding.state = State::Empty;
        throw;
    }
    binding.state = State::Ready;
    return binding.instance;
}

void Container::Start() {
    if (started) return;
    // Set before the eager pass, so a factory that tries to bind gets the error from CheckOpen and
    // cannot change the list during the walk.
    started = true;
    for (Binding& binding : bindings) {
        if (binding.eager) Instance(binding);
    }
}

// `injecting` stops re-entry while the target's dependencies are resolved. `injected` is set only
// on success, so a target that threw can be tried again.
void Container::InjectTargetNow(InjectTarget& target) {
    target.injecting = true;
    try {
        ChainEntry entry(&target, ContainerError::TypeName(typeid(target)) + ".Construct");
        target.InjectFrom(*this);
    } catch (...) {
        target.injecting = false;
        throw;
    }
    target.injecting = false;
    target.injected = true;
}

void Container::Inject(Component& component) {
    if (auto* target = dynamic_cast<InjectTarget*>(&component); target && !target->injected && !target->injecting) {
        InjectTargetNow(*target);
    }
}

void Container::InjectGameObject(GameObject& root) {
    // Collected first: a Construct may add objects, and those are not part of this pass.
    std::vector<InjectTarget*> targets = root.GetComponentsInChildren<InjectTarget>(true);
    for (InjectTarget* target : targets) {
        // Checked again for each target, because injecting an earlier one may have resolved, and
        // thereby injected, a later one.
        if (!target->injected && !target->injecting) InjectTargetNow(*target);
    }
}

void Container::InjectScene(World& world, const Scene& scene) {
    for (InjectTarget* target : world.FindObjectsOfType<InjectTarget>(true)) {
        auto* component = dynamic_cast<Component*>(target);
        // Leaves out objects kept across scenes, whose handle is 0. The cast to Component is
        // needed to reach the game object.
        if (!component || component->GetGameObject().SceneHandle() != scene.Handle()) continue;
        if (!target->injected && !target->injecting) InjectTargetNow(*target);
    }
}

GameObject* Container::Instantiate(World& world, const Prefab& prefab, Transform* parentTransform) {
    return InstantiateWith(world, [&](const std::function<void(GameObject&)>& inject) {
        return world.Instantiate(prefab, parentTransform, inject);
    });
}

GameObject* Container::Instantiate(World& world, const Prefab& prefab, const Vector3& position,
                                   const Quaternion& rotation, Transform* parentTransform) {
    return InstantiateWith(world, [&](const std::function<void(GameObject&)>& inject) {
        return world.Instantiate(prefab, position, rotation, parentTransform, inject);
    });
}

// The inject callback runs after the prefab is built and before the root becomes active, so
// targets in the copy are wired before they awake.
GameObject* Container::InstantiateWith(World& world,
                                       const std::function<GameObject*(const std::function<void(GameObject&)>&)>& make) {
    GameObject* built = nullptr;
    try {
        return make([&](GameObject& root) {
            // Noted before the injection, so the handler below can find the copy when a target
            // throws.
            built = &root;
            InjectGameObject(root);
        });
    } catch (...) {
        // A half-wired copy must not start running; it never became active, so it goes at once.
        if (built) world.DestroyImmediate(built);
        throw;
    }
}

}  // namespace Engine
