/*
 * Drives the cafe character once per frame: the movement part walks first, its stick deflection
 * then feeds the move effect and the animations, and the guide arrow is updated last. The parts
 * are held as references that can turn out null, so each is looked up again before use. Outfit
 * swaps come separately, through a message.
 */
#include "game/cafe/player/PlayerCaffe.h"

#include "engine/core/Time.h"
#include "game/cafe/player/CharacterAnimations.h"
#include "game/cafe/player/CharacterEffects.h"
#include "game/cafe/player/CharacterMovement.h"
#include "game/cafe/storage/FoodStackStorage.h"

namespace Content::Scripts::Player::Caffe {

PlayerCaffe::PlayerCaffe(const Parts& parts)
    : characterStackStorage(parts.storage),
      characterMovement(parts.movement),
      characterAnimations(parts.animations),
      characterEffects(parts.effects) {}

void PlayerCaffe::Init() {
    if (auto* s = characterStackStorage.Get()) s->Init(capacity, storageItem);
}

void PlayerCaffe::SetIndicatorTarget(Engine::Transform* target) { targetIndicator.SetTarget(target); }

void PlayerCaffe::SwitchSkin() {
    // Id 0 is the cafe outfit and 1 the dive outfit. The old meshes are hidden before the new ones
    // are shown, so a mesh listed in both outfits stays visible.
    if (currentSkinID == 1) {
        DisableSkin(diveSkin);
        EnableSkin(cafeSkin);
        currentSkinID = 0;
    } else {
        DisableSkin(cafeSkin);
        EnableSkin(diveSkin);
        currentSkinID = 1;
    }
}

void PlayerCaffe::EnableSkin(const PlayerSkinData& skin) {
    for (auto& mesh : skin.skinMeshes)
        if (auto* go = mesh.Get()) go->SetActive(true);
}

void PlayerCaffe::DisableSkin(const PlayerSkinData& skin) {
    for (auto& mesh : skin.skinMeshes)
        if (auto* go = mesh.Get()) go->SetActive(false);
}

void PlayerCaffe::Update() {
    CharacterMovement* movement = characterMovement.Get();
    // Without a movement part the whole frame is skipped, the guide arrow included.
    if (!movement) return;
    movement->Move();
    const Engine::Vector3 v = movement->Velocity();
    // The squared length saves a root, so receivers get 0.25, not 0.5, for a stick at (0.3, 0.4).
    const float squared = v.x * v.x + v.y * v.y;
    if (auto* effects = characterEffects.Get()) effects->HandleMoveEffect(squared);
    if (auto* animations = characterAnimations.Get()) {
        animations->Move(squared);
        const auto* storage = characterStackStorage.Get();
        animations->SetHoldingArms(storage && storage->HasFood());
    }
    targetIndicator.UpdateTargetIndicator(Engine::Time::DeltaTime());
}

bool PlayerCaffe::OnMessage(std::string_view message) {
    if (message != SwitchSkinMessage) return false;
    SwitchSkin();
    return true;
}

}  // namespace Content::Scripts::Player::Caffe
