/*
 * Checks the way from canvas settings to what is drawn: the scale factor, the rectangles of
 * anchored and grouped elements, and the draw lists built from them. Tests set fields, run
 * UpdateLayout or BuildDrawLists, and then read the results. Screen rectangles are in pixels with
 * y pointing up, so the minimum is the bottom-left corner, while sizes and offsets on elements are
 * in canvas units. A world-space canvas keeps its corners in canvas units and supplies a matrix
 * instead.
 */
#include "UiFixture.h"

#include "engine/ui/LayoutGroup.h"

using namespace Engine;

namespace {
// The tolerance is a thousandth of a pixel, to absorb float rounding. A failure is reported at the
// line in here, not at the caller's.
void ExpectRect(const UiRect& r, Vector2 min, Vector2 max) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f);
    EXPECT_NEAR(r.min.y, min.y, 1e-3f);
    EXPECT_NEAR(r.max.x, max.x, 1e-3f);
    EXPECT_NEAR(r.max.y, max.y, 1e-3f);
}
}  // namespace

TEST(CanvasScale, MatchesWidthOrHeightLogarithmically) {
    TestSupport::TestWorld tw;
    auto* c = tw.Create("C")->AddComponent<Canvas>();
    c->referenceResolution = {720, 1280};
    struct Case { Vector2 screen; float match; float scale; };
    // Match 0 follows the width and 1 the height; between them the logarithms of the two ratios
    // are blended. For 1440 x 1280 the ratios are 2 and 1, so 0.5 gives the square root of 2,
    // where a plain average would give 1.5. An empty screen falls back to 1.
    for (const Case& k : {Case{{720, 1280}, 0.5f, 1.0f}, Case{{1440, 2560}, 0.3f, 2.0f},
                          Case{{1440, 1280}, 0.0f, 2.0f}, Case{{1440, 1280}, 1.0f, 1.0f},
                          Case{{1440, 1280}, 0.5f, std::sqrt(2.0f)}, Case{{0, 0}, 0.5f, 1.0f}}) {
        c->matchWidthOrHeight = k.match;
        EXPECT_NEAR(c->ScaleFactor(k.screen), k.scale, 1e-5f) << k.screen.x << "x" << k.screen.y << " m=" << k.match;
    }
}

// A portrait layout on a turned screen keeps its size: the shorter sides are matched.
TEST(CanvasScale, MatchingTheShorterSideKeepsAPortraitLayoutsSizeInLandscape) {
    TestSupport::TestWorld tw;
    auto* c = tw.Create("C")->AddComponent<Canvas>();
    c->referenceResolution = {540, 960};
    c->matchShorterSide = true;
    c->matchWidthOrHeight = 0.0f;  // unused while the shorter side is matched
    struct Case { Vector2 screen; float scale; };
    // The scale is the screen's shorter side over 540, whichever way it is turned: 2400 x 1080
    // gives 1080 / 540 = 2. A zero side gives 1.
    for (const Case& k : {Case{{540, 960}, 1.0f}, Case{{960, 540}, 1.0f}, Case{{720, 1280}, 720.0f / 540.0f},
                          Case{{1280, 720}, 720.0f / 540.0f}, Case{{2400, 1080}, 2.0f}, Case{{0, 540}, 1.0f}})
        EXPECT_NEAR(c->ScaleFactor(k.screen), k.scale, 1e-5f) << k.screen.x << "x" << k.screen.y;
    // The canvas size is the screen size over the scale, here 540 / 1.
    EXPECT_NEAR(c->CanvasSize({960, 540}).y, 540.0f, 1e-3f);
}

TEST_F(UiFixture, AnchorsPivotAndCanvasScalePlaceElementsOnScreen) {
    ui.SetScreenSize({1440, 2560});  // twice the reference: 1 canvas unit = 2 pixels
    Canvas* c = MakeCanvas("Hud", 0);
    // Top-right corner, 20 units in, 100 x 40, pivot at its own top-right.
    auto* go = tw.Create("Counter", &c->GetGameObject().GetTransform());
    auto* rt = go->AddComponent<RectTransform>();
    // Both anchors at one point make sizeDelta the plain size. In units the element spans (600,
    // 1220) to (700, 1260), which doubles to the pixels expected below.
    rt->anchorMin = rt->anchorMax = {1, 1};
    rt->pivot = {1, 1};
    rt->anchoredPosition = {-20, -20};
    rt->sizeDelta = {100, 40};
    // A child stretched over its parent with a 10-unit margin, scaled to half about its centre.
    auto* child = tw.Create("Fill", &go->GetTransform())->AddComponent<RectTransform>();
    child->anchorMin = {0, 0};
    child->anchorMax = {1, 1};
    // With stretched anchors sizeDelta is added to the parent's size: 100 - 20 = 80 wide and 40 -
    // 20 = 20 high.
    child->sizeDelta = {-20, -20};
    child->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    ui.UpdateLayout();
    ExpectRect(rt->TargetRect(), {1440 - 240, 2560 - 120}, {1440 - 40, 2560 - 40});
    // Width and Height are in canvas units and leave out both the local scale and the canvas
    // scale.
    EXPECT_FLOAT_EQ(child->Width(), 80.0f);
    EXPECT_FLOAT_EQ(child->Height(), 20.0f);
    // Centre of the parent in pixels: (1300, 2480); the child covers 80 x 20 units x 0.5 x 2 px.
    ExpectRect(child->TargetRect(), {1300 - 40, 2480 - 10}, {1300 + 40, 2480 + 10});

    // Axis 0 is the width. The stretched anchors already give 100 units, so 50 is reached with a
    // size delta of -50.
    child->SetSizeWithCurrentAnchors(0, 50);
    ui.UpdateLayout();
    EXPECT_FLOAT_EQ(child->Width(), 50.0f);
}

TEST_F(UiFixture, LayoutGroupsStackChildrenAndSkipInactiveOnes) {
    Canvas* c = MakeCanvas("Rewards", 0);
    auto* list = MakeElement("List", c->GetGameObject(), {100, 100}, {300, 500});
    auto* group = list->GetGameObject().AddComponent<LayoutGroup>();
    group->spacing = 10;
    group->paddingTop = 5;
    group->paddingLeft = 7;
    RectTransform* rows[3];
    for (int i = 0; i < 3; ++i) {
        rows[i] = tw.Create("Row", &list->GetTransform())->AddComponent<RectTransform>();
        // Heights of 50, 60 and 70 differ so that a wrongly skipped or counted row shows in the
        // positions.
        rows[i]->sizeDelta = {100, 50.0f + 10.0f * i};
    }
    rows[1]->GetGameObject().SetActive(false);
    ui.UpdateLayout();
    // List top is at y = 600.
    ExpectRect(rows[0]->TargetRect(), {107, 600 - 5 - 50}, {207, 595});
    // The inactive row takes neither its height nor a gap, so this one starts 10 below the first
    // row's bottom at 545.
    ExpectRect(rows[2]->TargetRect(), {107, 545 - 10 - 70}, {207, 535});

    group->axis = LayoutAxis::Horizontal;
    // In a horizontal group the cross axis is vertical and End is the bottom, so rows sit on the
    // bottom padding: 100 + 3 = 103.
    group->crossAlignment = LayoutAlignment::End;
    group->paddingBottom = 3;
    rows[1]->GetGameObject().SetActive(true);
    // Arrange returns the length used along the axis, padding and gaps included, and counts the
    // row that has just come back without a layout pass before it.
    float length = group->Arrange();
    EXPECT_FLOAT_EQ(length, 7 + 100 + 10 + 100 + 10 + 100);
    ui.UpdateLayout();
    ExpectRect(rows[1]->TargetRect(), {100 + 7 + 110, 103}, {100 + 7 + 210, 103 + 60});
}

TEST_F(UiFixture, DrawListsAreSortedAndCarryFillsColoursAndTextRuns) {
    // Created first but sorted last, so the order below has to come from the sort order.
    Canvas* popup = MakeCanvas("Popup", 5);
    Canvas* hud = MakeCanvas("Hud", 0);
    Image* bar = MakeElement("Oxygen", hud->GetGameObject(), {10, 10}, {100, 100});
    bar->sprite = "timer";
    bar->fillMethod = UiFillMethod::Radial360;
    bar->fillOrigin = 2;
    bar->SetFillAmount(1.7f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
    bar->SetFillAmount(0.25f);
    Image* empty = MakeElement("Boss", hud->GetGameObject(), {10, 200}, {100, 10});
    empty->fillMethod = UiFillMethod::Horizontal;
    // NaN fails both comparisons of an ordinary clamp, so it needs its own handling; it counts as
    // empty.
    empty->SetFillAmount(std::nanf(""));
    EXPECT_FLOAT_EQ(empty->FillAmount(), 0.0f);

    auto* label = MakeElement<Text>("Level", popup->GetGameObject(), {100, 100}, {200, 40});
    label->color = {1, 1, 1, 0.5f};
    label->fontSize = 20;
    label->alignment = TextAlignment::MiddleRight;
    label->SetText("<color=#00FF00>12</color>/30");

    const auto& lists = ui.BuildDrawLists();
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0].canvas, hud) << "back to front";
    EXPECT_EQ(lists[1].canvas, popup);

    // The empty bar draws nothing; the radial fill is passed through.
    ASSERT_EQ(lists[0].items.size(), 1u);
    const UiDrawItem& q = lists[0].items[0];
    EXPECT_EQ(q.kind, UiDrawItem::Kind::Quad);
    EXPECT_EQ(q.sprite, "timer");
    EXPECT_EQ(q.fillMethod, UiFillMethod::Radial360);
    EXPECT_FLOAT_EQ(q.fillAmount, 0.25f);
    EXPECT_EQ(q.fillOrigin, 2);
    // Corner 0 is the bottom-left and corner 2 the one diagonally opposite.
    EXPECT_EQ(q.corners[0], Vector2(10, 10));
    EXPECT_EQ(q.corners[2], Vector2(110, 110));

    ASSERT_EQ(lists[1].items.size(), 1u);
    const UiDrawItem& t = lists[1].items[0];
    EXPECT_EQ(t.kind, UiDrawItem::Kind::Text);
    EXPECT_EQ(t.text, "12/30");
    // Estimate: 5 characters x 10 = 50 wide, right-aligned in [100, 300], centred on y 120.
    EXPECT_FLOAT_EQ(t.textWidth, 50.0f);
    // The x is 300 - 50, and the y lies half the font size above the centre at 120.
    EXPECT_EQ(t.textOrigin, Vector2(250, 130));
    ASSERT_EQ(t.runCount, 2u);
    // Runs of a canvas share one array, and an item finds its own through runStart and runCount.
    // Lengths count visible characters, without the tags.
    const UiColorRun& green = lists[1].runs[t.runStart];
    const UiColorRun& rest = lists[1].runs[t.runStart + 1];
    // The tag replaces the whole colour, so the label's alpha of 0.5 does not carry over.
    EXPECT_EQ(green.color, Color(0, 1, 0, 1));
    EXPECT_EQ(green.length, 2u);
    EXPECT_EQ(rest.color, label->color) << "untagged text takes the label's colour";

    // The renderer's font replaces the estimate.
    struct Wide : TextMeasurer {
        float MeasureWidth(std::string_view line, float size) const override { return line.size() * size; }
    } wide;
    ui.SetTextMeasurer(&wide);
    EXPECT_FLOAT_EQ(ui.BuildDrawLists()[1].items[0].textWidth, 100.0f);
    // The measurer is a local, so it is taken out before it goes out of scope.
    ui.SetTextMeasurer(nullptr);

    // A hidden screen drops out of the lists.
    popup->SetEnabled(false);
    EXPECT_EQ(ui.BuildDrawLists().size(), 1u);
}

TEST_F(UiFixture, WorldSpaceCanvasGivesItsMatrixAndTakesNoPointer) {
    auto* go = tw.Create("FishBar");
    auto* c = go->AddComponent<Canvas>();
    c->renderMode = CanvasRenderMode::WorldSpace;
    auto* rt = go->AddComponent<RectTransform>();
    rt->sizeDelta = {200, 40};
    go->GetTransform().SetLocalPosition({3, 2, 1});
    go->GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    int clicks = 0;
    MakeButton("Fill", *go, {0, 0}, {100, 40}, clicks);
    const auto& lists = ui.BuildDrawLists();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_TRUE(lists[0].worldSpace);
    Vector4 corner = lists[0].worldMatrix * Vector4(lists[0].items[0].corners[0], 0, 1);
    // Canvas units: the root is centred, so the child's bottom-left is (-100, -20).
    EXPECT_EQ(lists[0].items[0].corners[0], Vector2(-100, -20));
    // Half the root's width is 100 units x 0.01 = 1, so x is 3 - 1 = 2; likewise y is 2 - 0.2 =
    // 1.8.
    EXPECT_NEAR(corner.x, 2.0f, 1e-5f);
    EXPECT_NEAR(corner.y, 1.8f, 1e-5f);
    // This point would hit the button if its canvas units were taken for pixels; the next is the
    // middle of the screen.
    Tap({-50, -10});
    Tap({360, 640});
    EXPECT_EQ(clicks, 0);
}
