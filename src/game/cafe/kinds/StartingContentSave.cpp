/*
 * Restores starting money and dishes from the save and writes every later change back. Both Track
 * overloads follow the same order: look up or seed the entry, fill the pile or stack, then
 * subscribe to its changes. Without a storage service they log an error, use the layout's amounts
 * and save nothing.
 */
#include "game/cafe/kinds/StartingContentSave.h"

#include "engine/core/Log.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/frame/storage/StorageService.h"
#include "game/items/GridCurrencyStorage.h"

#include <algorithm>

namespace Content::Scripts::Cafe {

void StartingContentSave::Construct(Content::Scripts::Storage::StorageService& service) { storageService = &service; }

const StartingContentSave::AreaData& StartingContentSave::Seeded(Save::SavesDataObject& saves, const std::string& id,
                                                                 int visuals, int amount) {
    AreaData& saved = saves.AreaDatas().GetData(id);
    // "Purchased" marks content already handed out: from then on the entry is what lies there.
    if (!saved.IsPurchased()) saved.SetNewData(AreaData(id, true, std::max(0, visuals), std::max(0, amount), 0));
    return saved;
}

// The id and the subscription are single members, so each tracked pile or stack needs its own
// instance.
void StartingContentSave::Track(Currency::GridCurrencyStorage& pile, const std::string& saveId, int visuals, int amount) {
    id = saveId;
    if (!storageService) {
        Engine::Log::Error("StartingContentSave \"{}\": no save to keep the pile in; it starts full", id);
        pile.ForceSet(visuals, amount);
        return;
    }
    Save::SavesDataObject& saves = storageService->SavesDataObject();
    const AreaData& saved = Seeded(saves, id, visuals, amount);
    // A pile holds no negative money, whatever a hand-edited save says.
    const int savedAmount = std::max(0, saved.OutputResources);
    // Money always shows at least one item and an empty pile shows none: a saved amount of 60 with
    // 0 visuals gives 1, while amount 0 with 12 visuals gives 0.
    const int savedVisuals = savedAmount > 0 ? std::max(1, saved.InputResources) : 0;
    pile.ForceSet(savedVisuals, savedAmount);
    Engine::Ref<Currency::GridCurrencyStorage> ref(&pile);
    // Subscribing after ForceSet keeps the restore itself from being saved as a change.
    changedSubscription = pile.OnAmountChanged.Add([this, ref] {
        const Currency::GridCurrencyStorage* p = ref.Get();
        if (!p || !storageService) return;
        // The true flag keeps the entry marked as handed out, so a pile emptied to 0 is not seeded
        // again on the next launch.
        storageService->SavesDataObject().AreaDatas().SetData(AreaData(id, true, p->StoredVisuals(), p->StoredAmount(), 0));
    });
}

void StartingContentSave::Track(Storage::FoodStackStorage& stack, const std::string& saveId, int count) {
    id = saveId;
    int stocked = count;
    if (storageService) {
        const AreaData& saved = Seeded(storageService->SavesDataObject(), id, 0, count);
        stocked = saved.OutputResources;
    } else {
        Engine::Log::Error("StartingContentSave \"{}\": no save to keep the dishes in; the counter starts stocked", id);
    }
    // With a capacity of 8, a saved 12 gives 8 dishes and a negative count gives none.
    stocked = std::clamp(stocked, 0, stack.Capacity());
    for (int i = 0; i < stocked; ++i) stack.SpawnAndAdd();
    if (!storageService) return;
    Engine::Ref<Storage::FoodStackStorage> ref(&stack);
    changedSubscription = stack.OnAmountChanged.Add([this, ref] {
        const Storage::FoodStackStorage* s = ref.Get();
        if (!s || !storageService) return;
        storageService->SavesDataObject().AreaDatas().SetData(AreaData(id, true, 0, s->Count(), 0));
    });
}

}  // namespace Content::Scripts::Cafe
