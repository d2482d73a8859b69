#include "game/economy/Wallet.h"

#include "game/frame/save/SavesDataObject.h"
#include "game/frame/storage/StorageService.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Content::Scripts::Player::Caffe {

namespace {

// Amounts are ints in the save; a sum past the int range is held at its end instead of wrapping
// (a huge reward must not turn the wallet negative).
int Clamp(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

Wallet::Wallet(Storage::StorageService& service) : storageService(service) {}

int Wallet::GetAmount(EResourceType type) { return storageService.SavesDataObject().Resources().GetAmount(type); }

void Wallet::Add(EResourceType type, int amount) {
    const int64_t sum = static_cast<int64_t>(GetAmount(type)) + amount;
    storageService.SavesDataObject().Resources().SetAmount(type, Clamp(sum));
    OnAmountChanged.Invoke();
}

void Wallet::Withdraw(EResourceType type, int amount) {
    const int64_t rest = static_cast<int64_t>(GetAmount(type)) - amount;
    storageService.SavesDataObject().Resources().SetAmount(type, Clamp(std::max<int64_t>(rest, 0)));
    OnAmountChanged.Invoke();
}

bool Wallet::HasEnough(EResourceType type, int amount) {
    const int held = GetAmount(type);
    return held > 0 && held >= amount;
}

}  // namespace Content::Scripts::Player::Caffe
