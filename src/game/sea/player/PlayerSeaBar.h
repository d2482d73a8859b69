#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Camera;
class GameObject;
class Image;
}  // namespace Engine

namespace Content::Scripts::Sea::Player {

// The small health bar floating over the diver: hidden until the diver is first hurt, it pops in
// and out, always turned to the camera; its white trail follows the health fill down over 0.7 s.
class PlayerSeaBar : public Engine::Component {
public:
    static constexpr float PopDuration = 0.2f;    // seconds to show or hide
    static constexpr float TrailDuration = 0.7f;  // seconds the white trail takes to catch up

    // Scene data: the panel and its two horizontal fills.
    struct Parts {
        Engine::GameObject* fillPanel = nullptr;
        Engine::Image* customHpFill = nullptr;
        Engine::Image* customHpWhiteFill = nullptr;
    };
    void SetData(const Parts& parts);

    void Init();
    void UpdateBar();
    void EnableHpBar(bool value);
    void HpBarFill(float value);

    bool IsEnableHpBar() const { return isEnableHpBar; }

private:
    Engine::Ref<Engine::GameObject> fillPanel;
    Engine::Ref<Engine::Image> customHpFill;
    Engine::Ref<Engine::Image> customHpWhiteFill;
    Engine::Ref<Engine::Camera> cameraMain;
    bool isEnableHpBar = false;
};

}  // namespace Content::Scripts::Sea::Player
