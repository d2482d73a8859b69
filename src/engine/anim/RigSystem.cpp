#include "engine/anim/RigSystem.h"

#include "engine/anim/RigConstraint.h"

#include <algorithm>

namespace Engine {

void RigSystem::PostLateUpdate() {
    // By index: a solve that disables a constraint shortens the list under us.
    for (size_t i = 0; i < constraints.size(); ++i) constraints[i]->Solve();
}

void RigSystem::Add(RigConstraint* constraint) {
    if (std::find(constraints.begin(), constraints.end(), constraint) == constraints.end())
        constraints.push_back(constraint);
}

void RigSystem::Remove(RigConstraint* constraint) {
    auto it = std::find(constraints.begin(), constraints.end(), constraint);
    if (it != constraints.end()) constraints.erase(it);
}

}  // namespace Engine
