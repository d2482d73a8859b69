#pragma once

#include "engine/core/Component.h"

namespace Content::Scripts::StateMachine {

// One behaviour of an owner T, run by a state machine beside it. Overrides of StartState and
// EndState call the base first so that IsEnded keeps its meaning; EndState may run twice for a
// state that ends itself (once by the action, once by the machine) and must be safe to repeat.
template <class T>
class StateAction : public Engine::Component {
public:
    virtual void StartState() { isEnded = false; }
    virtual void ProcessState() {}
    virtual void ProcessStateFixed() {}
    virtual void EndState() { isEnded = true; }
    virtual void ResetState() {}

    void Init(T* inputObject) { machine = inputObject; }

    bool IsEnded() const { return isEnded; }
    // The owner this action drives.
    T* Machine() const { return machine; }

private:
    bool isEnded = false;
    T* machine = nullptr;
};

}  // namespace Content::Scripts::StateMachine
