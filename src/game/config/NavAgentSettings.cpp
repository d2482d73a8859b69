#include "game/config/NavAgentSettings.h"

#include "engine/nav/NavMeshAgent.h"

namespace Content::Scripts::Config {

void NavAgentSettings::Read(ConfigReader& r) {
    r.Read("Speed", Speed, Range<float>{0.1f, 20.0f});
    r.Read("Acceleration", Acceleration, Range<float>{0.1f, 100.0f});
    r.Read("AngularSpeed", AngularSpeed, Range<float>{1.0f, 3600.0f});
    // Below the 0.1 m a walk counts as arrived within: past it the character would stop short and never arrive.
    r.Read("StoppingDistance", StoppingDistance, Range<float>{0.0f, 0.09f});
    r.Read("Radius", Radius, Range<float>{0.05f, 2.0f});
    r.Read("Height", Height, Range<float>{0.5f, 4.0f});
}

void NavAgentSettings::ApplyTo(Engine::NavMeshAgent& agent) const {
    agent.SetSpeed(Speed);
    agent.SetAcceleration(Acceleration);
    agent.SetAngularSpeed(AngularSpeed);
    agent.SetStoppingDistance(StoppingDistance);
    agent.SetRadius(Radius);
    agent.SetHeight(Height);
}

}  // namespace Content::Scripts::Config
