#include "game/frame/scopes/GameplayScope.h"

namespace Content::Scripts::Scopes {

void GameplayScope::Construct() {}

void GameplayScope::Start() {
    if (started) return;
    started = true;
}

void GameplayScope::OnDestroy() {}

}  // namespace Content::Scripts::Scopes
