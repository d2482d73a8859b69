#pragma once

#include "engine/di/Injectable.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Collider;
}
namespace Content::Scripts::SO {
class CurrencyAnimationSO;
}
namespace Content::Scripts::Services {
class AudioService;
}
namespace Content::Scripts::Cafe::Items {
class ResourceItem;
}

namespace Content::Scripts::Player::Caffe {

class Wallet;

// On the cafe player: every 0.25 s empties the first money pile underfoot and flies its coins in,
// crediting each coin's share to the wallet as it arrives.
class CurrencyReceiver : public Engine::Injectable<CurrencyReceiver> {
public:
    static constexpr float PickupInterval = 0.25f;
    static constexpr float PickupRadius = 0.25f;

    // Scene data.
    int maxSounds = 10;
    float delay = 0.02f;  // seconds between two flying coins
    void SetData(const SO::CurrencyAnimationSO* config, uint32_t currencyLayer);
    void Construct(Wallet& wallet, Services::AudioService* audioService);

    void Start() override;
    // Coins taken from piles that have not reached the wallet yet.
    int ItemsInFlight() const { return itemsInFlight; }
    int SoundsPlayed() const { return soundsPlayed; }

private:
    Engine::Routine TryToPickupCurrency();
    Engine::Routine HandleCurrency(std::vector<Engine::Ref<Cafe::Items::ResourceItem>> items);
    void FlyIn(Cafe::Items::ResourceItem& item);

    const SO::CurrencyAnimationSO* config = nullptr;
    uint32_t currencyLayer = 0xFFFFFFFFu;
    Wallet* wallet = nullptr;
    Services::AudioService* audioService = nullptr;
    std::vector<Engine::Collider*> overlaps;
    int itemsInFlight = 0;
    int soundsPlayed = 0;
};

}  // namespace Content::Scripts::Player::Caffe
