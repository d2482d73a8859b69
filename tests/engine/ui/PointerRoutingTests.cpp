#include "UiFixture.h"

using namespace Engine;

TEST_F(UiFixture, ButtonUnderPointerGetsTheClickOnRelease) {
    Canvas* c = MakeCanvas("Hud", 0);
    int clicks = 0;
    Button* b = MakeButton("Buy", c->GetGameObject(), {100, 100}, {200, 80}, clicks);
    script.Tap({150, 120});
    tw.Step();
    EXPECT_EQ(clicks, 0) << "a press alone is not a click";
    EXPECT_TRUE(b->IsPressed());
    EXPECT_EQ(b->targetGraphic->Tint(), b->pressedTint);
    tw.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b->IsPressed());
    EXPECT_EQ(b->targetGraphic->Tint(), Color(1.0f));
    Tap({50, 50});  // outside
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, HigherCanvasTakesThePressEvenWhenDeclaredFirst) {
    Canvas* top = MakeCanvas("Popup", 10);
    Canvas* hud = MakeCanvas("Hud", 0);
    int topClicks = 0, hudClicks = 0;
    MakeButton("Close", top->GetGameObject(), {100, 100}, {200, 200}, topClicks);
    MakeButton("Settings", hud->GetGameObject(), {100, 100}, {200, 200}, hudClicks);
    Tap({150, 150});
    EXPECT_EQ(topClicks, 1);
    EXPECT_EQ(hudClicks, 0);

    // Hiding the higher screen (its canvas switched off) lets the press through.
    top->SetEnabled(false);
    Tap({150, 150});
    EXPECT_EQ(topClicks, 1);
    EXPECT_EQ(hudClicks, 1);
    // Re-ordering at run time is honoured.
    top->SetEnabled(true);
    top->sortOrder = -1;
    Tap({150, 150});
    EXPECT_EQ(hudClicks, 2);
    EXPECT_EQ(topClicks, 1);
}

// Inside one canvas: what blocks a button above it, and what lets the press through.
struct BlockCase {
    const char* name;
    bool raycastTarget;
    bool panelActive;
    bool buttonInteractable;
    int expectedClicks;
};

class BlockingTest : public UiFixture, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(BlockingTest, PanelAboveButton) {
    const BlockCase& bc = GetParam();
    Canvas* c = MakeCanvas("Hud", 0);
    int clicks = 0;
    Button* b = MakeButton("Buy", c->GetGameObject(), {0, 0}, {300, 300}, clicks);
    b->SetInteractable(bc.buttonInteractable);
    Image* panel = MakeElement("Panel", c->GetGameObject(), {50, 50}, {100, 100});  // later sibling: on top
    panel->raycastTarget = bc.raycastTarget;
    panel->GetGameObject().SetActive(bc.panelActive);
    Tap({100, 100});
    EXPECT_EQ(clicks, bc.expectedClicks);
    // Either way, a press on UI is reported so the joystick stays still.
    script.PointerDown({100, 100});
    tw.Step();
    EXPECT_TRUE(ui.PressStartedOnUi(ScriptedInput::ScriptPointer));
}

INSTANTIATE_TEST_SUITE_P(Cases, BlockingTest,
                         ::testing::Values(BlockCase{"Blocks", true, true, true, 0},
                                           BlockCase{"NoRaycastPassesThrough", false, true, true, 1},
                                           BlockCase{"InactivePanelPassesThrough", true, false, true, 1},
                                           BlockCase{"NotInteractableNoClick", false, true, false, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(UiFixture, CaptionOnButtonBubblesAndInactiveOrSlidOffGetsNothing) {
    Canvas* c = MakeCanvas("Hud", 0);
    int clicks = 0;
    Button* b = MakeButton("Buy", c->GetGameObject(), {100, 100}, {200, 100}, clicks);
    // An icon child that catches rays belongs to the button.
    auto* icon = MakeElement("Icon", b->GetGameObject(), {10, 10}, {50, 50});
    ASSERT_TRUE(icon->raycastTarget);
    Tap({115, 115});
    EXPECT_EQ(clicks, 1);

    // Press on the button, slide off, release elsewhere: no click.
    script.Drag({150, 150}, {600, 600}, 3);
    tw.Step(5);
    EXPECT_EQ(clicks, 1);

    // Becoming not interactable while pressed cancels the click.
    script.Tap({150, 150});
    tw.Step();
    b->SetInteractable(false);
    tw.Step();
    EXPECT_EQ(clicks, 1);
    b->SetInteractable(true);

    b->GetGameObject().SetActive(false);
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    b->GetGameObject().SetActive(true);
    Tap({150, 150});
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiFixture, ToggleFlipsOnClickAndGameSetsWithoutEvent) {
    Canvas* c = MakeCanvas("Settings", 0);
    auto* img = MakeElement("Music", c->GetGameObject(), {0, 0}, {100, 50});
    auto* t = img->GetGameObject().AddComponent<Toggle>();
    std::vector<bool> seen;
    Subscription changed = t->OnValueChanged.Add([&](bool v) { seen.push_back(v); });
    t->SetIsOn(true, false);  // loaded from settings
    EXPECT_TRUE(t->IsOn());
    EXPECT_TRUE(seen.empty());
    Tap({10, 10});
    Tap({10, 10});
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    t->SetIsOn(true);  // no change, no event
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(UiFixture, RotatedAndScaledElementsAreHitInTheirOwnShape) {
    Canvas* c = MakeCanvas("Hud", 0);
    int clicks = 0;
    // A 200 x 20 bar centred at (360, 640), turned 90 degrees: it now stands upright.
    auto* go = tw.Create("Bar", &c->GetGameObject().GetTransform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->sizeDelta = {200, 20};
    go->GetTransform().SetLocalEulerAngles({0, 0, 90});
    go->AddComponent<Image>();
    Subscription clicked = go->AddComponent<Button>()->OnClick.Add([&] { ++clicks; });
    Tap({360, 720});  // 80 up: inside only when upright
    EXPECT_EQ(clicks, 1);
    Tap({440, 640});  // 80 right: outside when upright
    EXPECT_EQ(clicks, 1);
    go->GetTransform().SetLocalScale({0, 0, 1});  // collapsed: covers nothing
    Tap({360, 640});
    EXPECT_EQ(clicks, 1);
}
