#pragma once

#include "game/config/ConfigReader.h"

namespace Engine {
class NavMeshAgent;
}

namespace Content::Scripts::Config {

// How a walking character's navigation agent moves, read from the character's own file (its keys
// sit beside the character's other fields: "Speed", "Acceleration", "AngularSpeed",
// "StoppingDistance", "Radius", "Height").
struct NavAgentSettings {
    float Speed = 2.2f;              // metres per second
    float Acceleration = 8.0f;       // metres per second squared
    float AngularSpeed = 540.0f;     // degrees per second
    float StoppingDistance = 0.05f;  // metres
    float Radius = 0.3f;             // metres
    float Height = 1.7f;             // metres

    void Read(ConfigReader& r);
    void ApplyTo(Engine::NavMeshAgent& agent) const;
};

}  // namespace Content::Scripts::Config
