#pragma once

#include "engine/core/Component.h"

namespace Content::Scripts::Services::Caffe {

// Leads a new player through the cafe loop one guided step at a time.
class TasksService : public Engine::Component {
public:
    // Called once per cafe scene, when the rewards of the last dive are settled.
    void StartTasks();
};

}  // namespace Content::Scripts::Services::Caffe
