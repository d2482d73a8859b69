/*
 * Turns heights in the water into fractions of the way from the level's start to its finish and
 * hands them to the depth bar's view. The constructor stores the heights; CalculateProgressBar
 * then places the cave marks and switches updating on. From there Update sends the diver's
 * fraction on each call until the panel is disabled.
 */
#include "game/sea/level/SeaLevelProgress.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/sea/level/UiDepthProgressView.h"

#include <algorithm>

namespace Content::Scripts::Sea::Level {

float SeaLevelProgress::DepthFraction(float y, float startY, float finishY) {
    const float span = finishY - startY;
    if (span == 0.0f) return 0.0f;
    // Start may lie above finish, since the signs cancel: from 10 to -30 the span is -40, and a
    // height of 0 gives -10 / -40 = 0.25.
    return std::clamp((y - startY) / span, 0.0f, 1.0f);
}

// The level's points stand still for the whole dive: their heights are read once.
SeaLevelProgress::SeaLevelProgress(const Engine::Transform* start, std::vector<const Engine::Transform*> caves,
                                   const Engine::Transform* finish, UiDepthProgressView* depthView,
                                   Engine::GameObject* diverObject)
    : startY(start ? start->Position().y : 0.0f), finishY(finish ? finish->Position().y : 0.0f), view(depthView),
      diver(diverObject) {
    caveHeights.reserve(caves.size());
    for (const Engine::Transform* cave : caves)
        if (cave) caveHeights.push_back(cave->Position().y);
}

void SeaLevelProgress::CalculateProgressBar() {
    std::vector<float> values;
    values.reserve(caveHeights.size());
    for (float y : caveHeights) values.push_back(Fraction(y));
    if (view) view->CalculateInit(values);
    EnableProgressPanel(true);
}

void SeaLevelProgress::EnableProgressPanel(bool value) {
    // The flag is kept even without a view, and it is what Update checks first.
    isEnable = value;
    if (view) view->EnableProgressBar(value);
}

void SeaLevelProgress::Update() {
    if (!isEnable) return;
    Engine::GameObject* d = diver.Get();
    if (d && view) view->UpdateProgressBar(Fraction(d->GetTransform().Position().y));
}

}  // namespace Content::Scripts::Sea::Level
