#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace Content::Scripts::UI {

class CustomFill;

// The boss's health bar: the red fill drops at once on a hit and a white fill follows it down,
// so each hit leaves a short white trail. Shown and hidden with a pop; asking twice for the same
// leaves the running pop alone.
//
//     bossBar->HpBarFill(boss.Health() / boss.MaxHealth());
class UiBossBarView : public Engine::Component {
public:
    struct Parts {
        CustomFill* customHpFill = nullptr;
        CustomFill* customHpWhiteFill = nullptr;
    };
    void SetData(const Parts& parts);

    static constexpr float ShowDuration = 0.2f;   // seconds to pop in or out
    static constexpr float TrailDuration = 0.7f;  // seconds the white fill takes to follow

    void Init();
    void EnableHpBar(bool value);
    // The share of health left; an overkill (below 0) or a heal past full shows an empty or full bar.
    void HpBarFill(float value);

    bool IsEnableHpBar() const { return isEnableHpBar; }
    // The share last shown (0..1).
    float Value() const { return value; }

private:
    Engine::Ref<CustomFill> customHpFill;
    Engine::Ref<CustomFill> customHpWhiteFill;
    bool isEnableHpBar = false;
    float value = 1.0f;
    Engine::Tween showing;
};

}  // namespace Content::Scripts::UI
