#pragma once

#include "engine/core/Object.h"

#include <vector>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Content::Scripts::Sea::Level {

class UiDepthProgressView;

// How deep the diver is between the level's top and bottom, shown on the depth bar with a mark per
// cave. Off until CalculateProgressBar shows the bar; while off, the per-frame step does nothing.
//
//     SeaLevelProgress progress(start, caves, finish, &depthView, diver);
//     progress.CalculateProgressBar();   // cave marks placed, bar shown
//     progress.Update();                 // every frame: the diver's mark follows its height
class SeaLevelProgress {
public:
    // Only the heights count: (y - startY) / (finishY - startY) clamped to [0, 1]; 0 when the two
    // heights are equal.
    static float DepthFraction(float y, float startY, float finishY);

    // The view and the diver may be none (nothing is shown, nothing followed).
    SeaLevelProgress(const Engine::Transform* startPoint, std::vector<const Engine::Transform*> cavePoints,
                     const Engine::Transform* finishPoint, UiDepthProgressView* view, Engine::GameObject* diver);

    void CalculateProgressBar();
    void EnableProgressPanel(bool value);
    void Update();

    bool IsEnable() const { return isEnable; }
    float Fraction(float y) const { return DepthFraction(y, startY, finishY); }

private:
    float startY = 0.0f;
    float finishY = 0.0f;
    std::vector<float> caveHeights;
    UiDepthProgressView* view = nullptr;
    Engine::Ref<Engine::GameObject> diver;
    bool isEnable = false;
};

}  // namespace Content::Scripts::Sea::Level
