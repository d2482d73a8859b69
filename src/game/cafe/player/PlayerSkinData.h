#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <vector>

namespace Content::Scripts::Player::Caffe {

// The meshes of one outfit, shown or hidden together.
struct PlayerSkinData {
    std::vector<Engine::Ref<Engine::GameObject>> skinMeshes;
};

}  // namespace Content::Scripts::Player::Caffe
