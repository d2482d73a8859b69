#pragma once

#include "engine/core/World.h"

#include <cstdint>
#include <vector>

namespace Engine {

class VirtualCamera;
class CameraBrain;

// Keeps the enabled virtual cameras and brains. In PostLateUpdate, late in the hook so that tweens
// and LateUpdate have moved the targets, it moves every virtual camera onto its follow target and
// then lets every brain place its rendering camera.
class VirtualCameraSystem : public WorldSystem {
public:
    explicit VirtualCameraSystem(World& w) : world(w) {}
    int Order() const override { return 1000; }
    void PostLateUpdate() override;

    void Add(VirtualCamera* camera);
    void Remove(VirtualCamera* camera);
    void Add(CameraBrain* brain);
    void Remove(CameraBrain* brain);
    uint64_t NextActivationStamp() { return ++lastStamp; }

    // The highest priority enabled camera; ties go to the latest activation. Null when none.
    VirtualCamera* Best() const;
    const std::vector<VirtualCamera*>& Cameras() const { return cameras; }

private:
    World& world;
    std::vector<VirtualCamera*> cameras;
    std::vector<CameraBrain*> brains;
    uint64_t lastStamp = 0;
};

}  // namespace Engine
