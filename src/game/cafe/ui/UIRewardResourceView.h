#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>
#include <string_view>

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Content::Scripts::UI {

// One entry of a reward list: an icon and a line under it (an amount, or an area's name).
class UIRewardResourceView : public Engine::Component {
public:
    void SetData(Engine::Image* icon, Engine::Text* amount);
    // Plain decimal; an empty sprite name shows no icon.
    void Init(int amount, std::string_view icon);
    void SetText(std::string_view text);

    const Engine::Text* AmountText() const { return resourceAmount.Get(); }
    const Engine::Image* IconImage() const { return resourceIcon.Get(); }

private:
    Engine::Ref<Engine::Image> resourceIcon;
    Engine::Ref<Engine::Text> resourceAmount;
};

}  // namespace Content::Scripts::UI

namespace Engine {
class Transform;
struct UiLayoutNode;
}  // namespace Engine

namespace Content::Scripts::UI {
// A new reward entry built from the entry layout under `parent`, its "Icon" and "Amount" bound.
UIRewardResourceView* CreateRewardEntry(const Engine::UiLayoutNode& entry, Engine::Transform& parent);
}  // namespace Content::Scripts::UI
