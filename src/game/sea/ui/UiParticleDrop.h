#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/particles/UiParticleEmitter.h"

#include <functional>

namespace Content::Scripts::UI {

// One pooled burst of catch particles flying from where the catch was to a HUD counter: a tick per
// particle that arrives, a last call once the final one is in, and then it frees itself for its
// pool by deactivating. The emitter is on the same object.
//
//     drop->Init(counterRect, {x, y, 0}, 12, [] { tick sound; }, [] { counter = total; });
class UiParticleDrop : public Engine::Component {
public:
    void Awake() override;

    void Init(const Engine::ScreenRect& target, const Engine::Vector3& uiSpawnPos, int particleCount,
              std::function<void()> onTick, std::function<void()> onLastFinish);
    void Disable();

    Engine::UiParticleEmitter* Emitter() const { return emitter.Get(); }

private:
    Engine::Ref<Engine::UiParticleEmitter> emitter;
    Engine::Subscription tickSubscription;
    Engine::Subscription lastSubscription;
};

}  // namespace Content::Scripts::UI
