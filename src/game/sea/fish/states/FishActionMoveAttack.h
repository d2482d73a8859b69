#pragma once

#include "game/sea/fish/states/FishActionBase.h"

namespace Content::Scripts::Sea::Fish {

// An aggressive fish's ram: a dash through the diver to the point fixed by the wind-up, hurting the
// diver at most once. A dash that cannot reach its point (the fish held by a rock) ends after twice
// the time it should take, as if it had arrived.
class FishActionMoveAttack : public FishActionBase {
public:
    static constexpr float MinDashTime = 0.5f;  // seconds a dash may always take

    void StartState() override;
    void ProcessState() override;
    void EndState() override;

    bool IsAttack() const { return isAttack; }
    float DashTimeLimit() const { return dashTimeLimit; }

private:
    void Arrive();

    bool isAttack = false;
    float dashTime = 0.0f;
    float dashTimeLimit = 0.0f;
};

}  // namespace Content::Scripts::Sea::Fish
