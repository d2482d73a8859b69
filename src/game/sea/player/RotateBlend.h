#pragma once

#include "engine/core/Math.h"

namespace Content::Scripts::Config {
class ConfigReader;
}

namespace Content::Scripts::Sea::Player {

// The diver's four lean poses, Euler angles in degrees: the stick's horizontal deflection blends
// between the two sideways leans, its vertical one between the up and down leans, and the two
// blends add up. A down lean that mirrors the up lean makes a sideways stick lean only sideways.
struct RotateBlend {
    Engine::Vector3 LeftHor{0.0f};
    Engine::Vector3 RightHor{0.0f};
    Engine::Vector3 UpVer{0.0f};
    Engine::Vector3 DonwVer{0.0f};

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::Sea::Player
