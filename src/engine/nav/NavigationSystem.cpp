/*
 * Builds the navigation mesh from the enabled floors and obstacles and moves registered agents
 * over it with a Detour crowd. Register and Build put agents into the crowd through Place,
 * SetDestination gives them a target, and PostUpdate steps the crowd and writes positions back to
 * the transforms. The crowd refers to the mesh, so it is freed before the mesh is replaced or
 * dropped, and a crowd exists only while a mesh does. An agent with crowdIndex -1 is registered
 * but not on the mesh, and most operations then do nothing for it.
 */
#include "engine/nav/NavigationSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshFloor.h"
#include "engine/nav/NavMeshObstacle.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

// A walk ends this close to its destination even with no stopping distance: the crowd brakes
// toward the goal and would otherwise creep for a long time over the last centimetres.
constexpr float ArriveTolerance = 0.05f;
// The transform moved by more than this since the system placed it: someone else moved the object.
constexpr float MovedEpsilonSqr = 1e-6f;
// RemainingDistance follows at most this many path corners and measures the rest as a straight
// line.
constexpr int CornerCount = 16;

constexpr unsigned char WalkingFlags =
    DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS |
    DT_CROWD_OPTIMIZE_TOPO;

// Leaves out obstacle avoidance and separation, which would push an agent away from a goal close
// to a wall or another agent.
constexpr unsigned char ClosingInFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS;

// How far an agent looks for other agents and walls to steer around.
float CollisionRange(float radius) { return std::max(1.0f, radius * 8.0f); }

// Distance from the goal at which the final approach starts.
float ClosingInDistance(float radius, float stoppingDistance) { return std::max(1.0f, radius * 3.0f) + stoppingDistance; }

Vector3 ToVector(const float* v) { return {v[0], v[1], v[2]}; }

bool Finite(float v) { return std::isfinite(v); }

}  // namespace

NavigationSystem::NavigationSystem(World& world) : world(world) {}

// The agents are not owned and may outlive the system, so their link back to it is cleared.
// FreeCrowd runs first, while the mesh member is still alive.
NavigationSystem::~NavigationSystem() {
    FreeCrowd();
    for (NavMeshAgent* a : agents) {
        a->registered = false;
        a->system = nullptr;
    }
}

// Works on a copy and checks each value by itself, so one bad value does not discard the others. A
// slope of 90 falls back to the default, for example, while 89 is kept. The current mesh stays as
// it is until Build(), but Place and Warp use the new agentHeight at once.
void NavigationSystem::SetSettings(const NavMeshBuildSettings& value) {
    const NavMeshBuildSettings defaults;
    NavMeshBuildSettings s = value;
    auto check = [](const char* name, float& v, float fallback, bool ok) {
        if (ok) return;
        Log::Warning("Navigation settings: {} = {} is out of range; using {}", name, v, fallback);
        v = fallback;
    };
    check("agentRadius", s.agentRadius, defaults.agentRadius, Finite(s.agentRadius) && s.agentRadius >= 0.0f);
    check("agentHeight", s.agentHeight, defaults.agentHeight, Finite(s.agentHeight) && s.agentHeight > 0.0f);
    check("agentMaxClimb", s.agentMaxClimb, defaults.agentMaxClimb, Finite(s.agentMaxClimb) && s.agentMaxClimb >= 0.0f);
    check("agentMaxSlope", s.agentMaxSlope, defaults.agentMaxSlope,
          Finite(s.agentMaxSlope) && s.agentMaxSlope >= 0.0f && s.agentMaxSlope < 90.0f);
    check("cellSize", s.cellSize, defaults.cellSize, Finite(s.cellSize) && s.cellSize >= 0.01f);
    check("cellHeight", s.cellHeight, defaults.cellHeight, Finite(s.cellHeight) && s.cellHeight >= 0.01f);
    if (s.minRegionArea < 0) {
        Log::Warning("Navigation settings: minRegionArea = {} is out of range; using {}", s.minRegionArea,
                     defaults.minRegionArea);
        s.minRegionArea = defaults.minRegionArea;
    }
    if (s.maxAgents < 1) {
        Log::Warning("Navigation settings: maxAgents = {} is out of range; using {}", s.maxAgents, defaults.maxAgents);
        s.maxAgents = defaults.maxAgents;
    }
    settings = s;
}

bool NavigationSystem::Build() {
    NavMeshBuilder::Input input;
    for (NavMeshFloor* f : world.FindObjectsOfType<NavMeshFloor>())
        if (f->Enabled()) f->AppendTriangles(input.floorTriangles);
    for (NavMeshObstacle* o : world.FindObjectsOfType<NavMeshObstacle>())
        if (o->Enabled()) input.obstacles.push_back(o->WorldFootprint());

    // Read before FreeCrowd sets crowdCapacity to 0, so a crowd that has grown past maxAgents
    // keeps its larger size after a rebuild.
    const int capacity = std::max(settings.maxAgents, std::max(crowdCapacity, static_cast<int>(agents.size())));
    if (input.floorTriangles.empty()) {
        Log::Debug("Navigation mesh: the scene has no walkable floor");
        FreeCrowd();
        mesh.reset();
        return false;
    }
    std::string error;
    std::unique_ptr<NavMesh> built = NavMeshBuilder::Build(settings, input, error);
    if (!built) {
        // Keep walking on the previous mesh rather than stranding everyone.
        Log::Error("Navigation mesh could not be built: {}{}", error, mesh ? "; the previous mesh stays" : "");
        return false;
    }
    Log::Debug("Navigation mesh built: {} polygons from {} floor triangles and {} obstacles", built->PolygonCount(),
               input.floorTriangles.size() / 3, input.obstacles.size());
    // The old crowd is read (positions, walks) before the old mesh goes.
    struct Walk {
        Vector3 velocity;
        Vector3 destination;
        bool hasPath;
    };
    // FreeCrowd clears hasPath and Place overwrites destination, so both are saved here first. The
    // entries match agents by index, which holds because the list does not change before they are
    // read back.
    std::vector<Walk> walks;
    walks.reserve(agents.size());
    for (NavMeshAgent* a : agents) walks.push_back({Velocity(*a), a->destination, a->hasPath});
    FreeCrowd();
    mesh = std::move(built);
    RecreateCrowd(capacity);
    for (size_t i = 0; i < agents.size(); ++i) {
        NavMeshAgent& a = *agents[i];
        // An agent that found no place on the new mesh loses its walk, and one that was standing
        // needs no request.
        if (a.crowdIndex < 0 || !walks[i].hasPath) continue;
        if (SetDestination(a, walks[i].destination)) {
            dtCrowdAgent* ag = crowd->getEditableAgent(a.crowdIndex);
            // The new crowd agent starts at rest; giving back the old velocity avoids a visible
            // stumble at each rebuild. A stopped agent must stay at zero.
            if (!a.stopped) dtVcopy(ag->vel, &walks[i].velocity.x);
        }
    }
    OnMeshBuilt.Invoke();
    return true;
}

bool NavigationSystem::SamplePosition(const Vector3& point, float maxDistance, Vector3& onMesh) const {
    return mesh && mesh->SamplePosition(point, maxDistance, onMesh);
}

int NavigationSystem::AgentCount() const {
    return static_cast<int>(std::count_if(agents.begin(), agents.end(), [](auto* a) { return a->crowdIndex >= 0; }));
}

// Leaves agents registered but off the mesh, with their walks forgotten. Calling it without a
// crowd is fine, since dtFreeCrowd accepts null.
void NavigationSystem::FreeCrowd() {
    for (NavMeshAgent* a : agents) {
        a->crowdIndex = -1;
        a->hasPath = false;
    }
    dtFreeCrowd(crowd);
    crowd = nullptr;
    crowdCapacity = 0;
}

void NavigationSystem::RecreateCrowd(int capacity) {
    // Walks are not carried over here: callers that keep them re-request them.
    std::vector<Vector3> positions;
    positions.reserve(agents.size());
    for (NavMeshAgent* a : agents) positions.push_back(a->GetTransform().Position());
    FreeCrowd();
    if (!mesh) return;
    // The crowd sizes its neighbour grid cells from this (three radii a cell); cells about as wide as the
    // neighbour search keep the per-agent grid query to a few cells.
    float maxRadius = std::max(settings.agentRadius, 1.0f);
    for (NavMeshAgent* a : agents) maxRadius = std::max(maxRadius, a->radius);
    // With a slot for every registered agent, the Place calls below cannot find the crowd full and
    // start another RecreateCrowd.
    capacity = std::max(capacity, static_cast<int>(agents.size()));
    crowd = dtAllocCrowd();
    if (!crowd || !crowd->init(capacity, maxRadius, &mesh->Detour())) {
        Log::Error("Navigation: could not create a crowd of {} agents", capacity);
        dtFreeCrowd(crowd);
        crowd = nullptr;
        return;
    }
    // Must be set before the Place calls: with the 0 left by FreeCrowd, Place would take the crowd
    // for full and recreate it again.
    crowdCapacity = capacity;
    // Medium-quality avoidance: good enough for people walking a cafe, cheap for a full crowd.
    dtObstacleAvoidanceParams avoid = *crowd->getObstacleAvoidanceParams(0);
    // Changes profile 0, the one agents use because Place leaves obstacleAvoidanceType at zero.
    // Fields not set here keep Detour's values.
    avoid.velBias = 0.5f;
    avoid.adaptiveDivs = 5;
    avoid.adaptiveRings = 2;
    avoid.adaptiveDepth = 2;
    crowd->setObstacleAvoidanceParams(0, &avoid);
    for (size_t i = 0; i < agents.size(); ++i) Place(*agents[i], positions[i]);
}

void NavigationSystem::Register(NavMeshAgent& agent) {
    if (agent.registered) return;
    agent.registered = true;
    agent.hasPath = false;
    agent.offMeshReported = false;
    // Joins the list before Place, because a full crowd is recreated from this list and would
    // otherwise miss the new agent. Without a mesh the agent just waits here for the next
    // successful Build().
    agents.push_back(&agent);
    Place(agent, agent.GetTransform().Position());
}

void NavigationSystem::Unregister(NavMeshAgent& agent) {
    if (!agent.registered) return;
    RemoveFromCrowd(agent);
    agent.registered = false;
    std::erase(agents, &agent);
}

// Takes the agent out of the crowd but leaves it in the agents list, so Warp and PostUpdate can
// place it again straight away.
void NavigationSystem::RemoveFromCrowd(NavMeshAgent& agent) {
    if (crowd && agent.crowdIndex >= 0) crowd->removeAgent(agent.crowdIndex);
    agent.crowdIndex = -1;
    agent.hasPath = false;
}

bool NavigationSystem::Place(NavMeshAgent& agent, const Vector3& at) {
    // Stored even when placing fails. PostUpdate compares the transform with this, so an agent off
    // the mesh is tried again only after it moves or the crowd is recreated, not every frame.
    agent.placedAt = at;
    agent.destination = at;
    agent.walkFailed = false;
    if (!mesh || !crowd) return false;
    // The sideways reach is four radii but at least 1: a radius of 0.3 gives 1.2, and 0.2 gives 1.
    const float reach = std::max(1.0f, agent.radius * 4.0f);
    Vector3 onMesh;
    if (!mesh->FindNearest(at, Vector3{reach, settings.agentHeight, reach}, onMesh)) {
        // Warns once per agent; the flag is cleared when a placement succeeds or the agent
        // registers again.
        if (!agent.offMeshReported)
            Log::Warning("NavMeshAgent on \"{}\" is not on the navigation mesh at ({:.2f}, {:.2f}, {:.2f})",
                         agent.GetGameObject().Name(), at.x, at.y, at.z);
        agent.offMeshReported = true;
        return false;
    }
    if (crowd->getAgentCount() > 0) {
        // A full crowd grows; everyone is re-added, this agent among them.
        int used = 0;
        // getAgentCount() returns the number of slots, not of agents in use, so the active ones
        // are counted.
        for (int i = 0; i < crowd->getAgentCount(); ++i) used += crowd->getAgent(i)->active ? 1 : 0;
        if (used >= crowdCapacity) {
            // RecreateCrowd reads positions from the transforms, so the target has to be written
            // there first; in a warp the transform still holds the old place. A full crowd of 64
            // becomes one of 128.
            agent.GetTransform().SetPosition(onMesh);
            RecreateCrowd(crowdCapacity * 2);
            return agent.crowdIndex >= 0;
        }
    }
    agent.hasPath = false;
    agent.crowdIndex = -1;
    dtCrowdAgentParams params{};
    params.radius = agent.radius;
    params.height = agent.height;
    params.userData = &agent;
    // addAgent reads every field; the rest is filled by ApplyParams' rules.
    params.maxAcceleration = agent.acceleration;
    params.maxSpeed = agent.speed;
    params.collisionQueryRange = CollisionRange(agent.radius);
    params.pathOptimizationRange = std::max(1.0f, agent.radius * 30.0f);
    params.separationWeight = 2.0f;
    params.updateFlags = 0;
    const int idx = crowd->addAgent(&onMesh.x, &params);
    if (idx < 0) {
        Log::Error("NavMeshAgent on \"{}\": the crowd refused the agent", agent.GetGameObject().Name());
        return false;
    }
    agent.crowdIndex = idx;
    agent.offMeshReported = false;
    const Vector3 placed = ToVector(crowd->getAgent(idx)->npos);
    agent.GetTransform().SetPosition(placed);
    // Read back from the transform instead of copying placed, so rounding on the way in and out
    // does not look like a move in PostUpdate.
    agent.placedAt = agent.GetTransform().Position();
    agent.destination = placed;
    ApplyParams(agent);
    return true;
}

// Call this after changing the agent's radius, height, speed, acceleration, stopped, hasPath or
// closingIn, since the crowd works on its own copy of the parameters. It starts from the current
// copy to keep what it does not set, such as separationWeight and userData. A stopped agent keeps
// its move target, so its walk can go on once stopped is cleared and this runs again.
void NavigationSystem::ApplyParams(NavMeshAgent& agent) {
    if (!crowd || agent.crowdIndex < 0) return;
    dtCrowdAgentParams params = crowd->getAgent(agent.crowdIndex)->params;
    params.radius = agent.radius;
    params.height = agent.height;
    params.maxAcceleration = agent.acceleration;
    params.maxSpeed = agent.stopped ? 0.0f : agent.speed;
    params.collisionQueryRange = CollisionRange(agent.radius);
    params.pathOptimizationRange = std::max(1.0f, agent.radius * 30.0f);
    // A standing agent neither steers nor side-steps: it only gets nudged by walkers, and its velocity stays zero.
    // Closing in on the goal it walks straight in: side-stepping keeps an agent a radius away from walls, so a
    // destination at the mesh edge (a seat beside a table) would never be reached.
    params.updateFlags = agent.hasPath && !agent.stopped ? (agent.closingIn ? ClosingInFlags : WalkingFlags) : 0;
    crowd->updateAgentParameters(agent.crowdIndex, &params);
    if (agent.stopped) {
        dtCrowdAgent* ag = crowd->getEditableAgent(agent.crowdIndex);
        dtVset(ag->vel, 0.0f, 0.0f, 0.0f);
        dtVset(ag->nvel, 0.0f, 0.0f, 0.0f);
        dtVset(ag->dvel, 0.0f, 0.0f, 0.0f);
    }
}

// Ends the walk at once instead of braking. hasPath is cleared before ApplyParams, which then
// turns steering off. Neither destination nor walkFailed is touched, so callers set those to say
// whether the agent arrived, failed or was reset.
void NavigationSystem::Halt(NavMeshAgent& agent) {
    agent.hasPath = false;
    if (!crowd || agent.crowdIndex < 0) return;
    crowd->resetMoveTarget(agent.crowdIndex);
    dtCrowdAgent* ag = crowd->getEditableAgent(agent.crowdIndex);
    dtVset(ag->vel, 0.0f, 0.0f, 0.0f);
    dtVset(ag->nvel, 0.0f, 0.0f, 0.0f);
    dtVset(ag->dvel, 0.0f, 0.0f, 0.0f);
    ApplyParams(agent);
}

// Moves the point onto the mesh and checks that it can be reached before asking the crowd for a
// path. If that fails, the current walk ends too, and walkFailed with the stored destination lets
// RemainingDistance report the gap instead of 0, which would look like an arrival. An agent
// outside the crowd gets false and keeps its state.
bool NavigationSystem::SetDestination(NavMeshAgent& agent, const Vector3& point) {
    if (!mesh || !crowd || agent.crowdIndex < 0) return false;
    const dtCrowdAgent* ag = crowd->getAgent(agent.crowdIndex);
    Vector3 target;
    NavMesh::PolyRef targetPoly = 0;
    const bool onMesh = mesh->ClampToMesh(point, target, &targetPoly);
    const Vector3 from = ToVector(ag->npos);
    if (!onMesh || !mesh->IsReachable(ag->corridor.getFirstPoly(), from, targetPoly, target)) {
        Log::Debug("NavMeshAgent on \"{}\": no path to ({:.2f}, {:.2f}, {:.2f})", agent.GetGameObject().Name(), point.x,
                   point.y, point.z);
        Halt(agent);
        agent.destination = onMesh ? target : point;
        agent.walkFailed = true;
        return false;
    }
    if (!crowd->requestMoveTarget(agent.crowdIndex, static_cast<dtPolyRef>(targetPoly), &target.x)) {
        Halt(agent);
        agent.destination = target;
        agent.walkFailed = true;
        return false;
    }
    agent.destination = target;
    agent.walkFailed = false;
    agent.hasPath = true;
    // Starts with full steering; PostUpdate switches to the closing-in flags before the next crowd
    // step if the goal is already near.
    agent.closingIn = false;
    ApplyParams(agent);
    return true;
}

bool NavigationSystem::Warp(NavMeshAgent& agent, const Vector3& point) {
    Vector3 onMesh;
    const float reach = std::max(1.0f, agent.radius * 4.0f);
    // Checked before the agent leaves the crowd, so a refused warp leaves its position and walk
    // untouched.
    if (!mesh || !crowd || !mesh->FindNearest(point, Vector3{reach, settings.agentHeight, reach}, onMesh)) {
        Log::Warning("NavMeshAgent on \"{}\": cannot warp to ({:.2f}, {:.2f}, {:.2f}), no navigation mesh there",
                     agent.GetGameObject().Name(), point.x, point.y, point.z);
        return false;
    }
    RemoveFromCrowd(agent);
    return Place(agent, onMesh);
}

// Makes the agent count as arrived where it stands: with no path and walkFailed cleared,
// RemainingDistance returns 0.
void NavigationSystem::ResetPath(NavMeshAgent& agent) {
    Halt(agent);
    agent.walkFailed = false;
    if (crowd && agent.crowdIndex >= 0) agent.destination = ToVector(crowd->getAgent(agent.crowdIndex)->npos);
}

bool NavigationSystem::PathPending(const NavMeshAgent& agent) const {
    if (!crowd || agent.crowdIndex < 0 || !agent.hasPath) return false;
    const unsigned char s = crowd->getAgent(agent.crowdIndex)->targetState;
    return s == DT_CROWDAGENT_TARGET_REQUESTING || s == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           s == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

Vector3 NavigationSystem::Velocity(const NavMeshAgent& agent) const {
    if (!crowd || agent.crowdIndex < 0) return Math::Zero;
    return ToVector(crowd->getAgent(agent.crowdIndex)->vel);
}

// Adds up the legs from the agent through the corners of its path. While the path is still being
// computed, or after a failed walk, it gives the straight distance to the destination, which can
// be shorter than the real way. Without a walk, or outside the crowd, it returns 0.
float NavigationSystem::RemainingDistance(const NavMeshAgent& agent) const {
    if (!crowd || agent.crowdIndex < 0) return 0.0f;
    dtCrowdAgent* ag = crowd->getEditableAgent(agent.crowdIndex);
    const Vector3 pos = ToVector(ag->npos);
    if (!agent.hasPath) return agent.walkFailed ? Math::Distance(pos, agent.destination) : 0.0f;
    if (PathPending(agent)) return Math::Distance(pos, agent.destination);
    float corners[CornerCount * 3];
    unsigned char flags[CornerCount];
    dtPolyRef polys[CornerCount];
    const int n = ag->corridor.findCorners(corners, flags, polys, CornerCount, &mesh->Query(), &mesh->Filter());
    float total = 0.0f;
    Vector3 prev = pos;
    for (int i = 0; i < n; ++i) {
        const Vector3 c = ToVector(&corners[i * 3]);
        total += Math::Distance(prev, c);
        prev = c;
    }
    // Without the end flag the corner list stopped early, so the last stretch is added as a
    // straight line. Legs of 3 and 4 that reach the end give 7; if the end is missing and the
    // destination lies 5 further on, the result is 12.
    if (n == 0 || !(flags[n - 1] & DT_STRAIGHTPATH_END)) total += Math::Distance(prev, agent.destination);
    return total;
}

void NavigationSystem::Turn(NavMeshAgent& agent, const Vector3& velocity, float dt) {
    if (!agent.updateRotation || agent.angularSpeed <= 0.0f) return;
    // Below a ground speed of 0.01 the direction is mostly noise, and following it would make a
    // standing agent twitch.
    if (velocity.x * velocity.x + velocity.z * velocity.z < 1e-4f) return;
    Transform& t = agent.GetTransform();
    const Quaternion rotation = t.Rotation();
    const Vector3 forward = rotation * Math::Forward;
    // A model facing straight up or down has no heading to turn from.
    if (forward.x * forward.x + forward.z * forward.z < 1e-8f) return;
    // Headings are measured from +z towards +x, so +z is 0 degrees and +x is 90.
    const float current = std::atan2(forward.x, forward.z) * Math::Rad2Deg;
    const float wanted = std::atan2(velocity.x, velocity.z) * Math::Rad2Deg;
    // At 180 degrees per second and a 0.02 s frame the agent turns at most 3.6 degrees, however
    // far it still has to go.
    const float maxStep = agent.angularSpeed * dt;
    const float step = Math::Clamp(Math::DeltaAngle(current, wanted), -maxStep, maxStep);
    if (step == 0.0f) return;
    // About world Y only, so a tilt of the model is kept.
    t.SetRotation(Math::AngleAxis(step, Math::Up) * rotation);
}

// The order matters: moved objects are placed again, steering flags are updated, the crowd takes
// one step, then arrivals are handled and transforms written.
void NavigationSystem::PostUpdate() {
    if (!crowd) return;
    // Objects moved by the game since the last frame (a visitor placed on a seat, a pool handing one out).
    for (NavMeshAgent* a : agents) {
        const Vector3 now = a->GetTransform().Position();
        const Vector3 d = now - a->placedAt;
        if (glm::dot(d, d) <= MovedEpsilonSqr) continue;
        const bool walking = a->hasPath;
        // Copied because Place resets the agent's destination to its new position.
        const Vector3 destination = a->destination;
        RemoveFromCrowd(*a);
        if (Place(*a, now) && walking) SetDestination(*a, destination);
    }
    const float dt = world.GetTime().deltaTime;
    // Comes after the loop above, so objects moved while time stands still are still put back on
    // the mesh.
    if (dt <= 0.0f) return;
    for (NavMeshAgent* a : agents) {
        if (a->crowdIndex < 0 || !a->hasPath) continue;
        const Vector3 pos = ToVector(crowd->getAgent(a->crowdIndex)->npos);
        // With radius 0.3 and stopping distance 0.5 the final approach starts within 1.5 of the
        // goal. Parameters are sent to the crowd only when this changes.
        const bool closing = Math::Distance(pos, a->destination) < ClosingInDistance(a->radius, a->stoppingDistance);
        if (closing == a->closingIn) continue;
        a->closingIn = closing;
        ApplyParams(*a);
    }
    crowd->update(dt, nullptr);
    for (NavMeshAgent* a : agents) {
        if (a->crowdIndex < 0) continue;
        const dtCrowdAgent* ag = crowd->getAgent(a->crowdIndex);
        const Vector3 pos = ToVector(ag->npos);
        // While a path is pending the corridor may end short of the goal, and the end test below
        // would finish the walk too early.
        if (a->hasPath && !PathPending(*a)) {
            if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED) {
                Log::Debug("NavMeshAgent on \"{}\": the path was lost", a->GetGameObject().Name());
                Halt(*a);
                a->walkFailed = true;
            } else {
                const float toGoal = Math::Distance(pos, a->destination);
                // The corridor can end before the destination. Reaching that end also stops the
                // walk, since the agent can get no closer.
                const float toEnd = Math::Distance(pos, ToVector(ag->corridor.getTarget()));
                if (toGoal <= std::max(a->stoppingDistance, ArriveTolerance) || toEnd <= ArriveTolerance) {
                    Halt(*a);
                    // Tells arrival from giving up: with no stopping distance, halting at a
                    // corridor end 2 away from the destination counts as failed, while 0.04 away
                    // counts as arrived.
                    a->walkFailed = toGoal > std::max(a->stoppingDistance, ArriveTolerance);
                }
            }
        }
        Transform& t = a->GetTransform();
        // Done for standing agents too, because walkers can nudge them. placedAt follows so that
        // the system's own move is not taken for one by the game.
        t.SetPosition(pos);
        a->placedAt = t.Position();
        // Halt has already zeroed vel for an agent that just arrived, so it keeps its heading.
        Turn(*a, ToVector(ag->vel), dt);
    }
}

// Agents stay registered with crowdIndex -1, so those that remain are placed again by the next
// Build().
void NavigationSystem::SceneUnloading(Scene& /*scene*/) {
    FreeCrowd();
    mesh.reset();
}

void NavigationSystem::SceneLoaded(Scene& /*scene*/) { Build(); }

}  // namespace Engine
