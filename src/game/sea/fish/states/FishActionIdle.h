#pragma once

#include "game/sea/fish/states/FishActionBase.h"

namespace Content::Scripts::Sea::Fish {

// A peaceful fish wandering until it notices the diver.
class FishActionIdle : public FishActionBase {
public:
    static constexpr float NearTarget = 0.4f;  // world units: a wander point counts as reached

    void StartState() override;
    void ProcessState() override;

private:
    bool isPointChange = false;
};

}  // namespace Content::Scripts::Sea::Fish
