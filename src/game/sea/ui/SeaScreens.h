#pragma once

namespace Content::Scripts::Scopes {
struct SceneContext;
}

namespace Content::Scripts::UI {

// Builds the dive's screens from assets/ui/SeaScreens.json and its HUD layout: this dive's catch
// counters ("RawFish", "Pearl"), the oxygen gauge ("Oxygen/Gauge/{Fill,Arrow,Time}"), the boss bar
// ("BossBar/{Hp,White}"), the three banners ("Win", "Dead", "NoOxygen", each popping its "Panel")
// and the fade ("Fade") over everything; the depth bar is the sea scene's own. Their holder
// SeaUiService and the end of the dive, SeaTransitionService, go on the scene's installer object.
// Run after the sea scene's own build (it finds the depth bar there).
class SeaScreens {
public:
    static void Build(Scopes::SceneContext& scene);
};

}  // namespace Content::Scripts::UI
