/*
 * Loads the cafe screens' settings and checks two of them beyond a plain read: the panel animator
 * must have a Bool "Show", and the privacy address must be one the browser layer allows. A failed
 * check is reported through the reader under the key it concerns.
 */
#include "game/cafe/ui/CafeScreensConfig.h"

#include "engine/platform/Browser.h"

#include <array>

namespace Content::Scripts::UI {

void CafeScreensConfig::Read(Config::ConfigReader& r) {
    r.Read("Hud", Hud);
    r.Read("LevelUp", LevelUp);
    r.Read("Reward", Reward);
    r.Read("Settings", Settings);
    r.Read("Upgrades", Upgrades);
    r.Read("UpgradeCell", UpgradeCell);
    r.Read("RewardEntry", RewardEntry);
    r.Read("PanelAnimator", PanelAnimator);
    const std::string missing = Config::MissingDrivenParameter(
        *PanelAnimator.Controller, std::array{Config::DrivenParameter{"Show", Engine::AnimatorParameterType::Bool}},
        "the panels open and close with it");
    if (!missing.empty()) r.Fail("PanelAnimator", missing);
    r.ReadOr("ToggleDuration", ToggleDuration, 0.2f, Config::Range<float>{0.0f, 5.0f});
    r.Read("PrivacyPolicyUrl", PrivacyPolicyUrl);
    if (PrivacyPolicyUrl.rfind("https://", 0) != 0 || !Engine::Platform::Browser::IsAllowedUrl(PrivacyPolicyUrl))
        r.Fail("PrivacyPolicyUrl", "expected an https:// address, found \"" + PrivacyPolicyUrl + "\"");
}

}  // namespace Content::Scripts::UI
