#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/di/Injectable.h"
#include "game/frame/pool/PoolMono.h"
#include "game/frame/ui/UIScreen.h"
#include "game/sea/drops/SeaLootReceivers.h"
#include "game/sea/oxygen/IOxygenView.h"

namespace Content::Scripts::Sea::Oxygen {
class SeaOxygenService;
}
#include "game/sea/ui/UiParticleDrop.h"

#include <memory>
#include <string>

namespace Engine {
class Transform;
}
namespace Content::Scripts::Services {
class AssetFactoryService;
class AudioService;
namespace Sea {
class SeaDropService;
class SeaPoolService;
}  // namespace Sea
}  // namespace Content::Scripts::Services
namespace Content::Scripts::Sea::Level {
class UiDepthProgressView;
}

namespace Content::Scripts::UI {

class UIResourceView;
class UiBossBarView;
class UiEndBannerView;
class UiOxygenTimer;

// The dive's HUD: this dive's raw fish and pearls with bursts that fly from the catch to their
// counters, the oxygen gauge, the depth bar, the boss's bar and the three end banners. It only
// shows what the dive tells it. A catch counts at once and shows when its burst is in: at most
// MaxParticles fly, each one ticks the pick-up sound as it lands, and the counter then jumps to the
// whole catch so far.
//
//     hud->SpawnFishParticle(fishPosition, 35);   // 20 particles, 20 ticks, then +35
class MainScreenSeaView : public Engine::Injectable<MainScreenSeaView, Base::UIScreen>,
                          public Sea::Drops::ISeaLootScreen,
                          public Sea::Oxygen::IOxygenView {
public:
    struct Parts {
        UIResourceView* fishCounter = nullptr;
        UIResourceView* pearlCounter = nullptr;
        UiOxygenTimer* uiOxygenTimer = nullptr;
        UiBossBarView* uiBossBarView = nullptr;
        Sea::Level::UiDepthProgressView* uiDepthProgressView = nullptr;
        UiEndBannerView* uiWinView = nullptr;
        UiEndBannerView* uiDeadView = nullptr;
        UiEndBannerView* uiNoOxygenView = nullptr;
        // Where the bursts from the sea's pools fly, over the HUD.
        Engine::Transform* particleParent = nullptr;
    };
    void SetData(Parts parts);

    // The drop service, when there is one, sends its catch here from now on.
    void Construct(Services::Sea::SeaPoolService* seaPoolService, Services::AudioService* audioService,
                   Services::Sea::SeaDropService* seaDropService,
                   Sea::Oxygen::SeaOxygenService* oxygenService = nullptr);

    static constexpr int MaxParticles = 20;  // particles in one burst at most

    void Init();

    void EnableBossHpBar(bool value);
    void UpdateBossFill(float fillValue);
    void EnableOxygenTimer(bool value) override;
    void UpdateOxygen(const std::string& timerText, float fillValue, float maxValue) override;
    void AnimOxygenScale() override;

    void SpawnFishParticle(const Engine::Vector3& worldPos, int amountFish) override;
    void SpawnPearlParticle(const Engine::Vector3& worldPos, int amountPearl) override;
    // The main camera's screen point of `position` (the point itself without a camera).
    Engine::Vector3 WorldToCanvasPosition(const Engine::Vector3& position) const;

    UiEndBannerView* UIWinView() const { return uiWinView.Get(); }
    UiEndBannerView* UIDeadView() const { return uiDeadView.Get(); }
    UiEndBannerView* UiNoOxygenView() const { return uiNoOxygenView.Get(); }
    Sea::Level::UiDepthProgressView* UiDepthProgressView() const { return uiDepthProgressView.Get(); }
    UiOxygenTimer* OxygenTimer() const { return uiOxygenTimer.Get(); }
    UiBossBarView* BossBar() const { return uiBossBarView.Get(); }
    UIResourceView* FishCounter() const { return fishCounter.Get(); }
    UIResourceView* PearlCounter() const { return pearlCounter.Get(); }
    int CurFish() const { return curFish; }
    int CurPearl() const { return curPearl; }

private:
    using DropPool = Pool::PoolMono<UiParticleDrop>;
    void SpawnBurst(DropPool* pool, UIResourceView* counter, const Engine::Vector3& worldPos, int amount, int& total);

    Engine::Ref<UIResourceView> fishCounter;
    Engine::Ref<UIResourceView> pearlCounter;
    Engine::Ref<UiOxygenTimer> uiOxygenTimer;
    Engine::Ref<UiBossBarView> uiBossBarView;
    Engine::Ref<Sea::Level::UiDepthProgressView> uiDepthProgressView;
    Engine::Ref<UiEndBannerView> uiWinView;
    Engine::Ref<UiEndBannerView> uiDeadView;
    Engine::Ref<UiEndBannerView> uiNoOxygenView;
    Engine::Ref<Engine::GameObject> particleParent;
    Services::Sea::SeaPoolService* seaPoolService = nullptr;
    Services::AudioService* audioService = nullptr;
    Sea::Oxygen::SeaOxygenService* oxygen = nullptr;
    int curFish = 0;
    int curPearl = 0;
};

}  // namespace Content::Scripts::UI
