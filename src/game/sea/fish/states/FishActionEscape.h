#pragma once

#include "game/sea/fish/states/FishActionBase.h"

namespace Content::Scripts::Sea::Fish {

class FishPrey;

// A peaceful fish fleeing while the diver stays noticed.
class FishActionEscape : public FishActionBase {
public:
    void StartState() override;
    void ProcessState() override;

private:
    FishPrey* playerSea = nullptr;
};

}  // namespace Content::Scripts::Sea::Fish
