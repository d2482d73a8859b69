#pragma once

#include "engine/ui/UiSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// The tools the UI's painted icons are drawn with: shapes in unit space and a painter that lays
// them one over the other with soft edges. Internal to the sprite set.
namespace Engine::UiIcons {

struct Rgba {
    float r, g, b, a;
};

// Shapes in unit space: x from 0 (left) to the aspect ratio, y from 0 (bottom) to 1.
using Shape = std::function<bool(float, float)>;

inline Shape Disc(float cx, float cy, float r) {
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}
inline Shape Ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) { return ((x - cx) / rx) * ((x - cx) / rx) + ((y - cy) / ry) * ((y - cy) / ry) <= 1.0f; };
}
inline Shape Polygon(std::vector<std::array<float, 2>> p) {
    return [p = std::move(p)](float x, float y) {
        bool inside = false;
        for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
            if ((p[i][1] > y) != (p[j][1] > y) &&
                x < (p[j][0] - p[i][0]) * (y - p[i][1]) / (p[j][1] - p[i][1]) + p[i][0])
                inside = !inside;
        return inside;
    };
}
// A box with fully rounded ends (a pill) from x0 to x1, y0 to y1.
inline Shape Pill(float x0, float y0, float x1, float y1) {
    const float r = (y1 - y0) * 0.5f, cy = (y0 + y1) * 0.5f;
    return [=](float x, float y) {
        const float px = std::clamp(x, x0 + r, x1 - r);
        return (x - px) * (x - px) + (y - cy) * (y - cy) <= r * r;
    };
}
inline Shape Minus(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) { return a(x, y) && !b(x, y); };
}

// Paints shapes one over the other, each pixel sampled 4 x 4 times for soft edges.
class Painter {
public:
    Painter(int w, int h) : width(w), height(h), px(static_cast<size_t>(w) * h * 4, 0.0f) {}

    void Fill(const Shape& shape, Rgba c) {
        const float unit = static_cast<float>(height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                int hits = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx)
                        hits += shape((static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f) / unit,
                                      (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f) / unit);
                if (hits == 0) continue;
                const float a = c.a * static_cast<float>(hits) / 16.0f;
                float* p = &px[(static_cast<size_t>(y) * width + x) * 4];
                // Straight alpha "over".
                const float outA = a + p[3] * (1.0f - a);
                if (outA <= 0.0f) continue;
                p[0] = (c.r * a + p[0] * p[3] * (1.0f - a)) / outA;
                p[1] = (c.g * a + p[1] * p[3] * (1.0f - a)) / outA;
                p[2] = (c.b * a + p[2] * p[3] * (1.0f - a)) / outA;
                p[3] = outA;
            }
    }

    UiSprites::Painted Done() const {
        UiSprites::Painted out{width, height, std::vector<uint8_t>(px.size())};
        for (size_t i = 0; i < px.size(); ++i)
            out.rgba[i] = static_cast<uint8_t>(std::clamp(px[i], 0.0f, 1.0f) * 255.0f + 0.5f);
        return out;
    }

private:
    int width, height;
    std::vector<float> px;
};

constexpr Rgba Hex(uint32_t rgb, float a = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, a};
}

// A straight bar from (x0, y0) to (x1, y1), `half` wide on each side.
inline Shape Bar(float x0, float y0, float x1, float y1, float half) {
    const float dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
    const float nx = -dy / len * half, ny = dx / len * half;
    return Polygon({{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}});
}

// The icons of the cafe's places (the areas a level opens), by sprite name; false for any other name.
bool PaintPlaceIcon(std::string_view name, Painter& p);

}  // namespace Engine::UiIcons
