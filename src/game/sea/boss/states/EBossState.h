#pragma once

namespace Content::Scripts::Sea::Boss {

// The boss's fighting states: resting between volleys, and one volley.
enum class EBossState { Idle = 0, Attack = 1 };

}  // namespace Content::Scripts::Sea::Boss
