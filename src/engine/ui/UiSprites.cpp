#include "engine/ui/UiSprites.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <numbers>

namespace Engine {

namespace {
constexpr std::array<std::string_view, 11> KnownNames{
    UiSprites::Circle, UiSprites::Ring,  UiSprites::RoundedPanel, UiSprites::Coin,     UiSprites::Fish,     UiSprites::Pearl,
    UiSprites::Gear,   UiSprites::Star,  UiSprites::Knob,         UiSprites::SwitchOn, UiSprites::SwitchOff};
constexpr size_t FirstPainted = 3;

struct Rgba {
    float r, g, b, a;
};

// Shapes in unit space: x from 0 (left) to the aspect ratio, y from 0 (bottom) to 1.
using Shape = std::function<bool(float, float)>;

Shape Disc(float cx, float cy, float r) {
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}
Shape Ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) { return ((x - cx) / rx) * ((x - cx) / rx) + ((y - cy) / ry) * ((y - cy) / ry) <= 1.0f; };
}
Shape Polygon(std::vector<std::array<float, 2>> p) {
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
Shape Pill(float x0, float y0, float x1, float y1) {
    const float r = (y1 - y0) * 0.5f, cy = (y0 + y1) * 0.5f;
    return [=](float x, float y) {
        const float px = std::clamp(x, x0 + r, x1 - r);
        return (x - px) * (x - px) + (y - cy) * (y - cy) <= r * r;
    };
}
Shape Minus(Shape a, Shape b) {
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

void PaintCoin(Painter& p) {
    p.Fill(Disc(0.5f, 0.48f, 0.46f), Hex(0xB87A16));   // the edge seen below the face
    p.Fill(Disc(0.5f, 0.52f, 0.44f), Hex(0xF2B233));   // face
    p.Fill(Disc(0.5f, 0.52f, 0.34f), Hex(0xFFD257));   // raised middle
    p.Fill(Polygon({{0.44f, 0.30f}, {0.56f, 0.30f}, {0.56f, 0.74f}, {0.44f, 0.74f}}), Hex(0xD99A22));  // the mark
    p.Fill(Ellipse(0.36f, 0.70f, 0.10f, 0.06f), Hex(0xFFFFFF, 0.55f));  // shine
}

void PaintFish(Painter& p) {
    p.Fill(Polygon({{0.62f, 0.5f}, {0.95f, 0.78f}, {0.88f, 0.5f}, {0.95f, 0.22f}}), Hex(0x3C84C4));  // tail
    p.Fill(Polygon({{0.36f, 0.62f}, {0.50f, 0.84f}, {0.60f, 0.64f}}), Hex(0x3C84C4));                // back fin
    p.Fill(Ellipse(0.42f, 0.5f, 0.36f, 0.22f), Hex(0x5FB0EA));                                    // body
    p.Fill(Ellipse(0.42f, 0.42f, 0.30f, 0.11f), Hex(0xBFE3F8));                                   // belly
    p.Fill(Disc(0.22f, 0.56f, 0.055f), Hex(0xFFFFFF));                                            // eye
    p.Fill(Disc(0.21f, 0.56f, 0.03f), Hex(0x1B2A38));
}

void PaintPearl(Painter& p) {
    p.Fill(Disc(0.5f, 0.5f, 0.42f), Hex(0xCDB7D9));                     // shade
    p.Fill(Disc(0.46f, 0.54f, 0.36f), Hex(0xF4ECF7));                   // lit side
    p.Fill(Ellipse(0.37f, 0.66f, 0.11f, 0.07f), Hex(0xFFFFFF, 0.95f));  // highlight
}

void PaintGear(Painter& p) {
    const Shape gear = [](float x, float y) {
        const float dx = x - 0.5f, dy = y - 0.5f;
        const float d = std::sqrt(dx * dx + dy * dy);
        const float angle = std::atan2(dy, dx);
        const float tooth = std::cos(8.0f * angle) > 0.2f ? 0.45f : 0.35f;
        return d <= tooth && d >= 0.14f;
    };
    p.Fill(gear, Hex(0xFFFFFF));
}

void PaintStar(Painter& p) {
    std::vector<std::array<float, 2>> points;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 ? 0.2f : 0.47f;
        const float a = std::numbers::pi_v<float> * (0.5f + 0.2f * static_cast<float>(i));
        points.push_back({0.5f + r * std::cos(a), 0.48f + r * std::sin(a)});
    }
    p.Fill(Polygon(points), Hex(0xFFC93C));
    p.Fill(Disc(0.5f, 0.48f, 0.12f), Hex(0xFFE38A));
}

void PaintKnob(Painter& p) {
    p.Fill(Disc(0.5f, 0.46f, 0.46f), Hex(0x000000, 0.25f));  // shadow
    p.Fill(Disc(0.5f, 0.52f, 0.44f), Hex(0xFFFFFF));
}

void PaintSwitch(Painter& p, Rgba track) {
    p.Fill(Pill(0.02f, 0.02f, 1.98f, 0.98f), track);
    p.Fill(Minus(Pill(0.02f, 0.02f, 1.98f, 0.98f), Pill(0.08f, 0.12f, 1.92f, 0.98f)), Hex(0x000000, 0.12f));
}

}  // namespace

std::span<const std::string_view> UiSprites::Known() { return KnownNames; }

bool UiSprites::SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool UiSprites::IsKnown(std::string_view name) {
    if (name.empty()) return true;
    return std::any_of(KnownNames.begin(), KnownNames.end(), [&](std::string_view k) { return SameName(k, name); });
}

bool UiSprites::IsPainted(std::string_view name) {
    return std::any_of(KnownNames.begin() + FirstPainted, KnownNames.end(),
                       [&](std::string_view k) { return SameName(k, name); });
}

UiSprites::Painted UiSprites::Paint(std::string_view name, int size) {
    if (!IsPainted(name)) return {};
    size = std::clamp(size, 8, 512);
    const bool wide = SameName(name, SwitchOn) || SameName(name, SwitchOff);
    Painter p(wide ? size * 2 : size, size);
    if (SameName(name, Coin)) PaintCoin(p);
    else if (SameName(name, Fish)) PaintFish(p);
    else if (SameName(name, Pearl)) PaintPearl(p);
    else if (SameName(name, Gear)) PaintGear(p);
    else if (SameName(name, Star)) PaintStar(p);
    else if (SameName(name, Knob)) PaintKnob(p);
    else if (SameName(name, SwitchOn)) PaintSwitch(p, Hex(0x4CC26A));
    else PaintSwitch(p, Hex(0xA3ADB8));
    return p.Done();
}

std::string UiSprites::KnownList() {
    std::string out;
    for (std::string_view k : KnownNames) {
        if (!out.empty()) out += ", ";
        out += k;
    }
    return out;
}

}  // namespace Engine
