/*
 * Runs the camera step of a frame: the registered virtual cameras follow their targets first, then
 * one winner is picked and handed to the brains, so they read poses already up to date. Both lists
 * hold plain pointers without owning them, and adding twice has no effect.
 */
#include "engine/camera/VirtualCameraSystem.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"

#include <algorithm>

namespace Engine {

void VirtualCameraSystem::Add(VirtualCamera* camera) {
    if (std::find(cameras.begin(), cameras.end(), camera) == cameras.end()) cameras.push_back(camera);
}

void VirtualCameraSystem::Remove(VirtualCamera* camera) {
    cameras.erase(std::remove(cameras.begin(), cameras.end(), camera), cameras.end());
}

void VirtualCameraSystem::Add(CameraBrain* brain) {
    if (std::find(brains.begin(), brains.end(), brain) == brains.end()) brains.push_back(brain);
}

void VirtualCameraSystem::Remove(CameraBrain* brain) {
    brains.erase(std::remove(brains.begin(), brains.end(), brain), brains.end());
}

VirtualCamera* VirtualCameraSystem::Best() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* c : cameras) {
        // Priorities 10 and 10 with stamps 3 and 7 pick the second; a priority of 11 beats both
        // whatever its stamp.
        if (!best || c->Priority() > best->Priority() ||
            (c->Priority() == best->Priority() && c->ActivationStamp() > best->ActivationStamp()))
            best = c;
    }
    return best;
}

void VirtualCameraSystem::PostLateUpdate() {
    const TimeState& t = world.GetTime();
    for (VirtualCamera* c : cameras) c->UpdateFollow(t.deltaTime);
    // Tested after the follow pass, so objects keep tracking their targets even with no brain
    // present.
    if (brains.empty()) return;
    VirtualCamera* best = Best();
    // Index loop: an OnCameraActivated handler may add or remove brains.
    for (size_t i = 0; i < brains.size(); ++i) brains[i]->Drive(best, t.deltaTime, t.unscaledDeltaTime);
}

}  // namespace Engine
