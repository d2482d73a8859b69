#pragma once

#include "engine/core/Object.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/ColliderTrees.h"
#include "engine/physics/NarrowPhase.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Collider;

namespace PhysicsInternal {

// What each trigger holds, and the enter, stay and exit callbacks that follow from it.
// Each physics step the contacts are found afresh and compared with the last step: exits are
// raised first, then enters, ordered by the trigger's and then the other collider's creation.
// Callbacks may enable, disable or destroy colliders; the list is only compacted once no
// callback is running.
class TriggerContacts {
public:
    // Finds what every trigger among `triggers` (in creation order) touches now and raises the changes. `changes` is
    // the system's count of changes of place or shape so far: pairs of colliders that both stood
    // still since the last step keep the answer of their last exact test.
    void Step(const std::vector<ColliderProxy*>& triggers, ColliderTrees& trees, NarrowPhase& narrow, uint64_t changes);
    // Stay for every contact that has entered and not exited, once per frame.
    void RaiseStays();
    // The collider left the physics world: its contacts end at once, raising exit for those that
    // had entered unless `raiseExits` is false (a collider torn down without callbacks).
    void Drop(Collider& collider, bool raiseExits);
    // Contacts that have entered and not yet exited.
    size_t Count() const;

private:
    struct Contact {
        Collider* trigger;
        Collider* other;
        uint64_t triggerSerial;
        uint64_t otherSerial;
        bool entered;
        bool alive;

        bool operator<(const Contact& o) const {
            return triggerSerial != o.triggerSerial ? triggerSerial < o.triggerSerial : otherSerial < o.otherSerial;
        }
    };
    struct ContactEvent {
        Ref<Collider> trigger;
        Ref<Collider> other;
    };

    // One exact test of a trigger against a candidate, and what it found.
    struct Tested {
        uint64_t triggerSerial;
        uint64_t otherSerial;
        bool touching;
        bool operator<(const Tested& o) const {
            return triggerSerial != o.triggerSerial ? triggerSerial < o.triggerSerial : otherSerial < o.otherSerial;
        }
    };

    // Erases ended contacts; unless `always`, only once they are at least half of the list, so
    // that a scene torn down collider by collider does not shift the list each time.
    void Compact(bool always);
    // Places in `contacts` of those the collider is part of, appended to `out`.
    void ContactsOf(const Collider& collider, std::vector<uint32_t>& out);
    // Ordered by (trigger, other) creation; ended ones stay in place until compacted.
    std::vector<Contact> contacts;
    size_t ended = 0;
    // Places in `contacts` by the other collider's creation, built once several colliders leave
    // between two changes of the list; `contactsVersion` counts those changes.
    std::vector<uint32_t> byOther;
    uint64_t contactsVersion = 0;
    uint64_t byOtherVersion = 0;
    uint64_t dropsVersion = 0;
    int dropsSince = 0;
    std::vector<uint32_t> dropping;
    std::vector<Contact> nextContacts;
    std::vector<ContactEvent> exits;
    std::vector<Collider*> found;
    // The exact tests of the last step, ordered by (trigger, candidate) creation, and the count
    // of changes they saw.
    std::vector<Tested> tested;
    std::vector<Tested> nextTested;
    uint64_t testedAt = 0;
    // What each trigger's bounds met in the still tree at the last step, unfiltered (a trigger's
    // range in `hits`, ordered by trigger creation), and the still tree's version then.
    struct HitRange {
        uint64_t triggerSerial;
        uint32_t first;
        uint32_t count;
    };
    std::vector<ColliderProxy*> hits;
    std::vector<ColliderProxy*> nextHits;
    std::vector<HitRange> hitRanges;
    std::vector<HitRange> nextHitRanges;
    uint64_t hitsVersion = 0;
    // This trigger's candidates, oldest first.
    std::vector<ColliderProxy*> candidates;
    bool everTested = false;
    int dispatchDepth = 0;
    bool dirty = false;
};

}  // namespace PhysicsInternal
}  // namespace Engine
