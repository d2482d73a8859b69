#pragma once

#include "engine/core/Component.h"

namespace Engine {

// The ears of the scene, usually on the rendering camera: spatial sources are attenuated by their
// distance to it and panned by its right axis. The first enabled listener counts.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool registered = false;
};

}  // namespace Engine
