#pragma once

#include "game/sea/fish/states/FishActionBase.h"

namespace Content::Scripts::Sea::Fish {

// An aggressive fish wandering with its alert gauge: the gauge fills while the diver stays
// noticed and drains at the same rate otherwise; full, or a hit, starts the hunt.
class FishActionIdleAlert : public FishActionBase {
public:
    void StartState() override;
    void ProcessState() override;
    void EndState() override;
    void ResetState() override;

    // Fish::Construct sets the gauge's length from the fish's tuning.
    void SetMaxAlertTime(float seconds) { maxAlertTime = seconds; }
    float CurAlertTime() const { return curAlertTime; }

private:
    bool isPointChange = false;
    float curAlertTime = 0.0f;
    float maxAlertTime = 0.0f;
};

}  // namespace Content::Scripts::Sea::Fish
