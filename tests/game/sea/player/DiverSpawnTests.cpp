#include "engine/anim/TwoBoneIKConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/frame/input/JoystickService.h"
#include "game/config/AssetDatabase.h"
#include "game/frame/boot/AssetProviderService.h"
#include "game/frame/save/InitialSaveData.h"
#include "game/frame/storage/StorageService.h"
#include "game/sea/camera/CameraService.h"
#include "game/sea/effects/MeshFlash.h"
#include "game/sea/player/DiverBody.h"
#include "game/sea/player/PlayerSeaStateMachine.h"
#include "game/sea/player/DiverPrefab.h"
#include "game/sea/player/PlayerService.h"
#include "game/upgrades/PlayerSeaUpgradeSO.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using namespace Content::Scripts;

// The shipped diver, spawned by the sea's player service as the sea's wiring does it.
TEST(DiverSpawnTest, TheShippedDiverSpawnsUprightAtTheSpawnPointWithItsPartsWired) {
    TestSupport::TestWorld w;
    Config::AssetDatabase db(REEF_SOURCE_ASSETS);
    auto gameData = std::make_shared<SO::GameDataSO>("Cafe", "Sea");
    gameData->GetAssetLibrary().PlayerSeaTemplate =
        Content::Scripts::Sea::Player::DiverPrefab(db.Load<SO::Sea::DiverTemplateSO>("PlayerSea"), db.Load<SO::Weapons::WeaponSO>("WeaponSO"),
                                 db.Load<SO::Weapons::WeaponTemplateSO>("WeaponTemplate"));
    auto* provider = w.Create("Provider")->AddComponent<Services::AssetProviderService>(gameData);
    auto save = std::make_shared<Save::InitialSaveData>();
    auto* storage = w.Create("Storage")->AddComponent<Storage::StorageService>();
    storage->SetData(nullptr, save);
    const auto& upgrades = db.Load<SO::Upgrades::PlayerSeaUpgradeSO>("PlayerSeaUpgrade");
    auto* joystick = w.Create("Stick")->AddComponent<Services::JoystickService>();
    Engine::GameObject* followPoint = w.Create("FollowPoint");
    auto* cameras = w.Create("Cameras")->AddComponent<Services::Sea::CameraService>(
        Services::Sea::CameraService::CameraVirtualControl{}, followPoint);
    Engine::GameObject* spawn = w.Create("Spawn");
    spawn->GetTransform().SetPosition({2.0f, -3.0f, 0.0f});
    spawn->GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    auto* service = w.Create("Players")->AddComponent<Services::Sea::PlayerService>(&spawn->GetTransform());

    service->Construct(*cameras, *joystick, *provider, *storage, upgrades, nullptr, nullptr);
    Content::Scripts::Sea::Player::DiverBody* diver = service->Diver();
    ASSERT_NE(diver, nullptr);
    // The body driven by hand: the diver's states, which steer it from the stick every frame, are off.
    auto* states = diver->GetGameObject().GetComponent<Content::Scripts::Sea::Player::PlayerSeaStateMachine>();
    ASSERT_NE(states, nullptr);
    states->SetEnabled(false);
    EXPECT_EQ(diver->GetTransform().Position(), Engine::Vector3(2.0f, -3.0f, 0.0f));
    EXPECT_EQ(diver->GetTransform().Rotation(), Engine::Math::Identity);  // the spawn's turn is not taken
    EXPECT_EQ(followPoint->GetTransform().Parent(), &diver->GetTransform());
    EXPECT_FLOAT_EQ(diver->Movement().MoveSpeed(), upgrades.PlayerLevels[0].MoveSpeedLevels[0].MoveSpeed);
    ASSERT_NE(diver->Flash(), nullptr);
    ASSERT_NE(diver->Rig().Hand(), nullptr);

    // The aim starts let go; swimming right moves the diver right at its speed.
    w.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(diver->Rig().Hand()->Weight(), 0.0f);
    diver->Movement().SetDirection({1.0f, 0.0f});
    diver->Movement().Movement();
    const float x0 = diver->GetTransform().Position().x;
    w.StepSeconds(1.0);
    EXPECT_NEAR(diver->GetTransform().Position().x - x0, -diver->Movement().MoveSpeed(), 0.2f);

    // Aiming brings the gun hand onto a target in reach once the aim has faded in.
    diver->Movement().ResetVelocity();
    Engine::Transform* hand = diver->GetTransform().Find("Model/Torso/ShoulderR/ElbowR/HandR");
    ASSERT_NE(hand, nullptr);
    diver->Rig().EnableRig(true);
    const Engine::Vector3 target = diver->GetTransform().Position() + Engine::Vector3{0.3f, 0.4f, 0.45f};
    diver->Rig().SetTarget(target);
    w.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(diver->Rig().Hand()->Weight(), 1.0f);
    // The arm (0.27 m upper, 0.25 m fore) lands on the target or, past its reach, points straight at it.
    const Engine::Vector3 shoulder = hand->Parent()->Parent()->Position();
    const float reach = Engine::Math::Distance(shoulder, target);
    const float arm = 0.27f + 0.25f;
    EXPECT_NEAR(Engine::Math::Distance(hand->Position(), target), reach < arm ? 0.0f : reach - arm, 0.01f);
    EXPECT_GT(glm::dot(Engine::Math::Normalized(hand->Position() - shoulder), Engine::Math::Normalized(target - shoulder)),
              reach < arm ? 0.0f : 0.999f);
}

}  // namespace
