#pragma once

#include "engine/anim/Animator.h"
#include "engine/di/Injectable.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

namespace Engine {
class Transform;
}
namespace Content::Scripts::SO {
class ResourceItemSO;
}
namespace Content::Scripts::Services {
class ExperienceService;
}
namespace Content::Scripts::Cafe::Items {
class ResourceItem;
}
namespace Content::Scripts::Cafe::Storage {
class FoodStackStorage;
}
namespace Content::Scripts::Cafe::Progress {
class ProgressHandler;
}
namespace Content::Scripts::Cafe::Visitors {
class Visitor;
}

namespace Content::Scripts::Cafe::Area {

// One seat of a dining area with its plate. A seated visitor wants a number of dishes for the
// player's level; once the plate holds them all it is locked and the visitor eats them one by one
// (each item moves from the plate to the eating point, is eaten for one cycle, then shrinks away).
// The plate stays locked after the meal until the next visitor sits down.
//
//   seat.Init(visitor);  // the visitor has sat down: the plate opens for its order
class SittingPlace : public Engine::Injectable<SittingPlace> {
public:
    static constexpr float ItemMoveTime = 0.25f;    // seconds from plate to eating point
    static constexpr float ItemShrinkTime = 0.25f;  // seconds an eaten item takes to vanish
    static constexpr int MoveInId = Engine::Animator::StringToHash("MoveIn");
    static constexpr int MoveOutId = Engine::Animator::StringToHash("MoveOut");

    struct Parts {
        Storage::FoodStackStorage* placeFoodStorage = nullptr;  // the plate
        Progress::ProgressHandler* progressHandler = nullptr;   // the eating timer
        Engine::Transform* sittingPoint = nullptr;
        Engine::Transform* arrivePoint = nullptr;
        Engine::Transform* eatingFoodPoint = nullptr;
        const SO::ResourceItemSO* inputResource = nullptr;  // what the plate takes
        Engine::Animator* animator = nullptr;               // the chair's "MoveIn" / "MoveOut"
    };
    // Scene data.
    void SetData(const Parts& parts);
    void Construct(Services::ExperienceService& experienceService);

    // A visitor has sat down here (walked in, restored from the save, or seated by the passive cafe).
    void Init(Visitors::Visitor& visitor);
    void SetBusy(bool value) { isBusy = value; }
    void SetProcessingTime(float seconds);
    // Lets go of the visitor (none when the seat was empty).
    Visitors::Visitor* RemoveVisitor();
    void MoveIn();
    void MoveOut();

    bool IsAvailable() const { return !currentVisitor && !isBusy; }
    bool IsBusy() const { return isBusy; }
    int RequiredFood() const { return requiredFood; }
    int RewardAmount() const { return rewardAmount; }
    Visitors::Visitor* CurrentVisitor() const { return currentVisitor.Get(); }
    Items::ResourceItem* CurrentEatingFood() const { return currentEatingFood.Get(); }
    Storage::FoodStackStorage* Storage() const { return placeFoodStorage.Get(); }
    Progress::ProgressHandler* Timer() const { return progressHandler.Get(); }
    Engine::Transform* SittingPoint() const;
    Engine::Transform* ArrivePoint() const;

    Engine::Event<> OnInit;
    Engine::Event<SittingPlace&> OnStarted;
    Engine::Event<SittingPlace&> OnFinish;

private:
    void StartProcessing();
    void UpdateNeededAmount();
    void GetEatingFood();
    void OnProcessed();
    void FinishProcessing();
    void SetEating(bool value);
    void Unsubscribe();

    Engine::Ref<Storage::FoodStackStorage> placeFoodStorage;
    Engine::Ref<Progress::ProgressHandler> progressHandler;
    Engine::Ref<Engine::GameObject> sittingPoint;
    Engine::Ref<Engine::GameObject> arrivePoint;
    Engine::Ref<Engine::GameObject> eatingFoodPoint;
    const SO::ResourceItemSO* inputResource = nullptr;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Visitors::Visitor> currentVisitor;
    Engine::Ref<Items::ResourceItem> currentEatingFood;
    Services::ExperienceService* experienceService = nullptr;
    bool isBusy = false;
    int requiredFood = 0;
    int rewardAmount = 0;
    Engine::Subscription fullSubscription, addedSubscription, doneSubscription;
};

}  // namespace Content::Scripts::Cafe::Area
