#include "game/cafe/passive/PassiveCafeService.h"

namespace Content::Scripts::Services::Caffe {

// The production batch arrives with the passive cafe; until then a start credits nothing.
void PassiveCafeService::ProcessPassiveSystem() {}

}  // namespace Content::Scripts::Services::Caffe
