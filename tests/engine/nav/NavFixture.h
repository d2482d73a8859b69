#pragma once

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshFloor.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavigationSystem.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace NavTests {

using namespace Engine;

// A world with helpers to lay out floors, obstacles and agents.
class NavFixture : public ::testing::Test {
public:
    TestSupport::TestWorld tw;
    NavigationSystem& nav = tw.World().GetSystem<NavigationSystem>();

    // A flat floor of the given size, centred at `centre` (top face at centre.y).
    GameObject* Floor(const Vector3& centre, float sizeX, float sizeZ) {
        GameObject* go = tw.Create("Floor");
        go->GetTransform().SetPosition(centre);
        go->AddComponent<NavMeshFloor>()->SetSize({sizeX, 0.0f, sizeZ});
        return go;
    }

    GameObject* Box(const Vector3& centre, const Vector3& size, float yawDegrees = 0.0f) {
        GameObject* go = tw.Create("Box");
        go->GetTransform().SetPositionAndRotation(centre, Math::Euler(0.0f, yawDegrees, 0.0f));
        go->AddComponent<NavMeshObstacle>()->SetSize(size);
        return go;
    }

    GameObject* Cylinder(const Vector3& centre, float radius, float height) {
        GameObject* go = tw.Create("Cylinder");
        go->GetTransform().SetPosition(centre);
        auto* o = go->AddComponent<NavMeshObstacle>();
        o->SetShape(NavMeshObstacle::Shape::Cylinder);
        o->SetSize({radius * 2.0f, height, radius * 2.0f});
        return go;
    }

    NavMeshAgent* Agent(const Vector3& at, const char* name = "Walker") {
        GameObject* go = tw.Create(name);
        go->GetTransform().SetPosition(at);
        return go->AddComponent<NavMeshAgent>();
    }

    static Vector3 Pos(NavMeshAgent* a) { return a->GetTransform().Position(); }
    static float Flat(const Vector3& a, const Vector3& b) { return glm::length(Vector2{a.x - b.x, a.z - b.z}); }

    // The reached test the game makes.
    static bool Reached(NavMeshAgent* a) { return a->RemainingDistance() <= a->StoppingDistance() && !a->PathPending(); }

    // Steps until the agent's walk is over; frames stepped, or -1 after `seconds`.
    int WalkUntilDone(NavMeshAgent* a, double seconds = 30.0) {
        return tw.StepUntil([a] { return !a->HasPath(); }, static_cast<int>(seconds * 60.0));
    }
};

}  // namespace NavTests
