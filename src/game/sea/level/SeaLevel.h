#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Content::Scripts::Cafe::Items {
class InputTrigger;
}
namespace Content::Scripts::Sea::Boss {
class Boss;
}

namespace Content::Scripts::Sea::Level {

// The root of one hand-built dive: its water colour, the depth bar's top and bottom, a mark per
// cave, the way back to the surface and the boss guarding the boss room. Set from the level's
// template; read only.
//
//     level->SetData({fog, exitTrigger, start, {cave}, finish, boss});
class SeaLevel : public Engine::Component {
public:
    struct Parts {
        Engine::Color FogColor{0.05f, 0.3f, 0.45f, 1.0f};
        Cafe::Items::InputTrigger* SeaTransitionTrigger = nullptr;
        Engine::GameObject* StartPoint = nullptr;
        std::vector<Engine::GameObject*> CavePoints;
        Engine::GameObject* FinishPoint = nullptr;
        // The boss, which keeps its room's gate and the trigger the diver swims through to enter.
        Boss::Boss* Boss = nullptr;
    };

    void SetData(const Parts& parts);

    const Engine::Color& FogColor() const { return fogColor; }
    Cafe::Items::InputTrigger* SeaTransitionTrigger() const { return seaTransitionTrigger.Get(); }
    // The reference points as transforms; none when the object is gone.
    const Engine::Transform* StartPoint() const;
    const Engine::Transform* FinishPoint() const;
    std::vector<const Engine::Transform*> CavePoints() const;
    Boss::Boss* Boss() const { return boss.Get(); }

private:
    Engine::Color fogColor{0.05f, 0.3f, 0.45f, 1.0f};
    Engine::Ref<Cafe::Items::InputTrigger> seaTransitionTrigger;
    Engine::Ref<Engine::GameObject> startPoint;
    std::vector<Engine::Ref<Engine::GameObject>> cavePoints;
    Engine::Ref<Engine::GameObject> finishPoint;
    Engine::Ref<Boss::Boss> boss;
};

}  // namespace Content::Scripts::Sea::Level
