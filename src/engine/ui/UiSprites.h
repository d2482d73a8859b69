#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Engine {

// The sprite names an Image may carry: the textures the UI renderer generates. An empty name is a
// plain quad of the image's colour. Names match in any case ("circle" is "Circle"), as the renderer
// reads them; layout loaders check names against this list so a typo is caught at start instead of
// showing up as a square.
struct UiSprites {
    static constexpr std::string_view Circle = "Circle";
    static constexpr std::string_view Ring = "Ring";
    static constexpr std::string_view RoundedPanel = "RoundedPanel";

    static std::span<const std::string_view> Known();
    // Empty or one of Known(), in any case.
    static bool IsKnown(std::string_view name);
    // Case-insensitive comparison of two sprite names.
    static bool SameName(std::string_view a, std::string_view b);
    // "Circle, Ring, RoundedPanel", for messages.
    static std::string KnownList();
};

}  // namespace Engine
