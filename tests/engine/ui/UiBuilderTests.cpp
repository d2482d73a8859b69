#include "UiFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSprites.h"

using namespace Engine;

namespace {

void ExpectRect(const UiRect& r, Vector2 min, Vector2 max, const std::string& what) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f) << what;
    EXPECT_NEAR(r.min.y, min.y, 1e-3f) << what;
    EXPECT_NEAR(r.max.x, max.x, 1e-3f) << what;
    EXPECT_NEAR(r.max.y, max.y, 1e-3f) << what;
}

UiTextDesc Plain(const char* text) {
    UiTextDesc d;
    d.text = text;
    d.richText = false;
    return d;
}

// A money pill in the top-left corner, a centred dialog stretched inside a frame, and a hidden
// reward group with a button: the shapes the game's panels are made of.
UiLayout SampleLayout() {
    const Color gold{1.0f, 0.8f, 0.2f, 1.0f};
    UiLayout layout;
    layout.nodes.push_back(
        UiLayoutNode::Named("Money")
            .Anchor({0.0f, 1.0f})
            .At({90.0f, -36.0f})
            .Sized({150.0f, 44.0f})
            .WithImage({.sprite = "RoundedPanel", .color = {0.0f, 0.0f, 0.0f, 0.35f}})
            .Add(UiLayoutNode::Named("Icon").Anchor({0.0f, 0.5f}).At({22.0f, 0.0f}).Sized({30.0f, 30.0f}).WithImage(
                {.sprite = "Circle", .color = gold}))
            .Add(UiLayoutNode::Named("Amount")
                     .Anchor({0.0f, 0.5f})
                     .Pivot({0.0f, 0.5f})
                     .At({45.0f, 0.0f})
                     .Sized({100.0f, 44.0f})
                     .WithText({.text = "1<color=#FFE04A>2</color>", .fontSize = 26.0f, .color = gold,
                                .alignment = TextAlignment::MiddleLeft})));
    layout.nodes.push_back(
        UiLayoutNode::Named("Dialog")
            .Anchors({0.25f, 0.25f}, {0.75f, 0.75f})
            .Add(UiLayoutNode::Named("Frame").Stretch(10.0f).WithImage(
                {.sprite = "", .color = {1.0f, 1.0f, 1.0f, 0.5f}, .fillMethod = UiFillMethod::Vertical, .fillAmount = 0.25f}))
            .Sized({0.0f, 0.0f}));
    layout.nodes.push_back(UiLayoutNode::Named("Reward")
                               .Hidden()
                               .Sized({200.0f, 80.0f})
                               .Add(UiLayoutNode::Named("Claim").Sized({120.0f, 60.0f}).WithImage({}).WithButton())
                               .Add(UiLayoutNode::Named("Caption").Sized({120.0f, 60.0f}).WithText(Plain("<b>"))));
    return layout;
}

}  // namespace

// Each node lands where its anchors, pivot, position and size put it (1 canvas unit = 1 pixel).
TEST_F(UiFixture, BuiltNodesLandWhereTheLayoutPutsThem) {
    Canvas* c = MakeCanvas("Hud", 0);
    UiView view = UiBuilder::Build(SampleLayout(), c->GetGameObject().GetTransform());
    ui.UpdateLayout();
    struct Case {
        const char* path;
        Vector2 min, max;
    };
    const Case cases[] = {
        {"Money", {15, 1280 - 58}, {165, 1280 - 14}},        // centre (90, 1244), 150 x 44
        {"Money/Icon", {22, 1280 - 51}, {52, 1280 - 21}},    // 22 in from the pill's left edge
        {"Money/Amount", {60, 1280 - 58}, {160, 1280 - 14}}, // its left edge 45 in: pivot at the left
        {"Dialog", {180, 320}, {540, 960}},                  // the anchors' span of a 720 x 1280 screen
        {"Dialog/Frame", {190, 330}, {530, 950}},            // stretched, 10 in from each edge
    };
    for (const Case& k : cases) {
        auto* rt = view.Get<RectTransform>(k.path);
        ASSERT_NE(rt, nullptr) << k.path;
        ExpectRect(rt->TargetRect(), k.min, k.max, k.path);
    }
    // Built in the layout's order, under the parent given.
    EXPECT_EQ(view.Count(), 8u);
    EXPECT_EQ(view.Object("Money")->GetTransform().Parent(), &c->GetGameObject().GetTransform());
    EXPECT_EQ(view.Object("Money/Amount")->GetTransform().Parent(), &view.Object("Money")->GetTransform());
}

// What each node shows is what its description says; a hidden group is built whole and hidden,
// and a button built into it clicks once shown.
TEST_F(UiFixture, ImagesTextsAndButtonsCarryTheirDescription) {
    Canvas* c = MakeCanvas("Hud", 0);
    UiView view = UiBuilder::Build(SampleLayout(), c->GetGameObject().GetTransform());

    auto* pill = view.Get<Image>("Money");
    ASSERT_NE(pill, nullptr);
    EXPECT_EQ(pill->sprite, "RoundedPanel");
    EXPECT_FLOAT_EQ(pill->color.a, 0.35f);
    EXPECT_FALSE(pill->raycastTarget) << "decoration does not catch the pointer";
    auto* frame = view.Get<Image>("Dialog/Frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->sprite, "");
    EXPECT_EQ(frame->fillMethod, UiFillMethod::Vertical);
    EXPECT_FLOAT_EQ(frame->FillAmount(), 0.25f);

    auto* amount = view.Get<Text>("Money/Amount");
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->GetText(), "1<color=#FFE04A>2</color>");
    EXPECT_EQ(amount->VisibleText(), "12");
    EXPECT_EQ(amount->Runs().size(), 2u) << "white 1, yellow 2";
    EXPECT_FLOAT_EQ(amount->fontSize, 26.0f);
    EXPECT_EQ(amount->alignment, TextAlignment::MiddleLeft);
    EXPECT_FLOAT_EQ(amount->color.g, 0.8f);
    auto* caption = view.Get<Text>("Reward/Caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->VisibleText(), "<b>") << "rich text off shows tags as typed";

    GameObject* reward = view.Object("Reward");
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(reward->ActiveSelf());
    EXPECT_TRUE(view.Object("Reward/Claim")->ActiveSelf());
    auto* claim = view.Get<Button>("Reward/Claim");
    ASSERT_NE(claim, nullptr);
    int clicks = 0;
    Engine::Subscription counting = claim->OnClick.Add([&clicks] { ++clicks; });
    Tap({360, 640});
    EXPECT_EQ(clicks, 0) << "hidden";
    reward->SetActive(true);
    Tap({360, 640});
    EXPECT_EQ(clicks, 1) << "a button's own image catches the press";
}

// A wrong path, or a node without the asked part, logs one error naming it and gives none.
TEST_F(UiFixture, AWrongPathIsReportedAndGivesNone) {
    Canvas* c = MakeCanvas("Hud", 0);
    UiView view = UiBuilder::Build(SampleLayout(), c->GetGameObject().GetTransform());
    Engine::LogCapture log;
    struct Case {
        const char* path;
        const char* logged;
    };
    const Case cases[] = {
        {"Money/Amont", "UI: no node \"Money/Amont\" in the layout built under \"Hud\""},
        {"Amount", "UI: no node \"Amount\" in the layout built under \"Hud\""},
        {"Money/Amount/", "UI: no node \"Money/Amount/\" in the layout built under \"Hud\""},
        {"", "UI: no node \"\" in the layout built under \"Hud\""},
    };
    for (const Case& k : cases) {
        log.Clear();
        EXPECT_EQ(view.Get<Text>(k.path), nullptr) << k.path;
        EXPECT_EQ(log.CountAtLevel(LogLevel::Error), 1) << k.path;
        EXPECT_TRUE(log.Contains(k.logged)) << k.path;
        EXPECT_FALSE(view.Has(k.path));
    }
    log.Clear();
    EXPECT_EQ(view.Get<Text>("Money/Icon"), nullptr);
    EXPECT_TRUE(log.Contains("UI: node \"Money/Icon\" in the layout built under \"Hud\" has no Engine::Text"));
    // A node destroyed since is gone for the view too.
    tw.World().Destroy(view.Object("Money"));
    tw.Step();
    EXPECT_FALSE(view.Has("Money/Icon"));
    EXPECT_TRUE(view.Has("Dialog/Frame"));
}

// Two siblings of one name: both are built, the first keeps the path, one warning says so.
TEST_F(UiFixture, ASecondSiblingOfTheSameNameIsBuiltButWarnedUnreachable) {
    Canvas* c = MakeCanvas("Hud", 0);
    UiLayout layout;
    layout.nodes.push_back(UiLayoutNode::Named("Pill").At({-100.0f, 0.0f}));
    layout.nodes.push_back(UiLayoutNode::Named("Pill").At({100.0f, 0.0f}));
    Engine::LogCapture log;
    UiView view = UiBuilder::Build(layout, c->GetGameObject().GetTransform());
    EXPECT_EQ(c->GetGameObject().GetTransform().ChildCount(), 2u);
    EXPECT_EQ(log.CountAtLevel(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("UI: a second node \"Pill\" under \"Hud\" cannot be found by its path"));
    ASSERT_NE(view.Get<RectTransform>("Pill"), nullptr);
    EXPECT_FLOAT_EQ(view.Get<RectTransform>("Pill")->anchoredPosition.x, -100.0f);
}

// The names layouts may use for sprites are the renderer's, in any case, or none for a plain quad.
TEST(UiSprites, KnownNamesAreTheRenderersInAnyCase) {
    struct Case {
        const char* name;
        bool known;
    };
    for (const Case& k : {Case{"Circle", true}, Case{"ring", true}, Case{"ROUNDEDPANEL", true}, Case{"", true},
                          Case{"star", true}, Case{"switchon", true}, Case{"harpoon2", true}, Case{"Lock", true},
                          Case{"Harpoon4", false}, Case{"Starfish", false}, Case{"Circle ", false}, Case{"Circl", false}})
        EXPECT_EQ(UiSprites::IsKnown(k.name), k.known) << '"' << k.name << '"';
    // The list a message names is every known sprite once, in order, comma separated.
    std::string list;
    for (std::string_view k : UiSprites::Known()) list += (list.empty() ? "" : ", ") + std::string(k);
    EXPECT_EQ(UiSprites::KnownList(), list);
    EXPECT_TRUE(list.starts_with("Circle, Ring, RoundedPanel, Coin")) << list;
    for (std::string_view place : {"Grill", "Table", "Fridge", "Chef", "Waiter", "Lamp", "Plant", "Parasol", "Bell"})
        EXPECT_TRUE(UiSprites::IsPainted(place)) << place;
}
