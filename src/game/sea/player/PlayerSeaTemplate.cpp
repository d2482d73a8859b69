/*
 * Assembles the diver on a template's root: the state machine, its states and the PlayerSea that
 * ties them to the body all become components of that one object. This is wiring only; the machine
 * is started later by PlayerSea::Init, once the dive's services are at hand.
 */
#include "game/sea/player/PlayerSeaTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/sea/level/SeaLayers.h"
#include "game/sea/player/DiverBody.h"
#include "game/sea/player/PlayerSea.h"
#include "game/sea/player/PlayerSeaStateMachine.h"
#include "game/sea/player/states/PlayerActionAim.h"
#include "game/sea/player/states/PlayerActionBossFight.h"
#include "game/sea/player/states/PlayerActionMove.h"
#include "game/sea/weapon/PlayerFinalHarpoon.h"
#include "game/sea/weapon/PlayerWeapon.h"

namespace Content::Scripts::Sea::Player {

void AddPlayerSea(Engine::GameObject& root, const Weapons::PlayerWeapon& weapon,
                  const SO::Sea::BonusHealthSO& bonusHealth) {
    // Checked before anything is changed, so a refused root keeps its layer and gains no
    // components.
    auto* body = root.GetComponent<DiverBody>();
    if (!body) {
        Engine::Log::Error("{}: a diver without a body cannot swim; no PlayerSea", root.Name());
        return;
    }
    // The level's exit and the boss room notice the diver on its own layer.
    root.SetLayer(SeaLayers::Player);
    auto* machine = root.AddComponent<PlayerSeaStateMachine>();
    machine->AddState(EPlayerState::Move, root.AddComponent<PlayerActionMove>());
    machine->AddState(EPlayerState::Aim, root.AddComponent<PlayerActionAim>());
    machine->AddState(EPlayerState::BossFight, root.AddComponent<PlayerActionBossFight>());
    machine->SetStartAction(EPlayerState::Move);
    PlayerSea::Parts parts;
    parts.stateMachine = machine;
    parts.body = body;
    parts.weapon = weapon;
    // May be null: the exit then still moves the diver, only without playing the rope.
    parts.finalHarpoon = root.GetComponent<Weapons::PlayerFinalHarpoon>();
    parts.bonusHealthSO = bonusHealth;
    root.AddComponent<PlayerSea>()->SetData(parts);
}

}  // namespace Content::Scripts::Sea::Player
