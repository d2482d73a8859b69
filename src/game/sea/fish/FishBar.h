#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/sea/fish/BarResources.h"

#include <vector>

namespace Content::Scripts::Sea::Drops {
class FishDropSettings;
}

namespace Content::Scripts::Sea::Fish {

// The bar floating over a fish: its health (shown from the first hit, hidden at death), the alert
// gauge of an aggressive fish, and the loot it carries. The fills are the x scale of their bars.
class FishBar : public Engine::Component {
public:
    struct Parts {
        Engine::Transform* fillPanel = nullptr;
        Engine::Transform* hpFill = nullptr;
        Engine::Transform* alertPanel = nullptr;
        Engine::Transform* alertFill = nullptr;
        Engine::Transform* resourcesPanel = nullptr;
        std::vector<BarResources> barResourcesArray;
    };
    void SetData(Parts parts);

    void Init();
    void InitResources(const std::vector<Drops::FishDropSettings>& list);
    void UpdateBar();
    // Eases the health fill to `v` over 0.15 s.
    void HpBarFill(float v);
    void AlertBarFill(float v);
    void EnableAlertBar(bool v);
    void EnableHpBar(bool v);

    bool IsEnableAlert() const { return isEnableAlert; }
    bool IsEnableHpBar() const { return isEnableHpBar; }
    float AlertFillAmount() const { return alertFillAmount; }
    float HpFillAmount() const { return hpFillAmount; }
    const std::vector<BarResources>& Resources() const { return parts.barResourcesArray; }

private:
    void SetHpFill(float v);

    Parts parts;
    bool isEnableAlert = false;
    bool isEnableHpBar = false;
    float alertFillAmount = 0.0f;
    float hpFillAmount = 1.0f;
};

}  // namespace Content::Scripts::Sea::Fish
