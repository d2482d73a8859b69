#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/cafe/area/BaseArea.h"
#include "game/cafe/fridge/RefrigeratorSO.h"
#include "game/items/ICurrencyReceiver.h"

#include <vector>

namespace Engine {
class Transform;
}
namespace Content::Scripts::SO {
class ResourceItemSO;
}
namespace Content::Scripts::Player::Caffe {
class Wallet;
}
namespace Content::Scripts::Services::Caffe {
class PlayerService;
}
namespace Content::Scripts::Cafe::Items {
class InputTrigger;
class IHandOverFeedback;
class ItemTemplateLibrary;
}  // namespace Content::Scripts::Cafe::Items
namespace Content::Scripts::Cafe::Storage {
class FoodStackStorage;
}
namespace Content::Scripts::Cafe::Progress {
class ProgressHandler;
}
namespace Content::Scripts::Cafe::View {
class Popup;
}

namespace Content::Scripts::Cafe::Area {

// Stores raw fish as a plain count. The player fills it by standing in its zone (the wallet's fish
// jump in, in bulk); the kitchen assistant takes fish out into its carried stack. A fish leaves the
// count only when it lands in the receiving stack, so a stack that filled meanwhile, or a scene
// left mid-flight, loses nothing.
//
//   int promised = fridge->GetStoredFood(carried.EmptySpaceAmount(), carried);
class Refrigerator : public Engine::Injectable<Refrigerator, BaseArea>, public Items::ICurrencyReceiver {
public:
    // Tuning of the filling and emptying shows, from the layout's refrigerator asset.
    using Settings = SO::RefrigeratorSO;
    struct Parts {
        const SO::ResourceItemSO* storedItemConfig = nullptr;
        Items::InputTrigger* inputTrigger = nullptr;
        Progress::ProgressHandler* progressHandler = nullptr;
        View::Popup* storageView = nullptr;
        Engine::Transform* tutorialTarget = nullptr;
    };
    // Scene data.
    void SetRefrigeratorData(const Parts& parts);
    void SetRefrigeratorData(const Parts& parts, const Settings& settings);
    void Construct(Player::Caffe::Wallet& wallet, Services::Caffe::PlayerService* playerService,
                   Items::IHandOverFeedback* feedback, const Items::ItemTemplateLibrary* itemTemplates);

    void Init(const AreaData& data) override;
    void StartConverting();
    void StopConverting();
    void ConvertCurrencyToResource() override;
    // Promises up to `amount` fish (never more than are stored and not already on their way) and
    // flies them into `to`; returns how many were promised.
    int GetStoredFood(int amount, Storage::FoodStackStorage& to);
    // The passive simulation: takes `amount` at once, without a show.
    void RemoveFood(int amount);
    void SaveRefrigeratorValues();
    void UpdateVisuals(int value);

    int StoredAmount() const { return storedAmount; }
    // Fish promised to a stack and not landed yet.
    int ItemsInFlight() const;
    Engine::Transform* InteractionPoint() const;
    Engine::Transform* TutorialTarget() const;
    const Settings& GetSettings() const { return settings; }
    View::Popup* StorageView() const { return storageView.Get(); }

    // Once per in-jump, where the fish starts (the show's sound and feel go with it).
    Engine::Event<> OnItemJumpedIn;

private:
    Engine::Routine AnimateCurrencyFlow();
    Engine::Routine HapticCurrencyFlow(int amount);
    void AnimateStorageView(int from);
    Engine::Routine DispenseFood(int amount, Engine::Ref<Storage::FoodStackStorage> to);
    Engine::GameObject* FlyingCopy(Engine::Transform* parent, const Engine::Vector3& at);

    Settings settings;
    const SO::ResourceItemSO* storedItemConfig = nullptr;
    Engine::Ref<Items::InputTrigger> inputTrigger;
    Engine::Ref<Progress::ProgressHandler> progressHandler;
    Engine::Ref<View::Popup> storageView;
    Engine::Ref<Engine::GameObject> tutorialTarget;
    int storedAmount = 0;
    int pendingSpawns = 0;  // promised fish not yet sent off
    // Fish on their way; a copy that died with its stack (the scene went) no longer counts.
    mutable std::vector<Engine::Ref<Engine::GameObject>> flights;
    Player::Caffe::Wallet* wallet = nullptr;
    Services::Caffe::PlayerService* playerService = nullptr;
    Items::IHandOverFeedback* feedback = nullptr;
    const Items::ItemTemplateLibrary* itemTemplates = nullptr;
    Engine::Subscription enterSubscription, exitSubscription, doneSubscription;
};

}  // namespace Content::Scripts::Cafe::Area
