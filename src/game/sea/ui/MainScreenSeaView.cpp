/*
 * Passes the dive's values on to the HUD parts and turns each catch into a burst flying to its
 * counter. Parts are held as Refs and tested at each use, so a HUD with some of them missing still
 * works. The drop service is connected in Construct, the oxygen supply only in Init, once the
 * parts are reset. Both kinds of catch share SpawnBurst, which adds to the running total at once
 * and lets the counter catch up when the burst finishes.
 */
#include "game/sea/oxygen/SeaOxygenService.h"
#include "game/sea/ui/MainScreenSeaView.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioService.h"
#include "game/cafe/ui/UIResourceView.h"
#include "game/sea/drops/SeaDropService.h"
#include "game/sea/level/UiDepthProgressView.h"
#include "game/sea/pools/SeaPoolService.h"
#include "game/sea/ui/UiBossBarView.h"
#include "game/sea/ui/UiEndBannerView.h"
#include "game/sea/ui/UiOxygenTimer.h"

#include <algorithm>

namespace Content::Scripts::UI {

namespace {

}  // namespace

// Any part may be null. The particle parent arrives as a Transform but is kept through its
// GameObject, which is what the Ref tracks.
void MainScreenSeaView::SetData(Parts parts) {
    fishCounter = parts.fishCounter;
    pearlCounter = parts.pearlCounter;
    uiOxygenTimer = parts.uiOxygenTimer;
    uiBossBarView = parts.uiBossBarView;
    uiDepthProgressView = parts.uiDepthProgressView;
    uiWinView = parts.uiWinView;
    uiDeadView = parts.uiDeadView;
    uiNoOxygenView = parts.uiNoOxygenView;
    particleParent = Engine::Ref<Engine::GameObject>(parts.particleParent ? &parts.particleParent->GetGameObject() : nullptr);
}

void MainScreenSeaView::Construct(Services::Sea::SeaPoolService* pools, Services::AudioService* audio,
                                  Services::Sea::SeaDropService* drops, Sea::Oxygen::SeaOxygenService* oxygenService) {
    seaPoolService = pools;
    audioService = audio;
    oxygen = oxygenService;
    if (drops) drops->SetScreen(this);
}

// SetView has to stay last: if the supply turned the gauge on during that call, the hiding step
// above would otherwise switch it off again. The totals restart at zero together with the
// counters, so the two agree.
void MainScreenSeaView::Init() {
    if (UiBossBarView* boss = uiBossBarView.Get()) boss->Init();
    curFish = curPearl = 0;
    if (UIResourceView* fish = fishCounter.Get()) fish->InitAmount(0);
    if (UIResourceView* pearl = pearlCounter.Get()) pearl->InitAmount(0);
    // The gauge shows once the oxygen supply starts it.
    if (UiOxygenTimer* timer = uiOxygenTimer.Get()) timer->GetGameObject().SetActive(false);
    // The banners wait for the end of the dive.
    for (UiEndBannerView* banner : {uiWinView.Get(), uiDeadView.Get(), uiNoOxygenView.Get()})
        if (banner) banner->GetGameObject().SetActive(false);
    // The supply drives the gauge from now on (shown as soon as it runs).
    if (oxygen) oxygen->SetView(this);
}

void MainScreenSeaView::EnableBossHpBar(bool value) {
    if (UiBossBarView* boss = uiBossBarView.Get()) boss->EnableHpBar(value);
}

void MainScreenSeaView::UpdateBossFill(float fillValue) {
    if (UiBossBarView* boss = uiBossBarView.Get()) boss->HpBarFill(fillValue);
}

void MainScreenSeaView::EnableOxygenTimer(bool value) {
    if (UiOxygenTimer* timer = uiOxygenTimer.Get()) timer->EnableTimer(value);
}

void MainScreenSeaView::UpdateOxygen(const std::string& timerText, float fillValue, float maxValue) {
    if (UiOxygenTimer* timer = uiOxygenTimer.Get()) timer->UpdateOxygen(timerText, fillValue, maxValue);
}

void MainScreenSeaView::AnimOxygenScale() {
    if (UiOxygenTimer* timer = uiOxygenTimer.Get()) timer->TimerScaleAnim();
}

// The total goes in by reference, and SpawnBurst also uses its address to tell fish from pearls.
void MainScreenSeaView::SpawnFishParticle(const Engine::Vector3& worldPos, int amountFish) {
    SpawnBurst(seaPoolService ? seaPoolService->UiParticleFishPool() : nullptr, fishCounter.Get(), worldPos, amountFish,
               curFish);
}

void MainScreenSeaView::SpawnPearlParticle(const Engine::Vector3& worldPos, int amountPearl) {
    SpawnBurst(seaPoolService ? seaPoolService->UiParticlePearlPool() : nullptr, pearlCounter.Get(), worldPos, amountPearl,
               curPearl);
}

// With 10 fish counted, a catch of 35 makes the total 45 at once, sends 20 particles and sets the
// counter to 45 at the end. If 5 more are caught before that, the first burst already shows 50.
// `total` must be curFish or curPearl itself, not a copy.
void MainScreenSeaView::SpawnBurst(DropPool* pool, UIResourceView* counter, const Engine::Vector3& worldPos, int amount,
                                   int& total) {
    // Taken once, so the burst starts from where the catch was on screen at this moment, even if
    // the camera moves on.
    const Engine::Vector3 screen = WorldToCanvasPosition(worldPos);
    total += amount;
    // The counter shows the whole catch so far when the burst is in, so of two quick catches the
    // first burst to land already shows both.
    Engine::Ref<UIResourceView> shown(counter);
    // The callback runs later, when the HUD or the counter may be gone. It therefore holds Refs
    // and resolves both before touching them.
    Engine::Ref<MainScreenSeaView> self(this);
    // Only this flag is captured, not the reference to the total, which would dangle if the view
    // were destroyed. The current total is read through the view when the burst ends.
    const bool fish = &total == &curFish;
    auto finish = [shown, self, fish] {
        MainScreenSeaView* view = self.Get();
        UIResourceView* c = shown.Get();
        if (view && c) c->UpdateAmount(fish ? view->curFish : view->curPearl);
    };
    UiParticleDrop* burst = pool ? pool->GetFreeElement() : nullptr;
    if (!burst) {
        // No burst to show it with: the counter still shows the catch.
        finish();
        return;
    }
    // A pooled burst is made outside any screen; it flies over the HUD.
    Engine::Transform& over = particleParent ? particleParent->GetTransform() : GetGameObject().GetTransform();
    // A reused burst normally hangs under this parent already and is left there.
    if (burst->GetTransform().Parent() != &over) burst->GetTransform().SetParent(&over, false);
    // The burst flies to the counter's icon, or to the counter itself when it has no icon. Without
    // a counter or a RectTransform the target keeps its default value.
    Engine::ScreenRect target;
    if (counter) {
        Engine::RectTransform* rect = counter->Icon() ? counter->Icon()->GetGameObject().GetComponent<Engine::RectTransform>()
                                                      : counter->GetGameObject().GetComponent<Engine::RectTransform>();
        if (rect) {
            const Engine::UiRect r = rect->TargetRect();
            target = {r.Center(), r.Size()};
        }
    }
    // Limits only the particles, not the amount counted: 7 gives 7, 35 gives 20, and zero or less
    // still gives one, so the burst has something to land.
    const int particleCount = std::clamp(amount, 1, MaxParticles);
    // Copied to a local so that the landing callback captures the service and not this view.
    Services::AudioService* audio = audioService;
    burst->Init(
        target, {screen.x, screen.y, 0.0f}, particleCount,
        [audio, worldPos] {
            // The sound is placed at the catch's world position, not at the counter where the
            // particle lands.
            if (audio) audio->PlayFxSound(::Sounds::ESoundFxType::GetResources, worldPos, 1.0f, 1.0f, 500.0f);
        },
        finish);
}

Engine::Vector3 MainScreenSeaView::WorldToCanvasPosition(const Engine::Vector3& position) const {
    Engine::Camera* camera = Engine::Camera::Main();
    return camera ? camera->WorldToScreenPoint(position) : position;
}

}  // namespace Content::Scripts::UI
