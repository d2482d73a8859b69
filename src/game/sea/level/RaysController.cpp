/*
 * Passes the start and every frame on to the rays that still exist; a destroyed ray is skipped,
 * and its entry stays in the list.
 */
#include "game/sea/level/RaysController.h"

#include "game/sea/level/ColorRay.h"

namespace Content::Scripts::Sea::Level {

RaysController::RaysController(std::vector<ColorRay*> rays) {
    colorRays.reserve(rays.size());
    for (ColorRay* ray : rays) colorRays.emplace_back(ray);
}

void RaysController::Start() {
    for (auto& ray : colorRays)
        if (ColorRay* r = ray.Get()) r->Init();
}

void RaysController::Update() {
    for (auto& ray : colorRays)
        if (ColorRay* r = ray.Get()) r->UpdateRay();
}

}  // namespace Content::Scripts::Sea::Level
