#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/di/ContainerError.h"
#include "engine/di/InjectTarget.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

class Scene;
template <class T>
class BindingBuilder;

// The dependency-injection container that wires the game's services and scene components.
//
// Bindings (all single instances, registered under their own type unless said otherwise):
//   container.Bind<Wallet>();                               class binding, created at Start
//   container.Bind<VisitorFactory>().Lazy();                class binding, created on first request
//   container.Bind<RewardService>().AlsoAs<IDisposable>();  also registered under an interface
//   container.Bind<IInputService, MobileInputService>();    interface binding: a new MobileInputService
//   container.BindComponent<CafeService>(installerObject);  first CafeService on the object or its active children
//   container.BindInstance<CafeConfig>(config);             an existing object (configuration assets)
//   container.BindFactory<Odd>([](Container& c) { ... });   when the constructor cannot be read automatically
// A plain class is built with the constructor that takes the most collaborators
// (`StorageSaver(Wallet&, ExperienceService&)`); they are resolved from this container, left to right.
// Components take theirs through Construct(...) (see Injectable.h). Either way a reference is a
// required collaborator (missing: ContainerError naming it) and a pointer an optional one (audio,
// haptics: null when nothing is bound). `Container&` resolves to the
// container itself, so a factory service can hold its scene's container.
//
// Start() creates the eager bindings and calls Construct of the bound components, in binding order;
// whatever they need is created first, on demand. A lookup that finds nothing here asks the parent:
// a scene container has the application container as parent. Instances live as long as the
// container and are destroyed in reverse creation order.
//
// Errors: composition faults throw ContainerError naming the types (see ContainerError.h):
// "No binding for Game::Wallet (requested by Game::RewardService -> Game::StorageSaver)",
// "Dependency cycle: A -> B -> A". Two components that name each other in Construct are not a
// cycle: both objects exist already, so the second simply receives the first.
//
// Main thread only, like the rest of the composition.
class Container {
public:
    explicit Container(Container* parent = nullptr);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // A scene container, owned by the scene so that it (and every service it created) goes with it.
    static Container& CreateForScene(Scene& scene, Container& parent);

    Container* Parent() const { return parent; }

    // What a binding is looked up by. The pointer type stands for the type because it can be named
    // while the type itself is only declared: a component's Construct may take collaborators its
    // header only forward-declares.
    template <class T>
    static const std::type_info& KeyOf() {
        return typeid(std::remove_cv_t<T>*);
    }
    bool IsStarted() const { return started; }

    template <class T>
    BindingBuilder<T> Bind();
    template <class Interface, class Implementation>
    BindingBuilder<Implementation> Bind();
    template <class T>
    BindingBuilder<T> BindComponent(GameObject& owner);
    template <class T>
    BindingBuilder<T> BindInstance(T& instance);
    template <class T>
    BindingBuilder<T> BindFactory(std::function<std::unique_ptr<T>(Container&)> make);

    // Creates the eager bindings in binding order. A second call does nothing.
    void Start();

    template <class T>
    T& Resolve();
    // Null when nothing here or in a parent is bound to T (creation faults still throw).
    template <class T>
    T* TryResolve();
    template <class T>
    bool HasBinding() const {
        return std::is_same_v<T, Container> || FindKey(KeyOf<T>()).first != nullptr;
    }

    // Calls Construct of the component if it takes collaborators and was not injected yet.
    void Inject(Component& component);
    // Calls Construct of every injectable component of the tree, inactive ones included, depth first.
    void InjectGameObject(GameObject& root);
    // Calls Construct of every injectable component placed in the scene (inactive ones included),
    // in creation order; what another container already wired is left alone.
    void InjectScene(World& world, const Scene& scene);
    // Copies a template: the root is built inactive, every component of the copy is injected,
    // then the root is activated, so Construct runs before Awake. If injection fails the copy is
    // removed again and the error passes on.
    GameObject* Instantiate(World& world, const Prefab& prefab, Transform* parentTransform = nullptr);
    GameObject* Instantiate(World& world, const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                            Transform* parentTransform = nullptr);

    // Used by Injectable<Self>: resolves the parameters of Self::Construct and calls it.
    template <class Self>
    void CallConstruct(Self& self);

private:
    template <class T>
    friend class BindingBuilder;

    enum class Kind { Class, Component, Instance };
    enum class State { Empty, Creating, Ready };
    using Cast = void* (*)(void*);

    struct Binding {
        std::string name;  // the concrete type, readable
        Kind kind = Kind::Class;
        bool eager = true;
        State state = State::Empty;
        void* instance = nullptr;  // points at the concrete type
        std::function<std::shared_ptr<void>(Container&)> create;
        InjectTarget* target = nullptr;   // bound components that take Construct
        std::weak_ptr<const bool> life;   // bound components: gone once destroyed
        std::string ownerName;            // bound components: the scene object they sit on
    };
    struct Key {
        size_t binding;
        Cast cast;
    };

    // Turns a constructor argument into whatever reference the constructor asks for.
    template <class Owner>
    struct AutoArg {
        Container* container;
        template <class U>
            requires(!std::is_same_v<std::remove_cv_t<U>, Owner>)
        operator U&() const {
            return container->Resolve<std::remove_cv_t<U>>();
        }
        // An optional collaborator: none when nothing is bound to it.
        template <class U>
            requires(!std::is_same_v<std::remove_cv_t<U>, Owner> && std::is_class_v<U>)
        operator U*() const {
            return container->TryResolve<std::remove_cv_t<U>>();
        }
    };

    static constexpr size_t MaxCollaborators = 12;

    template <class T, size_t... I>
    static constexpr bool BuildableWith(std::index_sequence<I...>) {
        return requires { T{(static_cast<void>(I), std::declval<AutoArg<T>>())...}; };
    }
    template <class T, size_t N = MaxCollaborators>
    static constexpr size_t CollaboratorCount() {
        if constexpr (BuildableWith<T>(std::make_index_sequence<N>{})) return N;
        else if constexpr (N == 0) return static_cast<size_t>(-1);
        else return CollaboratorCount<T, N - 1>();
    }
    template <class T>
    static std::shared_ptr<void> Build(Container& container) {
        if constexpr (std::is_aggregate_v<T>) {
            return std::make_shared<T>();
        } else {
            constexpr size_t count = CollaboratorCount<T>();
            static_assert(count != static_cast<size_t>(-1),
                          "No constructor of this type takes only collaborators (references or pointers); use BindFactory");
            return [&]<size_t... I>(std::index_sequence<I...>) {
                // Braces: collaborators are resolved left to right, so creation order is predictable.
                return std::shared_ptr<void>(std::shared_ptr<T>(new T{(static_cast<void>(I), AutoArg<T>{&container})...}));
            }(std::make_index_sequence<count>{});
        }
    }

    template <class Interface, class Concrete>
    static void* CastTo(void* concrete) {
        return static_cast<void*>(static_cast<Interface*>(static_cast<Concrete*>(concrete)));
    }

    template <class Self, class C, class... A>
    void CallConstructWith(Self& self, void (C::*construct)(A...));
    template <class Self, class C, class... A>
    void CallConstructWith(Self& self, void (C::*construct)(A...) noexcept);
    // A reference is required (an error names the missing type); a pointer is optional (null when unbound).
    template <class A>
    A Collaborator();

    size_t AddBinding(Binding binding);
    void AddKey(const std::type_info& type, size_t binding, Cast cast);
    // Throws before anything is added, so a refused binding leaves no trace.
    void CheckFree(const std::type_info& type) const;
    std::pair<Container*, const Key*> FindKey(const std::type_info& type) const;
    void* ResolveRaw(const std::type_info& type, bool required);
    void* Instance(Binding& binding);
    void InjectTargetNow(InjectTarget& target);
    void CheckOpen(const std::string& name) const;
    GameObject* InstantiateWith(World& world,
                                const std::function<GameObject*(const std::function<void(GameObject&)>&)>& make);
    [[noreturn]] static void ThrowMissing(const std::type_info& type);

    Container* parent;
    bool started = false;
    std::deque<Binding> bindings;  // stable addresses while creation recurses
    std::unordered_map<std::type_index, Key> keys;
    std::vector<std::shared_ptr<void>> owned;  // creation order
};

// Returned by the Bind operations to refine a binding.
template <class T>
class BindingBuilder {
public:
    BindingBuilder(Container& container, size_t binding) : container(container), binding(binding) {}

    // Created on first request instead of at Start.
    BindingBuilder& Lazy() {
        container.bindings[binding].eager = false;
        return *this;
    }
    // Also resolvable as one of its interfaces (the same instance).
    template <class Interface>
    BindingBuilder& AlsoAs() {
        static_assert(std::is_base_of_v<Interface, T>, "AlsoAs needs a base class of the bound type");
        container.AddKey(Container::KeyOf<Interface>(), binding, &Container::CastTo<Interface, T>);
        return *this;
    }

private:
    Container& container;
    size_t binding;
};

template <class T>
BindingBuilder<T> Container::Bind() {
    return Bind<T, T>();
}

template <class Interface, class Implementation>
BindingBuilder<Implementation> Container::Bind() {
    static_assert(std::is_base_of_v<Interface, Implementation>, "The implementation must derive from the interface");
    Binding b;
    b.name = ContainerError::TypeName(typeid(Implementation));
    b.kind = Kind::Class;
    b.create = &Container::Build<Implementation>;
    CheckFree(KeyOf<Interface>());
    size_t index = AddBinding(std::move(b));
    AddKey(KeyOf<Interface>(), index, &CastTo<Interface, Implementation>);
    return BindingBuilder<Implementation>(*this, index);
}

template <class T>
BindingBuilder<T> Container::BindFactory(std::function<std::unique_ptr<T>(Container&)> make) {
    Binding b;
    b.name = ContainerError::TypeName(typeid(T));
    b.kind = Kind::Class;
    b.create = [make = std::move(make), name = b.name](Container& c) -> std::shared_ptr<void> {
        std::shared_ptr<T> made(make ? make(c) : nullptr);
        if (!made) throw ContainerError("The factory for " + name + " made nothing");
        return made;
    };
    CheckFree(KeyOf<T>());
    size_t index = AddBinding(std::move(b));
    AddKey(KeyOf<T>(), index, &CastTo<T, T>);
    return BindingBuilder<T>(*this, index);
}

template <class T>
BindingBuilder<T> Container::BindInstance(T& instance) {
    Binding b;
    b.name = ContainerError::TypeName(typeid(T));
    b.kind = Kind::Instance;
    b.instance = &instance;
    b.state = State::Ready;
    CheckFree(KeyOf<T>());
    size_t index = AddBinding(std::move(b));
    AddKey(KeyOf<T>(), index, &CastTo<T, T>);
    return BindingBuilder<T>(*this, index);
}

template <class T>
BindingBuilder<T> Container::BindComponent(GameObject& owner) {
    static_assert(std::is_base_of_v<Component, T>, "BindComponent binds scene components");
    const std::string name = ContainerError::TypeName(typeid(T));
    CheckOpen(name);
    // The object itself, then its active children: what the scene shows is what gets bound.
    T* found = owner.GetComponent<T>();
    for (size_t i = 0; !found && i < owner.GetTransform().Children().size(); ++i) {
        found = owner.GetTransform().Children()[i]->GetGameObject().template GetComponentInChildren<T>(false);
    }
    if (!found) throw ContainerError("No " + name + " on '" + owner.Name() + "' or its active children to bind");
    Binding b;
    b.name = name;
    b.kind = Kind::Component;
    b.instance = found;
    b.state = State::Ready;
    b.target = dynamic_cast<InjectTarget*>(static_cast<Component*>(found));
    b.life = found->LifeToken();
    b.ownerName = found->GetGameObject().Name();
    CheckFree(KeyOf<T>());
    size_t index = AddBinding(std::move(b));
    AddKey(KeyOf<T>(), index, &CastTo<T, T>);
    return BindingBuilder<T>(*this, index);
}

template <class T>
T& Container::Resolve() {
    if constexpr (std::is_same_v<T, Container>) {
        return *this;
    } else {
        return *static_cast<T*>(ResolveRaw(KeyOf<T>(), true));
    }
}

template <class T>
T* Container::TryResolve() {
    if constexpr (std::is_same_v<T, Container>) {
        return this;
    } else {
        return static_cast<T*>(ResolveRaw(KeyOf<T>(), false));
    }
}

template <class Self>
void Container::CallConstruct(Self& self) {
    static_assert(requires { &Self::Construct; },
                  "An injectable component needs exactly one public Construct(...) operation");
    CallConstructWith(self, &Self::Construct);
}

template <class Self, class C, class... A>
void Container::CallConstructWith(Self& self, void (C::*construct)(A...)) {
    // Inherited from an injectable base: the base already ran it.
    if constexpr (std::is_same_v<C, Self>) {
        static_assert(((std::is_lvalue_reference_v<A> || std::is_pointer_v<A>) && ...),
                      "Construct takes its collaborators by reference (required) or by pointer (optional)");
        // Braces: resolved left to right.
        std::tuple<A...> arguments{Collaborator<A>()...};
        std::apply([&](auto&&... a) { (self.*construct)(std::forward<decltype(a)>(a)...); }, std::move(arguments));
    }
}

template <class Self, class C, class... A>
void Container::CallConstructWith(Self& self, void (C::*construct)(A...) noexcept) {
    if constexpr (std::is_same_v<C, Self>) {
        static_assert(((std::is_lvalue_reference_v<A> || std::is_pointer_v<A>) && ...),
                      "Construct takes its collaborators by reference (required) or by pointer (optional)");
        std::tuple<A...> arguments{Collaborator<A>()...};
        std::apply([&](auto&&... a) { (self.*construct)(std::forward<decltype(a)>(a)...); }, std::move(arguments));
    }
}

template <class A>
A Container::Collaborator() {
    if constexpr (std::is_pointer_v<A>) {
        return TryResolve<std::remove_cv_t<std::remove_pointer_t<A>>>();
    } else {
        return Resolve<std::remove_cvref_t<A>>();
    }
}

}  // namespace Engine
