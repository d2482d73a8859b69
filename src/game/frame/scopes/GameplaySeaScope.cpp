/*
 * Latches a flag on the first StartSequence call, which HasStarted then reports.
 */
#include "game/frame/scopes/GameplaySeaScope.h"

namespace Content::Scripts::Scopes {

void GameplaySeaScope::Construct() {}

void GameplaySeaScope::StartSequence() {
    if (started) return;
    started = true;
}

}  // namespace Content::Scripts::Scopes
