#pragma once

#include "game/sea/fish/states/FishActionBase.h"

namespace Content::Scripts::Sea::Fish {

class FishPrey;

// An aggressive fish winding up a ram: it stops, turns to face the diver, and dashes once its
// wind-up is over and the way through the diver is clear (it keeps waiting while blocked).
class FishActionPrepare : public FishActionBase {
public:
    void StartState() override;
    void ProcessState() override;

private:
    FishPrey* playerSea = nullptr;
    float curTime = 0.0f;
};

}  // namespace Content::Scripts::Sea::Fish
