#pragma once

#include <memory>
#include <string_view>

namespace Engine {

class RoutineScheduler;

// What a routine belongs to, as the scheduler sees it (a component). The scheduler ends an owner's
// routines when the owner stops keeping them (its object went inactive) or is gone (its life
// token expired); it never reaches the owner after that.
//
//   class Lamp : public Component { ... StartRoutine(Blink()); };  // Component is a RoutineOwner
class RoutineOwner {
public:
    // True while the owner's routines may run on: false ends them (and refuses new ones).
    virtual bool KeepsRoutines() const = 0;
    // Expires when the owner is destroyed.
    virtual std::weak_ptr<const bool> RoutineOwnerLife() const = 0;
    // Names the owner in log lines.
    virtual std::string_view RoutineOwnerName() const = 0;

protected:
    RoutineOwner() = default;
    virtual ~RoutineOwner() = default;
    RoutineOwner(const RoutineOwner&) = default;
    RoutineOwner& operator=(const RoutineOwner&) = default;

private:
    friend class RoutineScheduler;
    // Running routines of this owner: lets StopAll skip the scan for owners without any.
    int routineCount = 0;
};

}  // namespace Engine
