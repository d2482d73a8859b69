#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Content::Scripts::Player::Caffe {

// The dust trail behind the walking character. The engine has no particle system, so the trail
// is an emitter object (puffs built from meshes) that is shown while playing.
class TrailEffect : public Engine::Component {
public:
    explicit TrailEffect(Engine::GameObject* emitter = nullptr) : emitter(emitter) {}

    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }
    // Starts and stops counted, for the checks of who drives the trail.
    int PlayCount() const { return playCount; }

private:
    Engine::Ref<Engine::GameObject> emitter;
    bool playing = false;
    int playCount = 0;
};

}  // namespace Content::Scripts::Player::Caffe
