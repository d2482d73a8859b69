// The UI's frame: the cafe HUD (assets/ui/CafeHud.json) plus a full-screen panel of 200 widgets
// (40 rows of a backdrop, an icon, a name, a count and a button, stacked by a layout group), built
// with the UI builder on a 1080 x 1920 screen. A frame is the UI system's frame start (layout and
// pointer routing) and its render hook (draw lists), as World::Step runs them; labels are measured
// with the game's own font, as in a windowed run.
//   BM_UiFrameUnchanged: nothing changed since the last frame.
//   BM_UiFrameOneCounter: the HUD's money counter shows a new number every frame.
//   BM_UiFrameHeadless: the counter changing in a world nothing paints (a headless run).

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSystem.h"
#include "game/config/AssetDatabase.h"
#include "game/config/UiLayoutAsset.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace Engine;

// The font the renderer draws with, without a GL context.
class FontMeasurer final : public TextMeasurer {
public:
    FontMeasurer() : font(Font::Load("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")) {}
    float MeasureWidth(std::string_view line, float fontSize) const override {
        return font ? font->Measure(line, fontSize).x : 0.5f * fontSize * static_cast<float>(line.size());
    }
    float LineHeight(float fontSize) const override { return font ? font->LineHeight(fontSize) : fontSize; }

private:
    std::shared_ptr<Font> font;
};

UiLayout Panel() {
    const Color backdrop{0.1f, 0.3f, 0.4f, 0.9f}, row{1.0f, 1.0f, 1.0f, 0.15f}, gold{1.0f, 0.8f, 0.2f, 1.0f};
    UiLayoutNode list = UiLayoutNode::Named("List").Stretch(20.0f);
    for (int i = 0; i < 40; ++i) {
        UiLayoutNode r = UiLayoutNode::Named("Row" + std::to_string(i)).Sized({1000.0f, 40.0f})
                             .WithImage({.sprite = "RoundedPanel", .color = row});
        r.Add(UiLayoutNode::Named("Icon").Anchor({0.0f, 0.5f}).At({24.0f, 0.0f}).Sized({32.0f, 32.0f})
                  .WithImage({.sprite = "Circle", .color = gold}));
        r.Add(UiLayoutNode::Named("Name").Anchor({0.0f, 0.5f}).At({260.0f, 0.0f}).Sized({400.0f, 36.0f})
                  .WithText({.text = "Grilled fish <color=#FFCC33>x" + std::to_string(i) + "</color>", .fontSize = 26.0f,
                             .alignment = TextAlignment::MiddleLeft}));
        r.Add(UiLayoutNode::Named("Count").Anchor({1.0f, 0.5f}).At({-220.0f, 0.0f}).Sized({120.0f, 36.0f})
                  .WithText({.text = std::to_string(100 * i), .fontSize = 26.0f}));
        r.Add(UiLayoutNode::Named("Buy").Anchor({1.0f, 0.5f}).At({-70.0f, 0.0f}).Sized({110.0f, 34.0f})
                  .WithImage({.sprite = "RoundedPanel", .color = gold, .raycastTarget = true})
                  .WithButton());
        list.Add(std::move(r));
    }
    UiLayout layout;
    layout.nodes.push_back(UiLayoutNode::Named("Backdrop").Stretch().WithImage({.sprite = "", .color = backdrop}));
    layout.nodes.push_back(std::move(list));
    return layout;
}

struct UiScene {
    World world;
    FontMeasurer measurer;
    Text* money = nullptr;

    explicit UiScene(bool painted = true) {
        UiSystem& ui = world.GetSystem<UiSystem>();
        ui.SetScreenSize({1080.0f, 1920.0f});
        ui.SetTextMeasurer(&measurer);
        ui.autoBuild = painted;  // the lists a windowed frame paints
        GameObject* hud = world.CreateGameObject("Hud");
        hud->AddComponent<Canvas>();
        hud->AddComponent<RectTransform>();
        Content::Scripts::Config::AssetDatabase assets(REEF_SOURCE_ASSETS);
        UiView view = UiBuilder::Build(assets.Load<Content::Scripts::Config::UiLayoutAsset>("ui/CafeHud").Layout,
                                       hud->GetTransform());
        money = view.Get<Text>("Money/Amount");
        GameObject* shop = world.CreateGameObject("Shop");
        shop->AddComponent<Canvas>()->sortOrder = 1;
        shop->AddComponent<RectTransform>();
        UiView panel = UiBuilder::Build(Panel(), shop->GetTransform());
        // The panel's list stacks its rows.
        GameObject* list = panel.Object("List");
        auto* group = list->AddComponent<LayoutGroup>();
        group->spacing = 6.0f;
        group->crossAlignment = LayoutAlignment::Center;
        for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f);
    }
};

void BM_UiFrameUnchanged(benchmark::State& state) {
    UiScene scene;
    for (auto _ : state) scene.world.Step(1.0f / 60.0f);
    state.counters["draw_items"] = static_cast<double>(scene.world.GetSystem<UiSystem>().DrawLists().at(1).items.size());
}
BENCHMARK(BM_UiFrameUnchanged)->Unit(benchmark::kMicrosecond);

void BM_UiFrameOneCounter(benchmark::State& state) {
    UiScene scene;
    int money = 1000;
    for (auto _ : state) {
        scene.money->SetText(std::to_string(++money));
        scene.world.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_UiFrameOneCounter)->Unit(benchmark::kMicrosecond);

void BM_UiFrameHeadless(benchmark::State& state) {
    UiScene scene(false);
    int money = 1000;
    for (auto _ : state) {
        scene.money->SetText(std::to_string(++money));
        scene.world.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_UiFrameHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
