#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Engine {

// A composition fault: a missing binding, a dependency cycle, a type bound twice, a component
// binding with no component. Thrown while the game is being wired (container start, injection,
// resolving), never from per-frame code; it means the installers are wrong, so we fail loudly
// with the readable type names instead of running a half-wired scene.
class ContainerError : public std::runtime_error {
public:
    explicit ContainerError(const std::string& message) : std::runtime_error(message) {}

    // "Content::Scripts::Wallet" rather than the compiler's mangled "N7Content7Scripts6WalletE".
    static std::string TypeName(const std::type_info& type);
};

}  // namespace Engine
