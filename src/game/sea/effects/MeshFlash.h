#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/routine/Routine.h"

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class MaterialSwap;
class MeshRenderer;
}  // namespace Engine
namespace Content::Scripts::Config {
class ConfigReader;
}

namespace Content::Scripts::Sea::Effects {

// The hit flash of the diver, the fish and the boss: a hit lights every part up in the flash
// colour `blinkCount` times, each flash fading in and out over `blinkDuration`; hits closer than
// `blinkDelay` to the last flash, or during one, do not flash again. A defeated creature fades out
// through its transparent look: SetBaseColor swaps it in (each part keeps its own colour, tinted by
// the given one), SetTransparentColor then fades it to nothing.
class MeshFlash : public Engine::Component {
public:
    static constexpr const char* EmissionProperty = "_Emission";
    static constexpr const char* BaseColorProperty = "_BaseColor";

    struct Settings {
        Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};  // emission of a flash
        int blinkCount = 2;
        float blinkDuration = 0.06f;  // seconds, one flash step
        float blinkDelay = 0.3f;      // seconds between two flash sequences at least
        bool isDisable = false;
    };

    MeshFlash(std::vector<Engine::MeshRenderer*> renderers, const Settings& settings,
              std::shared_ptr<const Engine::Material> transparentMaterial = nullptr);

    void Blink();
    void SetBaseColor(const Engine::Color& color, float duration);
    void SetTransparentColor(float duration);

    bool IsBlinking() const { return isBlink; }
    // Sequences started so far.
    int SequenceCount() const { return sequences; }
    const Engine::Color& LastBaseColor() const { return lastBaseColor; }
    void SetDisabled(bool value) { settings.isDisable = value; }

    void Awake() override;

private:
    Engine::Routine Flash();
    void TweenEmission(const Engine::Color& to);

    std::vector<Engine::Ref<Engine::MeshRenderer>> renderers;
    Settings settings;
    std::shared_ptr<const Engine::Material> transparentMaterial;
    Engine::Ref<Engine::MaterialSwap> swap;
    // Never flashed: any first hit flashes, whenever in the run it comes.
    double lastTime = -std::numeric_limits<double>::infinity();
    bool isBlink = false;
    int sequences = 0;
    Engine::Color lastBaseColor{1.0f, 1.0f, 1.0f, 1.0f};
};

// A flash as a template writes it under `key`:
//   "Flash": { "color": [1, 1, 1, 1], "blinkCount": 2, "blinkDuration": 0.06, "blinkDelay": 0.3 }
void ReadFlashSettings(Config::ConfigReader& r, std::string_view key, MeshFlash::Settings& out);

}  // namespace Content::Scripts::Sea::Effects
