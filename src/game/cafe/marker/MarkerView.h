#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/cafe/marker/EMarkerState.h"

namespace Engine {
class Image;
class Text;
class GameObject;
}  // namespace Engine

namespace Content::Scripts::Cafe::Markers {

class Marker;

// The marker's look: its icon, the price still due with a fill, or the level it waits for.
class MarkerView : public Engine::Component {
public:
    static constexpr int ShowHash = Engine::Animator::StringToHash("Show");
    static constexpr int HideHash = Engine::Animator::StringToHash("Hide");

    struct Parts {
        Marker* marker = nullptr;
        Engine::Image* icon = nullptr;
        Engine::Text* costText = nullptr;
        // What the marker buys (its name), on two lines when long.
        Engine::Text* nameText = nullptr;
        Engine::Text* levelAmountText = nullptr;
        Engine::Image* fillProgress = nullptr;
        Engine::Animator* animator = nullptr;
        Engine::GameObject* availableVisuals = nullptr;
        Engine::GameObject* lockedVisuals = nullptr;
    };
    // Scene data; any part may be missing.
    void SetData(const Parts& parts);

    void UpdateVisuals(EMarkerState state);
    void UpdateProgress(int currentProgress, int neededAmount);
    void Show();
    void Hide();

    // Whether the last trigger fired was "Show" (kept for a scene without an animator).
    bool IsShown() const { return shown; }

private:
    Engine::Ref<Marker> marker;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> costText;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Text> levelAmountText;
    Engine::Ref<Engine::Image> fillProgress;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::GameObject> availableVisuals;
    Engine::Ref<Engine::GameObject> lockedVisuals;
    bool shown = false;
};

}  // namespace Content::Scripts::Cafe::Markers
