#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshBuildSettings.h"

#include <memory>
#include <vector>

class dtCrowd;

namespace Engine {

class NavMesh;
class NavMeshAgent;

// The navigation of one world: the mesh built from the scene's NavMeshFloor and NavMeshObstacle objects,
// and the crowd that walks every enabled NavMeshAgent over it.
//
// The mesh is built when a scene has loaded and again on Build() (a new cafe area opened); agents keep
// their places and walks across a rebuild. The crowd moves in PostUpdate: destinations set during
// Update are followed in the same frame, and LateUpdate (cameras) sees the new positions.
class NavigationSystem final : public WorldSystem {
public:
    explicit NavigationSystem(World& world);
    ~NavigationSystem() override;

    // Used by the next Build(). Invalid values are replaced by the defaults with a warning.
    void SetSettings(const NavMeshBuildSettings& value);
    const NavMeshBuildSettings& Settings() const { return settings; }

    // Builds the mesh from the active floors and obstacles and puts every enabled agent back on it.
    // False (and no mesh) when there is nothing walkable; agents then wait off the mesh.
    bool Build();
    bool IsBuilt() const { return mesh != nullptr; }
    const NavMesh* Mesh() const { return mesh.get(); }
    // A point on the mesh within `maxDistance` of `point`.
    bool SamplePosition(const Vector3& point, float maxDistance, Vector3& onMesh) const;
    // Agents currently walking the mesh.
    int AgentCount() const;
    // Raised after every Build() that produced a mesh.
    Event<> OnMeshBuilt;

    void PostUpdate() override;
    void SceneUnloading(Scene& scene) override;
    void SceneLoaded(Scene& scene) override;

private:
    friend class NavMeshAgent;

    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    bool SetDestination(NavMeshAgent& agent, const Vector3& point);
    bool Warp(NavMeshAgent& agent, const Vector3& point);
    void ResetPath(NavMeshAgent& agent);
    void ApplyParams(NavMeshAgent& agent);
    bool PathPending(const NavMeshAgent& agent) const;
    Vector3 Velocity(const NavMeshAgent& agent) const;
    float RemainingDistance(const NavMeshAgent& agent) const;

    // Puts the agent into the crowd at the mesh point nearest `at`; false if there is none close by.
    bool Place(NavMeshAgent& agent, const Vector3& at);
    void RemoveFromCrowd(NavMeshAgent& agent);
    void Halt(NavMeshAgent& agent);
    // A fresh crowd over the current mesh with every registered agent re-added where it stands.
    void RecreateCrowd(int capacity);
    void FreeCrowd();
    void Turn(NavMeshAgent& agent, const Vector3& velocity, float dt);

    World& world;
    NavMeshBuildSettings settings;
    std::unique_ptr<NavMesh> mesh;
    dtCrowd* crowd = nullptr;
    int crowdCapacity = 0;
    // Registration order; the crowd is filled in this order so runs repeat exactly.
    std::vector<NavMeshAgent*> agents;
};

}  // namespace Engine
