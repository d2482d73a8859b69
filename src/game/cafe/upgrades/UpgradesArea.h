#pragma once

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "game/cafe/area/BaseArea.h"

namespace Content::Scripts::Cafe::Items {
class InputTrigger;
}
namespace Content::Scripts::Services::Caffe {
class CaffeUIService;
}

namespace Content::Scripts::Cafe::Area {

// The diver's corner of the cafe: once bought, stepping onto its mat opens the upgrade panel.
class UpgradesArea : public Engine::Injectable<UpgradesArea, BaseArea> {
public:
    // Scene data: the mat's zone (under the model holder, so it works only once bought).
    void SetUpgradesData(Items::InputTrigger* trigger);
    // The cafe's screens are optional: without them the mat opens nothing (logged).
    void Construct(Services::Caffe::CaffeUIService* caffeUIService);

    void Init(const AreaData& data) override;
    void OpenUpgradeScreen();

    Items::InputTrigger* Trigger() const { return inputTrigger.Get(); }

private:
    Engine::Ref<Items::InputTrigger> inputTrigger;
    Services::Caffe::CaffeUIService* uiService = nullptr;
    Engine::Subscription enterSubscription;
};

}  // namespace Content::Scripts::Cafe::Area
