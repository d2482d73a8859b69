#pragma once

#include "engine/di/Injectable.h"

namespace Content::Scripts::Scopes {

// The sea's start component: runs the dive's set-up while the sea scene is being built, so the
// level exists before any sea component's first frame.
class GameplaySeaScope : public Engine::Injectable<GameplaySeaScope> {
public:
    void Construct();
    // Called by the sea scene once its container has wired every component; once only.
    void StartSequence();

    bool HasStarted() const { return started; }

private:
    bool started = false;
};

}  // namespace Content::Scripts::Scopes
