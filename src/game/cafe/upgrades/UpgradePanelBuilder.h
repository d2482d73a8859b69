#pragma once

namespace Engine {
struct UiLayout;
class GameObject;
}  // namespace Engine

namespace Content::Scripts::UI::Upgrades {

class UiUpgradePanel;

// Builds the upgrade panel from its layouts into a screen object (which has its canvas): the
// window, one cell from the cell layout per stat node under the panel's hidden "Stats" (in their
// order, each with that node's icon and title, the cell's kind by the node's name: "Damage",
// "FireRate", "Health", "MoveSpeed", "Oxygen"), the harpoon pictures from the hidden "Weapons",
// and the sideways arrangement from the hidden "Landscape". A stat name no cell sells is logged
// and left out.
class UpgradePanelBuilder {
public:
    static UiUpgradePanel* Build(Engine::GameObject& screen, const Engine::UiLayout& panel, const Engine::UiLayout& cell);
};

}  // namespace Content::Scripts::UI::Upgrades
