#include "game/cafe/tasks/TasksService.h"

namespace Content::Scripts::Services::Caffe {

// The guided steps arrive with the task sequence; until then there is nothing to lead.
void TasksService::StartTasks() {}

}  // namespace Content::Scripts::Services::Caffe
