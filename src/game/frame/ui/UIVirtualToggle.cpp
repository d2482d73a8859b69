/*
 * Runs a two-state switch by tweening its handle and sprites. A touch gets through to
 * OnToggleSwitched only while no switch is running; that starts two cross-fades and a slide, and
 * the end of the slide flips the state and raises the event. Until then switchState still holds
 * the old state, which is why the targets are picked as its opposite. SetState goes straight to
 * the end result without tweens.
 */
#include "game/frame/ui/UIVirtualToggle.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace UiKit {

namespace {
constexpr float FadedAlpha = 0.8f;  // alpha at the middle of a cross-fade
}  // namespace

void UIVirtualToggle::SetData(const Parts& parts) {
    handleRect = parts.handleRect;
    handleImage = parts.handleImage;
    backgroundImage = parts.backgroundImage;
    handleOn = parts.handleOn;
    handleOff = parts.handleOff;
    backgroundOn = parts.backgroundOn;
    backgroundOff = parts.backgroundOff;
    duration = parts.duration;
    if (Engine::RectTransform* h = handleRect.Get()) {
        // Mirroring is a change of sign, so x = 0 has to be the track's middle: a handle standing
        // at -30 gives off = -30 and on = 30.
        const float x = h->anchoredPosition.x;
        positionOn = -x;
        positionOff = x;
    }
    touch = parts.button ? parts.button->OnClick.Add([this] { Touched(); }) : Engine::Subscription{};
}

void UIVirtualToggle::Touched() {
    if (!isAnimating) OnToggleSwitched();
}

void UIVirtualToggle::SetHandleX(float x) {
    if (Engine::RectTransform* h = handleRect.Get()) h->anchoredPosition.x = x;
}

void UIVirtualToggle::CrossFade(Engine::Image* image, const std::string& sprite) {
    if (!image) return;
    // The tween outlives this call, so its callbacks hold a Ref and test it each time in case the
    // image is gone.
    Engine::Ref<Engine::Image> target = image;
    auto get = [target] { return target ? target->color : Engine::Color{}; };
    auto set = [target](const Engine::Color& c) { if (Engine::Image* i = target.Get()) i->color = c; };
    Engine::Sequence s = Engine::Tweens::CreateSequence();
    s.Append(Engine::Tweens::Fade(get, set, FadedAlpha, duration * 0.5f));
    // The sprite changes at the lowest alpha, halfway through: with a duration of 0.2, after 0.1
    // seconds.
    s.AppendCallback([target, sprite] { if (Engine::Image* i = target.Get()) i->SetSprite(sprite); });
    s.Append(Engine::Tweens::Fade(get, set, 1.0f, duration * 0.5f));
    s.SetLink(&GetGameObject());
}

void UIVirtualToggle::OnToggleSwitched() {
    isAnimating = true;
    CrossFade(handleImage.Get(), switchState ? handleOff : handleOn);
    CrossFade(backgroundImage.Get(), switchState ? backgroundOff : backgroundOn);
    Engine::RectTransform* h = handleRect.Get();
    const float from = h ? h->anchoredPosition.x : 0.0f;
    const float to = switchState ? positionOff : positionOn;
    Engine::Tweens::Float(from, to, duration, [this](float x) { SetHandleX(x); })
        .SetEase(Engine::Ease::OutQuad)
        .SetLink(&GetGameObject())
        .OnComplete([this] { OnStateChanged(); });
}

void UIVirtualToggle::OnStateChanged() {
    isAnimating = false;
    switchState = !switchState;
    OnToggle.Invoke(switchState);
}

void UIVirtualToggle::SetState(bool state) {
    // The state starts as off, so SetState(false) on a fresh toggle returns here and leaves the
    // images' sprites as they are.
    if (state == switchState) return;
    switchState = state;
    SetHandleX(state ? positionOn : positionOff);
    if (Engine::Image* i = handleImage.Get()) i->SetSprite(state ? handleOn : handleOff);
    if (Engine::Image* i = backgroundImage.Get()) i->SetSprite(state ? backgroundOn : backgroundOff);
}

}  // namespace UiKit
