/*
 * Drives two separate looks of a creature's meshes: short emission flashes on a hit, and a tinted,
 * transparent look at its defeat. Blink decides whether a hit may flash and starts the Flash
 * routine, which steps the emission through TweenEmission. The defeat look goes through the
 * MaterialSwap made in Awake, and SetBaseColor has to come before SetTransparentColor.
 */
#include "game/sea/effects/MeshFlash.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MaterialSwap.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/config/ConfigReader.h"

namespace Content::Scripts::Sea::Effects {

namespace {
const Engine::Color OpaqueBlack{0.0f, 0.0f, 0.0f, 1.0f};
}

MeshFlash::MeshFlash(std::vector<Engine::MeshRenderer*> parts, const Settings& values,
                     std::shared_ptr<const Engine::Material> transparent)
    : settings(values), transparentMaterial(std::move(transparent)) {
    renderers.reserve(parts.size());
    for (Engine::MeshRenderer* r : parts)
        if (r) renderers.emplace_back(r);
}

// Hands the parts that still exist to a new MaterialSwap. Until this has run, swap is empty and
// both defeat methods return without effect.
void MeshFlash::Awake() {
    auto* s = GetGameObject().AddComponent<Engine::MaterialSwap>();
    std::vector<Engine::MeshRenderer*> parts;
    for (auto& r : renderers)
        if (r) parts.push_back(r.Get());
    s->SetRenderers(parts);
    swap = Engine::Ref<Engine::MaterialSwap>(s);
}

void MeshFlash::Blink() {
    if (settings.isDisable || isBlink) return;
    const double now = Engine::Time::TimeSinceStart();
    // The delay counts from the start of the last sequence, not its end. By default a sequence
    // lasts 2 x 0.06 = 0.12 s, so a hit at 0.2 s is ignored and one at 0.35 s flashes. Sequences
    // longer than the delay are covered by isBlink.
    if (now - lastTime < settings.blinkDelay) return;
    lastTime = now;
    StartRoutine(Flash());
}

void MeshFlash::TweenEmission(const Engine::Color& to) {
    for (auto& ref : renderers) {
        Engine::MeshRenderer* r = ref.Get();
        if (!r) continue;
        Engine::Ref<Engine::MeshRenderer> target(r);
        // Both callbacks check the reference, because a part can be destroyed while its tween is
        // still running.
        Engine::Tweens::ColorTo([target] { return target ? target->Material().GetColor(EmissionProperty) : OpaqueBlack; },
                                [target](const Engine::Color& c) {
                                    if (target) target->Material().SetColor(EmissionProperty, c);
                                },
                                to, settings.blinkDuration)
            .SetLink(&r->GetGameObject());
    }
}

Engine::Routine MeshFlash::Flash() {
    isBlink = true;
    ++sequences;
    const int count = settings.blinkCount;
    for (int i = 0; i < count; ++i) {
        if (i > 0) TweenEmission(OpaqueBlack);
        TweenEmission(settings.color);
        co_await Engine::WaitForSeconds(settings.blinkDuration);
    }
    // The last fade to black is only started here; isBlink clears at once, while that fade still
    // runs.
    if (count > 0) TweenEmission(OpaqueBlack);
    isBlink = false;
}

void MeshFlash::SetBaseColor(const Engine::Color& color, float duration) {
    Engine::MaterialSwap* s = swap.Get();
    if (!s) return;
    // Swapped on the first call only; later calls just change the tint.
    if (!s->IsSwapped()) {
        if (transparentMaterial) {
            s->SwapTo(*transparentMaterial);
        } else {
            s->SwapToTransparent();
        }
    }
    s->TintTo(color, duration);
    lastBaseColor = color;
}

void MeshFlash::SetTransparentColor(float duration) {
    Engine::MaterialSwap* s = swap.Get();
    if (!s || !s->IsSwapped()) return;
    // Only alpha changes: after a grey of 0.5 the target is (0.5, 0.5, 0.5, 0).
    s->TintTo({lastBaseColor.r, lastBaseColor.g, lastBaseColor.b, 0.0f}, duration);
}

namespace {
struct FlashFields {
    MeshFlash::Settings& out;
    void Read(Config::ConfigReader& r) {
        std::vector<float> c;
        r.Read("color", c);
        if (c.size() != 4) r.Fail("color", "expected [r, g, b, a]");
        out.color = {c[0], c[1], c[2], c[3]};
        r.Read("blinkCount", out.blinkCount, Config::Range<int>{0, 20});
        r.Read("blinkDuration", out.blinkDuration, Config::Range<float>{0.0f, 2.0f});
        // The one key with a fallback: left out, the delay becomes 0.3 s.
        r.ReadOr("blinkDelay", out.blinkDelay, 0.3f, Config::Range<float>{0.0f, 10.0f});
    }
};
}  // namespace

void ReadFlashSettings(Config::ConfigReader& r, std::string_view key, MeshFlash::Settings& out) {
    FlashFields fields{out};
    r.Read(key, fields);
}

}  // namespace Content::Scripts::Sea::Effects
