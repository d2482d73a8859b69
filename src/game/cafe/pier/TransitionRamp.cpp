/*
 * Drives the walk down the ramp and the dive at its end: triggers swap the cameras, change the
 * player's skin and play the splash, and a filled pier starts the trip to the sea scene. Construct
 * stores the services and calls Init, which subscribes to the triggers and piers, so SetData has
 * to come first. When a pier raises OnEntered, EnterToSea starts Transition, which turns the
 * player, plays the jump and loads the scene after a fixed wait. The pier does not pass its level
 * along; Transition reads it from the level selector.
 */
#include "game/cafe/pier/TransitionRamp.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AnalyticsManager.h"
#include "game/audio/AudioService.h"
#include "game/cafe/camera/CameraService.h"
#include "game/cafe/input/IInputService.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/cafe/pier/Pier.h"
#include "game/cafe/player/CharacterAnimations.h"
#include "game/cafe/player/CharacterMovement.h"
#include "game/cafe/player/PlayerCaffe.h"
#include "game/cafe/player/PlayerService.h"
#include "game/frame/boot/AssetProviderService.h"
#include "game/frame/boot/LevelSelectorService.h"
#include "game/frame/boot/SceneService.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/frame/storage/StorageService.h"

namespace Content::Scripts::Cafe::Transition {

namespace {
// Priorities of the two cameras while the ramp's is live and after.
constexpr int LivePriority = 1000;
constexpr int Resting = -1;
}  // namespace

void TransitionRamp::SetData(const Parts& parts) {
    piers.clear();
    for (Pier* p : parts.piers) piers.emplace_back(p);
    progressDuration = parts.progressDuration;
    cameraTransitionTrigger = Engine::Ref<Items::InputTrigger>(parts.cameraTransitionTrigger);
    dressUpTrigger = Engine::Ref<Items::InputTrigger>(parts.dressUpTrigger);
    splashTrigger = Engine::Ref<Items::InputTrigger>(parts.splashTrigger);
    splashEffect = Engine::Ref<Engine::ParticleSystem>(parts.splashEffect);
    // The parts give the dive point as another type, so its game object is stored; the null test
    // comes before the dereference.
    divePoint = Engine::Ref<Engine::GameObject>(parts.divePoint ? &parts.divePoint->GetGameObject() : nullptr);
    jumpEase = parts.jumpEase;
    jumpForce = parts.jumpForce;
    delay = parts.delay;
}

void TransitionRamp::Construct(Services::SceneService& scenes, Services::AssetProviderService& provider,
                               Services::IInputService& input, Services::Caffe::PlayerService& players,
                               Services::Caffe::CameraService& cameras, Services::LevelSelectorService& selector,
                               Services::AudioService* audio, Content::Scripts::Storage::StorageService& storage) {
    sceneService = &scenes;
    assetProvider = &provider;
    inputService = &input;
    playerService = &players;
    cameraService = &cameras;
    levelSelector = &selector;
    // The only collaborator passed as a pointer: it may be null, and PlaySplashEffect checks it.
    audioService = audio;
    storageService = &storage;
    Init();
}

void TransitionRamp::Init() {
    // The list is rebuilt from empty, so another Init does not pile a second set of handlers on
    // top of the first.
    subscriptions.clear();
    if (auto* t = cameraTransitionTrigger.Get()) {
        subscriptions.push_back(t->OnInputTriggerEnter.Add([this] { StartTransition(); }));
        subscriptions.push_back(t->OnInputTriggerExit.Add([this] { UndoTransition(); }));
    }
    // Down the ramp into the diving look, back up out of it.
    if (auto* t = dressUpTrigger.Get()) {
        subscriptions.push_back(t->OnInputTriggerEnter.Add([this] { SwitchPlayerSkin(); }));
        // Enter and exit call the same method, and ChangeSkin is given no direction, so the right
        // look depends on the two events coming in pairs.
        subscriptions.push_back(t->OnInputTriggerExit.Add([this] { SwitchPlayerSkin(); }));
    }
    if (auto* t = splashTrigger.Get()) subscriptions.push_back(t->OnInputTriggerEnter.Add([this] { PlaySplashEffect(); }));
    for (auto& ref : piers) {
        Pier* pier = ref.Get();
        if (!pier) continue;
        // Every pier shares this handler. Which one was used is known from the level index that
        // Pier::StartProgress set before its fill began.
        subscriptions.push_back(pier->OnEntered.Add([this] { EnterToSea(); }));
        pier->Init(progressDuration);
    }
}

// An index past the end gives the last pier: with 3 piers, index 5 returns the one at 2. The
// result can be null even for a good index, when that pier is no longer there.
Pier* TransitionRamp::GetPier(int index) {
    if (piers.empty()) {
        // Logged on the first call only, so repeated lookups do not flood the log.
        if (!warnedNoPiers) Engine::Log::Error("TransitionRamp: no piers; there is nowhere to dive from");
        warnedNoPiers = true;
        return nullptr;
    }
    // Must come before the cast below, where a negative index would turn into a huge one and
    // quietly pick the last pier.
    if (index < 0) {
        Engine::Log::Error("TransitionRamp: no pier for sea level {}", index);
        return nullptr;
    }
    const size_t i = std::min(static_cast<size_t>(index), piers.size() - 1);
    return piers[i].Get();
}

// Mirrors UndoTransition: each sets both priorities, so with a ramp camera present exactly one of
// the two holds LivePriority afterwards.
void TransitionRamp::StartTransition() {
    if (!cameraService) return;
    cameraService->SetPriority(Resting);
    if (auto* ramp = cameraService->RampTransitionCamera()) ramp->SetPriority(LivePriority);
}

void TransitionRamp::UndoTransition() {
    if (!cameraService) return;
    cameraService->SetPriority(LivePriority);
    if (auto* ramp = cameraService->RampTransitionCamera()) ramp->SetPriority(Resting);
}

void TransitionRamp::SwitchPlayerSkin() {
    Player::Caffe::PlayerCaffe* player = playerService ? playerService->Player() : nullptr;
    if (auto* animations = player ? player->Animations() : nullptr) animations->ChangeSkin();
}

void TransitionRamp::PlaySplashEffect() {
    Player::Caffe::PlayerCaffe* player = playerService ? playerService->Player() : nullptr;
    if (auto* splash = splashEffect.Get(); splash && player) {
        Engine::Transform& t = splash->GetTransform();
        const Engine::Vector3 at = player->GetTransform().Position();
        // Follows the player across the surface but keeps the effect's own height, so the splash
        // does not rise or sink with the player.
        t.SetPosition({at.x, t.Position().y, at.z});
        splash->Play();
    }
    // Plays from the ramp's position, and does so even when the effect or the player is missing.
    if (audioService) audioService->PlayFxSound(Sounds::ESoundFxType::WaterSplash, GetTransform().Position(), 1.0f, 1.0f, 500.0f);
}

void TransitionRamp::EnterToSea() {
    // One dive per scene: the scene is left right after.
    if (isEntered) return;
    StartRoutine(Transition());
}

Engine::Routine TransitionRamp::Transition() {
    // Input goes off first, so the player cannot walk away while the turn and the jump move the
    // body.
    if (inputService) inputService->SetEnabled(false);
    isEntered = true;
    Player::Caffe::PlayerCaffe* player = playerService ? playerService->Player() : nullptr;
    if (player) player->SetIndicatorTarget(nullptr);
    const int level = levelSelector ? levelSelector->LevelSelectIndex() : 0;
    if (auto* analytics = Analytics::AnalyticsManager::Instance()) analytics->SendSeaStarted(level);
    if (storageService) storageService->SavesDataObject().SeaData().SetFirstDive(level, false);

    // The turn and jump need the player, the model holder and the dive point. If one is missing
    // they are skipped, and the scene still loads after the wait.
    Engine::Transform* holder = player && player->Movement() ? player->Movement()->ModelHolder() : nullptr;
    Engine::GameObject* dive = divePoint.Get();
    if (player && holder && dive) {
        // Aims at a point ahead of the dive point along its forward direction, not at the dive
        // point itself.
        const Engine::Vector3 look = dive->GetTransform().Position() + dive->GetTransform().Forward() * LookDistance;
        // The callback runs after the turn, when either object may be gone, so it holds Refs and
        // tests them. Force, wait and ease are copied so that it does not need the ramp itself.
        Engine::Ref<Player::Caffe::PlayerCaffe> who(player);
        Engine::Ref<Engine::GameObject> where(dive);
        const float force = jumpForce, wait = delay;
        const Engine::Ease ease = jumpEase;
        Engine::Tweens::LookAt(*holder, look, TurnDuration)
            .SetLink(&player->GetGameObject())
            .OnComplete([who, where, force, wait, ease] {
                if (!who || !where) return;
                Engine::Transform& body = who->GetTransform();
                const Engine::Vector3 to = where->GetTransform().Position();
                Engine::Sequence jump = Engine::Tweens::CreateSequence();
                // Only x and y come from the dive point; z stays where the body is when the turn
                // ends.
                jump.Append(Engine::Tweens::Jump(body, {to.x, to.y, body.Position().z}, force, 1, JumpDuration).SetEase(ease));
                jump.SetDelay(wait);
                jump.SetLink(&who->GetGameObject());
                // Called as soon as the jump is set up, while the jump itself still waits out its
                // delay.
                if (auto* animations = who->Animations()) animations->Dive();
            });
    }
    // This wait runs alongside the tweens and does not depend on them. To show the whole dive,
    // LoadDelay has to cover TurnDuration, delay and JumpDuration together, so check it when
    // changing one of those.
    co_await Engine::WaitForSeconds(LoadDelay);
    if (sceneService && assetProvider) sceneService->LoadScene(assetProvider->GameData().SeaSceneName());
}

}  // namespace Content::Scripts::Cafe::Transition
