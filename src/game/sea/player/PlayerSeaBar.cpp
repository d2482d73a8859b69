/*
 * Shows the diver's health as two fills on one panel: the health fill jumps to a new value at once
 * and a white fill slides after it. Init comes after SetData, because it resets and hides the
 * parts set there; it also looks up the camera whose rotation UpdateBar copies. Each part is
 * checked before use, so a missing one is simply skipped.
 */
#include "game/sea/player/PlayerSeaBar.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Content::Scripts::Sea::Player {

void PlayerSeaBar::SetData(const Parts& parts) {
    fillPanel = Engine::Ref<Engine::GameObject>(parts.fillPanel);
    customHpFill = Engine::Ref<Engine::Image>(parts.customHpFill);
    customHpWhiteFill = Engine::Ref<Engine::Image>(parts.customHpWhiteFill);
}

void PlayerSeaBar::Init() {
    cameraMain = Engine::Ref<Engine::Camera>(GetWorld().FindObjectOfType<Engine::Camera>());
    for (Engine::Image* fill : {customHpFill.Get(), customHpWhiteFill.Get()})
        if (fill) fill->SetFillAmount(1.0f);
    // Matches isEnableHpBar, which starts false, so the first EnableHpBar(true) is not taken for a
    // repeat.
    if (Engine::GameObject* panel = fillPanel.Get()) panel->SetActive(false);
}

void PlayerSeaBar::UpdateBar() {
    Engine::GameObject* panel = fillPanel.Get();
    Engine::Camera* camera = cameraMain.Get();
    if (!panel || !panel->ActiveSelf() || !camera) return;
    // Faces the camera the way the camera faces the world, so it reads flat on screen.
    panel->GetTransform().SetRotation(camera->GetTransform().Rotation());
}

void PlayerSeaBar::EnableHpBar(bool value) {
    // A repeated call with the same value must not restart the pop, which would shrink a visible
    // bar back to zero.
    if (value == isEnableHpBar) return;
    isEnableHpBar = value;
    Engine::GameObject* panel = fillPanel.Get();
    if (!panel) return;
    Engine::Transform& t = panel->GetTransform();
    // Ends a hide still in progress; otherwise its completion could switch off a panel that has
    // just been shown again.
    Engine::Tweens::Kill(*panel);
    if (value) {
        panel->SetActive(true);
        t.SetLocalScale(Engine::Vector3{0.0f});
        Engine::Tweens::Scale(t, 1.0f, PopDuration);
    } else {
        Engine::Ref<Engine::GameObject> hidden(panel);
        // The panel stays active until it has shrunk to nothing, since switching it off first
        // would cut the animation short.
        Engine::Tweens::Scale(t, 0.0f, PopDuration).OnComplete([hidden] {
            if (Engine::GameObject* go = hidden.Get()) go->SetActive(false);
        });
    }
}

void PlayerSeaBar::HpBarFill(float value) {
    const float v = std::clamp(value, 0.0f, 1.0f);
    if (Engine::Image* fill = customHpFill.Get()) fill->SetFillAmount(v);
    Engine::Image* trail = customHpWhiteFill.Get();
    if (!trail) return;
    Engine::Ref<Engine::Image> trailRef(trail);
    // A new hit restarts the trail from where it is.
    Engine::Tweens::Kill(trail->GetGameObject());
    // With the trail at 0.8 on its way to 0.6, a hit down to 0.3 sends it from 0.8 to 0.3 over a
    // full TrailDuration.
    Engine::Tweens::Float(trail->FillAmount(), v, TrailDuration, [trailRef](float f) {
        if (Engine::Image* t = trailRef.Get()) t->SetFillAmount(f);
    }).SetLink(&trail->GetGameObject());
}

}  // namespace Content::Scripts::Sea::Player
