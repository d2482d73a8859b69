#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// Bit masks over the 32 object layers (bit n = layer n), used by queries and triggers.
class LayerMask {
public:
    static constexpr uint32_t All = 0xFFFFFFFFu;
    static constexpr uint32_t None = 0u;

    // The mask of one layer; layers outside 0..31 give an empty mask (with a warning).
    static uint32_t Of(int layer);
    static uint32_t Of(std::initializer_list<int> layers);
    static bool Contains(uint32_t mask, int layer) {
        return layer >= 0 && layer < 32 && (mask & (1u << static_cast<unsigned>(layer))) != 0;
    }

    // Optional layer names. Layer 0 is "Default" until renamed.
    static void SetLayerName(int layer, std::string name);
    static const std::string& LayerToName(int layer);
    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // Mask of the named layers; unknown names are skipped with a warning.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace Engine
