/*
 * Runs one particle burst through the emitter on its own object and passes arrivals on to the
 * caller's callbacks. Init can be called again on a reused object, since it resets scale,
 * activation, burst and listeners each time.
 */
#include "game/sea/ui/UiParticleDrop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Content::Scripts::UI {

void UiParticleDrop::Awake() {
    emitter = GetGameObject().GetComponent<Engine::UiParticleEmitter>();
    if (!emitter) Engine::Log::Error("UiParticleDrop \"{}\": no particle emitter on its object", GetGameObject().Name());
}

void UiParticleDrop::Init(const Engine::ScreenRect& target, const Engine::Vector3& uiSpawnPos, int particleCount,
                          std::function<void()> onTick, std::function<void()> onLastFinish) {
    Engine::GameObject& go = GetGameObject();
    go.GetTransform().SetLocalScale(Engine::Vector3{1.0f});
    go.SetActive(true);
    Engine::UiParticleEmitter* e = emitter.Get();
    // Without an emitter there are no ticks; the last call comes at once, inside Init.
    if (!e) {
        // Nothing to fly: the counter still gets its catch.
        if (onLastFinish) onLastFinish();
        Disable();
        return;
    }
    e->SetSpawnPosition({uiSpawnPos.x, uiSpawnPos.y});
    e->SetBurst(particleCount, 0.0f);
    e->SetAttractor(target);
    // The last burst's listeners go with it.
    tickSubscription = e->OnParticleArrived.Add([tick = std::move(onTick)] {
        if (tick) tick();
    });
    // The caller's callback runs before the object is deactivated and so becomes free for reuse.
    lastSubscription = e->OnLastParticleArrived.Add([this, last = std::move(onLastFinish)] {
        if (last) last();
        Disable();
    });
    // Started last, once target and listeners are in place, so no arrival goes unheard.
    e->Play();
}

void UiParticleDrop::Disable() { GetGameObject().SetActive(false); }

}  // namespace Content::Scripts::UI
