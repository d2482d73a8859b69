/*
 * Holds the list of sprite names the UI accepts and paints the icons among them into pixel
 * buffers. Paint first checks the name against the painted part of the list, then creates a
 * Painter of the right shape, hands it to the one function that fills in that icon, and returns
 * the finished bytes. The place icons are tried through PaintPlaceIcon after the icons drawn here.
 * Nothing is cached, so each Paint call samples the shapes again. Adding an icon takes both an
 * entry in the list and a branch in Paint or PaintPlaceIcon.
 */
#include "engine/ui/UiSprites.h"

#include "engine/ui/UiIconPainter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <numbers>

namespace Engine {

namespace {
using namespace UiIcons;

// Order matters: the names not painted here come first. Keep the array size equal to the number of
// entries, since a larger size would leave empty names at the end, and those would match an empty
// sprite name in IsPainted.
constexpr std::array<std::string_view, 29> KnownNames{
    UiSprites::Circle,   UiSprites::Ring,     UiSprites::RoundedPanel, UiSprites::Coin,   UiSprites::Fish,
    UiSprites::Pearl,    UiSprites::Gear,     UiSprites::Star,         UiSprites::Knob,   UiSprites::SwitchOn,
    UiSprites::SwitchOff, UiSprites::Harpoon1, UiSprites::Harpoon2,    UiSprites::Harpoon3, UiSprites::Heart,
    UiSprites::Bubbles,  UiSprites::Bolt,     UiSprites::Flipper,      UiSprites::Lock,   UiSprites::Arrow,
    UiSprites::Grill,    UiSprites::Table,    UiSprites::Fridge,       UiSprites::Chef,   UiSprites::Waiter,
    UiSprites::Lamp,     UiSprites::Plant,    UiSprites::Parasol,      UiSprites::Bell};
// Index of Coin. It skips Circle, Ring and RoundedPanel, so a new unpainted name must go before
// Coin and raise this number.
constexpr size_t FirstPainted = 3;


void PaintCoin(Painter& p) {
    // Reaches down to y = 0.02 while the face stops at 0.08, so the edge shows mainly at the
    // bottom.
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
    // Smaller than the shade and moved up and left, which leaves the darker rim at the lower
    // right.
    p.Fill(Disc(0.46f, 0.54f, 0.36f), Hex(0xF4ECF7));                   // lit side
    p.Fill(Ellipse(0.37f, 0.66f, 0.11f, 0.07f), Hex(0xFFFFFF, 0.95f));  // highlight
}

void PaintGear(Painter& p) {
    const Shape gear = [](float x, float y) {
        const float dx = x - 0.5f, dy = y - 0.5f;
        const float d = std::sqrt(dx * dx + dy * dy);
        const float angle = std::atan2(dy, dx);
        // The cosine peaks eight times per turn, giving eight teeth. At angle 0 it is 1, so a
        // tooth reaches 0.45; at 22.5 degrees it is -1, so the outline drops to 0.35. Raising the
        // 0.2 threshold narrows the teeth.
        const float tooth = std::cos(8.0f * angle) > 0.2f ? 0.45f : 0.35f;
        // The lower bound leaves the round hole in the middle transparent.
        return d <= tooth && d >= 0.14f;
    };
    p.Fill(gear, Hex(0xFFFFFF));
}

void PaintStar(Painter& p) {
    std::vector<std::array<float, 2>> points;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 ? 0.2f : 0.47f;
        // Starts straight up and turns 36 degrees per point, with outer and inner radii taking
        // turns. Point 0 lands at (0.5, 0.95), and point 5 is the inner corner straight below the
        // centre.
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
    // x runs to 2 here because the switches get a Painter twice as wide as it is high. Only the
    // track is drawn, without a knob.
    p.Fill(Pill(0.02f, 0.02f, 1.98f, 0.98f), track);
    // The inner pill shares the top edge but starts 0.10 higher at the bottom, so the darkening is
    // thickest below and fades out at the top.
    p.Fill(Minus(Pill(0.02f, 0.02f, 1.98f, 0.98f), Pill(0.08f, 0.12f, 1.92f, 0.98f)), Hex(0x000000, 0.12f));
}


// The harpoons lie on the diagonal, butt bottom-left, tip top-right: a point `t` along it (0 butt,
// 1 tip) and `side` across it (positive to the upper left).
std::array<float, 2> Along(float t, float side = 0.0f) {
    constexpr float k = 0.70710678f;
    // Maps t = 0 to (0.1, 0.1) and t = 1 to (0.9, 0.9), keeping a margin at both ends. `k` is one
    // over the square root of two, so `side` is a true distance in unit space, whereas one step of
    // t covers about 1.13.
    const float a = 0.1f + 0.8f * t;
    return {a - side * k, a + side * k};
}

// A triangle: its base is twice `half` wide at baseT, and its point sits at tipT on the line given
// by `side`.
Shape Spearhead(float baseT, float tipT, float half, float side = 0.0f) {
    return Polygon({Along(baseT, side + half), Along(tipT, side), Along(baseT, side - half)});
}

// One harpoon per harpoon level, each a little finer: wood and iron, then barbed steel, then a
// golden three-pronged head with a glow.
void PaintHarpoon(Painter& p, int level) {
    const Rgba shaft = level == 1 ? Hex(0xA8703A) : level == 2 ? Hex(0xB8C4CF) : Hex(0xF2C14E);
    const Rgba head = level == 1 ? Hex(0x8E969E) : level == 2 ? Hex(0xE9EEF2) : Hex(0xFFE9A8);
    const Rgba grip = level == 1 ? Hex(0x5E3B1E) : level == 2 ? Hex(0x2F7FC1) : Hex(0xD2433B);
    // Translucent and therefore first, so that it lies behind the metal.
    if (level == 3) p.Fill(Disc(Along(0.86f)[0], Along(0.86f)[1], 0.17f), Hex(0xFFE27A, 0.35f));  // glow
    // The neck goes a little past the head's base at 0.7, so the two overlap without a gap.
    const auto butt = Along(0.0f), neck = Along(0.74f);
    p.Fill(Bar(butt[0], butt[1], neck[0], neck[1], level == 1 ? 0.03f : 0.035f), shaft);
    const auto g0 = Along(0.04f), g1 = Along(0.26f);
    p.Fill(Bar(g0[0], g0[1], g1[0], g1[1], 0.05f), grip);
    p.Fill(Minus(Disc(butt[0], butt[1], 0.07f), Disc(butt[0], butt[1], 0.04f)), grip);  // the line's ring
    if (level == 3) {
        // The outer prongs end at 0.94, short of the middle one at 1.0. Their heads start at 0.78,
        // before their bars end at 0.8, again to avoid a gap.
        for (float side : {-0.09f, 0.09f}) {
            const auto a = Along(0.66f, side), b = Along(0.8f, side);
            p.Fill(Bar(a[0], a[1], b[0], b[1], 0.022f), shaft);
            p.Fill(Spearhead(0.78f, 0.94f, 0.045f, side), head);
        }
        const auto a = Along(0.66f, -0.1f), b = Along(0.66f, 0.1f);
        p.Fill(Bar(a[0], a[1], b[0], b[1], 0.03f), shaft);  // the crossbar holding the prongs
    }
    p.Fill(Spearhead(0.7f, 1.0f, level == 1 ? 0.07f : 0.085f), head);
    if (level >= 2)
        for (float side : {-1.0f, 1.0f})  // barbs pointing back along the shaft
            p.Fill(Polygon({Along(0.72f, side * 0.03f), Along(0.6f, side * 0.11f), Along(0.78f, side * 0.05f)}), head);
}

void PaintHeart(Painter& p) {
    p.Fill(Disc(0.33f, 0.62f, 0.21f), Hex(0xE5484D));
    p.Fill(Disc(0.67f, 0.62f, 0.21f), Hex(0xE5484D));
    // Two discs and a triangle merge into one outline because they share one opaque colour; with a
    // translucent one the overlaps would show.
    p.Fill(Polygon({{0.13f, 0.56f}, {0.87f, 0.56f}, {0.5f, 0.1f}}), Hex(0xE5484D));
    p.Fill(Ellipse(0.3f, 0.68f, 0.08f, 0.05f), Hex(0xFFFFFF, 0.6f));  // shine
}

void PaintBubbles(Painter& p) {
    // Each row is centre x, centre y and radius.
    const float bubbles[3][3] = {{0.38f, 0.34f, 0.26f}, {0.72f, 0.62f, 0.17f}, {0.46f, 0.82f, 0.11f}};
    for (const auto& b : bubbles) {
        p.Fill(Disc(b[0], b[1], b[2]), Hex(0x7FD3F5, 0.45f));
        // The rim is the outer fifth of the radius. It and the highlight scale with the bubble:
        // for radius 0.26 the highlight sits 0.104 left of and above the centre.
        p.Fill(Minus(Disc(b[0], b[1], b[2]), Disc(b[0], b[1], b[2] * 0.8f)), Hex(0x2E9FD6));
        p.Fill(Ellipse(b[0] - b[2] * 0.4f, b[1] + b[2] * 0.4f, b[2] * 0.25f, b[2] * 0.16f), Hex(0xFFFFFF, 0.9f));
    }
}

void PaintBolt(Painter& p) {
    const std::vector<std::array<float, 2>> bolt{{0.58f, 0.96f}, {0.2f, 0.46f}, {0.46f, 0.46f},
                                                 {0.36f, 0.04f}, {0.8f, 0.58f}, {0.53f, 0.58f}};
    std::vector<std::array<float, 2>> shadow = bolt;
    // y points up, so this moves the copy right and down. It is filled first and only its
    // uncovered edge shows.
    for (auto& pt : shadow) pt = {pt[0] + 0.03f, pt[1] - 0.03f};
    p.Fill(Polygon(shadow), Hex(0xB06A00, 0.8f));
    p.Fill(Polygon(bolt), Hex(0xFFC83A));
}

void PaintFlipper(Painter& p) {
    p.Fill(Polygon({{0.38f, 0.9f}, {0.62f, 0.9f}, {0.64f, 0.6f}, {0.36f, 0.6f}}), Hex(0x1F6F8B));  // foot pocket
    p.Fill(Polygon({{0.36f, 0.62f}, {0.64f, 0.62f}, {0.9f, 0.08f}, {0.7f, 0.14f}, {0.5f, 0.06f}, {0.3f, 0.14f},
                    {0.1f, 0.08f}}),
           Hex(0x2BB3A3));  // blade
    // The further a rib starts from the middle, the more it spreads: 0.42 ends at 0.292 and 0.58
    // at 0.708, following the widening blade.
    for (float x : {0.42f, 0.58f}) p.Fill(Bar(x, 0.6f, x + (x - 0.5f) * 1.6f, 0.16f, 0.018f), Hex(0x1F8A7E));
}

void PaintLock(Painter& p) {
    p.Fill(Minus(Pill(0.27f, 0.36f, 0.73f, 0.96f), Pill(0.36f, 0.45f, 0.64f, 0.87f)), Hex(0xB8C0C8));  // shackle
    p.Fill(Polygon({{0.18f, 0.06f}, {0.82f, 0.06f}, {0.82f, 0.56f}, {0.18f, 0.56f}}), Hex(0xE7A93B));  // body
    p.Fill(Polygon({{0.18f, 0.06f}, {0.82f, 0.06f}, {0.82f, 0.14f}, {0.18f, 0.14f}}), Hex(0xC4872A));
    p.Fill(Disc(0.5f, 0.36f, 0.07f), Hex(0x5A3A12));  // keyhole
    p.Fill(Polygon({{0.46f, 0.34f}, {0.54f, 0.34f}, {0.56f, 0.18f}, {0.44f, 0.18f}}), Hex(0x5A3A12));
}

// Points down at what to tap.
void PaintArrow(Painter& p) {
    // Builds the outline at an offset, so the shadow and the arrow itself cannot differ in shape.
    auto arrow = [](float dx, float dy) {
        return Polygon({{0.36f + dx, 0.96f + dy}, {0.64f + dx, 0.96f + dy}, {0.64f + dx, 0.5f + dy}, {0.86f + dx, 0.5f + dy},
                        {0.5f + dx, 0.06f + dy}, {0.14f + dx, 0.5f + dy}, {0.36f + dx, 0.5f + dy}});
    };
    p.Fill(arrow(0.03f, -0.03f), Hex(0x000000, 0.3f));
    p.Fill(arrow(0.0f, 0.0f), Hex(0xFF8A1F));
    p.Fill(Polygon({{0.42f, 0.92f}, {0.5f, 0.92f}, {0.5f, 0.56f}, {0.42f, 0.56f}}), Hex(0xFFD08A));  // light edge
}

}  // namespace

// The span views an array that lives as long as the program, so callers may keep it.
std::span<const std::string_view> UiSprites::Known() { return KnownNames; }

bool UiSprites::SameName(std::string_view a, std::string_view b) {
    // Lengths are compared first, because std::equal reads as many characters from `b` as `a` has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values other than EOF, which a plain char
               // can hold for non-ASCII text, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool UiSprites::IsKnown(std::string_view name) {
    if (name.empty()) return true;
    return std::any_of(KnownNames.begin(), KnownNames.end(), [&](std::string_view k) { return SameName(k, name); });
}

bool UiSprites::IsPainted(std::string_view name) {
    // An empty name is known but not painted, as no entry in this range is empty.
    return std::any_of(KnownNames.begin() + FirstPainted, KnownNames.end(),
                       [&](std::string_view k) { return SameName(k, name); });
}

UiSprites::Painted UiSprites::Paint(std::string_view name, int size) {
    // Unpainted names give a 0 x 0 result without pixels. The check also lets the last branch
    // below assume a listed name.
    if (!IsPainted(name)) return {};
    // A request for 4 gives 8 and one for 4096 gives 512, so read the real size from the result.
    size = std::clamp(size, 8, 512);
    const bool wide = SameName(name, SwitchOn) || SameName(name, SwitchOff);
    // Shapes are scaled by the height alone, so doubling the width extends x to 2 without
    // stretching anything.
    Painter p(wide ? size * 2 : size, size);
    // SwitchOff has no test of its own: it is what remains once PaintPlaceIcon has refused the
    // name. A listed icon without a branch would come out as that grey track too.
    if (SameName(name, Coin)) PaintCoin(p);
    else if (SameName(name, Fish)) PaintFish(p);
    else if (SameName(name, Pearl)) PaintPearl(p);
    else if (SameName(name, Gear)) PaintGear(p);
    else if (SameName(name, Star)) PaintStar(p);
    else if (SameName(name, Knob)) PaintKnob(p);
    else if (SameName(name, SwitchOn)) PaintSwitch(p, Hex(0x4CC26A));
    else if (SameName(name, Harpoon1)) PaintHarpoon(p, 1);
    else if (SameName(name, Harpoon2)) PaintHarpoon(p, 2);
    else if (SameName(name, Harpoon3)) PaintHarpoon(p, 3);
    else if (SameName(name, Heart)) PaintHeart(p);
    else if (SameName(name, Bubbles)) PaintBubbles(p);
    else if (SameName(name, Bolt)) PaintBolt(p);
    else if (SameName(name, Flipper)) PaintFlipper(p);
    else if (SameName(name, Lock)) PaintLock(p);
    else if (SameName(name, Arrow)) PaintArrow(p);
    else if (!PaintPlaceIcon(name, p)) PaintSwitch(p, Hex(0xA3ADB8));
    return p.Done();
}

std::string UiSprites::KnownList() {
    std::string out;
    for (std::string_view k : KnownNames) {
        // Puts the separator before every name but the first, so none trails at the end.
        if (!out.empty()) out += ", ";
        out += k;
    }
    return out;
}

}  // namespace Engine
