#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace Content::Scripts::Sea::Level {

class ColorRay;

// Drives a level's light rays: initialises each before its first frame (a level is copied inactive
// and woken whole, so the rays can start their delays only then) and sweeps their colours every
// frame, in list order. The rays do not react to depth.
class RaysController : public Engine::Component {
public:
    // Scene data: the rays, already on their sprites.
    explicit RaysController(std::vector<ColorRay*> rays);

    void Start() override;
    void Update() override;

private:
    std::vector<Engine::Ref<ColorRay>> colorRays;
};

}  // namespace Content::Scripts::Sea::Level
