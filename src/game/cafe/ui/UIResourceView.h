#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/config/EResourceType.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Content::Scripts::UI {

// One counter of the HUD: the icon of a resource and how much of it the wallet holds.
class UIResourceView : public Engine::Component {
public:
    struct Parts {
        SO::EResourceType type = SO::EResourceType::Money;
        Engine::Text* amountText = nullptr;
        Engine::Image* icon = nullptr;
        Engine::Image* background = nullptr;
    };
    void SetData(const Parts& parts);

    SO::EResourceType ResourceType() const { return type; }
    Engine::Image* Icon() const { return icon.Get(); }
    const Engine::Text* AmountText() const { return amountText.Get(); }

    // The amount in the counters' compact form (12.35k).
    void UpdateAmount(int amount);
    void InitAmount(int amount) { UpdateAmount(amount); }

private:
    SO::EResourceType type = SO::EResourceType::Money;
    Engine::Ref<Engine::Text> amountText;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Image> background;
};

}  // namespace Content::Scripts::UI
