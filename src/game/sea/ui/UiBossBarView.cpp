/*
 * Drives two fills from one share of health and pops the whole bar in and out by scaling its
 * object. Init puts the bar in its hidden, full state; EnableHpBar and HpBarFill then work
 * independently, so the share can change while the bar is hidden.
 */
#include "game/sea/ui/UiBossBarView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/frame/ui/CustomFill.h"

#include <algorithm>
#include <cmath>

namespace Content::Scripts::UI {

void UiBossBarView::SetData(const Parts& parts) {
    customHpFill = parts.customHpFill;
    customHpWhiteFill = parts.customHpWhiteFill;
}

void UiBossBarView::Init() {
    if (CustomFill* fill = customHpFill.Get()) fill->Init();
    if (CustomFill* white = customHpWhiteFill.Get()) white->Init();
    // A new fight starts at full health, with no trail to catch up.
    value = 1.0f;
    if (CustomFill* fill = customHpFill.Get()) fill->Fill(value, 0.0f);
    if (CustomFill* white = customHpWhiteFill.Get()) white->Fill(value, 0.0f);
    GetGameObject().SetActive(false);
    isEnableHpBar = false;
}

void UiBossBarView::EnableHpBar(bool show) {
    if (show == isEnableHpBar) return;
    isEnableHpBar = show;
    Engine::GameObject& go = GetGameObject();
    Engine::Transform& t = go.GetTransform();
    // A hide still running would otherwise finish later and deactivate a bar that has just been
    // shown again.
    showing.Kill();
    if (show) {
        go.SetActive(true);
        t.SetLocalScale(Engine::Vector3{0.0f});
        showing = Engine::Tweens::Scale(t, 1.0f, ShowDuration);
        return;
    }
    // The tween may finish after the object is gone, so the callback holds a Ref and checks it.
    Engine::Ref<Engine::GameObject> self = go.Self();
    showing = Engine::Tweens::Scale(t, 0.0f, ShowDuration).OnComplete([self] {
        if (Engine::GameObject* g = self.Get()) g->SetActive(false);
    });
}

// NaN, as from 0 health out of 0, is tested separately because std::clamp would let it through.
// For example, 30 of 120 gives 0.25 and -5 of 100 gives 0.
void UiBossBarView::HpBarFill(float share) {
    // A boss hit past its last health point must not push the bar out the other side.
    value = std::isnan(share) ? 0.0f : std::clamp(share, 0.0f, 1.0f);
    if (CustomFill* fill = customHpFill.Get()) fill->Fill(value, 0.0f);
    if (CustomFill* white = customHpWhiteFill.Get()) white->Fill(value, TrailDuration);
}

}  // namespace Content::Scripts::UI
