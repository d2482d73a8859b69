/*
 * Poses a panel's window and dim from the animator's current state at each late update, keeping no
 * clock of its own. SetData records the resting height and dim alpha that the poses are built
 * from, so it has to run while both are at rest.
 */
#include "game/frame/ui/PanelMotion.h"

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Content::Scripts::UI {

namespace {
constexpr float OpenFromScale = 0.6f;   // of full size, when the pop starts
constexpr float ClosedScale = 0.85f;    // of full size, when the sink ends
constexpr float SinkDistance = 80.0f;   // canvas units the window drops while closing
}  // namespace

void PanelMotion::SetData(const Parts& parts) {
    animator = parts.animator;
    window = parts.window;
    dim = parts.dim;
    if (Engine::Image* d = dim.Get()) dimAlpha = d->color.a;
    if (Engine::RectTransform* w = window.Get()) restY = w->anchoredPosition.y;
}

void PanelMotion::LateUpdate() {
    Engine::Animator* a = animator.Get();
    Engine::RectTransform* w = window.Get();
    if (!a || !w) return;
    const Engine::AnimatorStateInfo state = a->GetCurrentStateInfo(0);
    const float t = std::clamp(state.normalizedTime, 0.0f, 1.0f);
    // These values are the resting pose, used in any state other than the two below.
    float scale = 1.0f, drop = 0.0f, shade = 1.0f;
    if (state.IsName("Opening")) {
        scale = OpenFromScale + (1.0f - OpenFromScale) * Engine::EvaluateEase(Engine::Ease::OutBack, t);
        shade = t;
    } else if (state.IsName("Closing")) {
        // InQuad squares t, so halfway k = 0.25: the scale is 0.9625 and the drop 20, while the
        // dim, which is linear, is at half.
        const float k = Engine::EvaluateEase(Engine::Ease::InQuad, t);
        scale = 1.0f + (ClosedScale - 1.0f) * k;
        drop = SinkDistance * k;
        shade = 1.0f - t;
    }
    w->GetTransform().SetLocalScale(Engine::Vector3{scale, scale, 1.0f});
    // Worked out from the stored rest height, not the current one, so the drop does not add up
    // from frame to frame.
    w->anchoredPosition.y = restY - drop;
    if (Engine::Image* d = dim.Get()) d->color.a = dimAlpha * shade;
}

}  // namespace Content::Scripts::UI
