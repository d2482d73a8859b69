/*
 * Drives the panels over a fish by scaling the fills along x and switching or scaling whole
 * panels. SetData has to come before Init and InitResources, because both work on the parts it
 * stores. Health goes through HpBarFill, which eases the stored amount, while the alert fill is
 * set at once. The two Enable methods act only on a change, so calling them every frame with the
 * same value restarts no tween.
 */
#include "game/sea/fish/FishBar.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/sea/drops/FishDropSettings.h"

#include <algorithm>

namespace Content::Scripts::Sea::Fish {

namespace {
constexpr float PanelTweenTime = 0.2f;  // seconds a panel takes to pop in or out
constexpr float HpFillTime = 0.15f;     // seconds the health fill takes to settle

// Only x changes, so a bar keeps its height and depth. The share is clamped for drawing alone:
// -0.2 draws as an empty bar, while the amount stored by the caller stays -0.2.
void SetFillScale(Engine::Transform* bar, float v) {
    if (!bar) return;
    Engine::Vector3 s = bar->LocalScale();
    s.x = std::clamp(v, 0.0f, 1.0f);
    bar->SetLocalScale(s);
}

void Show(Engine::Transform* panel, bool value) {
    if (panel) panel->GetGameObject().SetActive(value);
}
}  // namespace

void FishBar::SetData(Parts value) { parts = std::move(value); }

void FishBar::Init() {
    SetHpFill(1.0f);
    Show(parts.alertPanel, false);
    Show(parts.fillPanel, false);
    Show(parts.resourcesPanel, false);
}

void FishBar::InitResources(const std::vector<Drops::FishDropSettings>& list) {
    // Switching every entry off first keeps a resource that is missing from the list hidden.
    for (auto& entry : parts.barResourcesArray) entry.Disable();
    for (const auto& setting : list)
        for (auto& entry : parts.barResourcesArray)
            if (entry.ResourceType() == setting.ResourceType()) entry.Init(setting.AmountDrop());
}

void FishBar::UpdateBar() {
    const bool hpShown = parts.fillPanel && parts.fillPanel->GetGameObject().ActiveSelf();
    const bool lootShown = parts.resourcesPanel && parts.resourcesPanel->GetGameObject().ActiveSelf();
    if (!hpShown && !lootShown) return;
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera || !parts.fillPanel) return;
    // Face the camera: the panel's forward points away from it, so its front is seen.
    const Engine::Vector3 from = camera->GetTransform().Position();
    const Engine::Vector3 at = parts.fillPanel->Position();
    // With the camera at z = -10 and the panel at z = 0, the point looked at is z = 10.
    parts.fillPanel->LookAt(at + (at - from));
}

void FishBar::HpBarFill(float v) {
    const float from = hpFillAmount;
    if (!parts.hpFill) {
        SetHpFill(v);
        return;
    }
    // The new ease starts from the amount reached so far, so a hit during an ease causes no jump:
    // stopped at 0.7 on the way to 0.6, the fill goes on from 0.7.
    Engine::Tweens::Kill(parts.hpFill->GetGameObject());
    Engine::Tweens::Float(from, v, HpFillTime, [this](float x) { SetHpFill(x); })
        .SetLink(&parts.hpFill->GetGameObject());
}

void FishBar::SetHpFill(float v) {
    hpFillAmount = v;
    SetFillScale(parts.hpFill, v);
}

void FishBar::AlertBarFill(float v) {
    alertFillAmount = v;
    SetFillScale(parts.alertFill, v);
}

void FishBar::EnableAlertBar(bool v) {
    if (v == isEnableAlert) return;
    isEnableAlert = v;
    Show(parts.alertPanel, v);
}

void FishBar::EnableHpBar(bool v) {
    if (v == isEnableHpBar) return;
    isEnableHpBar = v;
    Engine::Transform* hp = parts.fillPanel;
    Engine::Transform* loot = parts.resourcesPanel;
    if (v) {
        for (Engine::Transform* panel : {hp, loot}) {
            if (!panel) continue;
            Engine::Tweens::Kill(panel->GetGameObject());
            panel->GetGameObject().SetActive(true);
            // Starting from zero gives the full pop-in even when the panel was caught halfway
            // through shrinking.
            panel->SetLocalScale(Engine::Math::Zero);
            Engine::Tweens::Scale(*panel, 1.0f, PanelTweenTime);
        }
        return;
    }
    if (loot) {
        Engine::Tweens::Kill(loot->GetGameObject());
        Engine::Tweens::Scale(*loot, 0.0f, PanelTweenTime);
    }
    if (hp) {
        Engine::Tweens::Kill(hp->GetGameObject());
        // The panel is switched off only after it has shrunk, 0.2 s later. The callback looks it
        // up again through the Ref, as the object may be gone by then.
        Engine::Ref<Engine::GameObject> panel(&hp->GetGameObject());
        Engine::Tweens::Scale(*hp, 0.0f, PanelTweenTime).OnComplete([panel] {
            if (auto* go = panel.Get()) go->SetActive(false);
        });
    }
}

}  // namespace Content::Scripts::Sea::Fish
