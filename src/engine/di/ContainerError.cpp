/*
 * Turns a type's runtime name into readable text through the C++ ABI demangler, falling back to
 * the raw name.
 */
#include "engine/di/ContainerError.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string ContainerError::TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    if (status == 0 && demangled) return demangled.get();
    return type.name();
}

}  // namespace Engine
