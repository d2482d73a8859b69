#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

namespace Content::Scripts::Utils {

// Readable type names for log lines and object names.
class TypeName {
public:
    // With namespaces, e.g. "Content::Scripts::Analytics::AnalyticsManager".
    static std::string Full(const std::type_info& type);
    // Without namespaces, template arguments or pointer marks, e.g. "Visitor".
    static std::string Short(const std::type_info& type);

    template <class T>
    static std::string Full() { return Full(typeid(std::remove_cvref_t<std::remove_pointer_t<T>>)); }
    template <class T>
    static std::string Short() { return Short(typeid(std::remove_cvref_t<std::remove_pointer_t<T>>)); }
};

}  // namespace Content::Scripts::Utils
