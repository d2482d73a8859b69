/*
 * Builds the cafe's user interface from layouts. CafeScreens::Build fills the given HUD object,
 * then creates a separate canvas for each of the reward, settings, level-up and upgrade panels.
 * Each builder turns its layout into objects, looks parts up by path, hands them to a view
 * component and leaves the panel's canvas disabled. The finished views all go to one
 * CaffeUIService, so the node paths used here are a contract with the authored layouts: a renamed
 * node is no longer found.
 */
#include "game/cafe/ui/CafeScreens.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/cafe/ui/CafeScreensConfig.h"
#include "game/cafe/ui/CaffeUIService.h"
#include "game/cafe/ui/LevelUpScreenView.h"
#include "game/cafe/ui/MainScreenView.h"
#include "game/cafe/ui/RewardScreenView.h"
#include "game/cafe/ui/SettingMenuView.h"
#include "game/cafe/ui/UIExperienceLabel.h"
#include "game/cafe/ui/UIResourceView.h"
#include "game/cafe/upgrades/UiUpgradePanel.h"
#include "game/cafe/upgrades/UpgradePanelBuilder.h"
#include "game/config/ResourceEnumNames.h"
#include "game/frame/ui/PanelMotion.h"
#include "game/frame/ui/UIVirtualToggle.h"

#include <string>

namespace Content::Scripts::UI {

namespace {

using Engine::GameObject;
using Engine::UiView;

// Above the HUD (0), in the order they may stack.
constexpr int RewardSortOrder = 10;
constexpr int SettingsSortOrder = 20;
// Lies between the reward screen at 10 and the settings at 20, so the settings cover the upgrades.
constexpr int UpgradesSortOrder = 15;
// The highest order, so a level-up is drawn over whichever other panel is open.
constexpr int LevelUpSortOrder = 30;

// Makes the root of one panel. The builders rely on the Canvas added here when they fetch it again
// to disable it, without a null check.
GameObject* MakeCanvas(Engine::World& world, const char* name, int sortOrder, const CafeScreens::CanvasLook& look) {
    GameObject* go = world.CreateGameObject(name);
    auto* canvas = go->AddComponent<Engine::Canvas>();
    canvas->sortOrder = sortOrder;
    canvas->referenceResolution = look.referenceResolution;
    canvas->matchWidthOrHeight = look.matchWidthOrHeight;
    canvas->matchShorterSide = look.matchShorterSide;
    go->AddComponent<Engine::RectTransform>();
    return go;
}

// The children of a layout node, for the parts kept as data in the layout (icons by resource).
const Engine::UiLayoutNode* FindNode(const std::vector<Engine::UiLayoutNode>& nodes, std::string_view name) {
    // Looks at this one level only, not at the children of the nodes. The result points into the
    // vector, so it is valid only as long as the layout is unchanged.
    for (const Engine::UiLayoutNode& n : nodes)
        if (n.name == name) return &n;
    return nullptr;
}

std::string SpriteOf(const UiView& view, const std::string& path) {
    // Object logs a path it cannot find, so optional nodes are tested with Has first. A missing
    // node or image gives an empty name.
    if (!view.Has(path)) return {};
    const Engine::Image* image = view.Object(path)->GetComponent<Engine::Image>();
    return image ? image->sprite : std::string();
}

// The panel's animator and its pop: "Window" pops, "Dim" darkens behind it.
Engine::Animator* AddPanelMotion(GameObject& panel, const UiView& view, const CafeScreensConfig& config) {
    // Created first because the motion needs it, and returned so that the caller can give the same
    // animator to its screen.
    auto* animator = panel.AddComponent<Engine::Animator>(config.PanelAnimator.Controller);
    PanelMotion::Parts motion;
    motion.animator = animator;
    motion.window = view.Get<Engine::RectTransform>("Window");
    // A panel may do without "Dim", so it is tested first; "Window" is fetched directly, as every
    // layout passed here is expected to have it.
    motion.dim = view.Has("Dim") ? view.Get<Engine::Image>("Dim") : nullptr;
    panel.AddComponent<PanelMotion>()->SetData(motion);
    return animator;
}

// The list of entries under `path`: one column, centred, `spacing` apart.
Engine::Transform* ListAt(const UiView& view, const char* path) {
    GameObject* go = view.Object(path);
    if (!go) return nullptr;
    // The group arranges whatever is placed under this node later, so entries need no positions of
    // their own.
    auto* group = go->AddComponent<Engine::LayoutGroup>();
    group->axis = Engine::LayoutAxis::Vertical;
    group->crossAlignment = Engine::LayoutAlignment::Center;
    group->spacing = 10.0f;
    return &go->GetTransform();
}

// Returns the first node of the entry layout, and further nodes there are ignored. The fallback is
// static because a reference is returned: it has to outlive the call.
const Engine::UiLayoutNode& EntryNode(const CafeScreensConfig& config) {
    static const Engine::UiLayoutNode empty = Engine::UiLayoutNode::Named("Entry");
    return config.RewardEntry && !config.RewardEntry->Layout.nodes.empty() ? config.RewardEntry->Layout.nodes.front()
                                                                          : empty;
}

}  // namespace

// Attaches components to the objects built from the layout and collects them in parts, which
// MainScreenView receives in one go at the end. Which counters exist is decided by the layout:
// adding a node named after a resource is enough to get one.
MainScreenView* CafeScreens::BuildHud(GameObject& hud, const Engine::UiLayout& layout) {
    UiView view = Engine::UiBuilder::Build(layout, hud.GetTransform());
    MainScreenView::Parts parts;
    // A counter for every top-level node named after a resource.
    for (const auto& [name, type] : Config::EnumNames<SO::EResourceType>::values) {
        const std::string n(name);
        // A resource without a counter is a normal case and is skipped quietly.
        if (!view.Has(n)) continue;
        GameObject* counter = view.Object(n);
        auto* resource = counter->AddComponent<UIResourceView>();
        // The amount text is expected under every counter, while the icon may be absent and is
        // then null. The last part is the image on the counter node itself.
        resource->SetData({type, view.Get<Engine::Text>(n + "/Amount"),
                           view.Has(n + "/Icon") ? view.Get<Engine::Image>(n + "/Icon") : nullptr,
                           counter->GetComponent<Engine::Image>()});
        parts.resourceViews.push_back(resource);
    }
    // Without this node the HUD is still built, only with no experience label in its parts.
    if (GameObject* level = view.Object("Level")) {
        auto* label = level->AddComponent<UIExperienceLabel>();
        label->SetData({view.Get<Engine::Image>("Level/Bar/Fill"), view.Get<Engine::Text>("Level/Bar/Amount"),
                        view.Get<Engine::Text>("Level/Title")});
        parts.experienceLabel = label;
    }
    parts.settingsButton = view.Get<Engine::Button>("Settings");
    auto* main = hud.AddComponent<MainScreenView>();
    main->SetData(parts);
    return main;
}

namespace {

// Builds the panel in a fixed order: objects from the layout, then the parts found in them, then
// the screen and its animator. The canvas is disabled last.
Views::RewardScreenView* BuildReward(Engine::World& world, const CafeScreensConfig& config,
                                     const CafeScreens::CanvasLook& look) {
    GameObject* panel = MakeCanvas(world, "RewardScreen", RewardSortOrder, look);
    UiView view = Engine::UiBuilder::Build(config.Reward->Layout, panel->GetTransform());
    Views::RewardScreenView::Parts parts;
    parts.accumulatedExpText = view.Get<Engine::Text>("Window/Experience/Gained");
    parts.currentLevelText = view.Get<Engine::Text>("Window/Experience/Level/Number");
    parts.experienceFill = view.Get<Engine::Image>("Window/Experience/Bar/Fill");
    parts.closeBtn = view.Get<Engine::Button>("Window/Close");
    parts.rewardsParent = ListAt(view, "Window/Rewards");
    // The entry is kept as layout data, a pattern for rows under rewardsParent, and not as a built
    // object.
    parts.rewardEntry = EntryNode(config);
    // The icon of each resource is the sprite of its node under the hidden "Icons".
    if (const Engine::UiLayoutNode* icons = FindNode(config.Reward->Layout.nodes, "Icons"))
        for (const Engine::UiLayoutNode& icon : icons->children)
            for (const auto& [name, type] : Config::EnumNames<SO::EResourceType>::values)
                if (icon.name == name) parts.rewardResourceData.push_back({type, SpriteOf(view, "Icons/" + icon.name)});
    auto* screen = panel->AddComponent<Views::RewardScreenView>();
    screen->SetData(std::move(parts));
    screen->SetAnimator(AddPanelMotion(*panel, view, config));
    // Only the canvas is switched off; the object and its components stay in place, ready for the
    // panel to be opened.
    panel->GetComponent<Engine::Canvas>()->SetEnabled(false);
    return screen;
}

// Returns null when the switch is not in the layout, and the settings screen then gets a null
// toggle for it.
UiKit::UIVirtualToggle* BuildToggle(const UiView& view, const std::string& path, float duration) {
    if (!view.Has(path)) {
        view.Object(path);  // logs the missing switch by path
        return nullptr;
    }
    GameObject* go = view.Object(path);
    UiKit::UIVirtualToggle::Parts parts;
    parts.handleRect = view.Get<Engine::RectTransform>(path + "/Handle");
    parts.handleImage = view.Get<Engine::Image>(path + "/Handle");
    parts.backgroundImage = go->GetComponent<Engine::Image>();
    // The off look is read from the sprites as they were just built, so the layout has to be
    // authored with the switch in its off state.
    parts.handleOff = SpriteOf(view, path + "/Handle");
    parts.backgroundOff = parts.backgroundImage ? parts.backgroundImage->sprite : std::string();
    // The on look is kept as data in two hidden nodes beside the handle.
    parts.handleOn = SpriteOf(view, path + "/HandleOn");
    // Without this node the name is empty, as SpriteOf returns no sprite for a missing path.
    parts.backgroundOn = SpriteOf(view, path + "/BackgroundOn");
    parts.button = go->GetComponent<Engine::Button>();
    parts.duration = duration;
    auto* toggle = go->AddComponent<UiKit::UIVirtualToggle>();
    toggle->SetData(parts);
    return toggle;
}

Views::SettingMenuView* BuildSettings(Engine::World& world, const CafeScreensConfig& config,
                                      const CafeScreens::CanvasLook& look) {
    GameObject* panel = MakeCanvas(world, "SettingsScreen", SettingsSortOrder, look);
    UiView view = Engine::UiBuilder::Build(config.Settings->Layout, panel->GetTransform());
    Views::SettingMenuView::Parts parts;
    // The three switches have the same inner structure and share one duration, so a single builder
    // serves them all.
    parts.musicToggle = BuildToggle(view, "Window/Music/Toggle", config.ToggleDuration);
    parts.soundToggle = BuildToggle(view, "Window/Sound/Toggle", config.ToggleDuration);
    parts.vibrateToggle = BuildToggle(view, "Window/Vibration/Toggle", config.ToggleDuration);
    parts.privacyBtn = view.Get<Engine::Button>("Window/Privacy");
    parts.closeBtn = view.Get<Engine::Button>("Window/Close");
    parts.privacyPolicyUrl = config.PrivacyPolicyUrl;
    auto* screen = panel->AddComponent<Views::SettingMenuView>();
    screen->SetData(parts);
    screen->SetAnimator(AddPanelMotion(*panel, view, config));
    panel->GetComponent<Engine::Canvas>()->SetEnabled(false);
    return screen;
}

Views::LevelUpScreenView* BuildLevelUp(Engine::World& world, const CafeScreensConfig& config,
                                       const SO::LevelUpRewardsConfig& rewards, const CafeScreens::CanvasLook& look) {
    GameObject* panel = MakeCanvas(world, "LevelUpScreen", LevelUpSortOrder, look);
    UiView view = Engine::UiBuilder::Build(config.LevelUp->Layout, panel->GetTransform());
    Views::LevelUpScreenView::Parts parts;
    // Only the address is kept, so the rewards config must outlive the screen.
    parts.config = &rewards;
    parts.moneyAmountText = view.Get<Engine::Text>("Window/Money/Amount");
    parts.levelText = view.Get<Engine::Text>("Window/Level");
    // Must be set before the loop below, which searches this copy for the fallback icon, and
    // before parts is moved into the screen. With the empty entry the loop finds no child and the
    // fallback stays unset.
    parts.rewardEntry = EntryNode(config);
    parts.rewardsParent = ListAt(view, "Window/Rewards");
    parts.closeBtn = view.Get<Engine::Button>("Window/Close");
    // An area whose own icon the renderer does not draw shows the entry's own icon.
    for (const Engine::UiLayoutNode& child : parts.rewardEntry.children)
        if (child.name == "Icon" && child.image) parts.fallbackIcon = child.image->sprite;
    auto* screen = panel->AddComponent<Views::LevelUpScreenView>();
    screen->SetData(std::move(parts));
    screen->SetAnimator(AddPanelMotion(*panel, view, config));
    panel->GetComponent<Engine::Canvas>()->SetEnabled(false);
    return screen;
}

Upgrades::UiUpgradePanel* BuildUpgrades(Engine::World& world, const CafeScreensConfig& config,
                                        const CafeScreens::CanvasLook& look) {
    GameObject* panel = MakeCanvas(world, "UpgradePanel", UpgradesSortOrder, look);
    // The builder returns the finished panel and no UiView, so AddPanelMotion cannot be used here.
    // The motion is put together by hand from the objects it created.
    Upgrades::UiUpgradePanel* screen =
        Upgrades::UpgradePanelBuilder::Build(*panel, config.Upgrades->Layout, config.UpgradeCell->Layout);
    // The same pop as the other panels.
    auto* animator = panel->AddComponent<Engine::Animator>(config.PanelAnimator.Controller);
    PanelMotion::Parts motion;
    motion.animator = animator;
    // Found by name among the built objects. If "Window" or "Dim" is missing, that part of the
    // motion keeps its default.
    if (Engine::Transform* window = panel->GetTransform().Find("Window"))
        motion.window = window->GetGameObject().GetComponent<Engine::RectTransform>();
    if (Engine::Transform* dim = panel->GetTransform().Find("Dim"))
        motion.dim = dim->GetGameObject().GetComponent<Engine::Image>();
    panel->AddComponent<PanelMotion>()->SetData(motion);
    // The screen and the motion share one animator, as on the other panels.
    screen->SetAnimator(animator);
    panel->GetComponent<Engine::Canvas>()->SetEnabled(false);
    return screen;
}

}  // namespace

// The Hud, Reward, Settings, LevelUp, Upgrades and UpgradeCell layouts must be set in the config,
// as they are dereferenced unchecked; only RewardEntry may be missing. The level rewards are kept
// by address and must live as long as the screens.
void CafeScreens::Build(Engine::World& world, GameObject& hud, Engine::Transform& serviceParent,
                        const CafeScreensConfig& config, const SO::LevelUpRewardsConfig& levelRewards,
                        const CanvasLook& look) {
    Services::Caffe::CaffeUIService::Parts parts;
    // The HUD goes into an object the caller owns, so its canvas is not created or disabled here,
    // unlike those of the four panels.
    parts.mainScreenView = BuildHud(hud, config.Hud->Layout);
    parts.rewardScreenView = BuildReward(world, config, look);
    parts.settingsScreenView = BuildSettings(world, config, look);
    parts.levelUpScreenView = BuildLevelUp(world, config, levelRewards, look);
    parts.upgradePanel = BuildUpgrades(world, config, look);
    // Created last, when all five views exist, so that the service receives them complete. Only
    // the service is placed under serviceParent; the panels are created without a parent.
    world.CreateGameObject("CaffeUIService", &serviceParent)
        ->AddComponent<Services::Caffe::CaffeUIService>()
        ->SetData(parts);
}

}  // namespace Content::Scripts::UI
