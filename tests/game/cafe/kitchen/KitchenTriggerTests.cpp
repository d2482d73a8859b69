// The kitchen as the player meets it: real zones noticed through physics, the two wallet
// converters and the cooking spot.

#include "../CafeTestSupport.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/cafe/kitchen/KitchenArea.h"
#include "game/cafe/kitchen/KitchenSO.h"
#include "game/cafe/marker/Marker.h"
#include "game/cafe/player/PlayerCaffe.h"
#include "game/cafe/progress/ProgressHandler.h"
#include "game/cafe/scene/CafeLayers.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/cafe/storage/StorageCurrencyInput.h"
#include "game/cafe/view/Popup.h"
#include "game/config/MarkerSO.h"
#include "game/economy/Wallet.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using namespace Content::Scripts;
using Cafe::Area::KitchenArea;
using Cafe::Items::InputTrigger;
using Cafe::Storage::FoodStackStorage;
using Cafe::Storage::StorageCurrencyInput;
using SO::EResourceType;

// The zones are 1.5 wide and their centres 6 apart, so the player can stand in only one at a time.
// Away lies outside both.
constexpr Engine::Vector3 SpotAt{0.0f, 0.0f, 0.0f};
constexpr Engine::Vector3 InputAt{6.0f, 0.0f, 0.0f};
constexpr Engine::Vector3 Away{20.0f, 0.0f, 20.0f};

// Places a player with a character controller and a kitchen with two real trigger zones in one
// physics world. Tests act by moving the player and setting the wallet, then stepping; cooking is
// not started by hand.
class KitchenTriggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        tw.World().GetSystem<Engine::PhysicsSystem>();
        // Input capacity 4, output capacity 10 and 2 s per item. The small input stack lets a
        // wallet of ten fish overfill it.
        config = SO::KitchenSO(&kinds.raw, 4, &kinds.cooked, 10, 2.0f);
        markerConfig.SaveID = "Kitchen1";
        player = tw.Create("Player");
        // The zones filter by this layer, so a player on another layer would not be noticed.
        player->SetLayer(Cafe::CafeLayers::Player);
        player->GetTransform().SetPosition(Away);
        player->AddComponent<Engine::CharacterController>()->SetCenter({0.0f, 1.0f, 0.0f});
        player->AddComponent<Player::Caffe::PlayerCaffe>(Player::Caffe::PlayerCaffe::Parts{});
    }

    // Builds a trigger box on the same object as its InputTrigger. The centre is raised by 1, so
    // the box of height 2 reaches from the floor to y = 2 and meets the player's controller, whose
    // centre is raised equally.
    InputTrigger* Zone(const char* name, const Engine::Vector3& at, Engine::Transform* parent) {
        auto* go = tw.Create(name, parent);
        go->GetTransform().SetPosition(at + Engine::Vector3(0.0f, 1.0f, 0.0f));
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({1.5f, 2.0f, 1.5f});
        return go->AddComponent<InputTrigger>(box, Engine::LayerMask::Of(Cafe::CafeLayers::Player));
    }

    // Each converter gets a timer of its own on its own object, so the two converters of a kitchen
    // do not share progress.
    StorageCurrencyInput* Converter(const char* name, FoodStackStorage* stack, InputTrigger* zone,
                                    Engine::Transform* parent) {
        auto* go = tw.Create(name, parent);
        auto* timer = go->AddComponent<Cafe::Progress::ProgressHandler>();
        return go->AddComponent<StorageCurrencyInput>(stack, zone, timer);
    }

    // A purchased kitchen. The converters receive their services before or after the kitchen loads.
    KitchenArea* Build(bool constructConvertersFirst = true, int loads = 1) {
        // All parts exist before SetKitchenData copies or reads them, and Init runs only after the
        // marker and storage service are set. The two parameters vary what a scene may do
        // differently: when the converters get their services, and how often the saved data is
        // loaded.
        auto* go = tw.Create("Kitchen");
        Engine::Transform* root = &go->GetTransform();
        KitchenArea::Parts parts;
        parts.inputStorage = tw.Create("Input", root)->AddComponent<FoodStackStorage>();
        parts.outputStorage = tw.Create("Output", root)->AddComponent<FoodStackStorage>();
        for (auto* s : {parts.inputStorage, parts.outputStorage}) s->Construct(storage, nullptr, &kinds.templates);
        // One zone serves two purposes: it tells the kitchen that someone is at the spot, and it
        // drives the second converter below, so standing there both supplies fish and cooks them.
        parts.processTrigger = spot = Zone("Spot", SpotAt, root);
        inputZone = Zone("InputZone", InputAt, root);
        parts.rawFoodInput = Converter("RawFoodInput", parts.inputStorage, inputZone, root);
        // Feeds the same input stack as the converter above; only the zone differs.
        parts.rawFoodInputCooking = Converter("RawFoodInputCooking", parts.inputStorage, spot, root);
        parts.progressHandler = tw.Create("Timer", root)->AddComponent<Cafe::Progress::ProgressHandler>();
        parts.progressPopup = popup =
            tw.Create("Popup", root)->AddComponent<Cafe::View::Popup>(Cafe::View::Popup::Settings{});
        parts.preparingFoodPoint = &tw.Create("Preparing", root)->GetTransform();
        parts.processingFoodPoint = &tw.Create("Processing", root)->GetTransform();
        auto* kitchen = go->AddComponent<KitchenArea>();
        kitchen->SetKitchenData(&config, parts);
        auto* marker = tw.Create("Marker", root)->AddComponent<Cafe::Markers::Marker>();
        marker->SetData(&markerConfig, nullptr, nullptr);
        kitchen->SetData(marker, nullptr);
        kitchen->Construct(*storage);
        auto constructConverters = [&] {
            for (auto* c : {parts.rawFoodInput, parts.rawFoodInputCooking}) c->Construct(wallet, *storage, nullptr);
        };
        if (constructConvertersFirst) constructConverters();
        // Repeating Init with the same data must not hook the converters up a second time.
        for (int i = 0; i < loads; ++i) kitchen->Init({"Kitchen1", true, 0, 0, 0});
        if (!constructConvertersFirst) constructConverters();
        tw.Step();
        return kitchen;
    }

    // Jumps straight to the point. The zones react only while the world steps, so a test has to
    // step before it checks the effect.
    void WalkTo(const Engine::Vector3& p) { player->GetTransform().SetPosition(p); }
    int WalletFish() { return wallet.GetAmount(EResourceType::RawFish); }
    // Sets the amount rather than adding to it, writing to the save data that the wallet reads.
    void GiveFish(int n) { storage->SavesDataObject().Resources().SetAmount(EResourceType::RawFish, n); }

    CafeTest::Kinds kinds;
    TestSupport::TestWorld tw;
    Storage::StorageService* storage = CafeTest::MakeStorageService(tw.World());
    // Declared after storage, which its initializer dereferences.
    Player::Caffe::Wallet wallet{*storage};
    SO::KitchenSO config;
    SO::MarkerSO markerConfig;
    Engine::GameObject* player = nullptr;
    InputTrigger* spot = nullptr;
    InputTrigger* inputZone = nullptr;
    Cafe::View::Popup* popup = nullptr;
};

TEST_F(KitchenTriggerTest, StandingAtTheSpotTurnsWalletFishIntoCookedFishAndLeavingStopsIt) {
    KitchenArea* kitchen = Build();
    GiveFish(3);
    WalkTo(SpotAt);
    // Three transfers at a quarter second each take about 0.75 s, so the wallet is empty while the
    // first fish is still cooking.
    tw.StepSeconds(1.0);
    EXPECT_TRUE(kitchen->HasInteractor());
    EXPECT_EQ(WalletFish(), 0);  // one fish per quarter second through the converter at the spot
    EXPECT_TRUE(popup->IsShown());
    // About 7.5 s in total: three cycles of 2 s plus the short wait for the first fish, with some
    // time left for the popup to hide.
    tw.StepSeconds(6.5);
    EXPECT_EQ(kitchen->OutputStorage()->Count(), 3);
    EXPECT_EQ(kitchen->InputStorage()->Count(), 0);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(storage->SavesDataObject().AreaDatas().GetData("Kitchen1").OutputResources, 3);

    // No step runs between this and the walk away, so the converter at the spot gets no chance to
    // take the new fish.
    GiveFish(2);
    WalkTo(Away);
    tw.StepSeconds(1.0);
    EXPECT_FALSE(kitchen->HasInteractor());
    EXPECT_FALSE(kitchen->ProcessingStarted());
    EXPECT_EQ(WalletFish(), 2);  // nobody at either zone: nothing converted
}

TEST_F(KitchenTriggerTest, TheInputStackConverterFillsUpToCapacityWithoutCooking) {
    KitchenArea* kitchen = Build();
    GiveFish(10);
    WalkTo(InputAt);
    // Time for about twelve transfers, yet only four fit: 10 - 4 leaves 6 in the wallet.
    tw.StepSeconds(3.0);
    EXPECT_EQ(kitchen->InputStorage()->Count(), 4);
    EXPECT_EQ(WalletFish(), 6);  // a full stack takes nothing more from the wallet
    EXPECT_FALSE(kitchen->HasInteractor());
    EXPECT_EQ(kitchen->OutputStorage()->Count(), 0);
}

// Converters wired after the kitchen loaded, and a kitchen loaded twice, still take one fish per
// quarter second, not two.
TEST_F(KitchenTriggerTest, ConvertersWorkInEitherWiringOrderAndASecondLoadDoesNotDoubleThem) {
    for (bool first : {true, false}) {
        SCOPED_TRACE(first ? "services first" : "services after load");
        KitchenArea* kitchen = Build(first, 2);
        GiveFish(10);
        WalkTo(InputAt);
        // Covers the transfers at about 0.25 and 0.5 s. A converter hooked up twice would have
        // moved four fish instead of two.
        tw.StepSeconds(0.6);
        EXPECT_EQ(kitchen->InputStorage()->Count(), 2);
        WalkTo(Away);
        tw.StepSeconds(0.5);
        // The next pass builds its zones at the same points, so this kitchen has to go first or
        // both would draw from the one wallet.
        tw.World().Destroy(&kitchen->GetGameObject());
        tw.Step();
    }
}

TEST_F(KitchenTriggerTest, AnAutomaticKitchenHidesItsSpotAndStandingThereDoesNothing) {
    KitchenArea* kitchen = Build();
    // Gives the kitchen something to cook, so an empty output below cannot be put down to missing
    // ingredients.
    kitchen->InputStorage()->SpawnAndAdd();
    kitchen->MakeAutomatic(nullptr);
    EXPECT_TRUE(kitchen->IsAutomatic());
    EXPECT_FALSE(spot->GetGameObject().ActiveSelf());
    GiveFish(3);
    WalkTo(SpotAt);
    // Longer than one 2 s cycle. With the spot inactive, neither cooking nor the converter that
    // shares its zone runs, so the raw item and all three fish remain.
    tw.StepSeconds(3.0);
    EXPECT_FALSE(kitchen->HasInteractor());
    EXPECT_EQ(kitchen->OutputStorage()->Count(), 0);
    EXPECT_EQ(kitchen->InputStorage()->Count(), 1);
    EXPECT_EQ(WalletFish(), 3);
}

}  // namespace
