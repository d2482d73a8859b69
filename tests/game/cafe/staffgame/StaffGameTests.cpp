#include "engine/core/World.h"
#include "engine/platform/Paths.h"
#include "game/GameSetup.h"
#include "game/cafe/area/BaseArea.h"
#include "game/cafe/area/CafeService.h"
#include "game/cafe/assistants/Assistant.h"
#include "game/cafe/assistants/KitchenAssistantArea.h"
#include "game/cafe/assistants/WaiterAssistantArea.h"
#include "game/cafe/dining/DiningArea.h"
#include "game/cafe/fridge/Refrigerator.h"
#include "game/cafe/kitchen/KitchenArea.h"
#include "game/cafe/marker/Marker.h"
#include "game/cafe/player/PlayerCaffe.h"
#include "game/cafe/player/PlayerService.h"
#include "game/cafe/scene/CafeScene.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/config/MarkerSO.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/frame/storage/StorageService.h"
#include "game/items/GridCurrencyStorage.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

using namespace Content::Scripts;

// The shipped cafe with the staff bought: a filled refrigerator, the grill's cook, the waiter and
// the host. Nobody touches the stick.
TEST(StaffGameTest, TheStaffServesSeatedVisitorsWhoPayWithoutThePlayerMoving) {
    TestSupport::TestWorld tw;
    const auto data = std::filesystem::temp_directory_path() / ("staff-game-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    Engine::Platform::Paths::SetDataFolderOverride(data);
    {
        auto setup = std::make_unique<GameSetup>(tw.World(), REEF_SOURCE_ASSETS);
        Cafe::Scene::AddCafeScene(*setup);
        GameSetup::Result started = setup->Start();
        ASSERT_TRUE(started.Ok()) << started.Error();
        tw.Step(3);
        auto* cafe = tw.World().FindObjectOfType<Cafe::Area::CafeService>();
        ASSERT_NE(cafe, nullptr);
        auto area = [&](const std::string& id) -> Cafe::Area::BaseArea* {
            for (auto* a : cafe->OpenableAreas())
                if (a->BuyMarker()->Config()->SaveID == id) return a;
            return nullptr;
        };
        auto* fridge = dynamic_cast<Cafe::Area::Refrigerator*>(area("Refrigerator"));
        auto* cook = dynamic_cast<Cafe::Area::KitchenAssistantArea*>(area("KitchenAssistant1"));
        auto* waiter = dynamic_cast<Cafe::Area::WaiterAssistantArea*>(area("Waiter1"));
        auto* dining = dynamic_cast<Cafe::Area::DiningArea*>(area("Dining1"));
        ASSERT_TRUE(fridge && cook && waiter && dining && area("ReceptionAssistant"));
        ASSERT_EQ(dining->CurrencyStorage()->StoredAmount(), 0);
        fridge->Init({"Refrigerator", true, 12, 0, 0});
        for (const char* id : {"ReceptionAssistant", "KitchenAssistant1", "Waiter1"}) area(id)->Purchase();
        ASSERT_NE(cook->AssistantInstance(), nullptr);
        ASSERT_NE(waiter->AssistantInstance(), nullptr);
        ASSERT_EQ(static_cast<Cafe::Area::BaseArea*>(cook->Kitchen()), area("Kitchen1"));

        auto* players = tw.World().FindObjectOfType<Services::Caffe::PlayerService>();
        const Engine::Vector3 playerAt = players->Player()->GetTransform().Position();
        // Served dishes are paid onto the table's pile.
        const int frames = tw.StepUntil([&] { return dining->CurrencyStorage()->StoredAmount() > 0; }, 60 * 120);
        ASSERT_GE(frames, 0)
            << "fridge " << fridge->StoredAmount() << ", waiter " << waiter->DebugString() << ", carried "
            << waiter->AssistantInstance()->Storage()->Count();
        EXPECT_GT(frames, 60 * 5);  // fetched, cooked, carried and eaten: not at once
        EXPECT_LT(fridge->StoredAmount(), 12);
        EXPECT_EQ(waiter->DebugString().empty(), false);
        EXPECT_LT(Engine::Math::Distance(players->Player()->GetTransform().Position(), playerAt), 0.01f);
    }
    Engine::Platform::Paths::SetDataFolderOverride({});
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}

}  // namespace
