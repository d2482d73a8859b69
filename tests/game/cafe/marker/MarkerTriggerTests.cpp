// A marker as the player meets it: a real floor zone noticed through physics, the coin stream,
// the looped build sound and the completion sound on the null audio backend.

#include "../AreaTestSupport.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/di/Container.h"
#include "game/audio/AudioService.h"
#include "game/frame/boot/AssetFactoryService.h"
#include "game/audio/SoundDataSO.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/cafe/scene/CafeLayers.h"
#include "game/config/CurrencyDispenseSO.h"
#include "game/economy/currency/CurrencyDispenseService.h"

#include <gtest/gtest.h>

namespace {

using namespace Content::Scripts;
using Cafe::Markers::EMarkerState;
using SO::EResourceType;
using Sounds::ESoundFxType;

// Away is far outside the zone, which reaches only 1 unit from its centre on each side.
constexpr Engine::Vector3 MarkerAt{0.0f, 0.0f, 0.0f};
constexpr Engine::Vector3 Away{15.0f, 0.0f, 15.0f};

// Combines physics, audio and coin dispensing around one marker, so that walking onto the zone is
// the only trigger for payment in these tests.
class MarkerTriggerTest : public ::testing::Test, public CafeTest::CafeFixture {
protected:
    void SetUp() override {
        tw.World().GetSystem<Engine::PhysicsSystem>();
        // Gives each sound a clip name of its own, which is how PlaysOf tells the loop from the
        // completion sound.
        for (auto [type, clip] : {std::pair{ESoundFxType::BuildLoop, "building"}, {ESoundFxType::BuildComplete, "built"}}) {
            Sounds::Sound s;
            s.name = clip;
            s.ESoundType = type;
            s.clips.push_back(Engine::ClipSynth::Tone(clip, Engine::Waveform::Sine, 440.0f, 0.3f, 0.3f));
            table.SoundList().push_back(std::move(s));
        }
        // Both settings are switched on in the save before the audio service is given it, as the
        // tests count real plays.
        Save().GameSettings().SetSoundEnabled(true);
        Save().GameSettings().SetMusicEnabled(true);
        audio = Services::AudioService::Create(tw.World(), table);
        audio->Construct(*storage, factory);

        player = tw.Create("Player");
        // Has to match the layer mask of the marker's zone in Build.
        player->SetLayer(Cafe::CafeLayers::Player);
        player->GetTransform().SetPosition(Away);
        player->AddComponent<Engine::CharacterController>()->SetCenter({0.0f, 1.0f, 0.0f});

        // A flight of 0.3 s is short enough for every thrown coin to land within the one-second
        // wait at the end of the first test.
        dispenseConfig.Animation.spawnDelay = 0.05f;
        dispenseConfig.Animation.duration = 0.3f;
        dispense = tw.Create("CurrencyDispenseService")->AddComponent<Player::Caffe::CurrencyDispenseService>();
        dispense->SetData(&dispenseConfig);
        dispense->Init(player->GetTransform());
    }

    // An area whose marker stands on a real zone at MarkerAt.
    Area* Build(int price, int money) {
        // Builds the area unpurchased, with the marker, its box and its trigger on one object. The
        // marker receives its zone and services before the area is initialised, and the calling
        // test then chooses the marker's state.
        Save().Resources().SetAmount(EResourceType::Money, money);
        const MarkerSO& config = Config("Terrace", price, 1, 2.0f);
        auto* go = tw.Create("Area Terrace");
        auto* model = tw.Create("Model", &go->GetTransform());
        auto* markerObject = tw.Create("Marker", &go->GetTransform());
        // Raised by 1 so that the box of height 2 stands on the floor, where the player's
        // controller can overlap it.
        markerObject->GetTransform().SetPosition(MarkerAt + Engine::Vector3(0.0f, 1.0f, 0.0f));
        auto* box = markerObject->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({2.0f, 2.0f, 2.0f});
        auto* zone = markerObject->AddComponent<Cafe::Items::InputTrigger>(
            box, Engine::LayerMask::Of(Cafe::CafeLayers::Player));
        auto* marker = markerObject->AddComponent<Marker>();
        marker->SetData(&config, zone, nullptr);
        marker->Construct(wallet, dispense, input, *storage, audio, haptic);
        auto* area = go->AddComponent<Area>();
        area->SetData(marker, &model->GetTransform());
        area->Construct(*storage);
        // The saved area entry goes in first and the saved marker entry second. Both use the ID
        // \"Terrace\", which the tests also use to read the remainder back.
        area->Init(Save().AreaDatas().GetData("Terrace"));
        area->Init(nullptr, Save().Markers().GetData("Terrace"));
        return area;
    }

    Engine::NullAudioBackend& Backend() {
        // Casting to a reference throws std::bad_cast if another backend is in use, so a wrong
        // setup fails at once instead of giving empty counts.
        return dynamic_cast<Engine::NullAudioBackend&>(tw.World().GetSystem<Engine::AudioSystem>().Backend());
    }
    // Counts every play since the start of the test, not just the sounds playing now.
    int PlaysOf(const std::string& clip) {
        int n = 0;
        for (auto& p : Backend().Plays()) n += p.clipName == clip ? 1 : 0;
        return n;
    }
    bool LoopSounding() { return audio->LoopedSource()->IsPlaying(); }
    int Money() { return wallet.GetAmount(EResourceType::Money); }
    void WalkTo(const Engine::Vector3& p) { player->GetTransform().SetPosition(p); }

    Sounds::SoundDataSO table;
    Services::AudioService* audio = nullptr;
    // Declared before factory, which is built from it.
    Engine::Container container;
    Services::AssetFactoryService factory{container, tw.World()};
    SO::CurrencyDispenseSO dispenseConfig;
    Player::Caffe::CurrencyDispenseService* dispense = nullptr;
    Engine::GameObject* player = nullptr;
};

TEST_F(MarkerTriggerTest, WalkingOntoAnOfferedMarkerPaysItOffWithCoinsAndTheBuildSoundsThenBuysTheArea) {
    Area* area = Build(100, 1000);
    Marker* marker = area->BuyMarker();
    marker->ChangeState(EMarkerState::Available);
    int completions = 0;
    EMarkerState stateWhenCompleted = EMarkerState::NonInitialized;
    // Kept in a local so the subscription lasts through the test. It is declared after the
    // variables its callback refers to, so it is destroyed before them.
    Engine::Subscription completed = marker->OnProgressCompleted.Add([&] {
        ++completions;
        stateWhenCompleted = marker->CurrentState();
    });

    WalkTo(MarkerAt);
    // Well inside the 2 s payment: at 2 coins every 0.04 s roughly 30 of the 100 are paid, so the
    // routine, coins and loop can all be caught running.
    tw.StepSeconds(0.6);
    EXPECT_TRUE(marker->IsPaying());
    EXPECT_TRUE(dispense->IsDispensing());
    EXPECT_GT(dispense->CoinsInFlight(), 0);
    EXPECT_TRUE(LoopSounding());
    // The loop is started once for the whole payment, not once per step.
    EXPECT_EQ(PlaysOf("building"), 1);
    EXPECT_LT(Money(), 1000);

    // Allows 300 steps, five seconds at 60 a second, for a payment that takes a little over two.
    ASSERT_GE(tw.StepUntil([&] { return area->IsPurchased(); }, 60 * 5), 0);
    tw.Step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(stateWhenCompleted, EMarkerState::Available);  // raised before the marker hides
    EXPECT_EQ(Money(), 900);
    EXPECT_EQ(marker->CurrentState(), EMarkerState::Hided);
    EXPECT_EQ(PlaysOf("built"), 1);
    EXPECT_FALSE(LoopSounding());
    EXPECT_FALSE(dispense->IsDispensing());
    // The player is still standing on the marker, and a disabled collider keeps the zone from
    // reporting them again.
    EXPECT_FALSE(marker->InputTrigger()->TriggerCollider()->Enabled());
    // Another second on the finished marker shows that the completion sound does not repeat.
    tw.StepSeconds(1.0);
    EXPECT_EQ(PlaysOf("built"), 1);
    EXPECT_EQ(dispense->CoinsInFlight(), 0);  // thrown coins landed and went back to the pool
}

TEST_F(MarkerTriggerTest, LeavingMidPaymentStopsCoinsAndLoopAndKeepsTheRemainderSaved) {
    Area* area = Build(100, 1000);
    Marker* marker = area->BuyMarker();
    marker->ChangeState(EMarkerState::Available);
    WalkTo(MarkerAt);
    // About half of the 2 s payment, so some of the price is paid but not all of it.
    tw.StepSeconds(1.0);
    WalkTo(Away);
    // A few steps for physics to notice that the player has left the zone.
    tw.StepSeconds(0.1);
    EXPECT_FALSE(marker->IsPaying());
    EXPECT_FALSE(dispense->IsDispensing());
    EXPECT_FALSE(LoopSounding());
    // Taken from the wallet because the exact amount depends on how steps fall on frames. Whatever
    // it is, paid and saved remainder must add up to the price of 100.
    const int paid = 1000 - Money();
    EXPECT_GT(paid, 0);
    EXPECT_LT(paid, 100);
    EXPECT_EQ(Save().Markers().GetData("Terrace").RequiredAmount, 100 - paid);
    EXPECT_FALSE(area->IsPurchased());
    EXPECT_EQ(PlaysOf("built"), 0);
}

TEST_F(MarkerTriggerTest, ALockedOrHiddenMarkerIgnoresThePlayer) {
    for (EMarkerState state : {EMarkerState::NonInitialized, EMarkerState::Locked}) {
        SCOPED_TRACE(static_cast<int>(state));
        Area* area = Build(100, 1000);
        // Set after Build, so the state under test replaces whatever initialising the area left
        // behind.
        area->BuyMarker()->ChangeState(state);
        WalkTo(MarkerAt);
        tw.StepSeconds(1.0);
        EXPECT_EQ(Money(), 1000);
        EXPECT_FALSE(dispense->IsDispensing());
        EXPECT_EQ(PlaysOf("building"), 0);
        // Each pass builds its area at the same point. The player is moved off and the old area
        // destroyed so that it cannot react during the next pass.
        WalkTo(Away);
        tw.World().Destroy(&area->GetGameObject());
        tw.Step();
    }
}

}  // namespace
