#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/tween/Tween.h"
#include "game/sea/player/ESeaBonus.h"

#include <vector>

namespace Engine {
class Collider;
class GameObject;
}  // namespace Engine
namespace Content::Scripts::Services {
class AudioService;
}

namespace Content::Scripts::Sea::Bonus {

// A pick-up spot in the level: it rolls one of its kinds by weight when the level is built (a spot
// that rolls None is removed at once), shows that kind's look bobbing and spinning, and when the
// diver touches it hands the bonus to the diver, plays PickUpBonus and flies into the diver.
//
//     root.AddComponent<SeaBonus>(std::vector<SeaBonus::BonusSettings>{{ESeaBonus::Oxygen, 3.0f, bubbles}}, mesh);
class SeaBonus : public Engine::Injectable<SeaBonus> {
public:
    static constexpr int WeightsCapacity = 10;
    static constexpr float SpinDuration = 4.0f;  // seconds per turn about the spot's up axis
    static constexpr float BobHeight = 0.1f;     // world units up and down
    static constexpr float BobDuration = 4.0f;   // seconds one way
    static constexpr float ShrinkDuration = 0.35f;  // seconds to nothing once picked up
    static constexpr float FlyDuration = 0.45f;     // seconds into the diver
    static constexpr float FlyHeight = 1.0f;        // world units above the straight way

    struct BonusSettings {
        ESeaBonus bonusType = ESeaBonus::None;
        float weight = 1.0f;
        Engine::GameObject* bonusObject = nullptr;  // that kind's look; may be none

        ESeaBonus BonusType() const { return bonusType; }
        float Weight() const { return weight; }
        Engine::GameObject* BonusObject() const { return bonusObject; }
    };

    SeaBonus(std::vector<BonusSettings> bonuses, Engine::GameObject* mesh);

    void Construct(Services::AudioService* audioService);
    void Init();
    void CalculateItem();
    ESeaBonus GetBonus();
    void StartAnimation();
    void StopAnimation();
    void Disable(Engine::Transform& player);
    void Dead();

    void OnTriggerEnter(Engine::Collider& other) override;

    ESeaBonus CurBonusType() const { return curBonusType; }
    bool IsPicked() const { return picked; }

private:
    ESeaBonus curBonusType = ESeaBonus::None;
    std::vector<BonusSettings> bonuses;
    Engine::Ref<Engine::GameObject> mesh;
    Services::AudioService* audioService = nullptr;
    std::vector<float> weights;
    Engine::Tween move;
    Engine::Tween rotate;
    bool picked = false;
};

}  // namespace Content::Scripts::Sea::Bonus
