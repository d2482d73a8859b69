#pragma once

#include "engine/core/Math.h"
#include "engine/di/Injectable.h"

namespace Content::Scripts::Storage {
class StorageService;
}
namespace Content::Scripts::Player::Caffe {
class Wallet;
}
namespace Content::Scripts::Services {
class AudioService;
}
namespace Content::Scripts::SO {
class SeaItemSO;
}

namespace Content::Scripts::Sea::Drops {
class ISeaLootScreen;
class ISeaOxygenDrops;
}  // namespace Content::Scripts::Sea::Drops

namespace Content::Scripts::Services::Sea {

// Routes every piece of loot by its kind: raw fish and pearls into the wallet and the dive's record
// at once (they are kept however the dive ends) and onto the screen's counters, oxygen into bubbles,
// experience into the record only (it is credited back at the cafe). Wiring it starts a new dive's
// record.
//
//     seaDropService.DropItem(fishPosition, pearlItem, 2);
class SeaDropService : public Engine::Injectable<SeaDropService> {
public:
    // The screen and the oxygen supply are optional: without them their loot only goes where else
    // it goes (a bubble without an oxygen supply is lost, with one warning line).
    void Construct(Storage::StorageService& storageService, Player::Caffe::Wallet& wallet,
                   Content::Scripts::Sea::Drops::ISeaLootScreen* screen,
                   Content::Scripts::Sea::Drops::ISeaOxygenDrops* oxygen, AudioService* audioService);

    void DropItem(const Engine::Vector3& position, const SO::SeaItemSO* seaItemSO, int amount);

    // Set after wiring, by the HUD or the oxygen supply when they arrive later than this service.
    void SetScreen(Content::Scripts::Sea::Drops::ISeaLootScreen* value) { screen = value; }
    void SetOxygen(Content::Scripts::Sea::Drops::ISeaOxygenDrops* value) { oxygen = value; }

private:
    Storage::StorageService* storageService = nullptr;
    Player::Caffe::Wallet* wallet = nullptr;
    Content::Scripts::Sea::Drops::ISeaLootScreen* screen = nullptr;
    Content::Scripts::Sea::Drops::ISeaOxygenDrops* oxygen = nullptr;
    AudioService* audioService = nullptr;
    bool oxygenWarned = false;
};

}  // namespace Content::Scripts::Services::Sea
