#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/physics/Rigidbody.h"
#include "game/frame/input/JoystickService.h"
#include "game/frame/save/InitialSaveData.h"
#include "game/frame/storage/StorageService.h"
#include "game/sea/player/PlayerMovement.h"
#include "game/sea/player/PlayerSettings.h"
#include "game/upgrades/PlayerSeaUpgradeSO.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Content::Scripts;
using Engine::Vector2;
using Engine::Vector3;
using Content::Scripts::Sea::Player::PlayerMovement;
using Content::Scripts::Sea::Player::PlayerSettings;

// A diver at rest: body and model, mirrored up/down leans, a move speed of 3 on a fresh save and
// a speed bonus of 2 s at x2. The stick service has no stick: it reads still unless a test steers.
struct DiverFixture {
    TestSupport::TestWorld w;
    std::shared_ptr<Save::InitialSaveData> save = std::make_shared<Save::InitialSaveData>();
    Storage::StorageService* storage = w.Create("App")->AddComponent<Storage::StorageService>();
    Services::JoystickService* joystick = w.Create("Stick")->AddComponent<Services::JoystickService>();
    Engine::GameObject* diver = w.Create("Diver");
    Engine::Rigidbody* body = diver->AddComponent<Engine::Rigidbody>();
    Engine::GameObject* model = w.Create("Model", &diver->GetTransform());
    PlayerSettings* settings = nullptr;
    SO::Upgrades::PlayerSeaUpgradeSO upgrades;
    PlayerMovement movement;

    DiverFixture() {
        storage->SetData(nullptr, save);
        PlayerSettings::Values v;
        v.RotateSpeed = 6.0f;
        v.TargetRotateSpeed = 8.0f;
        v.RotateBlend = {{0.0f, 75.0f, 10.0f}, {0.0f, -75.0f, -10.0f}, {-25.0f, 0.0f, 0.0f}, {25.0f, 0.0f, 0.0f}};
        settings = diver->AddComponent<PlayerSettings>(v);
        SO::Upgrades::PlayerLevel level;
        level.DamageLevels = {{1.0f, 0}};
        level.OxygenLevels = {{30.0f, 0}};
        level.MoveSpeedLevels = {{3.0f, 0}, {4.0f, 50}};
        level.FireRateLevels = {{1.0f, 0}};
        level.HealthLevel = {{100.0f, 0}};
        upgrades.PlayerLevels = {level};
        PlayerMovement::Parts parts;
        parts.rigidbody = body;
        parts.rotateTransform = &model->GetTransform();
        parts.moveBonusEffect = w.Create("Bubbles", &diver->GetTransform());
        parts.bonusMoveSpeedSO = {2.0f, 2.0f};
        movement = PlayerMovement(parts);
        movement.Init(*settings, *joystick, upgrades, *storage);
    }
};

TEST(PlayerMovementTest, StartsAtTheSavedStepsSpeedAndTheStickSetsTheVelocityAtOnce) {
    DiverFixture f;
    EXPECT_FLOAT_EQ(f.movement.MoveSpeed(), 3.0f);
    f.save->PlayerUpgradeData().SetMoveSpeedIndex(1);
    EXPECT_FLOAT_EQ(f.movement.GetStartMoveSpeed(), 4.0f);
    struct Case {
        Vector2 stick;
        Vector3 velocity;
    };
    // The body's own x runs against the stick's; a released stick stops the diver that frame.
    const Case cases[] = {{{1.0f, 0.0f}, {-3.0f, 0.0f, 0.0f}},
                          {{-0.5f, 1.0f}, {1.5f, 3.0f, 0.0f}},
                          {{0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}}};
    for (const Case& c : cases) {
        f.movement.SetDirection(c.stick);
        f.movement.Movement();
        EXPECT_EQ(f.body->Velocity(), c.velocity) << c.stick.x << "," << c.stick.y;
    }
    // A turned body swims along its own axes.
    f.diver->GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    f.movement.SetDirection({1.0f, 0.0f});
    f.movement.Movement();
    EXPECT_NEAR(f.body->Velocity().x, 3.0f, 1e-5f);
    // Stick released and no key held: the next read is still, and so is the diver.
    f.movement.MyInput();
    f.movement.Movement();
    EXPECT_EQ(f.movement.Direction(), Vector2(0.0f));
    EXPECT_EQ(f.body->Velocity(), Vector3(0.0f));
}

TEST(PlayerMovementTest, WithTheStickStillTheArrowKeysSteer) {
    DiverFixture f;
    f.w.World().GetSystem<Engine::Input>().Push(Engine::InputEvent::KeyDown(Engine::KeyCode::RightArrow));
    f.w.Step();
    f.movement.MyInput();
    EXPECT_EQ(f.movement.Direction(), Vector2(1.0f, 0.0f));
}

TEST(PlayerMovementTest, FullRightLeansIntoTheRightPoseAndACentredStickIntoNone) {
    DiverFixture f;
    struct Case {
        Vector2 stick;
        Vector3 pose;
    };
    const Case cases[] = {{{1.0f, 0.0f}, {0.0f, -75.0f, -10.0f}},  // RightHor; the up and down leans cancel
                          {{-1.0f, 0.0f}, {0.0f, 75.0f, 10.0f}},   // LeftHor
                          {{0.0f, 1.0f}, {-25.0f, 0.0f, 0.0f}},    // UpVer
                          {{0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}}};     // nothing, not the average of the poses
    for (const Case& c : cases) {
        f.movement.SetDirection(c.stick);
        f.movement.Rotate();
        EXPECT_EQ(f.movement.TargetOffset(), c.pose) << c.stick.x << "," << c.stick.y;
    }
    // Held right, the body eases into the lean; released, it eases back to none.
    f.movement.SetDirection({1.0f, 0.0f});
    for (int i = 0; i < 120; ++i) {
        f.w.Step();
        f.movement.Rotate();
    }
    EXPECT_NEAR(f.movement.CurOffset().y, -75.0f, 0.01f);
    EXPECT_NEAR(Engine::Math::Angle(f.model->GetTransform().LocalRotation(), Engine::Math::Euler({0.0f, -75.0f, -10.0f})),
                0.0f, 0.1f);
    f.movement.SetDirection({0.0f, 0.0f});
    for (int i = 0; i < 120; ++i) {
        f.w.Step();
        f.movement.Rotate();
    }
    EXPECT_NEAR(Engine::Math::Angle(f.model->GetTransform().LocalRotation(), Engine::Math::Identity), 0.0f, 0.1f);
}

TEST(PlayerMovementTest, AimingLeansTowardTheFishSide) {
    DiverFixture f;
    // A fish straight to the diver's world right (+x): the model's mirrored x makes that the left pose.
    f.movement.RotateDir({5.0f, 0.0f, 0.0f});
    EXPECT_EQ(f.movement.TargetOffset(), Vector3(0.0f, 75.0f, 10.0f));
    f.movement.RotateDir({0.0f, 0.0f, 0.0f});  // on the diver: no direction, the middle of the poses
    EXPECT_EQ(f.movement.TargetOffset(), Vector3(0.0f));
}

TEST(PlayerMovementTest, ASecondSpeedBonusRestartsTheCountdownButNeverLeavesTheDiverFaster) {
    DiverFixture f;
    f.movement.BonusMovement();
    EXPECT_FLOAT_EQ(f.movement.MoveSpeed(), 6.0f);
    EXPECT_FLOAT_EQ(f.movement.AnimScale(), 2.0f);
    f.w.StepSeconds(1.0);
    for (int i = 0; i < 60; ++i) f.movement.BonusUpdate();  // one second of the bonus gone
    f.movement.BonusMovement();  // taken again while running
    EXPECT_FLOAT_EQ(f.movement.MoveSpeed(), 6.0f);  // own speed x2, not x4
    EXPECT_FLOAT_EQ(f.movement.BonusTimeLeft(), 2.0f);
    int frames = 0;
    while (f.movement.IsBonusRunning() && frames < 1000) {
        f.w.Step();
        f.movement.BonusUpdate();
        ++frames;
    }
    EXPECT_NEAR(frames, 121, 1);  // the full restarted countdown, then the frame that ends it
    EXPECT_FLOAT_EQ(f.movement.MoveSpeed(), 3.0f);
    EXPECT_FLOAT_EQ(f.movement.AnimScale(), 1.0f);
    // Finishing with no bonus running leaves the speed alone.
    f.movement.BonusFinish();
    EXPECT_FLOAT_EQ(f.movement.MoveSpeed(), 3.0f);
}

}  // namespace
