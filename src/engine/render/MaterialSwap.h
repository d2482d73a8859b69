#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace Engine {

class Material;
class MeshRenderer;

// Gives a model's mesh renderers another look at run time and takes it back: the fade of a
// defeated fish, the ghosting of the diver. Each renderer gets its own copy of the swapped-in
// material, built from the look it had (the variant's base colour tints the renderer's own, so a
// white variant keeps every part's colour), so each part fades on its own and nothing else that
// shared its material changes. Restore puts back exactly the material each renderer had.
//
//     swap->CollectRenderers();
//     swap->SwapToTransparent();
//     swap->FadeTo(0.0f, 0.5f).OnComplete([&] { ... });
class MaterialSwap : public Component {
public:
    // Every mesh renderer on this object and under it, in hierarchy order (a swap in place is undone first).
    void CollectRenderers();
    void SetRenderers(const std::vector<MeshRenderer*>& renderers);
    size_t Count() const { return entries.size(); }

    // Swaps in `variant` on every renderer (again from the original look if already swapped).
    void SwapTo(const Material& variant);
    // A blended copy of each renderer's own look, still fully opaque until faded.
    void SwapToTransparent();
    // Back to the materials from before the first swap; a running fade stops.
    void Restore();
    bool IsSwapped() const { return swapped; }
    // The renderer's swapped-in copy; null when not swapped or out of range.
    Material* SwappedMaterial(size_t index) const;

    // Tweens each swapped material's base colour to its original colour times `tint` (alpha too).
    Tween TintTo(const Color& tint, float duration);
    // Tweens each swapped material's alpha, leaving the colours.
    Tween FadeTo(float alpha, float duration);

    void OnDestroy() override;

private:
    struct Entry {
        Ref<MeshRenderer> renderer;
        std::shared_ptr<Material> original;  // what the renderer drew before the swap (may be null)
        std::shared_ptr<Material> swappedIn;
        Color from{1.0f}, to{1.0f};
    };
    Tween Blend(float duration);

    std::vector<Entry> entries;
    Tween running;
    bool swapped = false;
};

}  // namespace Engine
