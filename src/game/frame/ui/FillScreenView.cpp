/*
 * Fades a panel by tweening its image from its present colour to black at alpha 1 or 0. Without a
 * panel, Init and EnableFill do nothing.
 */
#include "game/frame/ui/FillScreenView.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace Content::Scripts::UI {

void FillScreenView::SetData(Engine::Image* panel) { panelFill = panel; }

void FillScreenView::Init() {
    if (Engine::Image* p = panelFill.Get()) p->color = Engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
}

void FillScreenView::EnableFill(bool value, float duration) {
    Engine::Image* p = panelFill.Get();
    if (!p) return;
    // The tween outlives this call, so its callbacks hold a Ref and check it on each use rather
    // than keep a raw pointer.
    Engine::Ref<Engine::Image> panel = p;
    Engine::Tweens::ColorTo([panel] { return panel ? panel->color : Engine::Color{}; },
                            [panel](const Engine::Color& c) { if (Engine::Image* i = panel.Get()) i->color = c; },
                            Engine::Color{0.0f, 0.0f, 0.0f, value ? 1.0f : 0.0f}, duration)
        .SetLink(&p->GetGameObject());
}

}  // namespace Content::Scripts::UI
