/*
 * Hides the rope during setup and, on Play, shows it and then fires the animator's trigger. Rope
 * and animator are checked separately, so either may be missing. Nothing here hides the rope again
 * after Play.
 */
#include "game/sea/weapon/PlayerFinalHarpoon.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Content::Scripts::Sea::Weapons {

void PlayerFinalHarpoon::SetData(Engine::Transform* ropeTransform, Engine::Animator* animator) {
    rope = Engine::Ref<Engine::GameObject>(ropeTransform ? &ropeTransform->GetGameObject() : nullptr);
    ropeAnimator = Engine::Ref<Engine::Animator>(animator);
    if (Engine::GameObject* r = rope.Get()) r->SetActive(false);
}

void PlayerFinalHarpoon::Play() {
    if (Engine::GameObject* r = rope.Get()) r->SetActive(true);
    if (Engine::Animator* a = ropeAnimator.Get()) a->SetTrigger(ShootTrigger);
}

}  // namespace Content::Scripts::Sea::Weapons
