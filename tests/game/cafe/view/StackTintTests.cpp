// A carried pile reads plate by plate: every other plate tinted and turned, and a plate that
// leaves the pile looks like any other plate again.

#include "../CafeTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/cafe/view/StackTint.h"
#include "game/items/ItemPrefabs.h"
#include "game/items/ResourceItem.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

using Content::Scripts::Cafe::Items::ResourceItem;
using Content::Scripts::Cafe::Storage::FoodStackStorage;
using Content::Scripts::Cafe::View::StackTint;
using TestSupport::TestWorld;

namespace {

const Engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};

// Two stacks of the shipped fish-on-a-plate item, each with its tint, as a player's arms and a seat.
struct TintFixture {
    TestWorld tw;
    CafeTest::Kinds kinds;
    Content::Scripts::Storage::StorageService* storage = nullptr;
    FoodStackStorage* arms = nullptr;
    FoodStackStorage* seat = nullptr;

    TintFixture() {
        kinds.templates.Register("CookedItem", Content::Scripts::Cafe::Items::ItemPrefabs::FishItemPrefab({1, 0.5f, 0.2f, 1}));
        storage = CafeTest::MakeStorageService(tw.World());
        arms = Stack("Arms", true);
        seat = Stack("Seat", true);
        tw.Step();
    }
    FoodStackStorage* Stack(const char* name, bool tinted) {
        auto* go = tw.Create(name);
        auto* s = go->AddComponent<FoodStackStorage>();
        s->Construct(storage, nullptr, &kinds.templates);
        s->Init(5, &kinds.cooked);
        if (tinted) go->AddComponent<StackTint>(s);
        return s;
    }
    static Engine::MeshRenderer& Base(const Engine::Ref<ResourceItem>& item) { return *item->Mesh(); }
    static float Turn(const Engine::Ref<ResourceItem>& item) { return Base(item).GetTransform().LocalEulerAngles().y; }
    static bool LooksPlain(const Engine::Ref<ResourceItem>& item) {
        return Base(item).tint == White && std::abs(Turn(item)) < 1e-3f;
    }
    static bool LooksAlternate(const Engine::Ref<ResourceItem>& item) {
        return Base(item).tint == StackTint::AlternateTint && std::abs(Turn(item) - StackTint::AlternateTurn) < 1e-3f;
    }
    void ExpectAlternating(const FoodStackStorage& s) {
        for (size_t i = 0; i < s.StoredFood().size(); ++i) {
            SCOPED_TRACE("plate " + std::to_string(i));
            ASSERT_NE(s.StoredFood()[i]->Mesh(), nullptr);
            EXPECT_TRUE(i % 2 == 1 ? LooksAlternate(s.StoredFood()[i]) : LooksPlain(s.StoredFood()[i]));
        }
    }
};

TEST(StackTint, EveryOtherPlateOfAFullPileIsTintedAndTurnedButNeverTheFish) {
    TintFixture f;
    for (int i = 0; i < 5; ++i) f.arms->SpawnAndAdd();
    ASSERT_EQ(f.arms->Count(), 5);
    f.ExpectAlternating(*f.arms);
    // Only the plate changes: the fish on it and the item's own turn (tweened by the stack) stay.
    f.tw.StepSeconds(0.5);
    for (const auto& item : f.arms->StoredFood()) {
        EXPECT_NEAR(item->GetTransform().LocalEulerAngles().y, 0.0f, 1e-3f);
        for (Engine::MeshRenderer* part : item->GetGameObject().GetComponentsInChildren<Engine::MeshRenderer>()) {
            if (part != item->Mesh()) {
                EXPECT_EQ(part->tint, White) << part->GetGameObject().Name();
            }
        }
    }
    // A plate's slot comes from its straight size: the pile stays one column, one plate a layer.
    EXPECT_NEAR(f.arms->StoredFood()[1]->GetTransform().LocalPosition().x, 0.0f, 1e-4f);
}

// Handing plates over one by one: the leaving plate is plain again and takes the look of its new
// place; the plates left behind keep theirs.
TEST(StackTint, AHandedOverPlateTakesTheLookOfItsNewPlace) {
    TintFixture f;
    for (int i = 0; i < 4; ++i) f.arms->SpawnAndAdd();
    const Engine::Ref<ResourceItem> fourth = f.arms->StoredFood()[3];
    ASSERT_TRUE(TintFixture::LooksAlternate(fourth));

    f.seat->MoveToStorage(fourth.Get(), *f.arms);  // first on the seat: plain
    EXPECT_TRUE(TintFixture::LooksPlain(fourth));
    const Engine::Ref<ResourceItem> third = f.arms->StoredFood()[2];
    f.seat->MoveToStorage(third.Get(), *f.arms);  // second on the seat: tinted
    EXPECT_TRUE(TintFixture::LooksAlternate(third));
    f.ExpectAlternating(*f.arms);
    f.ExpectAlternating(*f.seat);

    // Into a stack without a tint (a sink, a kitchen's hand): plain, whatever its place.
    FoodStackStorage* plain = f.Stack("Plain", false);
    plain->MoveToStorage(f.arms->StoredFood()[1].Get(), *f.arms);  // a tinted one leaves
    plain->MoveToStorage(f.seat->StoredFood()[1].Get(), *f.seat);
    ASSERT_EQ(plain->Count(), 2);
    for (const auto& item : plain->StoredFood()) EXPECT_TRUE(TintFixture::LooksPlain(item));
}

// Items already held when the tint starts are tinted at its start; a stack that is gone leaves
// the tint with nothing to do.
TEST(StackTint, TintsWhatTheStackHeldBeforeItStartedAndSurvivesItsStack) {
    TestWorld tw;
    CafeTest::Kinds kinds;
    kinds.templates.Register("CookedItem", Content::Scripts::Cafe::Items::ItemPrefabs::FishItemPrefab({1, 0.5f, 0.2f, 1}));
    auto* storage = CafeTest::MakeStorageService(tw.World());
    auto* go = tw.Create("Counter");
    auto* stack = go->AddComponent<FoodStackStorage>();
    stack->Construct(storage, nullptr, &kinds.templates);
    stack->Init(3, &kinds.cooked);
    for (int i = 0; i < 3; ++i) stack->SpawnAndAdd();
    auto* tint = tw.Create("Tint")->AddComponent<StackTint>(stack);
    EXPECT_TRUE(TintFixture::LooksPlain(stack->StoredFood()[1])) << "not before its start";
    tw.Step();
    EXPECT_TRUE(TintFixture::LooksAlternate(stack->StoredFood()[1]));
    tw.World().Destroy(go);
    tw.Step();
    tint->Refresh();
}

}  // namespace
