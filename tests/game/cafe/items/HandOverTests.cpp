/*
 * Plays out the hand-over of items between counters, a carrying player, a sink and the wallet, in
 * a world with physics. The fixture binds the shared services in a container and injects them into
 * the objects it builds; stacks get their capacity and item kind after that. Tests then place the
 * carrier inside or outside a zone and step time, and the components move items at a steady pace,
 * one per quarter second. Counts at chosen moments show the pace, the limits and what stops it.
 * The last group covers the debug key that adds items to the carried stack.
 */
#include "../CafeTestSupport.h"

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/cafe/input/InputService.h"
#include "game/cafe/items/FoodDispenser.h"
#include "game/cafe/items/FoodInventory.h"
#include "game/cafe/items/FoodReceiver.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/cafe/player/PlayerCaffe.h"
#include "game/cafe/progress/ProgressHandler.h"
#include "engine/di/Container.h"
#include "game/cafe/kinds/CafeFixtures.h"
#include "game/economy/Wallet.h"
#include "game/cafe/scene/CafeLayers.h"
#include "game/cafe/scene/CafePrefabs.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/cafe/storage/StorageCurrencyInput.h"
#include "game/economy/Wallet.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Content::Scripts;
using Cafe::CafeLayers;
using Cafe::Items::FoodInventory;
using Cafe::Items::InputTrigger;
using Cafe::Storage::FoodStackStorage;
using Engine::Vector3;
using TestSupport::TestWorld;

// The stick starts at zero, so the player counts as standing still unless a test says otherwise.
class FakeInput final : public Services::InputService {
public:
    Engine::Vector2 Axis() const override { return axis; }
    Engine::Vector2 axis{0.0f};
};

// A world with physics, the cafe collaborators and a carrier: a character controller on the
// player layer with a carried stack and the hand-over inventory.
struct HandOverFixture : ::testing::Test {
    TestWorld tw;
    CafeTest::RecordingFeedback feedback;
    CafeTest::Kinds kinds;
    FakeInput input;
    // The fixture's collaborators, given to components the way the cafe scene gives them.
    Engine::Container container;
    Storage::StorageService* storage = nullptr;
    Engine::GameObject* carrier = nullptr;
    FoodStackStorage* carried = nullptr;
    FoodInventory* inventory = nullptr;

    // Bindings come first, then Start, then the carrier with its components, then injection, and
    // the stack's Init at the end. A component added after the injection gets nothing from the
    // container.
    void SetUp() override {
        tw.World().GetSystem<Engine::PhysicsSystem>();
        storage = CafeTest::MakeStorageService(tw.World());
        container.BindInstance<Storage::StorageService>(*storage);
        // Bound under the interface, which is the type the components ask for; the fake stays a
        // fixture member so that tests can move its stick.
        container.BindInstance<Services::IInputService>(input);
        container.BindInstance<Cafe::Items::IHandOverFeedback>(feedback);
        container.BindInstance<Cafe::Items::ItemTemplateLibrary>(kinds.templates);
        // The container makes the wallet itself, so a test that needs it has to resolve it from
        // here.
        container.Bind<Player::Caffe::Wallet>();
        container.Start();
        carrier = tw.Create("Carrier");
        carrier->SetLayer(CafeLayers::Player);
        // Far from the origin, where the tests build their counters, so nothing is handed over
        // until a test moves the carrier.
        carrier->GetTransform().SetPosition({20.0f, 0.0f, 20.0f});
        carrier->AddComponent<Engine::CharacterController>()->SetCenter({0.0f, 1.0f, 0.0f});
        carried = carrier->AddComponent<FoodStackStorage>();
        carried->useHaptic = true;
        inventory = carrier->AddComponent<FoodInventory>(carried, true, Engine::LayerMask::Of(CafeLayers::Receivers));
        container.InjectGameObject(*carrier);
        // Room for five cooked items; the debug key cases below count on this limit.
        carried->Init(5, &kinds.cooked);
        tw.Step();
    }

    void MoveCarrier(const Vector3& p) { carrier->GetTransform().SetPosition(p); }
    // Injects the counter before stocking it, the same order as for the carrier's own stack.
    Engine::GameObject* Counter(const Vector3& at, int capacity, int count) {
        Engine::GameObject* counter = Cafe::CafeFixtures::BuildDispenserCounter(tw.World(), at, 0.0f);
        container.InjectGameObject(*counter);
        Cafe::CafeFixtures::StockCounter(*counter, capacity, &kinds.cooked, count);
        return counter;
    }
};

TEST_F(HandOverFixture, TriggerCountsOnlyItsLayersScalesWhileSomeoneIsInsideAndNamesThePlayer) {
    auto* zoneObject = tw.Create("Zone");
    auto* box = zoneObject->AddComponent<Engine::BoxCollider>();
    box->SetIsTrigger(true);
    // The final argument turns on the growth checked below: the box goes from 1 to 2 while someone
    // is inside and back to 1 afterwards.
    auto* zone = zoneObject->AddComponent<InputTrigger>(box, Engine::LayerMask::Of(CafeLayers::Player), true);
    int enters = 0, stays = 0, exits = 0;
    Engine::Subscription entered = zone->OnInputTriggerEnter.Add([&] { ++enters; });
    Engine::Subscription stayed = zone->OnInputTriggerStay.Add([&] { ++stays; });
    Engine::Subscription exited = zone->OnInputTriggerExit.Add([&] { ++exits; });
    // Its parts stay empty because the zone merely has to report which player is inside.
    auto* player = carrier->AddComponent<Player::Caffe::PlayerCaffe>(Player::Caffe::PlayerCaffe::Parts{});

    // Something on another layer walks in: ignored completely.
    auto* crate = tw.Create("Crate");
    // Layer 3 is not in the zone's mask, so the crate may stand in the middle of the zone without
    // being counted.
    crate->SetLayer(3);
    crate->AddComponent<Engine::CharacterController>();
    crate->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    tw.Step(5);
    EXPECT_EQ(enters, 0);
    EXPECT_FALSE(zone->IsInTrigger());
    crate->SetActive(false);

    MoveCarrier({0.0f, -0.5f, 0.0f});
    tw.Step(5);
    EXPECT_EQ(enters, 1);
    EXPECT_TRUE(zone->IsInTrigger());
    EXPECT_EQ(zone->Player(), player);
    EXPECT_EQ(box->Size(), Vector3(2.0f));
    // Five frames were stepped, but the first ones may go to noticing the entry, so three stays
    // are enough.
    EXPECT_GE(stays, 3);

    MoveCarrier({20.0f, 0.0f, 0.0f});
    tw.Step(5);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(zone->IsInTrigger());
    EXPECT_EQ(zone->Player(), nullptr);
    EXPECT_EQ(box->Size(), Vector3(1.0f));
    // Stays must stop with the exit, so the total is kept and compared after five more frames.
    const int staysAfterExit = stays;
    tw.Step(5);
    EXPECT_EQ(stays, staysAfterExit);
}

TEST_F(HandOverFixture, ReceivesOneTopItemPerQuarterSecondAndStopsOnLeaving) {
    auto* counter = Counter({0, 0, 0}, 6, 6);
    auto* source = counter->GetComponentInChildren<FoodStackStorage>();
    ASSERT_EQ(source->Count(), 6);
    // Remembered before the move, to show that this very object changes stacks and no copy is
    // made.
    Cafe::Items::ResourceItem* top = source->GetPreviousFood();
    MoveCarrier({0.0f, 0.0f, 1.1f});
    const int frames = tw.StepUntil([&] { return carried->Count() == 1; }, 10);
    ASSERT_GE(frames, 0) << "the first item comes as soon as the player enters";
    EXPECT_EQ(carried->GetPreviousFood(), top);
    // The counter's stack is silent when it gives; the player's receive loop pulses and taps.
    EXPECT_EQ(feedback.pulses, 1);
    EXPECT_EQ(feedback.taps.size(), 1u);
    // Slightly more than one 0.25 s interval, so exactly one further item is due.
    tw.StepSeconds(0.26);
    EXPECT_EQ(carried->Count(), 2);
    tw.StepSeconds(0.25);
    EXPECT_EQ(carried->Count(), 3);
    EXPECT_EQ(source->Count(), 3);

    MoveCarrier({20.0f, 0.0f, 20.0f});
    tw.StepSeconds(1.0);
    // The carrier has room for two more and the counter still holds three, so an unchanged count
    // can come only from receiving having stopped.
    EXPECT_EQ(carried->Count(), 3);
    EXPECT_FALSE(inventory->IsReceiving());
}

// An exit from one zone ends receiving even though the carrier still stands in the other. Code
// that tracks zones must not expect the remaining one to carry on by itself.
TEST_F(HandOverFixture, LeavingAnyDispenserStopsReceivingEvenInsideAnother) {
    auto* near = Counter({0, 0, 0}, 6, 6);
    Counter({1.2f, 0, 0}, 6, 6);
    // Halfway between the counters at 0 and 1.2, close enough to both.
    MoveCarrier({0.6f, 0.0f, 1.1f});  // inside both zones
    tw.StepSeconds(0.1);
    ASSERT_TRUE(inventory->IsReceiving());
    near->SetActive(false);  // its zone goes away: an exit
    tw.Step(2);
    EXPECT_FALSE(inventory->IsReceiving());
    const int count = carried->Count();
    tw.StepSeconds(1.0);
    EXPECT_EQ(carried->Count(), count);
}

TEST_F(HandOverFixture, SinkTakesOneItemPerQuarterSecondAndDestroysIt) {
    for (int i = 0; i < 3; ++i) carried->SpawnAndAdd();
    // The reference turns empty when its item is destroyed, which a plain pointer could not show.
    Engine::Ref<Cafe::Items::ResourceItem> top(carried->GetPreviousFood());
    container.InjectGameObject(*Cafe::CafeFixtures::BuildSinkReceiver(tw.World(), {0, 0, 0}, 0.0f));
    MoveCarrier({0.0f, 0.0f, 0.75f});
    // The search runs every 0.25 s, so the first give comes within one interval.
    ASSERT_GE(tw.StepUntil([&] { return carried->Count() == 2; }, 16), 0);
    // The item has already left the carried count but exists until its flight ends.
    EXPECT_TRUE(top) << "still flying to the drain";
    tw.StepSeconds(0.2);
    EXPECT_EQ(carried->Count(), 2) << "one item per 0.25 s";
    // Brings the time since the first give to 0.27 s, just past the interval, so the second item
    // goes.
    tw.StepSeconds(0.07);
    EXPECT_EQ(carried->Count(), 1);
    EXPECT_FALSE(top) << "destroyed once it reached the drain";
    tw.StepSeconds(1.0);
    EXPECT_EQ(carried->Count(), 0);
}

TEST_F(HandOverFixture, StandStillReceiverWaitsUntilTheStickIsReleased) {
    for (int i = 0; i < 2; ++i) carried->SpawnAndAdd();
    auto* spot = tw.Create("Counter");
    spot->SetLayer(CafeLayers::Receivers);
    auto* box = spot->AddComponent<Engine::BoxCollider>();
    box->SetIsTrigger(true);
    // The box raises no trigger events of its own. It is there for the inventory's search, which
    // looks for colliders on the receivers layer.
    box->SetTriggerMask(Engine::LayerMask::None);
    auto* counterStack = spot->AddComponent<FoodStackStorage>();
    // The last argument makes this receiver wait for a player at rest.
    spot->AddComponent<Cafe::Items::FoodReceiver>(counterStack, false, true);
    container.InjectGameObject(*spot);
    counterStack->Init(4, &kinds.cooked);

    input.axis = {0.0f, 0.02f};  // squared 0.0004: still walking
    MoveCarrier({0.0f, 0.0f, 0.0f});
    // Long enough for about four searches, all of which must leave the counter empty while the
    // stick is pushed.
    tw.StepSeconds(1.0);
    EXPECT_EQ(counterStack->Count(), 0);
    input.axis = {0.0f, 0.01f};  // squared 0.0001: at rest
    tw.StepSeconds(0.3);
    EXPECT_EQ(counterStack->Count(), 1);
}

// With 10 fish and room for 6, four items come in the first second, then two more, and 4 fish are
// left. With 2 fish the wallet runs out first and the stack stays at 2.
TEST_F(HandOverFixture, WalletFishBecomeFourItemsASecondUntilTheStackIsFullOrTheWalletEmpty) {
    struct Case {
        int fish;
        int capacity;
        int itemsAfterOneSecond;
        int itemsAtEnd;
        int fishAtEnd;
    };
    const Case cases[] = {{10, 6, 4, 6, 4}, {2, 6, 2, 2, 0}};
    Player::Caffe::Wallet& wallet = container.Resolve<Player::Caffe::Wallet>();
    float x = 0.0f;
    for (const Case& c : cases) {
        // Empties the wallet by asking for far more than it holds. The first case leaves 4 fish,
        // which would otherwise turn the second case's 2 into 6.
        wallet.Withdraw(SO::EResourceType::RawFish, 1000);
        wallet.Add(SO::EResourceType::RawFish, c.fish);
        auto* area = tw.Create("KitchenInput");
        area->GetTransform().SetPosition({x, 0.0f, 0.0f});
        auto* box = area->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        auto* zone = area->AddComponent<InputTrigger>(box, Engine::LayerMask::Of(CafeLayers::Player));
        auto* timer = area->AddComponent<Cafe::Progress::ProgressHandler>();
        auto* stack = area->AddComponent<FoodStackStorage>();
        auto* converter = area->AddComponent<Cafe::Storage::StorageCurrencyInput>(stack, zone, timer);
        container.InjectGameObject(*area);
        converter->Init();
        stack->Init(c.capacity, &kinds.raw);

        MoveCarrier({x, -0.5f, 0.0f});
        // Just past the fourth quarter second, so four items are due if the fish last.
        tw.StepSeconds(1.02);
        EXPECT_EQ(stack->Count(), c.itemsAfterOneSecond) << c.fish << " fish";
        // Two more seconds leave time for eight items, so the final count is set by the capacity
        // or the wallet and not by the clock.
        tw.StepSeconds(2.0);
        EXPECT_EQ(stack->Count(), c.itemsAtEnd);
        EXPECT_EQ(wallet.GetAmount(SO::EResourceType::RawFish), c.fishAtEnd);
        EXPECT_TRUE(timer->IsStarted()) << "keeps cycling while the player stays";
        MoveCarrier({20.0f, 0.0f, 20.0f});
        tw.Step(3);
        EXPECT_FALSE(timer->IsStarted());
        // Earlier areas stay in the world, so the next one is built 10 further along, clear of
        // their zones.
        x += 10.0f;
    }
}

// A case either taps the key a number of times or holds it down once; itemsBefore is put on the
// stack first.
struct DebugKeyCase {
    const char* name;
    bool debugKeys;
    int itemsBefore;
    int presses;
    bool hold;  // one long press instead of taps
    int itemsAfter;
};

class DebugKeyA : public HandOverFixture, public ::testing::WithParamInterface<DebugKeyCase> {};

// A gives one free item of the carried kind per press, only while debug keys are on.
TEST_P(DebugKeyA, GivesOneCarriedItemPerPress) {
    const DebugKeyCase& c = GetParam();
    auto& keys = tw.World().GetSystem<Engine::Input>();
    auto& script = tw.World().GetSystem<Engine::ScriptedInput>();
    // The switch is on the input system, while the key events come from the scripted one.
    keys.SetDebugKeysEnabled(c.debugKeys);
    for (int i = 0; i < c.itemsBefore; ++i) carried->SpawnAndAdd();
    ASSERT_EQ(carried->Count(), c.itemsBefore);

    if (c.hold) {
        script.HoldKey(Engine::KeyCode::A);
        // Twenty frames with the key down must add one item, not one per frame.
        tw.Step(20);
        script.ReleaseKey(Engine::KeyCode::A);
        tw.Step(2);
    }
    for (int i = 0; i < c.presses; ++i) {
        script.PressKey(Engine::KeyCode::A);
        // The frames between taps let one press finish before the next begins, so they count
        // separately.
        tw.Step(3);
    }
    EXPECT_EQ(carried->Count(), c.itemsAfter);
    // Cases that add nothing skip this: the stack may be empty, and then there is no top item to
    // look at.
    if (carried->Count() > c.itemsBefore) {
        EXPECT_EQ(carried->GetPreviousFood()->Config(), &kinds.cooked);
        EXPECT_EQ(carried->GetPreviousFood()->GetTransform().Parent(), &carried->Spawnpoint());
    }
}

// Four items and three presses would make 7, but the stack ends at its capacity of 5. With debug
// keys off, neither taps nor a long press change the count.
INSTANTIATE_TEST_SUITE_P(Cases, DebugKeyA,
                         ::testing::Values(DebugKeyCase{"OnePress", true, 0, 1, false, 1},
                                           DebugKeyCase{"EachPressOneMore", true, 2, 2, false, 4},
                                           DebugKeyCase{"HeldDownCountsOnce", true, 0, 0, true, 1},
                                           DebugKeyCase{"StopsAtTheCapacity", true, 4, 3, false, 5},
                                           DebugKeyCase{"FullStackTakesNothing", true, 5, 1, false, 5},
                                           DebugKeyCase{"OffInPlay", false, 0, 3, false, 0},
                                           DebugKeyCase{"OffInPlayHeld", false, 1, 0, true, 1}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
