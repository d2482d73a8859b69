#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

#include <string>

namespace Engine {
class Button;
class Image;
class RectTransform;
}  // namespace Engine

namespace UiKit {

// An on/off switch drawn as a handle on a track: a touch slides the handle to the other side
// while handle and track cross-fade to the other state's sprites, then reports the new state.
// The handle is placed at the off position; on is its mirror about the track's middle.
//
//     toggle->OnToggle.Add([](bool on) { ... });   // raised after a switch by touch only
//     toggle->SetState(savedValue);                // at once, no event
class UIVirtualToggle : public Engine::Component {
public:
    struct Parts {
        Engine::RectTransform* handleRect = nullptr;
        Engine::Image* handleImage = nullptr;
        std::string handleOn, handleOff;
        Engine::Image* backgroundImage = nullptr;
        std::string backgroundOn, backgroundOff;
        Engine::Button* button = nullptr;  // what the touch lands on
        float duration = 0.2f;             // seconds of one switch
    };
    // Scene data; takes the handle's positions from where it stands now.
    void SetData(const Parts& parts);

    void OnToggleSwitched();
    void SetState(bool state);

    bool State() const { return switchState; }
    bool IsAnimating() const { return isAnimating; }
    float PositionOn() const { return positionOn; }
    float PositionOff() const { return positionOff; }

    // The toggle's output: the new state after a switch by touch.
    Engine::Event<bool> OnToggle;

private:
    void Touched();
    void OnStateChanged();
    void CrossFade(Engine::Image* image, const std::string& sprite);
    void SetHandleX(float x);

    Engine::Ref<Engine::RectTransform> handleRect;
    Engine::Ref<Engine::Image> handleImage;
    Engine::Ref<Engine::Image> backgroundImage;
    std::string handleOn, handleOff, backgroundOn, backgroundOff;
    float duration = 0.2f;
    float positionOn = 0.0f;
    float positionOff = 0.0f;
    bool switchState = false;
    bool isAnimating = false;
    Engine::Subscription touch;
};

}  // namespace UiKit
