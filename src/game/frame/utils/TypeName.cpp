/*
 * Turns a std::type_info into a readable name with the C++ ABI demangler; the short form is cut
 * from the full one.
 */
#include "game/frame/utils/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Content::Scripts::Utils {

std::string TypeName::Full(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string TypeName::Short(const std::type_info& type) {
    std::string full = Full(type);
    // Drop template arguments, then everything up to the last scope separator.
    if (auto lt = full.find('<'); lt != std::string::npos) full.erase(lt);
    while (!full.empty() && (full.back() == '*' || full.back() == ' ' || full.back() == '&')) full.pop_back();
    // Template arguments had to go first, as a separator inside them would be found instead:
    // "A::B<C::D>" gives "B".
    if (auto sep = full.rfind("::"); sep != std::string::npos) full.erase(0, sep + 2);
    return full;
}

}  // namespace Content::Scripts::Utils
