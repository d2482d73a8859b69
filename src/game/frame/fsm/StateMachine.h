#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/frame/fsm/StateAction.h"
#include "game/frame/utils/TypeName.h"

#include <vector>

namespace Content::Scripts::StateMachine {

// Drives an owner T through states named by K. Each frame it runs the current action, or, once that
// action has ended, asks StateSwitch for the next state instead; each physics step it runs the
// current action's fixed step while the action has not ended.
template <class T, class K>
class StateMachine : public Engine::Component {
public:
    class StateHolder {
    public:
        using Action = Content::Scripts::StateMachine::StateAction<T>;
        StateHolder() = default;
        StateHolder(K stateType, Action* stateAction) : stateType(stateType), stateAction(stateAction) {}
        K StateType() const { return stateType; }
        Action* StateAction() const { return stateAction.Get(); }

    private:
        K stateType{};
        Engine::Ref<Action> stateAction;
    };

    // Raised when StartAction moves to a different action object.
    Engine::Event<> OnChangeState;

    // Scene data: the registered states in list order, and the state Init enters.
    std::vector<StateHolder>& StatesList() { return statesList; }
    void AddState(K stateType, StateAction<T>* action) { statesList.emplace_back(stateType, action); }
    void SetStartAction(K key) { startAction = key; }

    void Init(T* target) {
        machine = target;
        for (auto& holder : statesList)
            if (auto* action = holder.StateAction()) action->Init(target);
        StartAction(startAction);
    }

    void StartAction(K type) {
        if (auto* current = currentAction.Get()) current->EndState();
        StateAction<T>* next = nullptr;
        for (auto& holder : statesList)
            if (holder.StateType() == type) {
                next = holder.StateAction();
                break;
            }
        if (!next) {
            // Broken scene data: the machine stops (no action runs) rather than guess a state.
            Engine::Log::Error("{} on {} has no action for state {}; it stops", Utils::TypeName::Short(typeid(*this)),
                               GetGameObject().Name(), static_cast<long long>(type));
            currentAction.Reset();
            return;
        }
        next->ResetState();
        next->StartState();
        StateAction<T>* previous = currentAction.Get();
        lastStateKey = type;
        if (previous != next && !OnChangeState.Empty()) OnChangeState.Invoke();
        currentAction = Engine::Ref<StateAction<T>>(next);
    }

    // The first registered action of class A (or derived from it), or none.
    template <class A>
    A* GetStateByType() const {
        for (const auto& holder : statesList)
            if (auto* a = dynamic_cast<A*>(holder.StateAction())) return a;
        return nullptr;
    }

    T* Machine() const { return machine; }
    // Key of the state most recently started; during StateSwitch still the state that just ended.
    K CurrentStateType() const { return lastStateKey; }
    StateAction<T>* CurrentAction() const { return currentAction.Get(); }

    void Update() override {
        StateAction<T>* current = currentAction.Get();
        if (!current) return;
        if (current->IsEnded()) StateSwitch();
        else current->ProcessState();
    }

    void FixedUpdate() override {
        StateAction<T>* current = currentAction.Get();
        if (current && !current->IsEnded()) current->ProcessStateFixed();
    }

protected:
    // Chooses the next state once the current action has ended. Base: the start state.
    virtual void StateSwitch() { StartAction(startAction); }

    K StartKey() const { return startAction; }

private:
    std::vector<StateHolder> statesList;
    K startAction{};
    Engine::Ref<StateAction<T>> currentAction;
    K lastStateKey{};
    T* machine = nullptr;
};

}  // namespace Content::Scripts::StateMachine
