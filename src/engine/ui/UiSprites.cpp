#include "engine/ui/UiSprites.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Engine {

namespace {
constexpr std::array<std::string_view, 3> KnownNames{UiSprites::Circle, UiSprites::Ring, UiSprites::RoundedPanel};
}  // namespace

std::span<const std::string_view> UiSprites::Known() { return KnownNames; }

bool UiSprites::SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool UiSprites::IsKnown(std::string_view name) {
    if (name.empty()) return true;
    return std::any_of(KnownNames.begin(), KnownNames.end(), [&](std::string_view k) { return SameName(k, name); });
}

std::string UiSprites::KnownList() {
    std::string out;
    for (std::string_view k : KnownNames) {
        if (!out.empty()) out += ", ";
        out += k;
    }
    return out;
}

}  // namespace Engine
