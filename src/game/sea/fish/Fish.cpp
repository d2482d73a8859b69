/*
 * Ties a fish's parts together and carries it from set-up to removal. SetData must come before
 * Construct, which initialises the parts, enters the fish in the registry and subscribes to its
 * health. When the health reports death, Dead stops the behaviour, pays the loot and starts the
 * timed changes of look that end with the object destroyed.
 */
#include "game/sea/fish/Fish.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/sea/drops/FishDrop.h"
#include "game/sea/fish/FishBar.h"
#include "game/sea/effects/MeshFlash.h"
#include "game/sea/fish/FishSettings.h"
#include "game/sea/fish/SeaFishService.h"
#include "game/sea/fish/states/FishActionIdleAlert.h"
#include "game/sea/fish/states/FishStateMachine.h"

namespace Content::Scripts::Sea::Fish {

void Fish::SetData(const Parts& parts) {
    fishSettings = parts.settings;
    fishDrop = parts.drop;
    fishBar = parts.bar;
    meshFlash = parts.flash;
    fishStateMachine = parts.stateMachine;
    fishMovement.SetParts(parts.body, parts.meshRotator, parts.obstacleMask);
    fishAnimator.SetAnimator(parts.animator);
    fishAttack.SetPlayerMask(parts.playerMask);
}

void Fish::Construct(Services::Sea::SeaFishService& registry, Services::Sea::SeaDropService& drops,
                     Services::Sea::SeaPoolService* pools) {
    // Returning here leaves the fish out of the registry and without a death subscription.
    if (!fishSettings || !fishStateMachine) {
        Engine::Log::Error("Fish {} has no settings or state machine; it stays still", GetGameObject().Name());
        return;
    }
    Engine::Transform& root = GetTransform();
    seaFishService = Engine::Ref<Services::Sea::SeaFishService>(&registry);
    if (fishDrop) fishDrop->Init(root, drops, fishBar);
    fishFind.Init(root, *fishSettings, registry);
    fishMovement.Init(root, *fishSettings);
    fishHealth.Init(root, *fishSettings, fishBar, meshFlash, pools);
    fishAttack.Init(root);
    // The first alert of a fresh fish lasts the whole alert time too.
    if (auto* alert = fishStateMachine->GetStateByType<FishActionIdleAlert>())
        alert->SetMaxAlertTime(fishSettings->AlertTime());
    // Comes after the parts' own Init calls, so a state that starts here finds them ready.
    fishStateMachine->Init(this);
    if (fishBar) fishBar->Init();
    registry.AddEnemy(this);
    deadSubscription = fishHealth.OnDead.Add([this] { Dead(); });
}

void Fish::Update() {
    if (fishBar) fishBar->UpdateBar();
    fishHealth.UpdateTakeDamage(Engine::Time::DeltaTime());
}

void Fish::Dead() {
    // Keeps a repeated call from paying the loot twice; OnDestroy also reads the flag to skip a
    // second removal from the registry.
    if (isDead) return;
    isDead = true;
    // Disabled before the velocity is reset, so that no state sets the body moving again.
    if (fishStateMachine) fishStateMachine->SetEnabled(false);
    if (auto* registry = seaFishService.Get()) registry->RemoveEnemy(this);
    fishMovement.ResetVelocity();
    if (fishDrop) fishDrop->Drop();
    Engine::Tweens::Scale(GetTransform(), Engine::Vector3{1.1f}, DeathScaleTime).SetEase(Engine::Ease::OutBack);
    // Also swaps in the transparent look, without which SetTransparentColor does nothing.
    if (meshFlash) meshFlash->SetBaseColor({0.5f, 0.5f, 0.5f, 1.0f}, GreyTime);
    // The fade starts at 0.8 s and takes 0.3 s; removal at 0.8 + 0.35 = 1.15 s leaves 0.05 s to
    // spare at normal time speed.
    Invoke(
        FadeDelay,
        [this] {
            if (meshFlash) meshFlash->SetTransparentColor(FadeTime);
            Invoke(RemoveDelay, [this] { GetWorld().Destroy(&GetGameObject()); }, true);
        },
        true);
}

void Fish::OnDestroy() {
    // A fish removed without dying (its level unloading) leaves the registry too.
    if (auto* registry = seaFishService.Get(); registry && !isDead) registry->RemoveEnemy(this);
}

}  // namespace Content::Scripts::Sea::Fish
