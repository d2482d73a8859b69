#pragma once

#include "game/sea/fish/states/FishActionBase.h"

namespace Content::Scripts::Sea::Fish {

class FishPrey;

// An aggressive fish swimming at the diver, however far, until it comes close (after a short
// minimum chase) or the diver can no longer be noticed.
class FishActionChase : public FishActionBase {
public:
    static constexpr float MinChaseTime = 0.5f;  // seconds before a ram may begin

    void StartState() override;
    void ProcessState() override;

private:
    FishPrey* playerSea = nullptr;
    float chaseCd = 0.0f;
};

}  // namespace Content::Scripts::Sea::Fish
