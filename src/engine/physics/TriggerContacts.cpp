#include "engine/physics/TriggerContacts.h"

#include "engine/physics/ColliderFilters.h"
#include "engine/physics/PhysicsShapes.h"

#include <algorithm>

namespace Engine::PhysicsInternal {

namespace {

enum class TriggerCall { Enter, Stay, Exit };

// Calls the trigger callback on every active and enabled component of the object.
void RaiseOn(Ref<Collider>& self, Ref<Collider>& arg, TriggerCall call) {
    if (!self || !arg) return;
    GameObject& go = self->GetGameObject();
    if (go.IsDestroying() || !go.ActiveInHierarchy()) return;
    // Index loop: a callback may add components.
    for (size_t i = 0; i < go.Components().size(); ++i) {
        Component* c = go.Components()[i].get();
        if (!c->IsActiveAndEnabled()) continue;
        switch (call) {
            case TriggerCall::Enter: c->OnTriggerEnter(*arg); break;
            case TriggerCall::Stay: c->OnTriggerStay(*arg); break;
            case TriggerCall::Exit: c->OnTriggerExit(*arg); break;
        }
        if (!self || !arg) return;
    }
}

void Raise(Ref<Collider> trigger, Ref<Collider> other, TriggerCall call) {
    RaiseOn(trigger, other, call);
    RaiseOn(other, trigger, call);
}

}  // namespace

size_t TriggerContacts::Count() const {
    return static_cast<size_t>(
        std::count_if(contacts.begin(), contacts.end(), [](const Contact& c) { return c.alive && c.entered; }));
}

void TriggerContacts::Step(const std::vector<ColliderProxy*>& triggers, ColliderTrees& trees, NarrowPhase& narrow,
                           uint64_t changes) {
    nextContacts.clear();
    nextTested.clear();
    nextHits.clear();
    nextHitRanges.clear();
    // The still tree is most of a sea and a trigger that stood still meets the same stretch of it
    // as last step: while that stretch did not change either, last step's walk is reused.
    const uint64_t stillVersion = trees.StillVersion();
    const bool stillTreeSame = everTested && hitsVersion == stillVersion;
    size_t range = 0;
    // Triggers come in creation order and their candidates oldest first, so the last step's tests
    // are met in their own order: one cursor walks them alongside.
    size_t last = 0;
    for (size_t k = 0; k < triggers.size(); ++k) {
        // Triggers lie apart on the heap: ask for the next ones' proxies and colliders early.
        if (k + 8 < triggers.size()) __builtin_prefetch(triggers[k + 8]);
        if (k + 4 < triggers.size()) __builtin_prefetch(triggers[k + 4]->collider);
        ColliderProxy& p = *triggers[k];
        const bool triggerStill = everTested && p.changeStamp <= testedAt;
        found.clear();
        OverlapCallback cb;
        cb.self = &p.object;
        cb.out = &found;
        const auto first = static_cast<uint32_t>(nextHits.size());
        bool reused = false;
        if (triggerStill && stillTreeSame) {
            while (range < hitRanges.size() && hitRanges[range].triggerSerial < p.serial) ++range;
            if (range < hitRanges.size() && hitRanges[range].triggerSerial == p.serial) {
                const HitRange& r = hitRanges[range];
                nextHits.insert(nextHits.end(), hits.begin() + r.first, hits.begin() + r.first + r.count);
                reused = true;
            }
        }
        // A trigger is never swept, so its bounds are still those of its last sync.
        if (!reused) trees.StillOverlaps(p.box, [&](ColliderProxy* c) { nextHits.push_back(c); });
        nextHitRanges.push_back({p.serial, first, static_cast<uint32_t>(nextHits.size()) - first});
        auto accept = [&](const ColliderProxy& c) { return &c != &p && TriggerNotices(p, c); };
        candidates.clear();
        for (size_t i = first; i < nextHits.size(); ++i)
            if (accept(*nextHits[i])) candidates.push_back(nextHits[i]);
        trees.MovingCandidates(p.box, accept, candidates);
        ColliderTrees::SortBySerial(candidates);
        for (ColliderProxy* o : candidates) {
            const Tested key{p.serial, o->serial, false};
            while (last < tested.size() && tested[last] < key) ++last;
            bool touching;
            if (triggerStill && o->changeStamp <= testedAt && last < tested.size() && !(key < tested[last])) {
                touching = tested[last].touching;
                if (touching) found.push_back(o->collider);
            } else {
                const size_t before = found.size();
                narrow.collisionWorld.contactPairTest(&p.object, &o->object, cb);
                touching = found.size() > before;
            }
            nextTested.push_back({p.serial, o->serial, touching});
        }
        std::sort(found.begin(), found.end(), [](Collider* a, Collider* b) { return a->Serial() < b->Serial(); });
        found.erase(std::unique(found.begin(), found.end()), found.end());
        for (Collider* o : found) nextContacts.push_back({p.collider, o, p.collider->Serial(), o->Serial(), false, true});
    }
    tested.swap(nextTested);
    hits.swap(nextHits);
    hitRanges.swap(nextHitRanges);
    hitsVersion = stillVersion;
    testedAt = changes;
    everTested = true;

    // Compare with the last step: both lists are ordered.
    exits.clear();
    size_t j = 0;
    for (Contact& n : nextContacts) {
        while (j < contacts.size() && contacts[j] < n) {
            const Contact& old = contacts[j++];
            if (old.alive && old.entered) exits.push_back({Ref<Collider>(old.trigger), Ref<Collider>(old.other)});
        }
        if (j < contacts.size() && !(n < contacts[j]) && contacts[j].alive) n.entered = contacts[j].entered;
        if (j < contacts.size() && !(n < contacts[j])) ++j;
    }
    for (; j < contacts.size(); ++j) {
        const Contact& old = contacts[j];
        if (old.alive && old.entered) exits.push_back({Ref<Collider>(old.trigger), Ref<Collider>(old.other)});
    }
    contacts.swap(nextContacts);
    ++contactsVersion;
    ended = 0;
    dirty = false;

    ++dispatchDepth;
    // Exits before enters, so a collider moving from one zone into another leaves first.
    for (size_t i = 0; i < exits.size(); ++i) {
        ContactEvent e = exits[i];
        Raise(e.trigger, e.other, TriggerCall::Exit);
    }
    exits.clear();
    const size_t n = contacts.size();
    for (size_t i = 0; i < n; ++i) {
        Contact& c = contacts[i];
        if (!c.alive || c.entered) continue;
        c.entered = true;
        Collider* t = c.trigger;
        Collider* o = c.other;
        Raise(Ref<Collider>(t), Ref<Collider>(o), TriggerCall::Enter);
    }
    --dispatchDepth;
    Compact(true);
}

void TriggerContacts::RaiseStays() {
    ++dispatchDepth;
    const size_t n = contacts.size();
    for (size_t i = 0; i < n; ++i) {
        Contact c = contacts[i];
        if (c.alive && c.entered) Raise(Ref<Collider>(c.trigger), Ref<Collider>(c.other), TriggerCall::Stay);
    }
    --dispatchDepth;
    Compact(true);
}

void TriggerContacts::ContactsOf(const Collider& collider, std::vector<uint32_t>& out) {
    if (dropsVersion != contactsVersion) {
        dropsVersion = contactsVersion;
        dropsSince = 0;
    }
    // One collider leaving looks through the list; a second one before it changes (a scene torn
    // down) pays for an index by the other side, and every one after that searches.
    if (++dropsSince < 2) {
        for (size_t i = 0; i < contacts.size(); ++i)
            if (contacts[i].trigger == &collider || contacts[i].other == &collider) out.push_back(static_cast<uint32_t>(i));
        return;
    }
    if (byOtherVersion != contactsVersion || byOther.size() != contacts.size()) {
        byOther.resize(contacts.size());
        for (size_t i = 0; i < byOther.size(); ++i) byOther[i] = static_cast<uint32_t>(i);
        std::stable_sort(byOther.begin(), byOther.end(),
                         [&](uint32_t a, uint32_t b) { return contacts[a].otherSerial < contacts[b].otherSerial; });
        byOtherVersion = contactsVersion;
    }
    const uint64_t serial = collider.Serial();
    // As a trigger: the list is ordered by the trigger's creation.
    auto first = std::lower_bound(contacts.begin(), contacts.end(), serial,
                                  [](const Contact& c, uint64_t s) { return c.triggerSerial < s; });
    for (auto it = first; it != contacts.end() && it->triggerSerial == serial; ++it)
        if (it->trigger == &collider) out.push_back(static_cast<uint32_t>(it - contacts.begin()));
    // As what a trigger holds.
    auto other = std::lower_bound(byOther.begin(), byOther.end(), serial,
                                  [&](uint32_t i, uint64_t s) { return contacts[i].otherSerial < s; });
    for (; other != byOther.end() && contacts[*other].otherSerial == serial; ++other)
        if (contacts[*other].other == &collider && contacts[*other].trigger != &collider) out.push_back(*other);
}

void TriggerContacts::Drop(Collider& collider, bool raiseExits) {
    // Callbacks below may take more colliders out; each call keeps its own stretch of places,
    // and the list of contacts keeps its places until compacted, which waits for the callbacks.
    const size_t mine = dropping.size();
    ContactsOf(collider, dropping);
    ++dispatchDepth;
    for (size_t k = mine; k < dropping.size(); ++k) {
        Contact& c = contacts[dropping[k]];
        if (!c.alive) continue;
        c.alive = false;
        ++ended;
        dirty = true;
        if (c.entered && raiseExits) {
            const Contact ending = c;
            Raise(Ref<Collider>(ending.trigger), Ref<Collider>(ending.other), TriggerCall::Exit);
        }
    }
    --dispatchDepth;
    dropping.resize(mine);
    // A collider torn down without callbacks must not be reached by queued exits.
    if (!raiseExits)
        std::erase_if(exits, [&](const ContactEvent& e) { return e.trigger == &collider || e.other == &collider; });
    Compact(false);
}

void TriggerContacts::Compact(bool always) {
    if (dispatchDepth > 0 || !dirty) return;
    if (!always && ended * 2 < contacts.size()) return;
    std::erase_if(contacts, [](const Contact& c) { return !c.alive; });
    ++contactsVersion;
    ended = 0;
    dirty = false;
}

}  // namespace Engine::PhysicsInternal
