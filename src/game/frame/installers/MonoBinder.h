#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/di/InjectTarget.h"

#include <memory>
#include <type_traits>

namespace Content::Scripts::Installers {

// An installer that sits on a scene object: its component bindings take the services placed on
// that object or its active children.
class MonoBinder : public Engine::Component {
public:
    virtual void InstallBindings(Engine::Container& container) = 0;

protected:
    // The first T on this object or its active children, as the one T, wired at container start.
    // A service written as a plain component with a Construct(...) is wired right after its
    // binding, at its place in the order, as an injectable one would be.
    template <class T>
    void BindService(Engine::Container& container) {
        container.BindComponent<T>(GetGameObject());
        if constexpr (!std::is_base_of_v<Engine::InjectTarget, T> && requires { &T::Construct; }) {
            container.BindFactory<Wiring<T>>([](Engine::Container& c) {
                c.CallConstruct(c.Resolve<T>());
                return std::make_unique<Wiring<T>>();
            });
        }
    }

private:
    template <class T>
    struct Wiring {};
};

}  // namespace Content::Scripts::Installers
