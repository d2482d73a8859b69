/*
 * Spawns the diver from the asset library's template and initialises the copy, first its body and
 * then its PlayerSea if it has one. Only the body is remembered; the PlayerSea is looked up from
 * it on request. A missing template or body is logged and leaves both getters returning null.
 */
#include "game/sea/player/PlayerService.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/frame/boot/AssetProviderService.h"
#include "game/sea/camera/CameraService.h"
#include "game/sea/player/DiverBody.h"
#include "game/sea/player/PlayerSea.h"

namespace Content::Scripts::Services::Sea {

PlayerService::PlayerService(Engine::Transform* point) : spawnPoint(point ? &point->GetGameObject() : nullptr) {}

void PlayerService::Construct(CameraService& cameras, JoystickService& joystick, AssetProviderService& provider,
                              Storage::StorageService& storage, const SO::Upgrades::PlayerSeaUpgradeSO& upgrades,
                              HapticService* haptics, AudioService* audio, SeaFishService* fish,
                              SeaPoolService* pools, Content::Scripts::Sea::Oxygen::SeaOxygenService* oxygen,
                              Content::Scripts::Sea::Transition::SeaTransitionService* transition,
                              Content::Scripts::Sea::Level::SeaLevelService* levels) {
    hapticService = haptics;
    audioService = audio;
    const Engine::Prefab& diverTemplate = provider.GameData().GetAssetLibrary().PlayerSeaTemplate;
    if (!diverTemplate) {
        Engine::Log::Error("Sea PlayerService: the asset library has no diver template; no diver spawned");
        return;
    }
    // Without a spawn point the diver starts at the world's origin.
    const Engine::Vector3 position = spawnPoint ? spawnPoint->GetTransform().Position() : Engine::Vector3{0.0f};
    Engine::GameObject* copy = GetWorld().Instantiate(diverTemplate, position, Engine::Math::Identity);
    auto* body = copy ? copy->GetComponent<Content::Scripts::Sea::Player::DiverBody>() : nullptr;
    if (!body) {
        Engine::Log::Error("Sea PlayerService: the diver template '{}' has no diver body", diverTemplate.name);
        return;
    }
    diver = Engine::Ref<Content::Scripts::Sea::Player::DiverBody>(body);
    // The body goes first: PlayerSea::Init leaves movement, follow point and rig to it, takes its
    // flash for the health and starts the states that steer it.
    body->Init(joystick, upgrades, storage, cameras.PlayerFollowPoint());
    // The braces fill PlayerSea::Services by position, so their order must follow the order of its
    // fields. Optional services are passed on as null when they were not given.
    if (auto* aggregate = copy->GetComponent<Content::Scripts::Sea::Player::PlayerSea>())
        aggregate->Init({&joystick, levels, &storage, haptics, audio, fish, pools, &upgrades, oxygen, transition});
}

// Null when no diver was spawned, and also when the spawned body's object carries no PlayerSea.
Content::Scripts::Sea::Player::PlayerSea* PlayerService::PlayerSea() const {
    Content::Scripts::Sea::Player::DiverBody* body = diver.Get();
    return body ? body->GetGameObject().GetComponent<Content::Scripts::Sea::Player::PlayerSea>() : nullptr;
}

}  // namespace Content::Scripts::Services::Sea
