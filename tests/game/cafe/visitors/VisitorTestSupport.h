#pragma once

// A small cafe for the visitor tests: a 40 x 40 m floor with a navigation mesh, the spawn, queue
// and finish points, the real visitor template (tuned in code), the factory and the service over
// a cafe registry with stand-in dining areas whose seats record what the visitors ask of them.

#include "../AreaTestSupport.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshFloor.h"
#include "engine/nav/NavigationSystem.h"
#include "game/cafe/area/CafeService.h"
#include "game/cafe/visitors/Visitor.h"
#include "game/cafe/visitors/VisitorFactory.h"
#include "game/cafe/visitors/VisitorPrefab.h"
#include "game/cafe/visitors/VisitorTemplateSO.h"
#include "game/cafe/visitors/VisitorsService.h"
#include "game/config/PurchaseAnimationSO.h"
#include "game/config/AssetDatabase.h"
#include "game/config/UiLayoutAsset.h"
#include "game/frame/boot/AssetFactoryService.h"
#include "game/frame/boot/AssetProviderService.h"
#include "game/frame/boot/GameDataSO.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace VisitorTest {

using Content::Scripts::Cafe::Visitors::Visitor;
using Content::Scripts::Cafe::Visitors::VisitorFactory;
using Content::Scripts::Cafe::Visitors::VisitorsService;
using Content::Scripts::Cafe::Visitors::VisitorQueue;
using Engine::Vector3;

// A seat as the dining area's: two points, the sit and stand triggers, the reservation and the
// seated visitor, recording when the visitor settled.
class StandInSeat : public Engine::Component {
public:
    Engine::Transform* arrive = nullptr;
    Engine::Transform* sitting = nullptr;
    bool busy = false;
    Visitor* visitor = nullptr;
    int moveIns = 0, moveOuts = 0;
    struct Seated {
        Visitor* visitor;
        double time;
    };
    std::vector<Seated> inits;

    Engine::Transform* ArrivePoint() const { return arrive; }
    Engine::Transform* SittingPoint() const { return sitting; }
    void MoveIn() { ++moveIns; }
    void MoveOut() { ++moveOuts; }
    void SetBusy(bool value) { busy = value; }
    void Init(Visitor& v) {
        visitor = &v;
        inits.push_back({&v, Engine::Time::TimeSinceStart()});
    }
    Visitor* RemoveVisitor() { return std::exchange(visitor, nullptr); }
    bool IsAvailable() const { return !visitor && !busy; }
};

// A dining area with only what the queue asks of one.
class StandInDining : public Content::Scripts::Cafe::Area::BaseArea {
public:
    std::vector<StandInSeat*> seats;
    bool HasEmptySpace() const { return EmptyPlace() != nullptr; }
    StandInSeat* EmptyPlace() const {
        for (StandInSeat* s : seats)
            if (s->IsAvailable()) return s;
        return nullptr;
    }
};

// The shipped visitor (its graph and bubble) tuned for the tests: quick to speed up, exact to
// stop, emoji weights 0.2, 0.3 and 0.5, two colours of everything.
inline Content::Scripts::Cafe::Visitors::VisitorTemplateSO Tuning() {
    static Content::Scripts::Config::AssetDatabase shipped(REEF_SOURCE_ASSETS);
    Content::Scripts::Cafe::Visitors::VisitorTemplateSO t =
        shipped.Load<Content::Scripts::Cafe::Visitors::VisitorTemplateSO>("VisitorTemplate");
    t.Agent.Speed = 3.0f;
    t.Agent.Acceleration = 20.0f;
    t.Agent.StoppingDistance = 0.0f;
    t.Emojis = {{"Happy", {1, 1, 0, 1}, "Smile", 0.2f}, {"Love", {1, 0, 0, 1}, "Heart", 0.3f},
                {"Yum", {1, 1, 1, 1}, "Star", 0.5f}};
    const std::vector<Engine::Color> two = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    t.Female = {two, two, two, two};
    t.Male = {two, two, two, two};
    return t;
}

struct VisitorFixture : CafeTest::CafeFixture {
    Engine::NavigationSystem& nav = tw.World().GetSystem<Engine::NavigationSystem>();
    Content::Scripts::Cafe::Visitors::VisitorTemplateSO tuning = Tuning();
    Engine::Container container;
    std::unique_ptr<Content::Scripts::Services::AssetFactoryService> assetFactory;
    Content::Scripts::Services::AssetProviderService* provider = nullptr;
    std::unique_ptr<VisitorFactory> factory;
    Content::Scripts::Cafe::Area::CafeService* cafe = nullptr;
    VisitorsService* service = nullptr;
    Content::Scripts::SO::PurchaseAnimationSO punch;
    Engine::Transform* spawn = nullptr;
    Engine::Transform* queuePoint = nullptr;
    Engine::Transform* finish = nullptr;
    std::vector<StandInDining*> dining;

    // The line grows along +X from the origin.
    VisitorFixture() {
        Engine::Random::SetSeed(7);
        auto* floor = tw.Create("Floor");
        floor->AddComponent<Engine::NavMeshFloor>()->SetSize({40.0f, 0.0f, 40.0f});
        EXPECT_TRUE(nav.Build());
        spawn = Point("Spawn", {-8.0f, 0.0f, -8.0f});
        queuePoint = Point("Queue", {0.0f, 0.0f, 0.0f});
        queuePoint->SetRotation(Engine::Math::Euler(0.0f, 90.0f, 0.0f));
        finish = Point("Finish", {8.0f, 0.0f, -8.0f});

        auto gameData = std::make_shared<Content::Scripts::SO::GameDataSO>("ReefCafe", "ReefSea");
        gameData->GetAssetLibrary().VisitorTemplate = Content::Scripts::Cafe::Visitors::VisitorPrefab::Build(tuning);
        provider = tw.Create("Project")->AddComponent<Content::Scripts::Services::AssetProviderService>(gameData);
        assetFactory = std::make_unique<Content::Scripts::Services::AssetFactoryService>(container, tw.World());
        factory = std::make_unique<VisitorFactory>(*provider, Experience(), *assetFactory);
    }

    Engine::Transform* Point(const char* name, const Vector3& at) {
        auto* go = tw.Create(name);
        go->GetTransform().SetPosition(at);
        return &go->GetTransform();
    }

    // A purchased dining area with `seats` seats along -Z from `at`.
    StandInDining* AddDining(int seats, const Vector3& at = {-4.0f, 0.0f, 6.0f}, bool purchased = true) {
        auto* area = MakeArea<StandInDining>(Config("Dining" + std::to_string(dining.size()), purchased ? 0 : 500, 1));
        for (int i = 0; i < seats; ++i) {
            auto* seat = tw.Create("Seat", &area->GetTransform())->AddComponent<StandInSeat>();
            seat->arrive = Point("Arrive", at + Vector3{2.0f * static_cast<float>(i), 0.0f, 0.0f});
            // On the chair, off the walkable floor.
            seat->sitting = Point("Sit", at + Vector3{2.0f * static_cast<float>(i), 0.45f, 0.5f});
            seat->sitting->SetRotation(Engine::Math::Euler(0.0f, 180.0f, 0.0f));
            area->seats.push_back(seat);
        }
        dining.push_back(area);
        return area;
    }

    // The service with the given line settings, over the dining areas added so far.
    VisitorsService& MakeService(int minInQueue = 2, int maxInQueue = 5, float offset = 1.0f) {
        cafe = tw.Create("Cafe")->AddComponent<Content::Scripts::Cafe::Area::CafeService>();
        cafe->RegisterAreaClass<StandInDining>();
        std::vector<Content::Scripts::Cafe::Area::BaseArea*> areas(dining.begin(), dining.end());
        cafe->SetData(&punch, areas);
        cafe->Construct(Experience(), *storage);
        cafe->LoadCafe();
        service = tw.Create("Visitors")->AddComponent<VisitorsService>();
        service->SetData({spawn, queuePoint, finish});
        service->Construct(*factory, *cafe);
        Content::Scripts::SO::VisitorQueueConfig config;
        config.queueOffset = offset;
        config.minVisitorsInQueue = minInQueue;
        config.maxVisitorsInQueue = maxInQueue;
        service->Init(config);
        return *service;
    }

    VisitorQueue& Queue() { return *service->Queue(); }
    bool SeatFront() { return service->TryToMoveFromQueue<StandInDining>(); }

    static Vector3 Pos(const Visitor* v) { return v->GetTransform().Position(); }
    static float Flat(const Vector3& a, const Vector3& b) { return glm::length(Engine::Vector2{a.x - b.x, a.z - b.z}); }
    bool Sitting(Visitor* v) const { return v->Animations().GetAnimator()->GetBool("Sitting"); }
    bool AgentOn(Visitor* v) const { return v->Movement().Agent()->Enabled(); }
};

}  // namespace VisitorTest
