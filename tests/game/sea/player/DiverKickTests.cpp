// The shipped diver swimming under the arrow keys through its own states: it leans into the swim
// and kicks its legs and fins, and hangs still once the keys are let go.

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/render/DiverPose.h"
#include "game/config/AssetDatabase.h"
#include "game/frame/boot/AssetProviderService.h"
#include "game/frame/input/JoystickService.h"
#include "game/frame/save/InitialSaveData.h"
#include "game/frame/storage/StorageService.h"
#include "game/sea/camera/CameraService.h"
#include "game/sea/player/DiverBody.h"
#include "game/sea/player/DiverPrefab.h"
#include "game/sea/player/PlayerService.h"
#include "game/upgrades/PlayerSeaUpgradeSO.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace Content::Scripts;

// The leg's swing about its hip, degrees, in the body model's frame (so the lean does not count).
float Swing(const Engine::Transform& leg) {
    // A leg at rest points straight down its own y axis, so turning that vector by the local
    // rotation gives the direction the leg points in now.
    const Engine::Vector3 down = leg.LocalRotation() * Engine::Vector3{0.0f, -1.0f, 0.0f};
    // Negating y puts zero at straight down: a resting leg gives atan2(0, 1) = 0, one pointing
    // along +z gives atan2(1, 0) = 90 degrees. Any sideways x part is ignored.
    return std::atan2(down.z, -down.y) / Engine::Math::Deg2Rad;
}

TEST(DiverKickTest, TheShippedDiverKicksWhileItSwimsAndHangsStillAtRest) {
    TestSupport::TestWorld w;
    Config::AssetDatabase db(REEF_SOURCE_ASSETS);
    auto gameData = std::make_shared<SO::GameDataSO>("Cafe", "Sea");
    // The template goes into the library before Construct runs, because the diver is asked for
    // right after it.
    gameData->GetAssetLibrary().PlayerSeaTemplate =
        Content::Scripts::Sea::Player::DiverPrefab(db.Load<SO::Sea::DiverTemplateSO>("PlayerSea"), db.Load<SO::Weapons::WeaponSO>("WeaponSO"),
                                 db.Load<SO::Weapons::WeaponTemplateSO>("WeaponTemplate"));
    auto* provider = w.Create("Provider")->AddComponent<Services::AssetProviderService>(gameData);
    auto* storage = w.Create("Storage")->AddComponent<Storage::StorageService>();
    storage->SetData(nullptr, std::make_shared<Save::InitialSaveData>());
    auto* joystick = w.Create("Stick")->AddComponent<Services::JoystickService>();
    auto* cameras = w.Create("Cameras")->AddComponent<Services::Sea::CameraService>(
        Services::Sea::CameraService::CameraVirtualControl{}, w.Create("FollowPoint"));
    // No spawn point is given, since the checks below read only pose and lean, not where the diver
    // is.
    auto* service = w.Create("Players")->AddComponent<Services::Sea::PlayerService>(nullptr);
    service->Construct(*cameras, *joystick, *provider, *storage, db.Load<SO::Upgrades::PlayerSeaUpgradeSO>("PlayerSeaUpgrade"),
                       nullptr, nullptr);
    Content::Scripts::Sea::Player::DiverBody* diver = service->Diver();
    ASSERT_NE(diver, nullptr);
    Engine::Transform* model = diver->GetTransform().Find("Model");
    // The lookups are asserted because the lines after them dereference the results.
    ASSERT_NE(model, nullptr);
    Engine::Transform* legL = model->Find("LegL");
    Engine::Transform* legR = model->Find("LegR");
    ASSERT_NE(legL, nullptr);
    ASSERT_NE(legR, nullptr);
    ASSERT_NE(legL->Find("Ankle/Fin"), nullptr);
    ASSERT_NE(model->GetGameObject().GetComponent<Engine::DiverPose>(), nullptr);

    // A second without input gives the baseline, so the swing measured later must come from
    // swimming.
    w.StepSeconds(1.0);
    EXPECT_NEAR(Swing(*legL), 0.0f, 0.01f) << "the diver kicks before it swims";

    Engine::Input& input = w.World().GetSystem<Engine::Input>();
    // One KeyDown holds the key until the KeyUp below; with no stick attached, the arrow keys
    // steer.
    input.Push(Engine::InputEvent::KeyDown(Engine::KeyCode::LeftArrow));
    w.StepSeconds(1.0);
    // Both extremes start at zero, so a leg held steadily at 20 degrees would leave lowest at 0
    // and fail the check for a real kick.
    float lowest = 0.0f, highest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        w.Step();
        lowest = std::min(lowest, Swing(*legL));
        highest = std::max(highest, Swing(*legL));
        // The legs mirror each other: with the left at 20 degrees, the right must be at -20 in the
        // same frame.
        EXPECT_NEAR(Swing(*legR), -Swing(*legL), 0.01f) << frame;
    }
    EXPECT_LT(lowest, -15.0f);
    EXPECT_GT(highest, 15.0f);
    // The lean still turns the body model into the swim.
    EXPECT_GT(std::abs(diver->Movement().CurOffset().y), 30.0f);
    // The dot product of two unit quaternions is the cosine of half the angle between them, so
    // 0.99 corresponds to a turn of about 16 degrees.
    EXPECT_LT(glm::dot(model->LocalRotation(), Engine::Math::Identity), 0.99f);

    input.Push(Engine::InputEvent::KeyUp(Engine::KeyCode::LeftArrow));
    // The legs get time to settle, and the tolerance is wider than at the start to allow a small
    // remainder.
    w.StepSeconds(1.5);
    EXPECT_NEAR(Swing(*legL), 0.0f, 0.5f);
    EXPECT_NEAR(Swing(*legR), 0.0f, 0.5f);
}

}  // namespace
