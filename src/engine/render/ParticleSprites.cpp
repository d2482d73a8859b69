/*
 * Rasterises small white pictures whose shape lives entirely in the alpha channel. Each shape
 * function hands Draw a yes-or-no test for a point, and Draw turns the share of passing samples
 * into soft edges. The result sits in a function-local static, so the first call pays for the
 * drawing and later calls share the same texture; Named maps text onto these functions.
 */
#include "engine/render/ParticleSprites.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace Engine::ParticleSprites {

namespace {

constexpr int Size = 64;     // pixels across
constexpr int Samples = 4;   // per pixel and axis, for the soft edge

// `inside(x, y)` on the square -1..1 with y up.
std::shared_ptr<const Texture> Draw(const std::function<bool(float, float)>& inside) {
    // Starting all bytes at 255 makes every pixel white, so only alpha is written below.
    std::vector<uint8_t> rgba(static_cast<size_t>(Size * Size * 4), 255);
    for (int py = 0; py < Size; ++py)
        for (int px = 0; px < Size; ++px) {
            int hits = 0;
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx) {
                    const float x = ((static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / Samples) / Size) * 2.0f - 1.0f;
                    // Rows run downward while y points up, hence the flip: row 0 samples lie just
                    // under y = 1.
                    const float y = 1.0f - ((static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / Samples) / Size) * 2.0f;
                    hits += inside(x, y) ? 1 : 0;
                }
            // Multiplying before dividing keeps the integer fraction: 8 hits of 16 give 255 * 8 /
            // 16 = 127, and all 16 give 255.
            rgba[static_cast<size_t>((py * Size + px) * 4 + 3)] = static_cast<uint8_t>(255 * hits / (Samples * Samples));
        }
    return std::make_shared<Texture>(Size, Size, std::move(rgba));
}

}  // namespace

std::shared_ptr<const Texture> Heart() {
    static const auto texture = Draw([](float x, float y) {
        // The classic heart curve, scaled to fill the square.
        const float u = x * 1.25f, v = y * 1.25f + 0.15f;
        // The 0.15 added to v shifts the heart down; its lower tip, at u = 0 and v = -1, lands on
        // y = -0.92, still inside the square.
        const float a = u * u + v * v - 1.0f;
        return a * a * a - u * u * v * v * v <= 0.0f;
    });
    return texture;
}

std::shared_ptr<const Texture> Star() {
    static const auto texture = Draw([](float x, float y) {
        const float r = std::sqrt(x * x + y * y);
        const float angle = std::atan2(x, y);  // 0 points up
        const float sector = 2.0f * 3.14159265f / 5.0f;
        float a = std::fmod(std::fabs(angle), sector);
        // Folds the angle onto the nearest tip, 72 degrees apart. At 60 degrees the distance is
        // 12, so a is 12 / 36 = 0.33 and the edge lies at about 0.78, between 0.95 at a tip and
        // 0.45 in a notch.
        a = std::min(a, sector - a) / (sector * 0.5f);  // 0 at a tip, 1 between two tips
        return r <= 0.95f - 0.5f * a;
    });
    return texture;
}

std::shared_ptr<const Texture> Drop() {
    static const auto texture = Draw([](float x, float y) {
        // A disc at the bottom narrowing to a point at the top.
        const float cy = -0.3f, radius = 0.6f;
        if (y <= cy) return x * x + (y - cy) * (y - cy) <= radius * radius;
        // Equals the disc's radius at y = cy, so the two halves join without a step, and falls to
        // 0 at y = 0.95; above that it is negative and nothing passes.
        const float half = radius * (1.0f - (y - cy) / (0.95f - cy));
        return std::fabs(x) <= half;
    });
    return texture;
}

std::shared_ptr<const Texture> Smile() {
    static const auto texture = Draw([](float x, float y) {
        if (x * x + y * y > 0.9f) return false;
        auto eye = [&](float ex) { return (x - ex) * (x - ex) + (y - 0.25f) * (y - 0.25f) < 0.018f; };
        if (eye(-0.32f) || eye(0.32f)) return false;
        const float r = std::sqrt(x * x + (y - 0.05f) * (y - 0.05f));
        // The mouth is the lower part of a ring centred slightly above the middle of the face.
        const bool mouth = y < -0.05f && r > 0.45f && r < 0.6f;
        return !mouth;
    });
    return texture;
}

std::shared_ptr<const Texture> Named(std::string_view name, bool* known) {
    if (known) *known = true;
    if (name == "Heart") return Heart();
    if (name == "Star") return Star();
    if (name == "Drop") return Drop();
    if (name == "Smile") return Smile();
    // "Disc" returns null like an unknown name, so only the flag tells them apart.
    if (name != "Disc" && known) *known = false;
    return nullptr;
}

}  // namespace Engine::ParticleSprites
