// How the shipped cafe's pieces stand for the player: what the kitchens' stacks rest on, the mats
// under the zones, the grill the player cannot walk through, a ground shadow under every look.

#include "../CafeTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "game/cafe/kinds/CafeFixtures.h"
#include "game/cafe/kinds/CafeKinds.h"
#include "game/cafe/fridge/Refrigerator.h"
#include "game/cafe/kinds/KitchenPrefab.h"
#include "game/cafe/kitchen/KitchenArea.h"
#include "game/cafe/scene/CafeAreasBuilder.h"
#include "game/cafe/scene/CafeLayers.h"
#include "game/cafe/scene/CafeLayout.h"
#include "game/cafe/scene/CafeSceneTuning.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/config/AssetDatabase.h"
#include "game/config/PurchaseAnimationSO.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

namespace {

using namespace Content::Scripts;
using Engine::Vector3;

struct Box {
    Vector3 min{std::numeric_limits<float>::max()};
    Vector3 max{std::numeric_limits<float>::lowest()};
    bool HoldsXZ(const Vector3& p) const { return p.x >= min.x && p.x <= max.x && p.z >= min.z && p.z <= max.z; }
};

Box WorldBox(const Engine::Transform& t, const Vector3& lo, const Vector3& hi) {
    Box b;
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
        const Vector3 w = t.TransformPoint(corner);
        b.min = glm::min(b.min, w);
        b.max = glm::max(b.max, w);
    }
    return b;
}

// The highest visible surface of `root`'s model right under (or just into) a point, and its colour.
struct Surface {
    float top = std::numeric_limits<float>::lowest();
    Engine::Color color{0.0f};
};
Surface SurfaceUnder(Engine::GameObject& root, const Vector3& point, float above = 0.035f) {
    Surface s;
    for (Engine::MeshRenderer* r : root.GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        if (!r->mesh || !r->SharedMaterial()) continue;
        const Box b = WorldBox(r->GetTransform(), r->mesh->BoundsMin(), r->mesh->BoundsMax());
        if (!b.HoldsXZ(point) || b.max.y > point.y + above || b.max.y < s.top) continue;
        s.top = b.max.y;
        s.color = r->SharedMaterial()->baseColor;
    }
    return s;
}

// The shipped layout built with the shipped kitchen prefab; nothing is stepped, only looked at.
class CafeLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        layout = Cafe::CafeLayout::Load(assets);
        prefab = &assets.Load<Cafe::KitchenPrefab>("KitchenPrefab");
        tuning.Kitchen = {"KitchenPrefab", prefab};
        tuning.PurchaseAnimation = {"", &purchase};
        built = Cafe::CafeAreasBuilder::Build(tw.World(), layout, registries.Get<Cafe::CafeKinds>(), tuning,
                                              *tw.Create("CafeService"));
        kitchens = tw.World().FindObjectsOfType<Cafe::Area::KitchenArea>(true);
        ASSERT_GE(kitchens.size(), 2u);
    }
    Engine::Transform& Part(Cafe::Area::KitchenArea& k, const std::string& name) {
        Engine::Transform* t = k.GetTransform().Find("ModelHolder/" + name);
        EXPECT_NE(t, nullptr) << name;
        return t ? *t : k.GetTransform();
    }

    TestSupport::TestWorld tw;
    Config::Registries registries = CafeTest::CafeRegistries();
    Config::AssetDatabase assets{REEF_SOURCE_ASSETS, &registries};
    Cafe::CafeLayout layout;
    const Cafe::KitchenPrefab* prefab = nullptr;
    SO::PurchaseAnimationSO purchase;
    Cafe::Scene::CafeSceneTuning tuning;
    Cafe::CafeAreasBuilder::Built built;
    std::vector<Cafe::Area::KitchenArea*> kitchens;
};

// A stack or a fish on its way rests on a worktop: not in the air beside the counter, not sunk in it.
TEST_F(CafeLookTest, EveryKitchenStackAndFishPointRestsOnAWorktop) {
    for (Cafe::Area::KitchenArea* k : kitchens) {
        for (const char* name : {"InputStorage", "OutputStorage", "PreparingFoodPoint", "ProcessingFoodPoint"}) {
            SCOPED_TRACE(k->GetGameObject().Name() + " " + name);
            const Vector3 at = Part(*k, name).Position();
            const Surface s = SurfaceUnder(k->GetGameObject(), at);
            EXPECT_NEAR(s.top, at.y, 0.035f) << "the surface under the point";
            // ...and the plates that rest there are seen: nothing of the kitchen hangs just over them.
            const Surface over = SurfaceUnder(k->GetGameObject(), at + Vector3{0.0f, 0.6f, 0.0f}, 0.0f);
            EXPECT_LT(over.top, at.y + 0.1f) << "something covers the point";
        }
    }
}

// The ready counter that hands out dishes: both slots of its first row stand on its top.
TEST_F(CafeLookTest, TheReadyCountersDishesStandOnItsTop) {
    Engine::GameObject* counter = Cafe::CafeFixtures::BuildDispenserCounter(tw.World(), {20.0f, 0.0f, 20.0f}, 0.0f);
    auto* stack = counter->GetComponentInChildren<Cafe::Storage::FoodStackStorage>(true);
    ASSERT_NE(stack, nullptr);
    const Vector3 plate{0.4f, 0.05f, 0.4f};  // the shipped dish's plate
    for (int slot : {0, 1}) {
        SCOPED_TRACE(slot);
        const Vector3 centre = stack->Spawnpoint().TransformPoint(stack->GetLocalPosition(slot, plate));
        EXPECT_NEAR(SurfaceUnder(*counter, centre).top, centre.y, 0.035f);
    }
}

// Where to stand: the pick-up zone has a green mat on the floor under its middle, the cooking spot
// a mat of its own colour; both lie flat on the floor.
TEST_F(CafeLookTest, ThePickUpZoneAndTheCookingSpotHaveTheirMats) {
    for (Cafe::Area::KitchenArea* k : kitchens) {
        SCOPED_TRACE(k->GetGameObject().Name());
        const Vector3 pickUp = Part(*k, "PickUpZone").Position() - Vector3{0.0f, 1.0f, 0.0f};
        const Vector3 cook = Part(*k, "CookingSpot").Position() - Vector3{0.0f, 1.0f, 0.0f};
        const Surface green = SurfaceUnder(k->GetGameObject(), pickUp, 0.1f);
        const Surface warm = SurfaceUnder(k->GetGameObject(), cook, 0.1f);
        EXPECT_GT(green.top, 0.0f);
        EXPECT_GT(green.color.g, green.color.r);
        EXPECT_GT(green.color.g, green.color.b);
        EXPECT_GT(warm.top, 0.0f);
        EXPECT_GT(warm.color.r, warm.color.b) << "a warm mat, not the pick-up's green";
    }
}

// Where to pour the catch in and where to drop spare dishes: a mat lies flat on the floor under
// the middle of each spot, cool blue for the fridge and warm for the sink, with a drawing on its
// field that says what goes there.
TEST_F(CafeLookTest, TheFridgeAndSinkSpotsHaveMatsWithADrawingOnThem) {
    auto* fridge = tw.World().FindObjectOfType<Cafe::Area::Refrigerator>(true);
    ASSERT_NE(fridge, nullptr);
    Engine::GameObject* sink = Cafe::CafeFixtures::BuildSinkReceiver(tw.World(), {20.0f, 0.0f, 20.0f}, -90.0f);
    struct Spot {
        Engine::GameObject* root;
        const char* path;
        bool cool;
    };
    for (const Spot& spot : {Spot{&fridge->GetGameObject(), "ModelHolder/FillingSpot", true}, Spot{sink, "DropSpot", false}}) {
        SCOPED_TRACE(spot.path);
        const Engine::Transform* zone = spot.root->GetTransform().Find(spot.path);
        ASSERT_NE(zone, nullptr);
        const Engine::Transform* field = zone->Find("Mat/Field");
        ASSERT_NE(field, nullptr) << "no floor mat under the spot";
        const Vector3 floor{zone->Position().x, 0.0f, zone->Position().z};
        const Surface mat = SurfaceUnder(*spot.root, floor + Vector3{0.0f, 0.02f, 0.0f}, 0.1f);
        EXPECT_GT(mat.top, 0.02f) << "nothing under the middle of the spot";
        EXPECT_LT(mat.top, 0.08f) << "the mat stands up from the floor";
        const Engine::Color c = field->GetGameObject().GetComponent<Engine::MeshRenderer>()->SharedMaterial()->baseColor;
        EXPECT_EQ(c.b > c.r, spot.cool) << c.r << "," << c.g << "," << c.b;
        const Engine::Transform* icon = zone->Find("Mat/Icon");
        ASSERT_NE(icon, nullptr) << "a plain mat";
        EXPECT_GE(icon->GetGameObject().GetComponentsInChildren<Engine::MeshRenderer>(true).size(), 2u);
        EXPECT_GT(icon->Position().y, field->Position().y) << "the drawing lies under the mat's field";
    }
}

// The player bumps into the grill and its counters and the walkers go round them, while every
// zone in front or beside stays free to stand on.
TEST_F(CafeLookTest, TheKitchenIsSolidUnderItsStacksAndFreeOnItsZones) {
    for (Cafe::Area::KitchenArea* k : kitchens) {
        SCOPED_TRACE(k->GetGameObject().Name());
        std::vector<Box> solids;
        for (Engine::BoxCollider* c : k->GetGameObject().GetComponentsInChildren<Engine::BoxCollider>(true)) {
            if (c->IsTrigger() || c->GetGameObject().Layer() != Cafe::CafeLayers::Obstacles) continue;
            solids.push_back(WorldBox(c->GetTransform(), c->Center() - c->Size() * 0.5f, c->Center() + c->Size() * 0.5f));
        }
        ASSERT_FALSE(solids.empty());
        auto solid = [&](const Vector3& p) {
            return std::any_of(solids.begin(), solids.end(), [&](const Box& b) { return b.HoldsXZ(p); });
        };
        for (const char* name : {"InputStorage", "OutputStorage", "PreparingFoodPoint", "ProcessingFoodPoint"})
            EXPECT_TRUE(solid(Part(*k, name).Position())) << name;
        for (const char* name : {"CookingSpot", "PickUpZone", "InputZone"})
            EXPECT_FALSE(solid(Part(*k, name).Position())) << name;
    }
}

// Every look an area can show, and the fixed counters, cast a ground shadow.
TEST(CafeLook, EveryAreaModelCastsAGroundShadow) {
    TestSupport::TestWorld tw;
    Config::Registries registries = CafeTest::CafeRegistries();
    const auto& models = registries.Get<Cafe::CafeKinds>().models;
    ASSERT_FALSE(models.Names().empty());
    for (const std::string& name : models.Names()) {
        SCOPED_TRACE(name);
        Engine::GameObject* holder = tw.Create(("Holder " + name).c_str());
        (*models.Find(name))(holder->GetTransform());
        const auto shadows = holder->GetComponentsInChildren<Engine::BlobShadow>(true);
        ASSERT_FALSE(shadows.empty());
        for (const Engine::BlobShadow* s : shadows) {
            EXPECT_GT(s->radius, 0.1f);
            EXPECT_LT(s->GetTransform().Position().y, 0.05f) << "on the ground";
        }
    }
    for (Engine::GameObject* fixture : {Cafe::CafeFixtures::BuildDispenserCounter(tw.World(), Vector3{0.0f}, 0.0f),
                                        Cafe::CafeFixtures::BuildSinkReceiver(tw.World(), Vector3{0.0f}, 0.0f)}) {
        SCOPED_TRACE(fixture->Name());
        EXPECT_FALSE(fixture->GetComponentsInChildren<Engine::BlobShadow>(true).empty());
    }
}

}  // namespace
