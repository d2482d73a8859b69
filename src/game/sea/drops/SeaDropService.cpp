/*
 * Pays out loot by its kind, crediting the wallet, the dive's record or the oxygen supply.
 * Construct has to run before the first DropItem, because a drop without storage and wallet is
 * logged and lost. The screen and oxygen pointers are looked at on each drop, so a receiver set
 * later serves the drops from then on.
 */
#include "game/sea/drops/SeaDropService.h"

#include "engine/core/Log.h"
#include "game/config/SeaItemSO.h"
#include "game/economy/Wallet.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/frame/storage/StorageService.h"
#include "game/sea/drops/SeaLootReceivers.h"

namespace Content::Scripts::Services::Sea {

using SO::EResourceType;
using SO::ESeaResourceType;

// Call it once per dive: another call would empty the record of what was caught so far, while the
// wallet keeps its share.
void SeaDropService::Construct(Storage::StorageService& storage, Player::Caffe::Wallet& purse,
                               Content::Scripts::Sea::Drops::ISeaLootScreen* lootScreen,
                               Content::Scripts::Sea::Drops::ISeaOxygenDrops* oxygenDrops, AudioService* audio) {
    storageService = &storage;
    wallet = &purse;
    screen = lootScreen;
    oxygen = oxygenDrops;
    audioService = audio;
    // A new dive: the record holds this dive's catch only.
    storageService->SavesDataObject().SeaAccumulatedData().ClearAll();
}

void SeaDropService::DropItem(const Engine::Vector3& position, const SO::SeaItemSO* seaItemSO, int amount) {
    // An amount of 0 is an ordinary roll for an entry whose Min is 0, so it ends here without a
    // log line.
    if (amount <= 0 || !seaItemSO) return;
    if (!storageService || !wallet) {
        Engine::Log::Error("SeaDropService was not wired; a drop of {} is lost", amount);
        return;
    }
    auto& record = storageService->SavesDataObject().SeaAccumulatedData();
    switch (seaItemSO->ResourceType()) {
        case ESeaResourceType::RawFish:
            wallet->Add(EResourceType::RawFish, amount);
            record.AddResource(EResourceType::RawFish, amount);
            if (screen) screen->SpawnFishParticle(position, amount);
            break;
        case ESeaResourceType::Pearl:
            wallet->Add(EResourceType::Pearl, amount);
            record.AddResource(EResourceType::Pearl, amount);
            if (screen) screen->SpawnPearlParticle(position, amount);
            break;
        case ESeaResourceType::Oxygen:
            // The flag is not reset, so a dive without a supply logs one warning however many
            // bubbles are lost.
            if (oxygen) oxygen->SpawnOxygenDrop(position, amount);
            else if (!oxygenWarned) {
                oxygenWarned = true;
                Engine::Log::Warning("No oxygen supply in this dive: oxygen drops are lost");
            }
            break;
        case ESeaResourceType::Experience:
            record.AddExperience(amount);
            break;
        default:
            break;
    }
}

}  // namespace Content::Scripts::Services::Sea
