#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The sprite names an Image may carry: the textures the UI renderer generates. An empty name is a
// plain quad of the image's colour. Names match in any case ("circle" is "Circle"), as the renderer
// reads them; layout loaders check names against this list so a typo is caught at start instead of
// showing up as a square.
//
// Beside the three shapes the renderer draws itself, the icons are painted here from primitives
// (discs, ellipses, polygons) in their own colours, so an image shows them best left white:
// Coin, Fish, Pearl, Gear, Star, Knob, SwitchOn, SwitchOff; the diver's upgrades: a harpoon for
// each harpoon level (Harpoon1 wooden, Harpoon2 barbed steel, Harpoon3 a golden three-pronged one),
// the stats' Heart, Bubbles, Bolt and Flipper, a Lock over what is not open yet, and the Arrow
// that points at what to tap; the cafe's places as the level-up panel lists them: Grill, Table,
// Fridge, Chef, Waiter, Lamp, Plant, Parasol and the reception's Bell.
struct UiSprites {
    static constexpr std::string_view Circle = "Circle";
    static constexpr std::string_view Ring = "Ring";
    static constexpr std::string_view RoundedPanel = "RoundedPanel";
    static constexpr std::string_view Coin = "Coin";
    static constexpr std::string_view Fish = "Fish";
    static constexpr std::string_view Pearl = "Pearl";
    static constexpr std::string_view Gear = "Gear";
    static constexpr std::string_view Star = "Star";
    static constexpr std::string_view Knob = "Knob";
    static constexpr std::string_view SwitchOn = "SwitchOn";
    static constexpr std::string_view SwitchOff = "SwitchOff";
    static constexpr std::string_view Harpoon1 = "Harpoon1";
    static constexpr std::string_view Harpoon2 = "Harpoon2";
    static constexpr std::string_view Harpoon3 = "Harpoon3";
    static constexpr std::string_view Heart = "Heart";
    static constexpr std::string_view Bubbles = "Bubbles";
    static constexpr std::string_view Bolt = "Bolt";
    static constexpr std::string_view Flipper = "Flipper";
    static constexpr std::string_view Lock = "Lock";
    static constexpr std::string_view Arrow = "Arrow";
    static constexpr std::string_view Grill = "Grill";
    static constexpr std::string_view Table = "Table";
    static constexpr std::string_view Fridge = "Fridge";
    static constexpr std::string_view Chef = "Chef";
    static constexpr std::string_view Waiter = "Waiter";
    static constexpr std::string_view Lamp = "Lamp";
    static constexpr std::string_view Plant = "Plant";
    static constexpr std::string_view Parasol = "Parasol";
    static constexpr std::string_view Bell = "Bell";

    static std::span<const std::string_view> Known();
    // Empty or one of Known(), in any case.
    static bool IsKnown(std::string_view name);
    // Case-insensitive comparison of two sprite names.
    static bool SameName(std::string_view a, std::string_view b);
    // "Circle, Ring, RoundedPanel, ...", for messages.
    static std::string KnownList();

    // An icon's pixels: RGBA8, rows bottom-up, anti-aliased; empty for a name that is not an icon.
    struct Painted {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba;
    };
    static bool IsPainted(std::string_view name);
    // `size` is the height in pixels (the switches are twice as wide as tall).
    static Painted Paint(std::string_view name, int size = 128);
};

}  // namespace Engine
