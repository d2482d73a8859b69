// The layout pass keeps each canvas's tree and lays out again only what changed; these check
// that whatever changes is still seen, and that what did not change is left alone.

#include "UiFixture.h"

#include "engine/ui/LayoutGroup.h"

#include <string>

using namespace Engine;

namespace {

// Counts the lines it measures; half the size per character like the headless estimate.
class CountingMeasurer final : public TextMeasurer {
public:
    // The counter is mutable because measuring is const. With factor 1 and size 20, three
    // characters are 30 wide.
    float MeasureWidth(std::string_view line, float fontSize) const override {
        ++calls;
        return 0.5f * fontSize * static_cast<float>(line.size()) * widthFactor;
    }
    mutable int calls = 0;
    float widthFactor = 1.0f;
};

// In its first update, trades its object's Image for a Text: the object ends the frame with as many
// components as it started with.
class SwapsImageForText final : public Component {
public:
    void Update() override {
        // The trade happens once; later updates must not look for the Image again or add a second
        // Text.
        if (done) return;
        done = true;
        GetWorld().Destroy(GetGameObject().GetComponent<Image>());
        GetGameObject().AddComponent<Text>()->SetText("7");
    }
    bool done = false;
};

class LayoutPass : public UiFixture {
protected:
    // Builds Hud with Panel > Badge > Icon and, beside Panel, Other. Positions are relative to the
    // parent's bottom-left, so Icon starts at 100 + 10 + 5 = 115. The closing layout pass uses up
    // the work of creation, so that tests count just their own changes.
    void SetUp() override {
        canvas = MakeCanvas("Hud", 0);
        panel = MakeElement("Panel", canvas->GetGameObject(), {100, 100}, {400, 400});
        badge = MakeElement("Badge", panel->GetGameObject(), {10, 10}, {50, 50});
        icon = MakeElement("Icon", badge->GetGameObject(), {5, 5}, {20, 20});
        other = MakeElement("Other", canvas->GetGameObject(), {600, 100}, {50, 50});
        ui.UpdateLayout();
    }
    // The component's object must have a RectTransform, as the result is dereferenced unchecked.
    RectTransform& Rt(Component* c) { return *c->GetComponent<RectTransform>(); }
    Canvas* canvas = nullptr;
    Image *panel = nullptr, *badge = nullptr, *icon = nullptr, *other = nullptr;
};

}  // namespace

TEST_F(LayoutPass, OnlyWhatChangedIsLaidOutAgainAndItsChildrenFollow) {
    ui.UpdateLayout();
    EXPECT_EQ(ui.LastLayoutCount(), 0u) << "nothing changed";

    // One change, the number of elements it should lay out again, and a check that the new
    // rectangle is right.
    struct Case {
        const char* what;
        std::function<void()> change;
        size_t laidOut;
        std::function<void()> check;
    };
    // The cases build on each other, so their order matters. Icon is 40 wide after its turn
    // because Badge is still scaled by 2, and Other is at 610 x 2 = 1220 because it was moved
    // first. Moving Badge counts 2, itself and Icon; the new screen counts the four elements but
    // not the canvas.
    const Case cases[] = {
        {"a moved leaf", [&] { Rt(other).anchoredPosition = {610, 120}; }, 1,
         [&] { EXPECT_NEAR(Rt(other).TargetRect().min.x, 610.0f, 1e-3f); }},
        {"a resized parent carries its children", [&] { Rt(badge).anchoredPosition = {30, 40}; }, 2,
         [&] { EXPECT_NEAR(Rt(icon).TargetRect().min.y, 100.0f + 40.0f + 5.0f, 1e-3f); }},
        {"a scale tween on the transform", [&] { badge->GetTransform().SetLocalScale({2, 2, 1}); }, 2,
         [&] { EXPECT_NEAR(Rt(badge).TargetRect().Size().x, 100.0f, 1e-3f); }},
        {"a turn on the transform", [&] { icon->GetTransform().SetLocalEulerAngles({0, 0, 90}); }, 1,
         [&] { EXPECT_NEAR(Rt(icon).TargetRect().Size().x, 40.0f, 1e-3f); }},
        {"a new screen size moves everything", [&] { ui.SetScreenSize({1440, 2560}); }, 4,
         [&] { EXPECT_NEAR(Rt(other).TargetRect().min.x, 1220.0f, 1e-3f); }},
    };
    for (const Case& c : cases) {
        c.change();
        ui.UpdateLayout();
        EXPECT_EQ(ui.LastLayoutCount(), c.laidOut) << c.what;
        c.check();
        // A second pass with no change must find nothing to do, which shows that the first one
        // cleared its marks.
        ui.UpdateLayout();
        EXPECT_EQ(ui.LastLayoutCount(), 0u) << c.what << ": laid out again with nothing changed";
    }
}

TEST_F(LayoutPass, TreeChangesAreSeenByTheNextPass) {
    // Builds the lists afresh and joins the names in draw order, so one string shows both what is
    // drawn and in which order: a parent comes before its children, and siblings follow in order
    // of creation.
    auto drawnNames = [&] {
        std::string names;
        for (const UiDrawItem& item : ui.BuildDrawLists().at(0).items) names += item.source->Name() + " ";
        return names;
    };
    EXPECT_EQ(drawnNames(), "Panel Badge Icon Other ");
    badge->GetGameObject().SetActive(false);
    EXPECT_EQ(drawnNames(), "Panel Other ");
    badge->GetGameObject().SetActive(true);
    auto* late = MakeElement("Late", badge->GetGameObject(), {0, 0}, {5, 5});
    EXPECT_EQ(drawnNames(), "Panel Badge Icon Late Other ");
    // Late sits at its parent's corner, so its x is Badge's: 100 + 10 = 110.
    EXPECT_NEAR(Rt(late).TargetRect().min.x, 110.0f, 1e-3f);
    // Moved to another parent: laid out in its new place.
    late->GetTransform().SetParent(&other->GetTransform(), false);
    EXPECT_EQ(drawnNames(), "Panel Badge Icon Other Late ");
    EXPECT_NEAR(Rt(late).TargetRect().min.x, 600.0f, 1e-3f);
    // A graphic swapped for another during a frame's updates leaves nothing stale behind.
    icon->GetGameObject().AddComponent<SwapsImageForText>();
    // The swap runs inside this frame's updates. The item count alone would not reveal a stale
    // graphic, so the kind and text of the third item, Icon's, are checked as well.
    tw.Step();
    const auto& items = ui.BuildDrawLists().at(0).items;
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[2].kind, UiDrawItem::Kind::Text);
    EXPECT_EQ(items[2].text, "7");
    // A disabled graphic is not drawn; enabled again, it is.
    other->SetEnabled(false);
    // Disabling the graphic hides that graphic alone: the object stays active, so its child Late
    // is still drawn.
    EXPECT_EQ(drawnNames(), "Panel Badge Icon Late ");
    other->SetEnabled(true);
    EXPECT_EQ(drawnNames(), "Panel Badge Icon Other Late ");
}

TEST_F(LayoutPass, GroupsRestackWhenAChildChangesSizeOrComesBack) {
    auto* list = MakeElement("List", canvas->GetGameObject(), {0, 0}, {200, 600});
    auto* group = list->GetGameObject().AddComponent<LayoutGroup>();
    group->spacing = 10.0f;
    Image* rows[3];
    // The rows get no position of their own because the group places them.
    for (int i = 0; i < 3; ++i) rows[i] = MakeElement(("Row" + std::to_string(i)).c_str(), list->GetGameObject(), {}, {200, 50});
    ui.UpdateLayout();
    // Rows stack down from the list's top at 600, and two rows of 50 + 10 lie above the third.
    EXPECT_NEAR(Rt(rows[2]).TargetRect().max.y, 600.0f - 2 * 60.0f, 1e-3f);
    Rt(rows[0]).sizeDelta = {200, 100};
    ui.UpdateLayout();
    // The first row now takes 100 + 10, which pushes the third down although nothing on the third
    // was changed.
    EXPECT_NEAR(Rt(rows[2]).TargetRect().max.y, 600.0f - 110.0f - 60.0f, 1e-3f);
    rows[1]->GetGameObject().SetActive(false);
    ui.UpdateLayout();
    // With the middle row gone its gap goes too, leaving one row of 100 + 10 above.
    EXPECT_NEAR(Rt(rows[2]).TargetRect().max.y, 600.0f - 110.0f, 1e-3f);
    rows[1]->GetGameObject().SetActive(true);
    ui.UpdateLayout();
    EXPECT_NEAR(Rt(rows[2]).TargetRect().max.y, 600.0f - 110.0f - 60.0f, 1e-3f);
}

TEST_F(LayoutPass, LabelsAreMeasuredAgainOnlyWhenTheirTextSizeOrFontChanges) {
    CountingMeasurer measurer;
    ui.SetTextMeasurer(&measurer);
    auto* label = MakeElement<Text>("Amount", canvas->GetGameObject(), {0, 0}, {300, 50});
    label->fontSize = 20.0f;
    label->SetText("12\n345");
    // The label was created last under the canvas, so it is the last item drawn.
    auto width = [&] { return ui.BuildDrawLists().at(0).items.back().textWidth; };
    // The widest line counts: "345" is 3 x 0.5 x 20 = 30.
    EXPECT_FLOAT_EQ(width(), 30.0f);
    const int once = measurer.calls;
    EXPECT_EQ(once, 2) << "one measure per line";
    for (int i = 0; i < 3; ++i) width();
    EXPECT_EQ(measurer.calls, once) << "measured again with nothing changed";

    label->SetText("<color=#ff0000>1234</color>");
    // Tags are left out of the measure: four visible characters x 10 = 40.
    EXPECT_FLOAT_EQ(width(), 40.0f);
    label->fontSize = 40.0f;
    EXPECT_FLOAT_EQ(width(), 80.0f);
    measurer.widthFactor = 2.0f;
    // The pointer is the same as before, so setting it has to discard the kept widths by itself;
    // otherwise the doubled factor would go unnoticed.
    ui.SetTextMeasurer(&measurer);  // a new font
    EXPECT_FLOAT_EQ(width(), 160.0f);
    // Taken out before the local measurer is destroyed.
    ui.SetTextMeasurer(nullptr);
}

TEST_F(LayoutPass, AHeadlessFrameBuildsNoDrawListsButKeepsTheLayoutCurrent) {
    ASSERT_FALSE(ui.BuildsDrawLists()) << "nothing paints this world";
    // An explicit call builds the lists even without a painter; the item count serves as the
    // baseline for the frames below.
    ui.BuildDrawLists();
    const size_t built = ui.DrawLists().at(0).items.size();
    tw.Step();
    Rt(other).anchoredPosition = {300, 300};
    // A new element makes a rebuild visible, since the count would grow by one.
    MakeElement("Extra", canvas->GetGameObject(), {0, 0}, {5, 5});
    tw.Step();
    EXPECT_EQ(ui.DrawLists().at(0).items.size(), built) << "a draw list was built for nobody";
    EXPECT_NEAR(Rt(other).TargetRect().min.x, 300.0f, 1e-3f);
    EXPECT_TRUE(ui.IsPointerOverUi({302, 302})) << "the pointer misses the moved element";
    // A painter joining makes every frame build them; leaving, it stops that again.
    ui.AddPainter();
    tw.Step();
    // The extra element shows up now that the frame has built the lists.
    EXPECT_EQ(ui.DrawLists().at(0).items.size(), built + 1);
    ui.RemovePainter();
    Rt(other).anchoredPosition = {0, 0};
    MakeElement("Another", canvas->GetGameObject(), {0, 0}, {5, 5});
    tw.Step();
    // Another was added after the painter left, so an unchanged count means that this frame built
    // nothing.
    EXPECT_EQ(ui.DrawLists().at(0).items.size(), built + 1);
}
