#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Content::Scripts::Sea::Fish {

// The fish's own look changes: a bright flash when hit, the grey of a dead fish and its fade to
// nothing. Each fish gets its own copies of its materials on first use, so one fish's flash never
// tints the whole school.
class FishFlash : public Engine::Component {
public:
    static constexpr float BlinkTime = 0.3f;  // seconds the hit glow takes to die away

    // The model whose renderers change (the fish's own object when not set).
    void SetModel(Engine::GameObject* value) { model = value; }

    void Blink();
    void SetBaseColor(const Engine::Color& color, float duration);
    void SetTransparentColor(float duration);

    int BlinkCount() const { return blinkCount; }
    // The first renderer's base colour (what a test or a debug view reads).
    Engine::Color BaseColor() const;

private:
    void Collect();

    Engine::GameObject* model = nullptr;
    std::vector<Engine::MeshRenderer*> renderers;
    std::vector<std::shared_ptr<Engine::Material>> materials;
    bool collected = false;
    int blinkCount = 0;
};

}  // namespace Content::Scripts::Sea::Fish
