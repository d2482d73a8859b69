#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/config/ResourceItemSO.h"
#include "game/cafe/player/PlayerSkinData.h"
#include "game/cafe/player/TargetIndicator.h"

#include <memory>
#include <string_view>

namespace Content::Scripts::Cafe::Storage {
class FoodStackStorage;
}

namespace Content::Scripts::Player::Caffe {

class CharacterAnimations;
class CharacterEffects;
class CharacterMovement;

// The cafe's player character: walks with the stick, carries a stack of food, shows the guide arrow
// and wears the cafe or the dive outfit.
class PlayerCaffe : public Engine::Component {
public:
    struct Parts {
        Cafe::Storage::FoodStackStorage* storage = nullptr;
        CharacterMovement* movement = nullptr;
        CharacterAnimations* animations = nullptr;
        CharacterEffects* effects = nullptr;
    };

    // The message the skin-change animation sends at the moment the outfit swaps.
    static constexpr std::string_view SwitchSkinMessage = "SwitchSkin";

    // Template data.
    int capacity = 5;
    const SO::ResourceItemSO* storageItem = nullptr;
    TargetIndicator targetIndicator;
    PlayerSkinData diveSkin;
    PlayerSkinData cafeSkin;

    explicit PlayerCaffe(const Parts& parts);

    void Init();
    void SetIndicatorTarget(Engine::Transform* target);
    void SwitchSkin();
    void EnableSkin(const PlayerSkinData& skin);
    void DisableSkin(const PlayerSkinData& skin);

    Cafe::Storage::FoodStackStorage* Storage() const { return characterStackStorage.Get(); }
    CharacterMovement* Movement() const { return characterMovement.Get(); }
    CharacterAnimations* Animations() const { return characterAnimations.Get(); }
    int CurrentSkinID() const { return currentSkinID; }

    void Update() override;
    bool OnMessage(std::string_view message) override;

private:
    Engine::Ref<Cafe::Storage::FoodStackStorage> characterStackStorage;
    Engine::Ref<CharacterMovement> characterMovement;
    Engine::Ref<CharacterAnimations> characterAnimations;
    Engine::Ref<CharacterEffects> characterEffects;
    int currentSkinID = 0;
};

}  // namespace Content::Scripts::Player::Caffe
