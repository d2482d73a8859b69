#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/routine/Routine.h"
#include "game/cafe/area/CafeService.h"
#include "game/cafe/visitors/Visitor.h"
#include "game/cafe/visitors/VisitorQueue.h"
#include "game/config/VisitorQueueConfig.h"

#include <memory>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Content::Scripts::Cafe::Area {
class DiningArea;
class SittingPlace;
}  // namespace Content::Scripts::Cafe::Area

namespace Content::Scripts::Cafe::Visitors {

class VisitorFactory;

// Keeps the cafe's visitors coming: once a second it checks the line at the reception and, when it
// has minVisitorsInQueue or fewer, brings a batch (one at once, then one a second) that fills it to
// maxVisitorsInQueue; the reception sends the front visitor to a free seat; visitors who have
// eaten and paid stand up and walk out to the finish point, back into the pool.
//
// Seat lookups are templates over the dining area so this header needs only the names:
// `TryToMoveFromQueue()` asks the cafe service for the first purchased DiningArea with a free seat.
class VisitorsService : public Engine::Injectable<VisitorsService> {
public:
    struct Parts {
        Engine::Transform* visitorSpawnpoint = nullptr;
        // First spot of the line; its forward is the way the line grows.
        Engine::Transform* visitorsQueuePoint = nullptr;
        Engine::Transform* finishPoint = nullptr;
    };
    // Scene data.
    void SetData(const Parts& parts);
    void Construct(VisitorFactory& visitorFactory, Area::CafeService& cafeService);

    // Once per scene start, before the areas load.
    void Init(const SO::VisitorQueueConfig& config);
    void StartVisitorsQueue();
    // True when the front visitor was sent to a free seat (the reception then pays its reward).
    template <class Dining = Area::DiningArea>
    bool TryToMoveFromQueue();
    template <class Seat = Area::SittingPlace>
    void ProcessFinishedVisitor(Seat& sittingPlace);

    VisitorFactory* Factory() const { return visitorFactory; }
    int ArrivedVisitors() const { return visitorQueue ? visitorQueue->ArrivedVisitors() : 0; }
    VisitorQueue* Queue() const { return visitorQueue.get(); }
    bool IsGenerating() const { return generatingRoutine.IsRunning(); }
    const SO::VisitorQueueConfig& Config() const { return config; }

private:
    static Visitor* AsVisitor(Visitor* v) { return v; }
    static Visitor* AsVisitor(const Engine::Ref<Visitor>& v) { return v.Get(); }
    static Visitor* AsVisitor(Visitor& v) { return &v; }

    Engine::Routine ProcessQueue();
    void TryGenerateVisitors();
    Engine::Routine GenerateVisitors();
    // Stands the visitor up; 1.5 s later it walks out and goes back to the pool on arrival.
    template <class Seat>
    void SendOut(Visitor& visitor, Seat& sittingPlace);
    bool Ready(const char* operation) const;
    static Engine::Transform* PointOf(const Engine::Ref<Engine::GameObject>& point) {
        Engine::GameObject* go = point.Get();
        return go ? &go->GetTransform() : nullptr;
    }
    // Arrived at the finish point: back into the pool.
    void WalkedOut(const Engine::Ref<Visitor>& visitor);

    Engine::Ref<Engine::GameObject> visitorSpawnpoint;
    Engine::Ref<Engine::GameObject> visitorsQueuePoint;
    Engine::Ref<Engine::GameObject> finishPoint;
    VisitorFactory* visitorFactory = nullptr;
    Area::CafeService* cafeService = nullptr;
    std::unique_ptr<VisitorQueue> visitorQueue;
    Engine::RoutineHandle generatingRoutine;
    SO::VisitorQueueConfig config;
};

template <class Dining>
bool VisitorsService::TryToMoveFromQueue() {
    if (!Ready("TryToMoveFromQueue")) return false;
    Dining* area = cafeService->template GetFreeDiningPlace<Dining>();
    if (!area) return false;
    auto* seat = area->EmptyPlace();
    if (!seat) return false;
    Visitor* visitor = visitorQueue->TryRemove();
    if (!visitor) return false;
    visitor->MoveToSittingPlace(*seat);
    return true;
}

template <class Seat>
void VisitorsService::ProcessFinishedVisitor(Seat& sittingPlace) {
    Visitor* visitor = AsVisitor(sittingPlace.RemoveVisitor());
    if (!visitor) {
        Engine::Log::Error("VisitorsService: a finished seat has no visitor to send out");
        return;
    }
    SendOut(*visitor, sittingPlace);
}

template <class Seat>
void VisitorsService::SendOut(Visitor& visitor, Seat& sittingPlace) {
    Engine::Ref<Visitor> ref(&visitor);
    visitor.SetFinishedState(sittingPlace, [this, ref] {
        Visitor* v = ref.Get();
        const Engine::Transform* finish = PointOf(finishPoint);
        if (!v || !finish) return;
        v->Movement().MoveTo(finish->Position(), [this, ref] { WalkedOut(ref); });
    });
}

}  // namespace Content::Scripts::Cafe::Visitors
