#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiLayout.h"

#include <vector>

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Content::Scripts::Sea::Level {

// The depth bar at the screen's edge: the surface at its top, the level's bottom at its foot, a
// mark per cave and the diver's mark between them. Built from its layout (assets/ui/SeaDepthBar.json)
// under its own object when created; the layout's "DepthBar/Track" is the span the fractions run
// along, "DepthBar/Track/Diver" the diver's mark and "DepthBar/Track/CaveMark" the look each cave
// mark copies (the template itself stays hidden).
class UiDepthProgressView : public Engine::Component {
public:
    explicit UiDepthProgressView(Engine::UiLayout layout);
    void Awake() override;

    // One mark per value, each a depth fraction 0 (top) to 1 (bottom); earlier marks go.
    void CalculateInit(const std::vector<float>& caveValues);
    // The diver's mark at a depth fraction, clamped to the bar.
    void UpdateProgressBar(float value);
    void EnableProgressBar(bool value);

    bool IsShown() const;
    float DiverValue() const { return diverValue; }
    const std::vector<float>& CaveValues() const { return caveValues; }
    size_t CaveMarkCount() const;
    // The marks as placed (none once gone): their anchors' height is 1 - fraction along the track.
    Engine::RectTransform* DiverMark() const;
    std::vector<Engine::RectTransform*> CaveMarks() const;

private:
    static void PlaceAt(Engine::RectTransform& mark, float value);

    Engine::UiLayout layout;
    const Engine::UiLayoutNode* caveLook = nullptr;
    Engine::Ref<Engine::GameObject> bar;
    Engine::Ref<Engine::GameObject> track;
    Engine::Ref<Engine::GameObject> diver;
    std::vector<Engine::Ref<Engine::GameObject>> caveMarks;
    std::vector<float> caveValues;
    float diverValue = 0.0f;
};

}  // namespace Content::Scripts::Sea::Level
