#include "../AreaTestSupport.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cafe/marker/MarkerPanel.h"
#include "game/cafe/marker/MarkerView.h"
#include "game/config/AssetDatabase.h"
#include "game/config/UiLayoutAsset.h"

#include <gtest/gtest.h>

using Content::Scripts::Cafe::Markers::BuildMarkerPanel;
using Content::Scripts::Cafe::Markers::EMarkerState;
using Content::Scripts::Cafe::Markers::MarkerPanel;
using Content::Scripts::SO::EResourceType;

namespace {

// Markers with the shipped price panel under them, as the cafe builds them.
class MarkerPanelTest : public ::testing::Test, public CafeTest::CafeFixture {
protected:
    Content::Scripts::Config::AssetDatabase assets{REEF_SOURCE_ASSETS};
    const Engine::UiLayout& layout = assets.Load<Content::Scripts::Config::UiLayoutAsset>("ui/MarkerPanel").Layout;

    MarkerPanel Panel(const MarkerSO& config, const Engine::UiLayout& look) {
        Marker* m = MakeMarker(config);
        MarkerPanel built = BuildMarkerPanel(*m, look, 1.8f);
        m->SetData(&config, nullptr, built.view);
        return built;
    }
    Engine::Text* TextAt(const MarkerPanel& p, const char* path) {
        Engine::Transform* t = p.panel->GetTransform().Find(path);
        return t ? t->GetGameObject().GetComponent<Engine::Text>() : nullptr;
    }
    Engine::GameObject* ObjectAt(const MarkerPanel& p, const char* path) {
        Engine::Transform* t = p.panel->GetTransform().Find(path);
        return t ? &t->GetGameObject() : nullptr;
    }
};

}  // namespace

// An offered marker shows the price still due over a fill that grows as the player pays.
TEST_F(MarkerPanelTest, AnOfferedMarkerShowsThePriceDueOverAGrowingFill) {
    Save().Resources().SetAmount(EResourceType::Money, 30);
    MarkerPanel p = Panel(Config("Plants", 70), layout);
    ASSERT_NE(p.view, nullptr);
    ASSERT_NE(p.panel, nullptr);
    Marker* m = p.view->GetGameObject().GetComponent<Marker>();
    // A flat world-space panel as wide as the marker's zone, hidden until the scene shows it.
    EXPECT_EQ(p.panel->GetTransform().Parent(), &m->GetTransform());
    EXPECT_FALSE(p.panel->ActiveSelf());
    ASSERT_NE(p.panel->GetComponent<Engine::Canvas>(), nullptr);
    EXPECT_TRUE(p.panel->GetComponent<Engine::Canvas>()->IsWorldSpace());
    EXPECT_FLOAT_EQ(p.panel->GetComponent<Engine::RectTransform>()->sizeDelta.x * p.panel->GetTransform().LocalScale().x,
                    1.8f);
    Engine::Text* cost = TextAt(p, "Available/Cost");
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->GetText(), "70") << "the price, before the marker is set up";

    m->Init({"Plants", 0});
    m->ChangeState(EMarkerState::Available);
    EXPECT_TRUE(p.view->IsShown());
    EXPECT_TRUE(ObjectAt(p, "Available")->ActiveSelf());
    EXPECT_FALSE(ObjectAt(p, "Locked")->ActiveSelf());
    auto* fill = ObjectAt(p, "Available/Fill")->GetComponent<Engine::Image>();
    ASSERT_NE(fill, nullptr);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.0f);

    m->StartProgress();
    ASSERT_GE(tw.StepUntil([m] { return !m->IsPaying(); }, 2000), 0);
    EXPECT_EQ(cost->GetText(), "40") << "all 30 coins paid, 40 still due";
    EXPECT_NEAR(fill->FillAmount(), 30.0f / 70.0f, 1e-4f);
}

// A marker waiting for a level shows that level and not the price.
TEST_F(MarkerPanelTest, ALockedMarkerShowsTheLevelItWaitsFor) {
    MarkerPanel p = Panel(Config("Terrace", 250, 3), layout);
    Marker* m = p.view->GetGameObject().GetComponent<Marker>();
    m->Init({"Terrace", 0});
    m->ChangeState(EMarkerState::Locked);
    EXPECT_TRUE(ObjectAt(p, "Locked")->ActiveSelf());
    EXPECT_FALSE(ObjectAt(p, "Available")->ActiveSelf());
    ASSERT_NE(TextAt(p, "Locked/Level"), nullptr);
    EXPECT_EQ(TextAt(p, "Locked/Level")->GetText(), "3");
    EXPECT_EQ(TextAt(p, "Locked/Label")->VisibleText(), "LEVEL");
    EXPECT_TRUE(p.view->IsShown());
}

// A layout without the level group is logged by path; the view still shows the price.
TEST_F(MarkerPanelTest, ALayoutMissingAPartIsLoggedAndTheRestStillWorks) {
    Engine::UiLayout noLocked = layout;
    std::erase_if(noLocked.nodes, [](const Engine::UiLayoutNode& n) { return n.name == "Locked"; });
    Engine::LogCapture log;
    MarkerPanel p = Panel(Config("Plants", 70), noLocked);
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("UI: no node \"Locked/Level\" in the layout built under \"MarkerPanel\""));
    EXPECT_TRUE(log.Contains("UI: no node \"Locked\" in the layout built under \"MarkerPanel\""));
    Marker* m = p.view->GetGameObject().GetComponent<Marker>();
    m->Init({"Plants", 25});
    m->ChangeState(EMarkerState::Locked);
    m->ChangeState(EMarkerState::Available);
    EXPECT_EQ(TextAt(p, "Available/Cost")->GetText(), "25") << "a saved remainder is what is due";
}

// The panel names what it sells in either state; a long name breaks at the space nearest its middle
// so it fits the panel's width at a readable size.
TEST_F(MarkerPanelTest, ThePanelNamesWhatItSells) {
    const struct {
        const char* name;
        EMarkerState state;
        const char* shown;
    } cases[] = {
        {"Grill", EMarkerState::Available, "Grill"},
        {"Harbour tables", EMarkerState::Available, "Harbour\ntables"},
        {"Second grill", EMarkerState::Locked, "Second\ngrill"},
        {"A long name here", EMarkerState::Available, "A long\nname here"},
        {"Pelicanterrace", EMarkerState::Available, "Pelicanterrace"},  // no space to break at
    };
    for (const auto& c : cases) {
        MarkerSO& config = Config(c.name, 40, c.state == EMarkerState::Locked ? 5 : 1);
        MarkerPanel p = Panel(config, layout);
        Marker* m = p.view->GetGameObject().GetComponent<Marker>();
        m->Init({c.name, 0});
        m->ChangeState(c.state);
        Engine::Text* name = TextAt(p, "Name");
        ASSERT_NE(name, nullptr) << c.name;
        EXPECT_EQ(name->VisibleText(), c.shown) << c.name;
        EXPECT_TRUE(ObjectAt(p, "Name")->ActiveSelf()) << "shown whether offered or locked: " << c.name;
    }
}

// However its area is turned, the panel lies flat with its top edge towards +Z (away from the
// cafe's camera), so its words read upright.
TEST_F(MarkerPanelTest, ThePanelReadsUprightWhateverWayItsAreaIsTurned) {
    for (float yaw : {0.0f, 90.0f, 180.0f, -135.0f}) {
        Engine::GameObject* area = tw.Create("Area");
        area->GetTransform().SetEulerAngles({0.0f, yaw, 0.0f});
        Marker* m = MakeMarker(Config("Plants", 70), &area->GetTransform());
        MarkerPanel p = BuildMarkerPanel(*m, layout, 1.8f);
        const Engine::Transform& t = p.panel->GetTransform();
        const Engine::Vector3 canvasUp = t.Rotation() * Engine::Vector3{0.0f, 1.0f, 0.0f};
        const Engine::Vector3 canvasRight = t.Rotation() * Engine::Vector3{1.0f, 0.0f, 0.0f};
        EXPECT_NEAR(canvasUp.z, 1.0f, 1e-4f) << "yaw " << yaw;
        EXPECT_NEAR(canvasRight.x, 1.0f, 1e-4f) << "yaw " << yaw;
    }
}
