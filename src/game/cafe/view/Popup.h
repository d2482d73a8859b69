#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Text;
class Image;
class SpriteRenderer;
class Texture;
}  // namespace Engine

namespace Content::Scripts::Cafe::View {

// A sign or counter that pops in and out by scaling (and optionally switches its object on and off).
class Popup : public Engine::Component {
public:
    struct Settings {
        float tweenDuration = 0.5f;
        Engine::Ease tweenEase = Engine::Ease::InOutCubic;
        bool isShownOnAwake = false;
        bool withSetActive = false;
        Engine::Text* text = nullptr;
        Engine::Image* image = nullptr;
        Engine::SpriteRenderer* imageSprite = nullptr;
    };

    explicit Popup(const Settings& settings);

    void Awake() override;

    void Show();
    void Hide();
    void Switch(bool value) { value ? Show() : Hide(); }
    void SetText(std::string_view value);
    // A sprite is a named picture for the interface and its texture for the world-space renderer.
    void SetImage(const std::string& spriteName, std::shared_ptr<Engine::Texture> texture);

    bool IsShown() const { return isShown; }
    const Engine::Tween& CurrentTween() const { return currentTween; }

private:
    float tweenDuration;
    Engine::Ease tweenEase;
    bool isShownOnAwake;
    bool withSetActive;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::SpriteRenderer> imageSprite;
    bool isShown = true;
    Engine::Tween currentTween;
};

}  // namespace Content::Scripts::Cafe::View
