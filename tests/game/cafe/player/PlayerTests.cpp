/*
 * Checks the cafe player, its camera service, its spawning and the popup by stepping a small world
 * and reading the state back. The player tests share one world: a container is filled and started,
 * a player is instantiated from the prefab and initialised, and one frame runs before a test
 * begins. A test then sets the stick axis by hand, steps the world, and compares position, model
 * direction, animator values, trail or arrow. The spawn test builds its own world for each case,
 * because the saved loot must be in place before the player is loaded. The popup tests need no
 * player and read the popup's scale as time passes.
 */
#include "../CafeTestSupport.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/tween/Tweens.h"
#include "game/cafe/camera/CameraService.h"
#include "game/cafe/input/InputService.h"
#include "game/frame/input/JoystickService.h"
#include "game/cafe/input/MobileInputService.h"
#include "game/cafe/player/CharacterAnimations.h"
#include "game/cafe/player/CharacterMovement.h"
#include "game/cafe/player/PlayerCaffe.h"
#include "game/cafe/player/PlayerService.h"
#include "game/cafe/player/TrailEffect.h"
#include "engine/di/Container.h"
#include "game/economy/Wallet.h"
#include "game/frame/boot/AssetFactoryService.h"
#include "game/cafe/scene/CafePrefabs.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/cafe/view/Popup.h"
#include "game/frame/boot/AssetProviderService.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using namespace Content::Scripts;
using Engine::Vector3;
using Player::Caffe::PlayerCaffe;
using TestSupport::TestWorld;

// The axis comes back as it was set, whether or not input is enabled. The disabled-input test
// therefore passes only if the code that reads the stick respects the enabled state itself.
class FakeInput final : public Services::InputService {
public:
    Engine::Vector2 Axis() const override { return axis; }
    Engine::Vector2 axis{0.0f};
};

// The player template in a world with a camera tilted down 45 degrees, as the cafe's follow camera.
struct PlayerFixture : ::testing::Test {
    // Declared first and so destroyed last, after the container and the input. The raw pointers
    // below refer to components inside this world and own nothing.
    TestWorld tw;
    CafeTest::Kinds kinds;
    CafeTest::RecordingFeedback feedback;
    FakeInput input;
    Engine::Container container;
    Services::Caffe::CameraService* cameras = nullptr;
    PlayerCaffe* player = nullptr;
    Cafe::CafePlayerTuning tuning;

    void SetUp() override {
        tw.World().GetSystem<Engine::PhysicsSystem>();
        auto* camObject = tw.Create("MainCamera");
        camObject->GetTransform().SetEulerAngles({45.0f, 0.0f, 0.0f});
        auto* camera = camObject->AddComponent<Engine::Camera>();
        camObject->AddComponent<Engine::CameraBrain>();
        // Both virtual cameras are null because the fixture only needs the real camera, whose tilt
        // turns the stick into a world direction.
        cameras = tw.Create("CameraService")->AddComponent<Services::Caffe::CameraService>(nullptr, nullptr, camera);
        // What the player's components depend on has to be bound before Start() and before the
        // prefab is instantiated further down.
        container.BindInstance<Storage::StorageService>(*CafeTest::MakeStorageService(tw.World()));
        container.BindInstance<Services::IInputService>(input);
        container.BindInstance<Services::Caffe::CameraService>(*cameras);
        container.BindInstance<Cafe::Items::IHandOverFeedback>(feedback);
        container.BindInstance<Cafe::Items::ItemTemplateLibrary>(kinds.templates);
        container.Bind<Player::Caffe::Wallet>();
        container.Start();
        // Set before the prefab is built from the tuning. At 4 units per second, a second of full
        // stick should cover 4 units, and the steering test computes its distances from this same
        // field.
        tuning.speed = 4.0f;
        auto* go = container.Instantiate(tw.World(), Cafe::CafePrefabs::PlayerPrefab(tuning, CafeTest::ShippedPlayerBody(), &kinds.cooked),
                                         Vector3{0.0f}, Engine::Math::Identity);
        player = go->GetComponent<PlayerCaffe>();
        player->Init();
        tw.Step();
    }

    Vector3 Position() const { return player->GetTransform().Position(); }
    float Velocity() const {
        return player->Animations()->GetAnimator()->GetFloat(Player::Caffe::CharacterAnimations::VelocityHash);
    }
};

// The camera looks down at 45 degrees without any yaw, so stick up must mean +z on the ground. If
// the tilted forward vector were merely flattened and not brought back to unit length, a full
// stick would cover about 4 * 0.707 = 2.83 units in a second instead of 4.
TEST_F(PlayerFixture, StickSteersThroughTheCameraAtSpeedScaledByDeflection) {
    struct Case {
        Engine::Vector2 axis;
        Vector3 direction;
        float share;
    };
    // The cases run one after another on the same player, so each measures from where the last one
    // ended. Half a stick to the left gives 4 * 0.5 = 2 units towards -x.
    for (const Case& c : {Case{{0.0f, 1.0f}, {0, 0, 1}, 1.0f}, Case{{0.0f, 0.5f}, {0, 0, 1}, 0.5f},
                          Case{{-0.5f, 0.0f}, {-1, 0, 0}, 0.5f}}) {
        const Vector3 start = Position();
        input.axis = c.axis;
        tw.StepSeconds(1.0);
        const Vector3 moved = Position() - start;
        EXPECT_NEAR(Engine::Math::Magnitude(moved), tuning.speed * c.share, 0.05f) << c.axis.x << "," << c.axis.y;
        // A dot product above 0.999 allows about 2.6 degrees of error in the path. The model's
        // facing below gets about 8 degrees, since it is read after a turn that took place during
        // the same second.
        EXPECT_GT(glm::dot(Engine::Math::Normalized(moved), c.direction), 0.999f);
        EXPECT_NEAR(moved.y, 0.0f, 1e-4f);
        EXPECT_GT(glm::dot(player->Movement()->ModelHolder()->Forward(), c.direction), 0.99f) << "model turned";
    }
    // The animator receives the squared deflection, 0.5 * 0.5 = 0.25, while the distance covered
    // above grows with the deflection itself.
    input.axis = {0.0f, 0.5f};
    tw.StepSeconds(1.0);
    EXPECT_NEAR(Velocity(), 0.25f, 0.01f);
}

// The dead zone applies to moving and turning but not to the animator. Without it, a deflection of
// 0.03 would carry the player 4 * 0.03 = 0.12 units in the second, far beyond the tolerance, and
// the animator's tolerance is narrow enough to tell 0.0009 from zero.
TEST_F(PlayerFixture, TinyDeflectionNeitherMovesNorTurnsButStillFeedsTheAnimator) {
    input.axis = {0.03f, 0.0f};  // squared 0.0009
    const Vector3 start = Position();
    const Vector3 forward = player->Movement()->ModelHolder()->Forward();
    tw.StepSeconds(1.0);
    EXPECT_NEAR(Engine::Math::Distance(Position(), start), 0.0f, 1e-5f);
    EXPECT_GT(glm::dot(player->Movement()->ModelHolder()->Forward(), forward), 0.9999f);
    EXPECT_NEAR(Velocity(), 0.0009f, 0.0001f);
}

// With a full stick, half a second would move the player 2 units if the disabled state were
// ignored.
TEST_F(PlayerFixture, DisabledInputNeitherMovesNorTurnsAndTheMobileAxisReadsZero) {
    input.SetEnabled(false);
    input.axis = {1.0f, 0.0f};
    const Vector3 start = Position();
    const Vector3 forward = player->Movement()->ModelHolder()->Forward();
    tw.StepSeconds(0.5);
    EXPECT_NEAR(Engine::Math::Distance(Position(), start), 0.0f, 1e-5f);
    EXPECT_GT(glm::dot(player->Movement()->ModelHolder()->Forward(), forward), 0.9999f);

    auto* joystick = tw.Create("Joystick")->AddComponent<Services::JoystickService>();
    Services::MobileInputService mobile(*joystick);
    EXPECT_TRUE(mobile.IsEnabled());
    mobile.SetEnabled(false);
    EXPECT_EQ(mobile.Axis(), Engine::Vector2(0.0f));
}

TEST_F(PlayerFixture, TrailPlaysOnlyAboveASquaredDeflectionOfOneTenth) {
    auto* trail = player->GetComponent<Player::Caffe::TrailEffect>();
    struct Step {
        float deflection;
        bool playing;
    };
    // The squares lie close on both sides of 0.1: 0.3 gives 0.09 and stays off, 0.33 gives 0.1089
    // and plays, 0.316 gives 0.0999 and stops again. The order matters, because the two playing
    // steps are adjacent and so must count as one single start.
    for (const Step& s : {Step{0.3f, false}, Step{0.33f, true}, Step{1.0f, true}, Step{0.316f, false}, Step{0.0f, false}}) {
        input.axis = {0.0f, s.deflection};
        tw.Step();
        EXPECT_EQ(trail->IsPlaying(), s.playing) << s.deflection;
    }
    EXPECT_EQ(trail->PlayCount(), 1) << "not restarted while playing";
}

TEST_F(PlayerFixture, HoldingArmsFollowTheCarriedStackAndSkinsToggle) {
    auto* animator = player->Animations()->GetAnimator();
    EXPECT_FALSE(animator->GetBool("Holding"));
    // The arms follow what the storage holds, and the animator is read only after a frame has run.
    player->Storage()->SpawnAndAdd();
    tw.Step();
    EXPECT_TRUE(animator->GetBool("Holding"));

    auto* cafeSkin = player->cafeSkin.skinMeshes[0].Get();
    auto* diveSkin = player->diveSkin.skinMeshes[0].Get();
    EXPECT_TRUE(cafeSkin->ActiveSelf());
    EXPECT_FALSE(diveSkin->ActiveSelf());
    // The message finds the method by its name, and the direct call further down must do the same.
    // The switch shows at once, with no frame in between, and two switches lead back to skin 0.
    EXPECT_TRUE(player->GetGameObject().SendMessage("SwitchSkin"));
    EXPECT_EQ(player->CurrentSkinID(), 1);
    EXPECT_FALSE(cafeSkin->ActiveSelf());
    EXPECT_TRUE(diveSkin->ActiveSelf());
    player->SwitchSkin();
    EXPECT_EQ(player->CurrentSkinID(), 0);
    EXPECT_TRUE(cafeSkin->ActiveSelf());
}

TEST_F(PlayerFixture, ArrowScaleFollowsTheDistanceAndANullTargetHidesIt) {
    auto* target = tw.Create("Target");
    auto& indicator = player->targetIndicator;
    // The expected scales follow (distance - 1) / 2, held between 0 and 1: 2 units give 0.5, 3
    // give 1, 6 would give 2.5 and is held at 1, and 0.5 would be negative and is held at 0. The
    // arrow object stays active even at scale 0, since only a missing target switches it off.
    for (auto [distance, scale] : {std::pair{0.5f, 0.0f}, {1.0f, 0.0f}, {2.0f, 0.5f}, {3.0f, 1.0f}, {6.0f, 1.0f}}) {
        target->GetTransform().SetPosition(Position() + Vector3{distance, 0.0f, 0.0f});
        player->SetIndicatorTarget(&target->GetTransform());
        EXPECT_TRUE(indicator.arrow->ActiveSelf());
        tw.Step();
        EXPECT_NEAR(indicator.indicatorHolder->GetTransform().LocalScale().x, scale, 1e-4f) << distance;
    }
    player->SetIndicatorTarget(nullptr);
    EXPECT_FALSE(indicator.arrow->ActiveSelf());
}

TEST_F(PlayerFixture, CameraServiceFollowsThePlayerWithBothCamerasAndSetsPriorityAndBlend) {
    auto* mainCam = tw.Create("Main")->AddComponent<Engine::VirtualCamera>();
    auto* rampCam = tw.Create("Ramp")->AddComponent<Engine::VirtualCamera>();
    auto* camera = cameras->MainCamera();
    // Set before the service is created, so that the default blend time it reports can be told
    // apart from a built-in value. SetBlendTime() later writes to this same brain.
    camera->GetComponent<Engine::CameraBrain>()->SetDefaultBlend(1.5f);
    auto* service = tw.Create("Cams")->AddComponent<Services::Caffe::CameraService>(mainCam, rampCam, camera);
    EXPECT_FLOAT_EQ(service->DefaultBlendTime(), 1.5f);
    service->SetFollowTarget(&player->GetTransform());
    EXPECT_EQ(mainCam->Follow(), &player->GetTransform());
    EXPECT_EQ(rampCam->Follow(), &player->GetTransform());
    EXPECT_EQ(service->PlayerTarget(), &player->GetTransform());
    service->SetPriority(-1);
    EXPECT_EQ(mainCam->Priority(), -1);
    service->SetBlendTime(0.3f);
    EXPECT_FLOAT_EQ(camera->GetComponent<Engine::CameraBrain>()->DefaultBlend(), 0.3f);
}

TEST(PlayerSpawn, ComingBackWithUnrewardedLootUsesThePierPoint) {
    // Each pass builds a fresh world and container, so the three raw fish saved in the second pass
    // are the only difference between the two.
    for (bool withLoot : {false, true}) {
        TestWorld tw;
        tw.World().GetSystem<Engine::PhysicsSystem>();
        CafeTest::Kinds kinds;
        FakeInput input;
        auto* storage = CafeTest::MakeStorageService(tw.World());
        if (withLoot) storage->SavesDataObject().SeaAccumulatedData().AddResource(SO::EResourceType::RawFish, 3);
        // With no cameras at all, the service must still accept and remember the player as its
        // follow target, which is checked at the end.
        auto* cameras = tw.Create("Cams")->AddComponent<Services::Caffe::CameraService>(nullptr, nullptr, nullptr);
        Engine::Container container;
        container.BindInstance<Engine::World>(tw.World());
        container.BindInstance<Storage::StorageService>(*storage);
        container.BindInstance<Services::IInputService>(input);
        container.BindInstance<Services::Caffe::CameraService>(*cameras);
        container.BindInstance<Cafe::Items::ItemTemplateLibrary>(kinds.templates);
        container.Bind<Player::Caffe::Wallet>();
        container.Bind<Services::AssetFactoryService>();
        container.Start();
        auto gameData = std::make_shared<SO::GameDataSO>("Cafe", "Sea");
        gameData->GetAssetLibrary().PlayerCaffeTemplate = Cafe::CafePrefabs::PlayerPrefab({}, CafeTest::ShippedPlayerBody(), &kinds.cooked);
        auto* provider = tw.Create("Assets")->AddComponent<Services::AssetProviderService>(gameData);
        auto* start = tw.Create("Start");
        start->GetTransform().SetPosition({1, 0, 2});
        auto* pier = tw.Create("Pier");
        pier->GetTransform().SetPosition({-5, 0, 9});
        // The first transform is the ordinary start and the second the pier point. Swapping them
        // would fail both passes.
        auto* service = tw.Create("Players")->AddComponent<Services::Caffe::PlayerService>(&start->GetTransform(),
                                                                                             &pier->GetTransform());
        service->Construct(*provider, *cameras, *storage, container.Resolve<Services::AssetFactoryService>());
        service->LoadPlayer();
        ASSERT_NE(service->Player(), nullptr);
        const Vector3 expected = withLoot ? Vector3{-5, 0, 9} : Vector3{1, 0, 2};
        EXPECT_NEAR(Engine::Math::Distance(service->Player()->GetTransform().Position(), expected), 0.0f, 1e-4f);
        EXPECT_EQ(service->Player()->Storage()->Capacity(), 5);
        EXPECT_EQ(cameras->PlayerTarget(), &service->Player()->GetTransform());
        EXPECT_FALSE(service->Player()->targetIndicator.arrow->ActiveSelf()) << "the arrow starts hidden";
    }
}

struct PopupFixture : ::testing::Test {
    TestWorld tw;
    // Settings other than these two keep their defaults, which the timing tests below rely on.
    Cafe::View::Popup* Make(bool shownOnAwake, bool withSetActive) {
        Cafe::View::Popup::Settings s;
        s.isShownOnAwake = shownOnAwake;
        s.withSetActive = withSetActive;
        return tw.Create("Popup")->AddComponent<Cafe::View::Popup>(s);
    }
    static float Scale(Cafe::View::Popup* p) { return p->GetTransform().LocalScale().x; }
};

// No frame is stepped here, so scale and active state must already be right when AddComponent()
// returns.
TEST_F(PopupFixture, StartsInItsAwakeStateAtOnce) {
    auto* hidden = Make(false, true);
    EXPECT_EQ(Scale(hidden), 0.0f);
    EXPECT_FALSE(hidden->GetGameObject().ActiveSelf());
    EXPECT_FALSE(hidden->IsShown());
    auto* shown = Make(true, true);
    EXPECT_EQ(Scale(shown), 1.0f);
    EXPECT_TRUE(shown->GetGameObject().ActiveSelf());
}

TEST_F(PopupFixture, ShowingTwiceDoesNotRestartAndHidingMidShowJumpsToTheEndFirst) {
    auto* p = Make(false, true);
    p->Show();
    EXPECT_TRUE(p->GetGameObject().ActiveSelf());
    tw.StepSeconds(0.2);
    // The handle is kept so that the second Show() can be recognised as leaving the same tween
    // running. No time passes between the two scale readings, so they must be exactly equal.
    const Engine::Tween first = p->CurrentTween();
    const float mid = Scale(p);
    EXPECT_GT(mid, 0.0f);
    EXPECT_LT(mid, 1.0f);
    p->Show();
    EXPECT_TRUE(p->CurrentTween() == first);
    EXPECT_EQ(Scale(p), mid);

    p->Hide();
    EXPECT_EQ(Scale(p), 1.0f) << "the show tween jumped to its end";
    // Hiding takes half a second as well: after 0.25 s the popup is still shrinking and must stay
    // active to be seen, and after 0.55 s it is done.
    tw.StepSeconds(0.25);
    EXPECT_GT(Scale(p), 0.0f);
    EXPECT_LT(Scale(p), 1.0f);
    EXPECT_TRUE(p->GetGameObject().ActiveSelf());
    tw.StepSeconds(0.3);
    EXPECT_EQ(Scale(p), 0.0f);
    EXPECT_FALSE(p->GetGameObject().ActiveSelf()) << "switched off once hidden";
    p->Hide();
    EXPECT_FALSE(p->CurrentTween().IsActive()) << "hiding a hidden popup starts nothing";
}

TEST_F(PopupFixture, EasesInAndOutCubicOverHalfASecondByDefault) {
    auto* p = Make(false, false);
    p->Show();
    tw.StepSeconds(0.25);
    // The curve is steepest at its middle, where one frame changes the scale by about 0.1, hence
    // the wider tolerance. At 0.3 s the eased value is 1 - 0.8^3 / 2 = 0.744.
    EXPECT_NEAR(Scale(p), 0.5f, 0.1f);
    tw.StepSeconds(0.05);
    EXPECT_NEAR(Scale(p), Engine::EvaluateEase(Engine::Ease::InOutCubic, 0.3f / 0.5f), 0.05f);
}

}  // namespace
