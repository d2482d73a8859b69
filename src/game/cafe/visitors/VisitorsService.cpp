/*
 * Runs the visitors' way from spawn to line and from the finish point back to the factory, on
 * timed routines. SetData and Construct must come before Init, which reads the scene points and
 * the factory; StartVisitorsQueue needs Init to have succeeded. ProcessQueue then ticks once a
 * second and starts GenerateVisitors when the line is short, with generatingRoutine keeping two
 * batches from overlapping.
 */
#include "game/cafe/visitors/VisitorsService.h"

#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/cafe/visitors/VisitorFactory.h"

namespace Content::Scripts::Cafe::Visitors {

void VisitorsService::SetData(const Parts& parts) {
    // A missing transform becomes an empty reference, which PointOf later turns back into null.
    auto object = [](Engine::Transform* t) { return Engine::Ref<Engine::GameObject>(t ? &t->GetGameObject() : nullptr); };
    visitorSpawnpoint = object(parts.visitorSpawnpoint);
    visitorsQueuePoint = object(parts.visitorsQueuePoint);
    finishPoint = object(parts.finishPoint);
}

void VisitorsService::Construct(VisitorFactory& factory, Area::CafeService& cafe) {
    visitorFactory = &factory;
    cafeService = &cafe;
}

void VisitorsService::Init(const SO::VisitorQueueConfig& queueConfig) {
    // Visitors walking to their spots report to the line they were added to: it must not be replaced.
    if (visitorQueue) {
        Engine::Log::Error("VisitorsService: Init called twice; the line stays as it is");
        return;
    }
    config = queueConfig;
    if (!visitorFactory) {
        Engine::Log::Error("VisitorsService: not constructed; no visitors");
        return;
    }
    visitorFactory->Init(PointOf(visitorSpawnpoint));
    // Created last: an existing line is what Ready and the guard at the top take as the sign that
    // Init went through.
    visitorQueue = std::make_unique<VisitorQueue>(PointOf(visitorsQueuePoint), config.queueOffset);
}

bool VisitorsService::Ready(const char* operation) const {
    if (visitorQueue && visitorFactory && cafeService) return true;
    Engine::Log::Error("VisitorsService: {} before Init", operation);
    return false;
}

void VisitorsService::StartVisitorsQueue() {
    if (!Ready("StartVisitorsQueue")) return;
    StartRoutine(ProcessQueue());
}

Engine::Routine VisitorsService::ProcessQueue() {
    for (;;) {
        // Checked once per pass, before the wait; once the service is inactive the loop ends for
        // good and needs another StartVisitorsQueue.
        if (!IsActiveAndEnabled()) co_return;
        co_await Engine::WaitForSeconds(1.0f);
        TryGenerateVisitors();
    }
}

void VisitorsService::TryGenerateVisitors() {
    // With a minimum of 2 and a maximum of 5, a line of 2 starts a batch of 3, while a line of 3
    // starts nothing.
    if (generatingRoutine.IsRunning() || visitorQueue->QueueSize() > config.minVisitorsInQueue) return;
    generatingRoutine = StartRoutine(GenerateVisitors());
}

Engine::Routine VisitorsService::GenerateVisitors() {
    // Counted once: visitors leaving meanwhile do not make this batch bigger.
    const int visitorsAmount = config.maxVisitorsInQueue - visitorQueue->QueueSize();
    for (int i = 0; i < visitorsAmount; ++i) {
        // A spawn that yields no visitor still uses up its turn and its second of waiting.
        if (Visitor* visitor = visitorFactory->SpawnVisitor()) visitorQueue->Add(*visitor);
        co_await Engine::WaitForSeconds(1.0f);
    }
}

void VisitorsService::WalkedOut(const Engine::Ref<Visitor>& visitor) {
    // The reference is resolved on arrival, since the visitor may be gone by the end of the walk.
    if (Visitor* v = visitor.Get()) visitorFactory->Despawn(*v);
}

}  // namespace Content::Scripts::Cafe::Visitors
