/*
 * Turns two layouts into a working upgrade panel. The panel layout is built into the screen, then
 * each child of its "Stats" node is matched to a cell kind and gets its own copy of the cell
 * layout in the window's list. Objects and widgets are fetched from the built view by path, while
 * "Stats", "Weapons" and "Landscape" are read from the layout itself as plain data. Everything
 * found is gathered in one Parts value and given to the panel component at the end; the panel
 * still needs its Construct before it can be opened.
 */
#include "game/cafe/upgrades/UpgradePanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/cafe/ui/UIResourceView.h"
#include "game/cafe/upgrades/UiOrientationLayout.h"
#include "game/cafe/upgrades/UiTutorialArrow.h"
#include "game/cafe/upgrades/UiUpgradePanel.h"
#include "game/cafe/upgrades/UiUpgradeStar.h"
#include "game/cafe/upgrades/UiUpgradeStatCells.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace Content::Scripts::UI::Upgrades {

namespace {

using Engine::GameObject;
using Engine::UiLayoutNode;
using Engine::UiView;

constexpr float CellSpacing = 8.0f;  // canvas units between two cells

// Walks one path segment per call: "Window/Evolution" finds "Window" here and then looks for
// "Evolution" among its children. The first node with the right name decides, so a later sibling
// of the same name is not tried. The result points into the layout and lives only as long as it
// does.
const UiLayoutNode* FindNode(const std::vector<UiLayoutNode>& nodes, std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const UiLayoutNode& n : nodes)
        if (n.name == head) return slash == std::string_view::npos ? &n : FindNode(n.children, path.substr(slash + 1));
    return nullptr;
}

// The cells the panel knows, by the stat names of its layout.
using CellMaker = std::function<UiUpgradeStatCell*(GameObject&)>;
// The table is static, so the pointer to a maker that BuildCell takes from it stays valid. A new
// kind of cell needs an entry here, and its name belongs in BuildCell's error text too.
const std::vector<std::pair<std::string_view, CellMaker>>& CellKinds() {
    static const std::vector<std::pair<std::string_view, CellMaker>> kinds{
        {"Damage", [](GameObject& go) -> UiUpgradeStatCell* { return go.AddComponent<UiUpgradeDamage>(); }},
        {"FireRate", [](GameObject& go) -> UiUpgradeStatCell* { return go.AddComponent<UiUpgradeFireRate>(); }},
        {"Health", [](GameObject& go) -> UiUpgradeStatCell* { return go.AddComponent<UiUpgradeHealth>(); }},
        {"MoveSpeed", [](GameObject& go) -> UiUpgradeStatCell* { return go.AddComponent<UiUpgradeMoveSpeed>(); }},
        {"Oxygen", [](GameObject& go) -> UiUpgradeStatCell* { return go.AddComponent<UiUpgradeOxygen>(); }},
    };
    return kinds;
}

// The arrow is optional: a layout without the node gives null. One that exists starts switched
// off.
UiTutorialArrow* ArrowAt(const UiView& view, const std::string& path) {
    if (!view.Has(path)) return nullptr;
    GameObject* go = view.Object(path);
    auto* arrow = go->AddComponent<UiTutorialArrow>();
    arrow->Disable();
    return arrow;
}

// Both the whole counter and its icon may be absent from the layout, but a counter that is there
// is expected to have an "Amount" text.
UIResourceView* CounterAt(const UiView& view, const std::string& path, SO::EResourceType type) {
    if (!view.Has(path)) return nullptr;
    auto* counter = view.Object(path)->AddComponent<UIResourceView>();
    counter->SetData({type, view.Get<Engine::Text>(path + "/Amount"),
                      view.Has(path + "/Icon") ? view.Get<Engine::Image>(path + "/Icon") : nullptr, nullptr});
    return counter;
}

// The row's length comes from the layout, so a designer can add stars without a code change. Stars
// keep the layout's order, and each is expected to have an "On" child, the part that is lit. A
// missing row gives an empty list.
std::vector<UiUpgradeStar*> StarsAt(const UiView& view, const Engine::UiLayout& layout, const std::string& path) {
    std::vector<UiUpgradeStar*> stars;
    const UiLayoutNode* row = FindNode(layout.nodes, path);
    if (!row) return stars;
    for (const UiLayoutNode& star : row->children) {
        const std::string at = path + "/" + star.name;
        auto* component = view.Object(at)->AddComponent<UiUpgradeStar>();
        component->SetData(view.Object(at + "/On"));
        stars.push_back(component);
    }
    return stars;
}

// Both refusals come before anything is built, so a stat that is left out adds no objects to the
// list.
UiUpgradeStatCell* BuildCell(const UiLayoutNode& stat, const Engine::UiLayout& cellLayout, Engine::Transform& parent) {
    const CellMaker* make = nullptr;
    for (const auto& [name, maker] : CellKinds())
        if (stat.name == name) make = &maker;
    if (!make) {
        Engine::Log::Error("Upgrade panel: no cell sells the stat \"{}\" (expected Damage, FireRate, Health, MoveSpeed or "
                           "Oxygen); it is left out",
                           stat.name);
        return nullptr;
    }
    if (cellLayout.nodes.empty()) {
        Engine::Log::Error("Upgrade panel: the cell layout is empty; no cells");
        return nullptr;
    }
    UiView view = Engine::UiBuilder::Build(cellLayout, parent);
    // The paths below start at the cell layout's first top-level node, whatever it is called. They
    // keep using that name even though the object itself is renamed after the stat.
    const std::string root = cellLayout.nodes.front().name;
    GameObject* cellObject = view.Object(root);
    cellObject->SetName(stat.name);
    // The stat's own icon and title, from its node in the panel's layout.
    if (stat.image && view.Has(root + "/Icon")) {
        Engine::Image* icon = view.Get<Engine::Image>(root + "/Icon");
        icon->sprite = stat.image->sprite;
        icon->color = stat.image->color;
    }
    if (stat.text && view.Has(root + "/Title")) view.Get<Engine::Text>(root + "/Title")->SetText(stat.text->text);
    // The component goes on the cell's root object, and its type fixes which stat it sells.
    UiUpgradeStatCell* cell = (*make)(*cellObject);
    UiUpgradeCell::Parts parts;
    parts.levelText = view.Get<Engine::Text>(root + "/Level");
    parts.valueText = view.Get<Engine::Text>(root + "/Value");
    parts.priceText = view.Get<Engine::Text>(root + "/Buy/Enabled/Price");
    parts.disabledBtnText = view.Get<Engine::Text>(root + "/Buy/Disabled/Caption");
    parts.btnEnabled = view.Object(root + "/Buy/Enabled");
    parts.btnDisabled = view.Object(root + "/Buy/Disabled");
    parts.btnImage = view.Get<Engine::Image>(root + "/Buy");
    parts.btnBuy = view.Get<Engine::Button>(root + "/Buy");
    parts.uiTutorialArrow = ArrowAt(view, root + "/Pointer");
    cell->SetData(parts);
    return cell;
}

UiOrientationLayout::Place PlaceOf(const UiLayoutNode& n) { return {n.anchorMin, n.anchorMax, n.pivot, n.position, n.size}; }

}  // namespace

// The caller gets a panel that has its scene data but no services yet.
UiUpgradePanel* UpgradePanelBuilder::Build(GameObject& screen, const Engine::UiLayout& layout,
                                           const Engine::UiLayout& cellLayout) {
    UiView view = Engine::UiBuilder::Build(layout, screen.GetTransform());
    UiUpgradePanel::Parts parts;
    parts.disableBtnMat = std::string(Engine::Image::GreyedMaterial);
    parts.moneyCounter = CounterAt(view, "Window/Header/Money", SO::EResourceType::Money);
    parts.pearlCounter = CounterAt(view, "Window/Header/Pearl", SO::EResourceType::Pearl);
    parts.btnClose = view.Get<Engine::Button>("Window/Header/Close");

    if (GameObject* list = view.Object("Window/Cells")) {
        auto* group = list->AddComponent<Engine::LayoutGroup>();
        group->axis = Engine::LayoutAxis::Vertical;
        group->crossAlignment = Engine::LayoutAlignment::Center;
        group->spacing = CellSpacing;
        // The cells are created and stored in the order of the "Stats" children, which is both
        // their order in the list and the order the panel walks them.
        if (const UiLayoutNode* stats = FindNode(layout.nodes, "Stats"))
            for (const UiLayoutNode& stat : stats->children)
                if (UiUpgradeStatCell* cell = BuildCell(stat, cellLayout, list->GetTransform()))
                    parts.uiUpgradeCells.push_back(cell);
    }

    // A reference into parts, so what is filled in below reaches the panel through SetData.
    UiUpgradeEvolution::Parts& evo = parts.evolution;
    const std::string e = "Window/Evolution";
    evo.uiUpgradeStarsNow = StarsAt(view, layout, e + "/Now/Stars");
    evo.uiUpgradeStarsNext = StarsAt(view, layout, e + "/Next/Stars");
    // Sprites are stored in node order and a node without an image adds no entry: with three nodes
    // and no image on the second, the third one's sprite sits at index 1.
    if (const UiLayoutNode* weapons = FindNode(layout.nodes, "Weapons"))
        for (const UiLayoutNode& w : weapons->children)
            if (w.image) evo.weaponSprites.push_back(w.image->sprite);
    evo.btnEnabled = view.Object(e + "/Button/Enabled");
    evo.btnDisabled = view.Object(e + "/Button/Disabled");
    evo.btnImage = view.Get<Engine::Image>(e + "/Button");
    evo.btnBuy = view.Get<Engine::Button>(e + "/Button");
    evo.startEvolutionIcon = view.Get<Engine::Image>(e + "/Now/Picture");
    evo.evolutionIcon = view.Get<Engine::Image>(e + "/Next/Picture");
    evo.evolutionCloseIcon = view.Object(e + "/Next/Lock");
    evo.fillImage = view.Get<Engine::Image>(e + "/Progress/Fill");
    evo.buyPriceText = view.Get<Engine::Text>(e + "/Button/Enabled/Price");
    evo.evolutionProgressText = view.Get<Engine::Text>(e + "/Progress/Text");
    evo.uiTutorialArrow = ArrowAt(view, e + "/Button/Pointer");
    evo.disableIconMat = std::string(Engine::Image::GreyedMaterial);

    // Held sideways: the blocks named under "Landscape" take the places given there.
    if (const UiLayoutNode* landscape = FindNode(layout.nodes, "Landscape")) {
        // Pairs each built block with its sideways place. "Window" is the root and stays as it is,
        // while "Header" becomes "Window/Header"; a name that yields no rect is skipped. Without a
        // "Landscape" node the component is not added at all.
        std::vector<UiOrientationLayout::Entry> entries;
        for (const UiLayoutNode& place : landscape->children) {
            // "Evolution.Button" names Window/Evolution/Button (a node name holds no "/").
            std::string path = place.name == "Window" ? "Window" : "Window/" + place.name;
            std::replace(path.begin(), path.end(), '.', '/');
            if (auto* rect = view.Get<Engine::RectTransform>(path)) entries.push_back({rect, PlaceOf(place)});
        }
        screen.AddComponent<UiOrientationLayout>()->SetData(entries);
    }

    auto* panel = screen.AddComponent<UiUpgradePanel>();
    // Comes last because the panel copies its cell list from parts, which has to be complete by
    // now.
    panel->SetData(parts);
    return panel;
}

}  // namespace Content::Scripts::UI::Upgrades
