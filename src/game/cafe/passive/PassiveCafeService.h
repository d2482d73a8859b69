#pragma once

#include "engine/core/Component.h"

namespace Content::Scripts::Services::Caffe {

// Credits the cafe, on every cafe start, with one batch of what its automated staff produced while
// the player was away.
class PassiveCafeService : public Engine::Component {
public:
    void ProcessPassiveSystem();
};

}  // namespace Content::Scripts::Services::Caffe
