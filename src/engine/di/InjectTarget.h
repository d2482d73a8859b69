#pragma once

namespace Engine {

class Container;

// What the container sees of a component that takes collaborators through Construct(...).
// Game code does not derive from this directly but from Injectable<Self> (Injectable.h).
class InjectTarget {
public:
    virtual ~InjectTarget() = default;

    // Construct(...) ran (once per component, whichever container got to it first).
    bool IsInjected() const { return injected; }

protected:
    // Resolves the Construct arguments from `container` and calls Construct (bases first).
    virtual void InjectFrom(Container& container) = 0;

private:
    friend class Container;
    bool injected = false;
    bool injecting = false;
};

}  // namespace Engine
