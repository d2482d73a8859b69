#pragma once

#include "engine/core/Component.h"
#include "engine/di/Container.h"
#include "engine/di/InjectTarget.h"

#include <type_traits>

namespace Engine {

template <class Base>
class InjectRoot : public Base, public InjectTarget {
public:
    using Base::Base;
};

// A scene component that takes its collaborators through one public operation
// `void Construct(A&, B&, ...)`, called by the container before the component's Awake:
//
//     class Kitchen : public Engine::Injectable<Kitchen> {
//     public:
//         void Construct(Wallet& wallet, CafeService& cafe);
//     };
//
// A component that derives from another injectable one names it as Base
// (`Injectable<FishKitchen, Kitchen>`): the base's Construct runs first, then its own.
template <class Self, class Base = Component>
class Injectable
    : public std::conditional_t<std::is_base_of_v<InjectTarget, Base>, Base, InjectRoot<Base>> {
    using Parent = std::conditional_t<std::is_base_of_v<InjectTarget, Base>, Base, InjectRoot<Base>>;

public:
    using Parent::Parent;

protected:
    void InjectFrom(Container& container) override {
        if constexpr (std::is_base_of_v<InjectTarget, Base>) Base::InjectFrom(container);
        container.CallConstruct(static_cast<Self&>(*this));
    }
};

}  // namespace Engine
