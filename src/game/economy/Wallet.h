#pragma once

#include "engine/core/Event.h"
#include "game/config/EResourceType.h"

namespace Content::Scripts::Storage {
class StorageService;
}

namespace Content::Scripts::Player::Caffe {

// The player's money, fish and pearls. Keeps nothing itself: every amount lives in the save
// object's resource list, so a new wallet in the next scene sees the same amounts.
class Wallet {
public:
    using EResourceType = SO::EResourceType;

    explicit Wallet(Storage::StorageService& storageService);

    // A resource never stored reads as 0 and gets a 0 entry in the save.
    int GetAmount(EResourceType type);
    void Add(EResourceType type, int amount);
    // Never leaves less than 0.
    void Withdraw(EResourceType type, int amount);
    // Something is held, and at least `amount`.
    bool HasEnough(EResourceType type, int amount);

    // After every Add and Withdraw, whatever the resource.
    Engine::Event<> OnAmountChanged;

private:
    Storage::StorageService& storageService;
};

}  // namespace Content::Scripts::Player::Caffe
