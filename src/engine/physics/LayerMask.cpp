/*
 * Builds 32-bit layer masks from indices or names, with the names held in one process-wide table.
 * Bad layers and unknown names add no bits, so a mask built from several keeps its valid ones.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"

#include <array>

namespace Engine {

namespace {

// Being a function-local static, the table is built on first use, so other static initializers can
// call in at any time.
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n{};
        n[0] = "Default";
        return n;
    }();
    return names;
}

}  // namespace

uint32_t LayerMask::Of(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Warning("Layer {} is outside 0..31; empty mask", layer);
        return None;
    }
    return 1u << static_cast<unsigned>(layer);
}

uint32_t LayerMask::Of(std::initializer_list<int> layers) {
    uint32_t mask = None;
    for (int l : layers) mask |= Of(l);
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer > 31) {
        Log::Warning("Layer {} is outside 0..31; name \"{}\" ignored", layer, name);
        return;
    }
    Names()[static_cast<size_t>(layer)] = std::move(name);
}

// The reference points into the live table, so a later rename of that layer shows through it.
const std::string& LayerMask::LayerToName(int layer) {
    static const std::string empty;
    if (layer < 0 || layer > 31) return empty;
    return Names()[static_cast<size_t>(layer)];
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    // With duplicate names the lowest layer wins.
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = None;
    for (auto n : names) {
        int layer = NameToLayer(n);
        if (layer < 0) Log::Warning("Unknown layer name \"{}\" left out of the mask", n);
        else mask |= 1u << static_cast<unsigned>(layer);
    }
    return mask;
}

}  // namespace Engine
