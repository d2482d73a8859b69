/*
 * Lets colours be read and set by property name. Slot alone turns a name into a field, so setting,
 * reading and testing accept the same names, and a new property needs adding only there.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"

#include <set>
#include <string>

namespace Engine {

namespace {
Color* Slot(Material& m, std::string_view property) {
    if (property == "_BaseColor" || property == "_Color") return &m.baseColor;
    if (property == "_Emission" || property == "_EmissionColor") return &m.emission;
    return nullptr;
}
}  // namespace

bool Material::SetColor(std::string_view property, const Color& value) {
    if (Color* slot = Slot(*this, property)) {
        *slot = value;
        return true;
    }
    // A typo in a property name would otherwise fail silently every frame of a tween.
    static std::set<std::string, std::less<>> warned;
    // The set is shared by all materials, so a name is reported once per run, with the first
    // material that met it. Its comparator allows lookup without building a string.
    if (warned.find(property) == warned.end()) {
        warned.emplace(property);
        Log::Warning("Material '{}' has no colour property '{}'", name, property);
    }
    return false;
}

bool Material::GetColor(std::string_view property, Color& out) const {
    // The cast only lets Slot be reused; the colour is read, not written.
    if (Color* slot = Slot(const_cast<Material&>(*this), property)) {
        out = *slot;
        return true;
    }
    out = Color{0.0f, 0.0f, 0.0f, 1.0f};
    return false;
}

Color Material::GetColor(std::string_view property) const {
    Color c;
    GetColor(property, c);
    return c;
}

bool Material::HasProperty(std::string_view property) const {
    return Slot(const_cast<Material&>(*this), property) != nullptr;
}

}  // namespace Engine
