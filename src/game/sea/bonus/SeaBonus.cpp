/*
 * Runs a pick-up spot from its roll to its end. Construct stores the audio service and rolls a
 * kind, which shows one look and starts the idle motion; Init rolls again. A diver's touch passes
 * the rolled kind on and leads to Disable, which swaps the idle motion for a flight into the diver
 * and destroys the spot on arrival.
 */
#include "game/sea/bonus/SeaBonus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioService.h"
#include "game/frame/utils/Weight.h"
#include "game/sea/player/PlayerSea.h"

namespace Content::Scripts::Sea::Bonus {

SeaBonus::SeaBonus(std::vector<BonusSettings> settings, Engine::GameObject* meshObject)
    : bonuses(std::move(settings)), mesh(meshObject) {
    weights.reserve(WeightsCapacity);
}

void SeaBonus::Construct(Services::AudioService* audio) {
    audioService = audio;
    CalculateItem();
}

void SeaBonus::Init() { CalculateItem(); }

ESeaBonus SeaBonus::GetBonus() {
    if (bonuses.empty()) return ESeaBonus::None;
    weights.clear();
    // Negative weights count as 0 but keep their slot, so weights -2 and 3 become 0 and 3 and the
    // chosen index still fits bonuses.
    for (const BonusSettings& b : bonuses) weights.push_back(b.weight > 0.0f ? b.weight : 0.0f);
    Utils::Weight::RecalculateWeights(weights);
    const int index = Utils::Weight::ChooseRandomIndexFromWeights(weights);
    // An index outside the list falls back to the last entry; the list is known not to be empty
    // here.
    const size_t at = (index >= 0 && static_cast<size_t>(index) < bonuses.size()) ? static_cast<size_t>(index) : bonuses.size() - 1;
    return bonuses[at].bonusType;
}

void SeaBonus::CalculateItem() {
    curBonusType = GetBonus();
    for (const BonusSettings& b : bonuses) {
        if (b.bonusType == curBonusType) {
            // Nothing rolled: the spot goes.
            if (curBonusType == ESeaBonus::None) Dead();
            if (b.bonusObject) b.bonusObject->SetActive(true);
        } else if (b.bonusType != ESeaBonus::None && b.bonusObject) {
            b.bonusObject->SetActive(false);
        }
    }
    // A spot with nothing to offer at all goes too.
    if (bonuses.empty()) Dead();
    StartAnimation();
}

void SeaBonus::StartAnimation() {
    // A second roll may find the old tweens running. They are killed and the pose reset, or the
    // new bob would start from partway up.
    StopAnimation();
    Engine::GameObject* m = mesh.Get();
    if (!m) return;
    Engine::Transform& t = m->GetTransform();
    t.SetLocalRotation(Engine::Math::Identity);
    t.SetLocalPosition(Engine::Vector3{0.0f});
    // A full relative turn at constant speed ends where it began, so the restart shows no jump.
    rotate = Engine::Tweens::LocalRotate(t, Engine::Vector3{0.0f, 360.0f, 0.0f}, SpinDuration, Engine::RotateMode::FastBeyond360)
                 .SetRelative()
                 .SetEase(Engine::Ease::Linear)
                 .SetLoops(-1, Engine::LoopType::Restart);
    move = Engine::Tweens::LocalMove(t, Engine::Vector3{0.0f, BobHeight, 0.0f}, BobDuration)
               .SetEase(Engine::Ease::InOutSine)
               .SetLoops(-1, Engine::LoopType::Yoyo);
}

void SeaBonus::StopAnimation() {
    move.Kill();
    rotate.Kill();
}

void SeaBonus::OnTriggerEnter(Engine::Collider& other) {
    if (picked) return;
    auto* diver = other.GetGameObject().GetComponent<Player::PlayerSea>();
    if (!diver) return;
    // Set before the bonus is handed over, so a further contact cannot give it twice.
    picked = true;
    diver->TakeBonus(curBonusType);
    if (audioService)
        audioService->PlayFxSound(::Sounds::ESoundFxType::PickUpBonus, GetTransform().Position(), 1.0f, 1.0f, 500.0f);
    Disable(diver->GetTransform());
}

void SeaBonus::Disable(Engine::Transform& player) {
    StopAnimation();
    // No second touch while it flies.
    for (Engine::Collider* c : GetGameObject().GetComponents<Engine::Collider>()) c->SetEnabled(false);
    Engine::Transform& t = GetTransform();
    // As a child of the diver, the spot can aim at local zero and still arrive while the diver
    // swims on.
    t.SetParent(&player, true);
    Engine::Tweens::Scale(t, 0.0f, ShrinkDuration).SetEase(Engine::Ease::InQuint);
    Engine::GameObject* self = &GetGameObject();
    // Destruction waits for the jump, the longer tween: the spot has shrunk to nothing at 0.35 s
    // and lands at 0.45 s.
    Engine::Tweens::LocalJump(t, Engine::Vector3{0.0f}, FlyHeight, 1, FlyDuration)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([self] { self->GetWorld().Destroy(self); });
}

void SeaBonus::Dead() { GetWorld().Destroy(&GetGameObject()); }

}  // namespace Content::Scripts::Sea::Bonus
