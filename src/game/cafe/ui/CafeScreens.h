#pragma once

#include "engine/core/Math.h"

namespace Engine {
struct UiLayout;
class GameObject;
class Transform;
class World;
}  // namespace Engine
namespace Content::Scripts::SO {
class LevelUpRewardsConfig;
}

namespace Content::Scripts::UI {

struct CafeScreensConfig;
class MainScreenView;

// Builds the cafe's screens from their layouts: the HUD on the screen canvas the joystick lives
// on, and the reward, settings and level-up panels on canvases of their own above it (level-up
// on top: it can open over the others), hidden until shown. Their holder, CaffeUIService, goes
// under `serviceParent`, where the cafe's installer binds it.
class CafeScreens {
public:
    struct CanvasLook {
        Engine::Vector2 referenceResolution{540.0f, 960.0f};
        float matchWidthOrHeight = 0.0f;
        bool matchShorterSide = true;
    };
    static void Build(Engine::World& world, Engine::GameObject& hud, Engine::Transform& serviceParent,
                      const CafeScreensConfig& config, const SO::LevelUpRewardsConfig& levelRewards,
                      const CanvasLook& look);
    // The HUD alone, from its layout, on an object that has its canvas: a counter for every
    // top-level node named after a resource ("Money/Amount"), the level badge ("Level/Title",
    // "Level/Bar/Fill", "Level/Bar/Amount") and the "Settings" button.
    static MainScreenView* BuildHud(Engine::GameObject& hud, const Engine::UiLayout& layout);
};

}  // namespace Content::Scripts::UI
