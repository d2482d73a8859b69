#pragma once

#include "engine/core/Math.h"

namespace Content::Scripts::Sea::Fish {
class Fish;
}
namespace Content::Scripts::Sea::Boss {
class Boss;
}

namespace Content::Scripts::Sea::Player {

// What the diver's states ask of its target search: a fish in range is first a candidate, then,
// the next frame, a confirmed target (in range, alive, nothing in the way); the confirmed target
// stays the target while it is alive and in range.
class PlayerSeaTargeting {
public:
    virtual ~PlayerSeaTargeting() = default;
    // Asked every frame while swimming freely: true once a target is confirmed this frame.
    virtual bool FishFind() = 0;
    // A confirmed target exists.
    virtual bool IsFishFind() const = 0;
    // The confirmed target is still alive and within range (obstacles only when asked).
    virtual bool HasFish(bool checkObstacles) = 0;
    // Where the confirmed target is.
    virtual Engine::Vector3 TargetPosition() const = 0;
    // The fish the harpoons are for (candidate or confirmed); none when there is none or it is gone.
    virtual Fish::Fish* CurEnemyFish() const = 0;
    // The level's boss, which the boss fight aims at; none when the search knows no level.
    virtual Boss::Boss* CurEnemyBoss() const { return nullptr; }
};

}  // namespace Content::Scripts::Sea::Player
