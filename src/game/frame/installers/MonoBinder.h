#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"

namespace Content::Scripts::Installers {

// An installer that sits on a scene object: its component bindings take the services placed on
// that object or its active children.
class MonoBinder : public Engine::Component {
public:
    virtual void InstallBindings(Engine::Container& container) = 0;

protected:
    // The first T on this object or its active children, as the one T; an injectable one receives
    // its Construct at container start, at its place in the binding order.
    template <class T>
    void BindService(Engine::Container& container) {
        container.BindComponent<T>(GetGameObject());
    }
};

}  // namespace Content::Scripts::Installers
