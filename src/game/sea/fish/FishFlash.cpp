/*
 * Changes a model's look by tweening the colours of material copies owned by this component.
 * Blink, SetBaseColor and SetTransparentColor first go through Collect, which makes the copies
 * once and hands them to the renderers. The hit glow uses emission and the other two use the base
 * colour, so a flash does not overwrite the tint.
 */
#include "game/sea/fish/FishFlash.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace Content::Scripts::Sea::Fish {

void FishFlash::Collect() {
    if (collected) return;
    // The set of renderers is fixed from here on: a later SetModel or a renderer added to the
    // model is not picked up.
    collected = true;
    renderers = (model ? *model : GetGameObject()).GetComponentsInChildren<Engine::MeshRenderer>(true);
    materials.reserve(renderers.size());
    for (auto* renderer : renderers) {
        // A renderer without a material gets a new default one, so materials stays in step with
        // renderers, index by index.
        auto own = renderer->SharedMaterial() ? renderer->SharedMaterial()->Clone() : std::make_shared<Engine::Material>();
        renderer->SetSharedMaterial(own);
        materials.push_back(std::move(own));
    }
}

void FishFlash::Blink() {
    Collect();
    ++blinkCount;
    for (auto& material : materials) {
        // The tween holds the material weakly and so does not keep it alive. Once it is gone, the
        // getter returns a filler colour and the setter does nothing.
        std::weak_ptr<Engine::Material> weak = material;
        material->emission = {0.9f, 0.9f, 0.9f, 1.0f};
        Engine::Tweens::ColorTo([weak] { auto m = weak.lock(); return m ? m->emission : Engine::Color{0.0f}; },
                                [weak](const Engine::Color& c) { if (auto m = weak.lock()) m->emission = c; },
                                Engine::Color{0.0f, 0.0f, 0.0f, 1.0f}, BlinkTime)
            .SetLink(&GetGameObject());
    }
}

void FishFlash::SetBaseColor(const Engine::Color& color, float duration) {
    Collect();
    for (auto& material : materials) {
        std::weak_ptr<Engine::Material> weak = material;
        Engine::Tweens::ColorTo([weak] { auto m = weak.lock(); return m ? m->baseColor : Engine::Color{0.0f}; },
                                [weak](const Engine::Color& c) { if (auto m = weak.lock()) m->baseColor = c; },
                                color, duration)
            .SetLink(&GetGameObject())
            .SetUpdate(true);
    }
}

void FishFlash::SetTransparentColor(float duration) {
    Collect();
    for (auto& material : materials) {
        // The material is made transparent before the fade starts, so that the falling alpha can
        // show.
        material->transparent = true;
        std::weak_ptr<Engine::Material> weak = material;
        Engine::Tweens::Fade([weak] { auto m = weak.lock(); return m ? m->baseColor : Engine::Color{0.0f}; },
                             [weak](const Engine::Color& c) { if (auto m = weak.lock()) m->baseColor = c; }, 0.0f,
                             duration)
            .SetLink(&GetGameObject())
            .SetUpdate(true);
    }
}

// This does not call Collect, so before the first colour change there is nothing to read and the
// result is Color{1.0f}.
Engine::Color FishFlash::BaseColor() const {
    if (!materials.empty()) return materials.front()->baseColor;
    if (!renderers.empty() && renderers.front()->SharedMaterial()) return renderers.front()->SharedMaterial()->baseColor;
    return Engine::Color{1.0f};
}

}  // namespace Content::Scripts::Sea::Fish
