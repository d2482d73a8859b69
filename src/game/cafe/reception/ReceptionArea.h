#pragma once

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/routine/Routine.h"
#include "game/cafe/area/BaseArea.h"

namespace Engine {
class Transform;
}
namespace Content::Scripts::Services {
class AudioService;
class ExperienceService;
class HapticService;
}  // namespace Content::Scripts::Services
namespace Content::Scripts::Cafe::Currency {
class GridCurrencyStorage;
}
namespace Content::Scripts::Cafe::Items {
class InputTrigger;
}
namespace Content::Scripts::Cafe::Progress {
class ProgressHandler;
}
namespace Content::Scripts::Cafe::View {
class Popup;
}
namespace Content::Scripts::Cafe::Visitors {
class VisitorsService;
}

namespace Content::Scripts::Cafe::Area {

class CafeService;

// The counter where the visitor line starts. While the player stands in its zone (or always, once
// the reception assistant is bought) it sends the front visitor to a free seat every serving cycle
// and earns a small reward in banknotes on its own pile. With no free seat anywhere it shows the
// no-space sign and pauses.
class ReceptionArea : public Engine::Injectable<ReceptionArea, BaseArea> {
public:
    static constexpr float DefaultProcessTime = 1.5f;                 // seconds per seated visitor
    static constexpr float DefaultIdleProcessTime = 1.5f;             // seconds between automatic checks
    static constexpr float DefaultStayingProgressRequestTime = 0.25f;  // seconds between checks while the player stands here
    static constexpr float SeatWatchInterval = 1.0f;                  // seconds between sign updates

    struct Parts {
        Currency::GridCurrencyStorage* currencyStorage = nullptr;
        Items::InputTrigger* inputTrigger = nullptr;
        Progress::ProgressHandler* progressHandler = nullptr;         // serving
        Progress::ProgressHandler* stayingProgressHandler = nullptr;  // checking
        Engine::Transform* tutorialTarget = nullptr;
        View::Popup* noSpacePopup = nullptr;
        float processTime = DefaultProcessTime;
        float idleProcessTime = DefaultIdleProcessTime;
        float stayingProgressRequestTime = DefaultStayingProgressRequestTime;
    };
    // Scene data.
    void SetReceptionData(const Parts& parts);
    // Audio and haptics are optional (without them the reception serves silently).
    void Construct(Visitors::VisitorsService& visitorsService, CafeService& cafeService,
                   Services::ExperienceService& experienceService, Services::AudioService* audioService,
                   Services::HapticService* hapticService);

    void Init(const AreaData& data) override;
    void Activate() override;
    void InitPurchased();
    void TryToStartProcess();
    void ProcessReception();
    void StopProcess();
    void ProcessReward(int amount);
    void MakeAutomatic();
    void SaveReception();

    bool IsAutomatic() const { return isAutomatic; }
    int ArrivedVisitors() const;
    bool HasFreeSeat() const;
    Engine::Transform* TutorTarget() const;
    Currency::GridCurrencyStorage* CurrencyStorage() const { return currencyStorage.Get(); }
    Progress::ProgressHandler* ServingTimer() const { return progressHandler.Get(); }
    Progress::ProgressHandler* CheckTimer() const { return stayingProgressHandler.Get(); }
    View::Popup* NoSpacePopup() const { return noSpacePopup.Get(); }
    Items::InputTrigger* Trigger() const { return inputTrigger.Get(); }

private:
    Engine::Routine UpdateVisuals();
    void ShowNoSpace(bool value);
    void UnsubscribeTrigger();
    void Unsubscribe();

    float processTime = DefaultProcessTime;
    float idleProcessTime = DefaultIdleProcessTime;
    float stayingProgressRequestTime = DefaultStayingProgressRequestTime;
    Engine::Ref<Currency::GridCurrencyStorage> currencyStorage;
    Engine::Ref<Items::InputTrigger> inputTrigger;
    Engine::Ref<Progress::ProgressHandler> progressHandler;
    Engine::Ref<Progress::ProgressHandler> stayingProgressHandler;
    Engine::Ref<Engine::GameObject> tutorialTarget;
    Engine::Ref<View::Popup> noSpacePopup;
    Visitors::VisitorsService* visitorsService = nullptr;
    CafeService* cafeService = nullptr;
    Services::ExperienceService* experienceService = nullptr;
    Services::AudioService* audioService = nullptr;
    Services::HapticService* hapticService = nullptr;
    bool isAutomatic = false;
    Engine::RoutineHandle seatWatch;

    Engine::Subscription pileSubscription, enterSubscription, exitSubscription, checkSubscription, servingSubscription;
};

}  // namespace Content::Scripts::Cafe::Area
