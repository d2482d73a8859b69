#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Content::Scripts::UI::Upgrades {

// One star of a harpoon level's row: the lit star over its empty outline.
class UiUpgradeStar : public Engine::Component {
public:
    // Scene data: the lit star.
    void SetData(Engine::GameObject* star);
    void EnableStar(bool on);
    bool IsLit() const;

private:
    Engine::Ref<Engine::GameObject> starObj;
};

}  // namespace Content::Scripts::UI::Upgrades
