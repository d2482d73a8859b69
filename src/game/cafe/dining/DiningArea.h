#pragma once

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "game/cafe/area/BaseArea.h"
#include "game/cafe/items/IFoodReceiver.h"

#include <vector>

namespace Engine {
class Collider;
class Transform;
}  // namespace Engine
namespace Content::Scripts::Services {
class ExperienceService;
}
namespace Content::Scripts::Cafe::Currency {
class GridCurrencyStorage;
}
namespace Content::Scripts::Cafe::Visitors {
class VisitorsService;
}

namespace Content::Scripts::Cafe::Area {

class SittingPlace;

// A group of seats with one money pile. The player hands cooked food to the area (its receive
// collider is where the hand-over search finds it) and every item goes to the first seat, in list
// order, whose plate still wants food. A visitor who has eaten pays onto the pile and leaves.
// The pile and the number of seated visitors are saved; meals in progress are not.
class DiningArea : public Engine::Injectable<DiningArea, BaseArea>, public Items::IFoodReceiver {
public:
    static constexpr float DefaultProcessingTime = 1.5f;          // seconds per eaten item
    static constexpr float DefaultStartingProcessingTime = 1.0f;  // seconds per item at the first level

    struct Parts {
        std::vector<SittingPlace*> sittingPlaces;  // in serving order
        Currency::GridCurrencyStorage* gridCurrencyStorage = nullptr;
        Engine::Collider* receiveCollider = nullptr;  // on the object holding this area's receiver
        Engine::Transform* waiterArrivePoint = nullptr;
        Engine::Transform* tutorialTarget = nullptr;
        float processingTime = DefaultProcessingTime;
        float startingProcessingTime = DefaultStartingProcessingTime;
    };
    // Scene data.
    void SetDiningData(const Parts& parts);
    void Construct(Visitors::VisitorsService& visitorsService, Services::ExperienceService& experienceService);

    void Init(const AreaData& data) override;
    void Purchase() override;

    bool CanReceive() const override;
    void TryMoveToReceiver(Items::ResourceItem* item, Storage::FoodStackStorage& from) override;

    void SetProcessingTime();
    void SaveDiningPlace();

    bool HasEmptySpace() const;
    SittingPlace* EmptyPlace() const;
    SittingPlace* BusyPlace() const;
    int OverallNeededFood() const;
    bool HasReward() const;
    int CurrentVisitors() const { return currentVisitors; }
    const std::vector<Engine::Ref<SittingPlace>>& Places() const { return sittingPlaces; }
    Currency::GridCurrencyStorage* CurrencyStorage() const { return gridCurrencyStorage.Get(); }
    Engine::Collider* ReceiveCollider() const { return receiveCollider.Get(); }
    Engine::Transform* WaiterArrivePoint() const;
    Engine::Transform* TutorialTarget() const;

private:
    void RestoreVisitors(int visitors);
    void OnVisitorAdded();
    void OnDiningPlaceStarted(SittingPlace& seat);
    void OnDiningPlaceDone(SittingPlace& seat);
    void Unsubscribe();

    float processingTime = DefaultProcessingTime;
    float startingProcessingTime = DefaultStartingProcessingTime;
    std::vector<Engine::Ref<SittingPlace>> sittingPlaces;
    Engine::Ref<Currency::GridCurrencyStorage> gridCurrencyStorage;
    Engine::Ref<Engine::Collider> receiveCollider;
    Engine::Ref<Engine::GameObject> waiterArrivePoint;
    Engine::Ref<Engine::GameObject> tutorialTarget;
    Visitors::VisitorsService* visitorsService = nullptr;
    Services::ExperienceService* experienceService = nullptr;
    int currentVisitors = 0;

    Engine::Subscription pileSubscription, levelSubscription;
    std::vector<Engine::Subscription> seatSubscriptions;
};

}  // namespace Content::Scripts::Cafe::Area
