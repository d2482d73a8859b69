/*
 * Plays a banner as one tween sequence: pop, hold, short delay, then the caller's callback. The
 * banner does not hide itself when the sequence ends.
 */
#include "game/sea/ui/UiEndBannerView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Content::Scripts::UI {

void UiEndBannerView::SetData(const Parts& parts) {
    panel = parts.panel;
    // Negative, infinite or NaN lengths become 0, so that step of the clip takes no time.
    auto seconds = [](float value) { return std::isfinite(value) && value >= 0.0f ? value : 0.0f; };
    popDuration = seconds(parts.popDuration);
    holdDuration = seconds(parts.holdDuration);
}

void UiEndBannerView::Play(std::function<void()> onFinish) {
    Engine::GameObject& go = GetGameObject();
    go.SetActive(true);
    // Replaying drops the earlier sequence, including a callback it had not reached yet.
    clip.Kill();
    clip = Engine::Tweens::CreateSequence();
    if (Engine::RectTransform* p = panel.Get()) {
        p->GetTransform().SetLocalScale(Engine::Vector3{0.0f});
        clip.Append(Engine::Tweens::Scale(p->GetTransform(), 1.0f, popDuration).SetEase(Engine::Ease::OutBack));
    } else {
        Engine::Log::Error("UiEndBannerView \"{}\": no panel to show; only its wait runs", go.Name());
        // Waits as long as the pop would have taken, so onFinish still comes at the usual moment.
        clip.AppendInterval(popDuration);
    }
    // With the default lengths the callback comes after 0.5 + 1.5 + 0.2 = 2.2 s.
    clip.AppendInterval(holdDuration + FinishDelay);
    clip.AppendCallback([finish = std::move(onFinish)] {
        if (finish) finish();
    });
    clip.SetUpdate(true);
    clip.SetLink(&go);
}

}  // namespace Content::Scripts::UI
