/*
 * Keeps a stock of one item kind, filled from the player's wallet and emptied into food stacks.
 * Entering the trigger zone starts a timer whose done event moves items from the wallet into
 * storedAmount and saves at once; the flying copies, pulses and running number that follow are
 * only for show. On the way out the order is reversed: GetStoredFood reserves items, DispenseFood
 * sends copies off one by one, and storedAmount falls only when a stack accepts an arrival. Until
 * then pendingSpawns and flights record what is promised, so the same item is not given out twice.
 */
#include "game/cafe/fridge/Refrigerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/cafe/items/IHandOverFeedback.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/cafe/player/PlayerCaffe.h"
#include "game/cafe/player/PlayerService.h"
#include "game/cafe/progress/ProgressHandler.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/cafe/view/Popup.h"
#include "game/config/ResourceItemSO.h"
#include "game/economy/Wallet.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/frame/storage/StorageService.h"
#include "game/items/ItemTemplateLibrary.h"
#include "game/items/ResourceItem.h"

#include <algorithm>
#include <string>

namespace Content::Scripts::Cafe::Area {

void Refrigerator::SetRefrigeratorData(const Parts& parts) { SetRefrigeratorData(parts, Settings{}); }

void Refrigerator::SetRefrigeratorData(const Parts& parts, const Settings& values) {
    settings = values;
    storedItemConfig = parts.storedItemConfig;
    inputTrigger = parts.inputTrigger;
    progressHandler = parts.progressHandler;
    storageView = parts.storageView;
    tutorialTarget = parts.tutorialTarget ? parts.tutorialTarget->GetGameObject().Self() : Engine::Ref<Engine::GameObject>();
}

void Refrigerator::Construct(Player::Caffe::Wallet& w, Services::Caffe::PlayerService* players,
                             Items::IHandOverFeedback* fb, const Items::ItemTemplateLibrary* templates) {
    wallet = &w;
    playerService = players;
    feedback = fb;
    itemTemplates = templates;
}

Engine::Transform* Refrigerator::InteractionPoint() const {
    return inputTrigger ? &inputTrigger->GetTransform() : nullptr;
}

// Falls back to the trigger zone, so the result is null only when both are missing.
Engine::Transform* Refrigerator::TutorialTarget() const {
    return tutorialTarget ? &tutorialTarget->GetTransform() : InteractionPoint();
}

void Refrigerator::Init(const AreaData& data) {
    BaseArea::Init(data);
    // A negative saved amount is read as an empty fridge.
    storedAmount = std::max(0, data.InputResources);
    // Old handlers are dropped even if the zone or timer is now missing, so a repeated Init
    // neither doubles them nor leaves stale ones.
    enterSubscription.Reset();
    exitSubscription.Reset();
    doneSubscription.Reset();
    if (Items::InputTrigger* zone = inputTrigger.Get()) {
        enterSubscription = zone->OnInputTriggerEnter.Add([this] { StartConverting(); });
        exitSubscription = zone->OnInputTriggerExit.Add([this] { StopConverting(); });
    }
    if (Progress::ProgressHandler* timer = progressHandler.Get()) {
        doneSubscription = timer->OnProcessingDone.Add([this] { ConvertCurrencyToResource(); });
        timer->Init(settings.receivingDelay);
    } else {
        Engine::Log::Error("Refrigerator \"{}\" has no filling timer; the player cannot fill it", GetGameObject().Name());
    }
    if (View::Popup* view = storageView.Get()) view->Show();
    UpdateVisuals(storedAmount);
}

// Moves no stock itself; that waits for the timer's done event, so leaving the zone earlier
// converts nothing.
void Refrigerator::StartConverting() {
    if (Progress::ProgressHandler* timer = progressHandler.Get()) timer->StartProgress();
}

void Refrigerator::StopConverting() {
    if (Progress::ProgressHandler* timer = progressHandler.Get()) timer->StopProgress();
}

void Refrigerator::ConvertCurrencyToResource() {
    if (!wallet || !storedItemConfig) return;
    const int available = wallet->GetAmount(storedItemConfig->ResourceType());
    if (available < 0) return;
    const int n = std::min(settings.capacity, available);
    if (n <= 0) return;
    wallet->Withdraw(storedItemConfig->ResourceType(), n);
    const int from = storedAmount;
    storedAmount += n;
    // The stock is settled and saved before the effects start. The routines below only display it,
    // so cutting them short loses no items.
    SaveRefrigeratorValues();
    StartRoutine(AnimateCurrencyFlow());
    StartRoutine(HapticCurrencyFlow(n));
    AnimateStorageView(from);
}

// Returns null when the library, the item config or a usable template is missing; callers must
// expect that.
Engine::GameObject* Refrigerator::FlyingCopy(Engine::Transform* parent, const Engine::Vector3& at) {
    const Engine::Prefab* itemTemplate =
        itemTemplates && storedItemConfig ? itemTemplates->Find(storedItemConfig->ItemTemplate()) : nullptr;
    if (!itemTemplate || !*itemTemplate) return nullptr;
    return GetWorld().Instantiate(*itemTemplate, at, Engine::Math::Identity, parent);
}

// Sends off itemsCount copies whatever amount was converted. The player is looked up anew for each
// copy, because it may move or disappear during the waits; without one the copy starts at the
// trigger zone, or failing that at the fridge itself.
Engine::Routine Refrigerator::AnimateCurrencyFlow() {
    for (int i = 0; i < settings.itemsCount; ++i) {
        const Engine::Vector3 target = GetTransform().Position();
        if (feedback) feedback->PlayTap(target);
        Player::Caffe::PlayerCaffe* player = playerService ? playerService->Player() : nullptr;
        Engine::Transform* from = player ? &player->GetTransform() : nullptr;
        const Engine::Vector3 start =
            (from ? from->Position() : InteractionPoint() ? InteractionPoint()->Position() : target) +
            Engine::Vector3{0.0f, settings.yOffset, 0.0f};
        if (Engine::GameObject* copy = FlyingCopy(from, start)) {
            Engine::Ref<Engine::GameObject> fish(copy);
            Engine::Tweens::Jump(copy->GetTransform(), target, settings.jumpForce, 1, settings.jumpSpeed)
                .SetLink(copy)
                .OnComplete([fish] {
                    if (Engine::GameObject* go = fish.Get()) go->GetWorld().Destroy(go);
                });
        }
        // Fires as a copy sets off, not when it lands, and also when no copy could be made.
        OnItemJumpedIn.Invoke();
        co_await Engine::WaitForSeconds(settings.delayBetweenItems);
    }
}

Engine::Routine Refrigerator::HapticCurrencyFlow(int amount) {
    // One pulse per item up to the limit: with hapticAmount 5, 3 items give 3 pulses and 12 give
    // 5.
    const int pulses = std::min(amount, settings.hapticAmount);
    for (int i = 0; i < pulses; ++i) {
        Content::Scripts::Storage::StorageService* storage = StorageServiceRef();
        // The setting is read before each pulse, so switching it off takes effect in the middle of
        // a run.
        if (feedback && storage && storage->SavesDataObject().GameSettings().IsHapticEnabled()) feedback->PlayLightPulse();
        co_await Engine::WaitForSeconds(settings.hapticDelay);
    }
}

void Refrigerator::AnimateStorageView(int from) {
    UpdateVisuals(storedAmount);
    Engine::Ref<View::Popup> view = storageView;
    if (!view) return;
    // With a delay of 0.1, 5 items and a jumpSpeed of 0.5, the number runs for 0.1 * 5 * 0.5 =
    // 0.25 seconds.
    const float duration = settings.delayBetweenItems * static_cast<float>(settings.itemsCount) * settings.jumpSpeed;
    Engine::Tweens::Float(static_cast<float>(from), static_cast<float>(storedAmount), duration, [view](float value) {
        // The cast drops the fraction, so 6.9 still reads 6 and the label shows whole items.
        if (View::Popup* v = view.Get()) v->SetText(std::to_string(static_cast<int>(value)));
    }).SetLink(&view->GetGameObject());
}

// Promised items are still part of storedAmount, so they are subtracted first: with 10 stored, 3
// on their way and 8 requested, 7 are sent. The result is the number promised, not the number that
// has arrived.
int Refrigerator::GetStoredFood(int amount, Storage::FoodStackStorage& to) {
    const int n = std::min(amount, storedAmount - ItemsInFlight());
    if (n <= 0) return 0;
    // Reserved before the routine starts, so another request made during its waits sees these
    // items as taken.
    pendingSpawns += n;
    StartRoutine(DispenseFood(n, Engine::Ref<Storage::FoodStackStorage>(&to)));
    return n;
}

Engine::Routine Refrigerator::DispenseFood(int amount, Engine::Ref<Storage::FoodStackStorage> to) {
    for (int i = 0; i < amount; ++i) {
        Storage::FoodStackStorage* stack = to.Get();
        Engine::GameObject* copy = stack ? FlyingCopy(&GetTransform(), GetTransform().Position()) : nullptr;
        if (!copy) {
            // Nowhere to fly to (the stack went, or the kind has no look): the fish stays stored.
            pendingSpawns -= amount - i;
            co_return;
        }
        if (auto* item = copy->GetComponent<Items::ResourceItem>()) item->Init(storedItemConfig);
        Engine::Transform& t = copy->GetTransform();
        t.SetParent(&stack->Spawnpoint(), true);
        const Engine::Vector3 size = copy->GetComponent<Items::ResourceItem>()
                                         ? copy->GetComponent<Items::ResourceItem>()->GetMeshSize()
                                         : Engine::Vector3{0.0f};
        Engine::Ref<Engine::GameObject> fish(copy);
        Engine::Ref<Refrigerator> self(this);
        // The item moves from the pending count to the flight list, so ItemsInFlight gives the
        // same total before and after.
        --pendingSpawns;
        flights.push_back(fish);
        Engine::Tweens::LocalJump(t, stack->GetLocalPosition(stack->Count(), size), settings.outJumpForce, 1,
                                  settings.outJumpSpeed)
            .SetLink(copy)
            .OnComplete([fish, to, self] {
                Refrigerator* fridge = self.Get();
                // Taken off the list while the reference still identifies the copy, which is
                // destroyed next. On success storedAmount drops by one too, so the free amount
                // stays level; after a refusal the item is free again.
                if (fridge) std::erase_if(fridge->flights, [&fish](const auto& f) { return f.Get() == fish.Get(); });
                if (Engine::GameObject* go = fish.Get()) go->GetWorld().Destroy(go);
                if (!fridge) return;
                Storage::FoodStackStorage* receiving = to.Get();
                // Only a fish the stack takes leaves the count; a refused one stays stored.
                if (!receiving || !receiving->CanAdd(fridge->storedItemConfig)) return;
                // The flying copy is gone by now; the stack creates its own item, and only then
                // does the fridge lower its count.
                receiving->SpawnAndAdd();
                --fridge->storedAmount;
                fridge->UpdateVisuals(fridge->storedAmount);
                fridge->SaveRefrigeratorValues();
            });
        co_await Engine::WaitForSeconds(settings.outDelayBetweenItems);
    }
}

// Copies destroyed in mid-flight never reach their landing step, so their dead references are
// cleared here and their items count as free again.
int Refrigerator::ItemsInFlight() const {
    std::erase_if(flights, [](const auto& f) { return !f; });
    return pendingSpawns + static_cast<int>(flights.size());
}

// Takes items off the count directly, with no copies flying.
void Refrigerator::RemoveFood(int amount) {
    storedAmount -= amount;
    UpdateVisuals(storedAmount);
    SaveRefrigeratorValues();
}

void Refrigerator::SaveRefrigeratorValues() {
    if (!StorageServiceRef()) return;
    // The stock goes into the field that Init reads as InputResources; the other two amounts have
    // no use here and stay 0.
    Saves().AreaDatas().SetData(AreaData(SaveID(), IsPurchased(), storedAmount, 0, 0));
}

void Refrigerator::UpdateVisuals(int value) {
    if (View::Popup* view = storageView.Get()) view->SetText(std::to_string(value));
}

}  // namespace Content::Scripts::Cafe::Area
