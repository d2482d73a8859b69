/*
 * Reads one fish kind's tuning by key into FishTuning, passing an allowed range with each number.
 */
#include "game/sea/fish/FishSettings.h"

namespace Content::Scripts::Sea::Fish {

void FishTuning::Read(Config::ConfigReader& r) {
    using Config::Range;
    // The lower bound stays above zero because FishHealth divides by this value to get the health
    // share.
    r.Read("Health", Health, Range<float>{0.01f, 1e6f});
    r.Read("IsLocalFish", IsLocalFish);
    // These are push strengths, not speeds: under FishMovement's damping, the upper limit of 200
    // settles near 67 units/s.
    r.Read("IdleSwimSpeed", IdleSwimSpeed, Range<float>{0.0f, 200.0f});
    r.Read("ChaseSwimSpeed", ChaseSwimSpeed, Range<float>{0.0f, 200.0f});
    r.Read("AttackSwimSpeed", AttackSwimSpeed, Range<float>{0.0f, 200.0f});
    r.Read("RotateSpeed", RotateSpeed, Range<float>{0.0f, 100.0f});
    r.Read("PrepareRotateSpeed", PrepareRotateSpeed, Range<float>{0.0f, 100.0f});
    r.Read("PlayerDetectRadius", PlayerDetectRadius, Range<float>{0.0f, 100.0f});
    r.Read("IdleSwimRadius", IdleSwimRadius, Range<float>{0.0f, 100.0f});
    r.Read("Damage", Damage, Range<float>{0.0f, 1e6f});
    r.Read("PrepareAttackTime", PrepareAttackTime, Range<float>{0.0f, 60.0f});
    r.Read("AlertTime", AlertTime, Range<float>{0.0f, 60.0f});
}

}  // namespace Content::Scripts::Sea::Fish
