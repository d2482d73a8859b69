#pragma once

#include "engine/di/Injectable.h"

namespace Content::Scripts::Services {
class AudioService;
}

namespace Content::Scripts::Scopes {

// The cafe's start component: once every component of the cafe exists and is wired, at the
// scene's first frame, it sets the cafe's services up in their fixed order.
class GameplayScope : public Engine::Injectable<GameplayScope> {
public:
    void Construct(Services::AudioService& audioService);
    void Start() override;
    void OnDestroy() override;

    bool HasStarted() const { return started; }

private:
    bool started = false;
    Services::AudioService* audioService = nullptr;
};

}  // namespace Content::Scripts::Scopes
