#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string_view>

namespace Content::Scripts::Sea::Effects {

// Sits on an animated model and passes the attack moments its clips mark on to whoever listens
// (the boss's animator part): the clips' events "Attack" and "AttackComplete".
class AnimationEventsListener : public Engine::Component {
public:
    Engine::Event<> OnAttack;
    Engine::Event<> OnAttackComplete;

    void Attack() { OnAttack.Invoke(); }
    void AttackComplete() { OnAttackComplete.Invoke(); }

    bool OnMessage(std::string_view message) override;
};

}  // namespace Content::Scripts::Sea::Effects
