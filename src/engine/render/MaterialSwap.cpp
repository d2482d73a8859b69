/*
 * Gives a set of renderers temporary materials, animates their base colour and puts the originals
 * back. SetRenderers or CollectRenderers fills the entries, SwapTo installs one copy per entry,
 * and TintTo and FadeTo then set each entry's from and to colours for Blend to run. Before a swap
 * both return an empty tween.
 */
#include "engine/render/MaterialSwap.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace Engine {

void MaterialSwap::CollectRenderers() { SetRenderers(GetGameObject().GetComponentsInChildren<MeshRenderer>(true)); }

void MaterialSwap::SetRenderers(const std::vector<MeshRenderer*>& renderers) {
    // Must precede the clearing, because the entries hold the originals to put back.
    Restore();
    entries.clear();
    entries.reserve(renderers.size());
    for (MeshRenderer* r : renderers)
        if (r) entries.push_back({Ref<MeshRenderer>(r), nullptr, nullptr});
}

void MaterialSwap::SwapTo(const Material& variant) {
    running.Kill();
    for (Entry& e : entries) {
        MeshRenderer* r = e.renderer.Get();
        if (!r) continue;
        // Recorded only on the first swap; a second one would otherwise take the earlier copy for
        // the original.
        if (!swapped) e.original = r->SharedMaterial();
        const Material look = e.original ? *e.original : Material{};
        auto copy = std::make_shared<Material>(variant);
        copy->name = look.name;
        // Multiplying keeps each renderer's own colour: a red of 0.8 under a variant of 0.5
        // becomes 0.4, and a white variant changes nothing.
        copy->baseColor = look.baseColor * variant.baseColor;
        copy->emission = look.emission;
        copy->unlit = look.unlit;
        // Kept for the blends to write to, and for Restore to recognise its own material.
        e.swappedIn = copy;
        r->SetMaterial(std::move(copy));
    }
    swapped = true;
}

void MaterialSwap::SwapToTransparent() {
    Material variant;
    variant.transparent = true;
    SwapTo(variant);
}

void MaterialSwap::Restore() {
    running.Kill();
    if (!swapped) return;
    for (Entry& e : entries) {
        MeshRenderer* r = e.renderer.Get();
        // A renderer that took yet another material since keeps that one.
        if (r && r->SharedMaterial() == e.swappedIn) r->SetSharedMaterial(e.original);
        e.original.reset();
        e.swappedIn.reset();
    }
    swapped = false;
}

Material* MaterialSwap::SwappedMaterial(size_t index) const {
    return swapped && index < entries.size() ? entries[index].swappedIn.get() : nullptr;
}

Tween MaterialSwap::TintTo(const Color& tint, float duration) {
    if (!swapped) return {};
    for (Entry& e : entries) {
        if (!e.swappedIn) continue;
        e.from = e.swappedIn->baseColor;
        // The target comes from the original, so repeated tints do not add up: 0.8 tinted by 0.5
        // heads for 0.4 every time.
        e.to = (e.original ? e.original->baseColor : Color{1.0f}) * tint;
    }
    return Blend(duration);
}

Tween MaterialSwap::FadeTo(float alpha, float duration) {
    if (!swapped) return {};
    for (Entry& e : entries) {
        if (!e.swappedIn) continue;
        e.from = e.swappedIn->baseColor;
        // Starts from the current colour and changes only alpha, so a tint already reached
        // survives the fade.
        e.to = Color{e.from.r, e.from.g, e.from.b, Math::Clamp01(alpha)};
    }
    return Blend(duration);
}

Tween MaterialSwap::Blend(float duration) {
    // All blends share the from and to fields, so only one may run; starting a fade stops a tint
    // where it stands.
    running.Kill();
    // The callback holds a reference it can test, not a bare pointer, and does nothing once this
    // component is gone.
    Ref<MaterialSwap> self(this);
    running = Tweens::Float(0.0f, 1.0f, duration, [self](float t) {
                  if (!self) return;
                  for (Entry& e : self->entries)
                      if (e.swappedIn) e.swappedIn->baseColor = Math::Lerp(e.from, e.to, t);
              }).SetLink(&GetGameObject());
    return running;
}

void MaterialSwap::OnDestroy() { running.Kill(); }

}  // namespace Engine
