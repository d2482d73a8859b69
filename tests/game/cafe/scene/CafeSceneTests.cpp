// The shipped cafe layout built headless: the first kitchen opens by itself, the player cooks
// there from wallet fish, and paying a marker opens its area.

#include "../dining/DiningTestSupport.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/cafe/area/CafeService.h"
#include "game/cafe/kitchen/KitchenArea.h"
#include "game/cafe/player/PlayerCaffe.h"
#include "engine/di/Container.h"
#include "game/cafe/kinds/CafeKinds.h"
#include "game/cafe/kinds/KitchenPrefab.h"
#include "game/cafe/scene/CafeAreasBuilder.h"
#include "game/cafe/scene/CafeLayers.h"
#include "game/cafe/scene/CafeLayout.h"
#include "game/cafe/scene/CafeSceneTuning.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/cafe/view/Popup.h"
#include "game/config/AssetDatabase.h"
#include "game/config/ConfigError.h"
#include "game/config/PurchaseAnimationSO.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using namespace Content::Scripts;
using Cafe::CafeLayout;
using Cafe::Markers::EMarkerState;
using SO::EResourceType;

// Builds the shipped layout around the world, save, wallet and services that CafeFixture brings.
// SetUp stops short of LoadCafe, so each test decides whether the cafe is loaded; the moved
// kitchen test reads the parts just as they were built.
class CafeSceneTest : public ::testing::Test, public CafeTest::CafeFixture {
protected:
    void SetUp() override {
        tw.World().GetSystem<Engine::PhysicsSystem>();
        kinds.templates.Register("RawFishItem", CafeTest::ItemPrefab({0.3f, 0.2f, 0.4f}));
        kinds.templates.Register("CookedFishItem", CafeTest::ItemPrefab({0.3f, 0.2f, 0.4f}));
        layout = CafeLayout::Load(assets);
        // Asked for here rather than in a constructor, so a derived fixture's override is the one
        // that runs. The tuning holds the address, so an override has to return an object that
        // outlives the build, not a temporary.
        tuning.Kitchen = {"KitchenPrefab", &KitchenPrefab()};
        tuning.PurchaseAnimation = {"", &purchase};
        built = Cafe::CafeAreasBuilder::Build(tw.World(), layout, registries.Get<Cafe::CafeKinds>(), tuning,
                                              *tw.Create("CafeService"));
        // Build is handed the service's object, not the service, so the component is looked up
        // once the build is done. The visitor service and the bindings below dereference it.
        cafe = tw.World().FindObjectOfType<Cafe::Area::CafeService>();
        // The built parts get their collaborators the one way scene objects do.
        container.BindInstance<Storage::StorageService>(*storage);
        container.BindInstance<Player::Caffe::Wallet>(wallet);
        container.BindInstance<Services::IInputService>(input);
        container.BindInstance<Services::HapticService>(*haptic);
        container.BindInstance<Services::ExperienceService>(Experience());
        container.BindInstance<Cafe::Items::ItemTemplateLibrary>(kinds.templates);
        // The reception and the tables send and seat visitors through the visitor service.
        gameData->GetAssetLibrary().VisitorTemplate = CafeTest::DiningFixture::VisitorTemplate();
        provider = tw.Create("AssetProvider")->AddComponent<Services::AssetProviderService>(gameData);
        factory = std::make_unique<Cafe::Visitors::VisitorFactory>(*provider, Experience(), assetFactory);
        visitors = tw.Create("VisitorsService")->AddComponent<Cafe::Visitors::VisitorsService>();
        // The visitor service sits on an object of its own, outside the areas injected below, so
        // it gets its collaborators by hand. The areas need it in turn, so it is set up and bound
        // before they are injected.
        visitors->Construct(*factory, *cafe);
        visitors->Init(SO::VisitorQueueConfig{});
        container.BindInstance<Cafe::Visitors::VisitorsService>(*visitors);
        container.BindInstance<Cafe::Area::CafeService>(*cafe);
        // Started after the last binding and before the first injection, so the built parts find
        // these services already bound.
        container.Start();
        for (Cafe::Area::BaseArea* area : built.areas) container.InjectGameObject(area->GetGameObject());
        container.Inject(*cafe);
        player = tw.Create("Player");
        player->SetLayer(Cafe::CafeLayers::Player);
        player->GetTransform().SetPosition(layout.PlayerStart);
        // Centred a metre above the player's origin, so the origin stays at floor height and tests
        // can place the player with y at 0.
        player->AddComponent<Engine::CharacterController>()->SetCenter({0.0f, 1.0f, 0.0f});
        player->AddComponent<Player::Caffe::PlayerCaffe>(Player::Caffe::PlayerCaffe::Parts{});
    }
    // Where the kitchens' parts stand; the shipped one unless a test says otherwise.
    virtual const Cafe::KitchenPrefab& KitchenPrefab() { return assets.Load<Cafe::KitchenPrefab>("KitchenPrefab"); }
    // Finds a built area by the SaveID in its marker's config, such as "Plants". Gives null when
    // none matches, and many callers use the result unchecked, so the id must be one from the
    // shipped layout.
    Cafe::Area::BaseArea* Area(const std::string& id) {
        for (auto* a : built.areas)
            if (a->BuyMarker()->Config()->SaveID == id) return a;
        return nullptr;
    }
    // Moves the player there at once, without walking. Only x and z come from the target; y
    // becomes 0, so a point set above the floor still puts the player on it.
    void StandAt(Engine::Transform& t) {
        Engine::Vector3 p = t.Position();
        player->GetTransform().SetPosition({p.x, 0.0f, p.z});
    }

    // Declared before assets, which takes its address: members are built in the order of
    // declaration and destroyed in reverse.
    Config::Registries registries = CafeTest::CafeRegistries();
    Config::AssetDatabase assets{REEF_SOURCE_ASSETS, &registries};
    Engine::Container container;
    CafeTest::Kinds kinds;
    Services::AssetFactoryService assetFactory{container, tw.World()};
    std::shared_ptr<SO::GameDataSO> gameData = std::make_shared<SO::GameDataSO>();
    // A plain pointer to a component on an object in the test world, as visitors and cafe are
    // below; the fixture never deletes them.
    Services::AssetProviderService* provider = nullptr;
    std::unique_ptr<Cafe::Visitors::VisitorFactory> factory;
    Cafe::Visitors::VisitorsService* visitors = nullptr;
    SO::PurchaseAnimationSO purchase;
    Cafe::Scene::CafeSceneTuning tuning;
    CafeLayout layout;
    Cafe::CafeAreasBuilder::Built built;
    Cafe::Area::CafeService* cafe = nullptr;
    Engine::GameObject* player = nullptr;
};

TEST_F(CafeSceneTest, AFreshCafeOpensTheFirstKitchenByItselfAndOffersWhatLevelOneAllows) {
    // One load and one step are enough for the areas that open by themselves to be bought, one
    // after another, with the player paying nothing at a marker.
    cafe->LoadCafe();
    tw.Step();
    ASSERT_EQ(built.areas.size(), layout.Areas.size());
    EXPECT_TRUE(Area("Kitchen1")->IsPurchased());
    // A bought area has nothing left to sell, so its marker is hidden.
    EXPECT_EQ(Area("Kitchen1")->BuyMarker()->CurrentState(), EMarkerState::Hided);
    EXPECT_EQ(Area("Plants")->BuyMarker()->CurrentState(), EMarkerState::Available);
    EXPECT_EQ(Area("Lamps")->BuyMarker()->CurrentState(), EMarkerState::Available);
    // Locked means the prerequisite is bought but the player's level is too low, so the marker
    // shows. NonInitialized, as on the terrace, means a prerequisite is still missing.
    EXPECT_EQ(Area("Kitchen2")->BuyMarker()->CurrentState(), EMarkerState::Locked);
    EXPECT_EQ(Area("Terrace")->BuyMarker()->CurrentState(), EMarkerState::NonInitialized);  // plants first
    EXPECT_EQ(Area("Parasols")->BuyMarker()->CurrentState(), EMarkerState::NonInitialized);
    // The reception and the first table open by themselves after the kitchen; the tables after
    // them come one level apart, the host last.
    EXPECT_TRUE(Area("Reception")->IsPurchased());
    EXPECT_TRUE(Area("Dining1")->IsPurchased());
    EXPECT_EQ(Area("Dining2")->BuyMarker()->CurrentState(), EMarkerState::Available);
    EXPECT_EQ(Area("Dining3")->BuyMarker()->CurrentState(), EMarkerState::NonInitialized);
    EXPECT_EQ(Area("Dining4")->BuyMarker()->CurrentState(), EMarkerState::NonInitialized);
    EXPECT_EQ(Area("ReceptionAssistant")->BuyMarker()->CurrentState(), EMarkerState::NonInitialized);
    int seats = 0, diningAreas = 0;
    // The list holds dining areas that are not bought yet too, Dining5 among them. Five areas of
    // two to four places could seat anything from 10 to 20, so the exact total is checked as well.
    for (Cafe::Area::BaseArea* a : *cafe->GetAreas<Cafe::Area::DiningArea>()) {
        const auto* dining = static_cast<Cafe::Area::DiningArea*>(a);
        EXPECT_GE(dining->Places().size(), 2u);
        EXPECT_LE(dining->Places().size(), 4u);
        seats += static_cast<int>(dining->Places().size());
        ++diningAreas;
    }
    EXPECT_EQ(diningAreas, 5);
    EXPECT_EQ(seats, 16);
    // The late-game staff and tables are nowhere near a new player.
    for (const char* late : {"Dining5", "Waiter2", "Kitchen3", "KitchenAssistant3"})
        EXPECT_EQ(Area(late)->BuyMarker()->CurrentState(), EMarkerState::NonInitialized) << late;
    // The cheapest offered price is within reach of a new player's money plus the pile on the floor.
    int pile = 0;
    // Only money piles count; another kind of fixture adds 0 even if it has an amount. The next
    // test pays 40 for the plants (45 down to 5), so beside the 20 the piles must hold at least
    // 20.
    for (auto& f : layout.Fixtures) pile += f.Kind == "MoneyPile" ? f.Amount : 0;
    EXPECT_LE(Area("Plants")->BuyMarker()->Config()->Cost, 20 + pile);
    // The dive shop stands on the spot once kept for it, shown locked until the level after the first.
    EXPECT_EQ(Area("Upgrades")->BuyMarker()->CurrentState(), EMarkerState::Locked);
}

TEST_F(CafeSceneTest, ThePlayerCooksAtTheFirstKitchenAndPaysAMarkerThatOpensItsArea) {
    cafe->LoadCafe();
    // Set after LoadCafe and before the player reaches a spot, so the amounts checked at the end
    // follow from these alone: three fish to cook and 45 money to spend.
    Save().Resources().SetAmount(EResourceType::RawFish, 3);
    Save().Resources().SetAmount(EResourceType::Money, 45);
    // The cast gives null both when no area has the id and when the area is of another kind, so
    // the assert below covers either case.
    auto* kitchen = dynamic_cast<Cafe::Area::KitchenArea*>(Area("Kitchen1"));
    ASSERT_NE(kitchen, nullptr);
    StandAt(*kitchen->CookingPoint());
    // StepUntil gives a number below 0 when the condition is not met within the limit, here 600
    // steps. Three dishes from three fish means one fish each, so the wallet must end at 0 raw
    // fish.
    ASSERT_GE(tw.StepUntil([&] { return kitchen->OutputStorage()->Count() == 3; }, 60 * 10), 0);
    EXPECT_EQ(wallet.GetAmount(EResourceType::RawFish), 0);
    EXPECT_EQ(Save().AreaDatas().GetData("Kitchen1").OutputResources, 3);

    Cafe::Area::BaseArea* plants = Area("Plants");
    // Standing on the marker is all it takes to pay; no input is given. The price is taken once:
    // 45 less 40 leaves the 5 checked below.
    StandAt(plants->BuyMarker()->GetTransform());
    ASSERT_GE(tw.StepUntil([&] { return plants->IsPurchased(); }, 60 * 5), 0);
    EXPECT_EQ(wallet.GetAmount(EResourceType::Money), 5);
    // The save has to agree with the area itself, or the purchase would be lost when the cafe is
    // next loaded.
    EXPECT_TRUE(Save().AreaDatas().GetData("Plants").IsPurchased());
    // Buying the plants meets the terrace's prerequisite; it needs level 2, one above: shown locked.
    EXPECT_EQ(Area("Terrace")->BuyMarker()->CurrentState(), EMarkerState::Locked);
}

// Every kitchen part at its own odd place and size: a part wired to the wrong field of the kitchen
// prefab stands somewhere else.
class MovedKitchenTest : public CafeSceneTest {
protected:
    const Cafe::KitchenPrefab& KitchenPrefab() override { return moved; }
    // Static, so it can fill the member below without touching an unfinished fixture. No two parts
    // share a position and no two zones share a size, so any swap of two fields shows up in the
    // test.
    static Cafe::KitchenPrefab Moved() {
        Cafe::KitchenPrefab k;
        k.InputStorage = {-2.1f, 0.9f, 0.1f};
        k.OutputStorage = {2.2f, 0.8f, 0.2f};
        k.CookingSpot = {{0.3f, 0.0f, -2.3f}, 1.9f};
        k.PickUpZone = {{3.4f, 0.0f, 0.4f}, 0.7f};
        k.InputZone = {{-2.5f, 0.0f, -2.0f}, 0.9f};
        k.ProgressPopup = {0.1f, 3.1f, 0.2f};
        k.PopupTweenDuration = 0.6f;
        k.PreparingFoodPoint = {-0.7f, 1.1f, 0.3f};
        k.ProcessingFoodPoint = {0.6f, 1.2f, -0.3f};
        return k;
    }
    // Kept as a member because the tuning points at it. It is filled when the fixture is
    // constructed, before SetUp asks for it.
    Cafe::KitchenPrefab moved = Moved();
};

// Works on the tree as SetUp left it, without loading the cafe: first where each part stands, then
// that the kitchen's own accessors lead to those same parts.
TEST_F(MovedKitchenTest, EveryKitchenPartStandsWhereTheKitchenPrefabPutsIt) {
    auto* kitchen = dynamic_cast<Cafe::Area::KitchenArea*>(Area("Kitchen1"));
    ASSERT_NE(kitchen, nullptr);
    const Engine::Vector3 up{0.0f, 1.0f, 0.0f};  // a zone's box stands on the floor, centred a metre up
    // What to expect of one child of ModelHolder: its name, its position within the holder and,
    // for a zone, the side of its square box.
    struct Part {
        const char* path;
        Engine::Vector3 local;
        float zoneSize;  // 0: no zone
    };
    // A zone's floor position is raised by up before comparing: the cooking spot at (0.3, 0, -2.3)
    // is expected at (0.3, 1, -2.3), with a box 1.9 wide on x and z.
    const Part parts[] = {
        {"InputStorage", moved.InputStorage, 0.0f},
        {"OutputStorage", moved.OutputStorage, 0.0f},
        {"CookingSpot", moved.CookingSpot.Position + up, moved.CookingSpot.Size},
        {"PickUpZone", moved.PickUpZone.Position + up, moved.PickUpZone.Size},
        {"InputZone", moved.InputZone.Position + up, moved.InputZone.Size},
        {"ProgressPopup", moved.ProgressPopup, 0.0f},
        {"PreparingFoodPoint", moved.PreparingFoodPoint, 0.0f},
        {"ProcessingFoodPoint", moved.ProcessingFoodPoint, 0.0f},
    };
    for (const Part& p : parts) {
        SCOPED_TRACE(p.path);
        Engine::Transform* t = kitchen->GetTransform().Find(std::string("ModelHolder/") + p.path);
        ASSERT_NE(t, nullptr);
        // Compared in local space, so where the layout puts the kitchen does not matter. The small
        // tolerance allows for float rounding.
        EXPECT_NEAR(Engine::Math::Distance(t->LocalPosition(), p.local), 0.0f, 1e-5f);
        if (p.zoneSize > 0.0f) {
            auto* box = t->GetGameObject().GetComponent<Engine::BoxCollider>();
            ASSERT_NE(box, nullptr);
            EXPECT_FLOAT_EQ(box->Size().x, p.zoneSize);
            EXPECT_FLOAT_EQ(box->Size().z, p.zoneSize);
        }
    }
    // Compares addresses, not values: a part can stand in the right place while the kitchen holds
    // a different one.
    EXPECT_EQ(kitchen->InputStorage(), kitchen->GetTransform().Find("ModelHolder/InputStorage")
                                           ->GetGameObject().GetComponent<Cafe::Storage::FoodStackStorage>());
    EXPECT_EQ(&kitchen->ProgressPopup()->GetTransform(), kitchen->GetTransform().Find("ModelHolder/ProgressPopup"));
}

// A kitchen the cafe's tuning gives no prefab is left out with one error line, not built at random.
TEST(CafeAreasBuilderTest, AKitchenWithoutItsPrefabIsLeftOutWithAnError) {
    TestSupport::TestWorld tw;
    Config::Registries registries = CafeTest::CafeRegistries();
    Config::AssetDatabase assets{REEF_SOURCE_ASSETS, &registries};
    const CafeLayout layout = CafeLayout::Load(assets);
    // Left at its defaults, so it names no kitchen prefab. The capture below has to exist before
    // Build runs, or the errors would go uncounted.
    Cafe::Scene::CafeSceneTuning noKitchen;
    Engine::LogCapture log;
    const auto built = Cafe::CafeAreasBuilder::Build(tw.World(), layout, registries.Get<Cafe::CafeKinds>(), noKitchen,
                                                     *tw.Create("CafeService"));
    size_t kitchens = 0;
    for (const CafeLayout::Area& a : layout.Areas) kitchens += a.Kind == "Kitchen" ? 1 : 0;
    // Without a kitchen in the layout the checks below would pass and prove nothing.
    ASSERT_GT(kitchens, 0u);
    EXPECT_EQ(built.areas.size(), layout.Areas.size() - kitchens);
    // One error for each kitchen, not one for the whole build: three kitchens in the layout mean
    // three lines. The other areas are still built.
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), static_cast<int>(kitchens));
    EXPECT_EQ(tw.World().FindObjectOfType<Cafe::Area::KitchenArea>(), nullptr);
}

// One layout that must be refused: what is wrong with it, the JSON that makes it so, and the text
// the error has to contain.
struct BrokenLayout {
    const char* what;
    const char* areas;
    const char* key;
    // Pasted straight after the areas and before the closing brace, so it has to start with a
    // comma.
    const char* rest = "";  // fixtures and spots after the areas
    const char* problem = "";
};

class BrokenLayoutTest : public ::testing::TestWithParam<BrokenLayout> {};

TEST_P(BrokenLayoutTest, IsRefusedNamingTheFileAndTheKey) {
    // The process id keeps test programs running side by side out of each other's folder. Cases in
    // one process share the name, so leftovers are removed first.
    const auto root = std::filesystem::temp_directory_path() / ("cafe-layout-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "config" / "markers");
    std::filesystem::create_directories(root / "scenes");
    // The unnamed stream closes at the end of the statement, so the file is fully written before
    // Load reads it. Marker A stands alone, while B requires A.
    std::ofstream(root / "config" / "markers" / "A.json") << R"({"Name":"A","SaveID":"A","Cost":0,"BaseCompleteTime":1})";
    std::ofstream(root / "config" / "markers" / "B.json")
        << R"({"Name":"B","SaveID":"B","Cost":5,"BaseCompleteTime":1,"RequiredMarkers":["markers/A"]})";
    // A real dish for the overfull counter to refer to, so that its amount, 3 in a counter for 2,
    // is what gets it refused.
    std::ofstream(root / "config" / "CookedFishItem.json") << R"({   "Name": "Grilled fish",   "ResourceType": "CookedFish",   "ItemTemplate": "CookedFishItem" })";
    // Everything but the case's own text is the same each time, so a refusal comes from that text.
    // The floor is 20 by 20, which puts the area at x 50 off it.
    std::ofstream(root / "scenes" / "Cafe.json")
        << std::string(R"({"FloorSize":[20,20],"PlayerStart":[0,0,0],"PlayerFromSea":[0,0,0],"Areas":)") +
               GetParam().areas + GetParam().rest + "}";
    Config::Registries registries = CafeTest::CafeRegistries();
    Config::AssetDatabase db(root, &registries);
    try {
        CafeLayout::Load(db);
        // Reached only when Load returns normally, which is a failure here. An exception other
        // than ConfigError is not caught and fails the test too.
        ADD_FAILURE() << GetParam().what << ": accepted";
    } catch (const Config::ConfigError& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("Cafe.json"), std::string::npos) << m;
        EXPECT_NE(m.find(GetParam().key), std::string::npos) << m;
        EXPECT_NE(m.find(GetParam().problem), std::string::npos) << m;
    }
    std::filesystem::remove_all(root);
}

// The keys carry an index, so the message must name the exact entry: with marker A used twice, the
// second area, Areas[1], is blamed. In the prerequisite case B is placed without the A it
// requires. GoogleTest needs unique case names without spaces, so each description goes through
// CaseName.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenLayoutTest,
    ::testing::Values(
        BrokenLayout{"one marker for two areas",
                     R"([{"Kind":"Decoration","Marker":"markers/A","Position":[0,0,0]},{"Kind":"Decoration","Marker":"markers/A","Position":[1,0,0]}])",
                     "Areas[1].Marker"},
        BrokenLayout{"a prerequisite that is no area", R"([{"Kind":"Decoration","Marker":"markers/B","Position":[0,0,0]}])",
                     "Areas[0].Marker"},
        BrokenLayout{"an area off the floor", R"([{"Kind":"Decoration","Marker":"markers/A","Position":[50,0,0]}])",
                     "Areas[0].Position"},
        BrokenLayout{"a kitchen without its kitchen", R"([{"Kind":"Kitchen","Marker":"markers/A","Position":[0,0,0]}])",
                     "Areas[0].Kitchen"},
        BrokenLayout{"an unknown kind", R"([{"Kind":"Pool","Marker":"markers/A","Position":[0,0,0]}])", "Areas[0].Kind",
                     "", "unknown area kind \"Pool\", expected one of Kitchen, Decoration"},
        BrokenLayout{"an unknown model",
                     R"([{"Kind":"Decoration","Marker":"markers/A","Model":"Fountain","Position":[0,0,0]}])",
                     "Areas[0].Model", "", "unknown area model \"Fountain\", expected one of Kitchen, Plants"},
        BrokenLayout{"an unknown fixture", R"([{"Kind":"Decoration","Marker":"markers/A","Position":[0,0,0]}])",
                     "Fixtures[0].Kind", R"(,"Fixtures":[{"Kind":"Vending","Position":[0,0,0]}])",
                     "unknown fixture kind \"Vending\", expected one of MoneyPile, DispenserCounter, Sink"},
        BrokenLayout{"an unknown spot role", R"([{"Kind":"Decoration","Marker":"markers/A","Position":[0,0,0]}])",
                     "ReservedSpots[0].Role", R"(,"ReservedSpots":[{"Role":"Casino","Position":[0,0,0]}])",
                     "unknown spot role \"Casino\""},
        BrokenLayout{"a counter holding more than it fits",
                     R"([{"Kind":"Decoration","Marker":"markers/A","Position":[0,0,0]}])", "Fixtures[0].Amount",
                     R"(,"Fixtures":[{"Kind":"DispenserCounter","Position":[0,0,0],"Item":"CookedFishItem","Capacity":2,"Amount":3}])"},
        BrokenLayout{"no areas", R"([])", "Areas"}),
    [](const ::testing::TestParamInfo<BrokenLayout>& p) { return TestSupport::CaseName(p.param.what); });

}  // namespace
