/*
 * Paints one of nine pictures into a Painter supplied by the caller, chosen by sprite name. Each
 * picture is a fixed run of fills in unit space, with y going up, and the order of the fills is
 * the depth order: a later opaque shape hides what lies under it, so moving a line changes the
 * picture. The two staff pictures start from a shared figure and then dress it. No state is kept
 * here between calls; the pixels live in the Painter.
 */
#include "engine/ui/UiIconPainter.h"

// The cafe's places as the level-up panel lists them, drawn from the same primitives as the other
// icons: bright, few shapes, readable at 64 px.
namespace Engine::UiIcons {

namespace {

// Corners run round the outline in order; swapping two neighbours would make the polygon cross
// itself.
Shape Box(float x0, float y0, float x1, float y1) { return Polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}); }
// The upper half of a disc: domes, canopies.
Shape Dome(float cx, float cy, float r) { return Minus(Disc(cx, cy, r), Box(cx - r - 0.01f, cy - r - 0.01f, cx + r + 0.01f, cy)); }

void PaintGrill(Painter& p) {
    p.Fill(Bar(0.28f, 0.08f, 0.32f, 0.40f, 0.035f), Hex(0x4A505C));  // legs
    p.Fill(Bar(0.72f, 0.08f, 0.68f, 0.40f, 0.035f), Hex(0x4A505C));
    p.Fill(Ellipse(0.5f, 0.46f, 0.38f, 0.16f), Hex(0x3A404C));      // bowl
    p.Fill(Ellipse(0.5f, 0.52f, 0.36f, 0.12f), Hex(0xFF7A2F));      // embers
    p.Fill(Ellipse(0.5f, 0.53f, 0.24f, 0.07f), Hex(0xFFC04A));
    // The bars start at x = 0.26, 0.42, 0.58 and 0.74, and each leans 0.04 to the right. They come
    // after the embers and before the fish, so the fish lies on top of them.
    for (int i = 0; i < 4; ++i) {                                    // grate
        const float x = 0.26f + 0.16f * static_cast<float>(i);
        p.Fill(Bar(x, 0.43f, x + 0.04f, 0.62f, 0.012f), Hex(0x2A2E36));
    }
    p.Fill(Ellipse(0.5f, 0.66f, 0.16f, 0.07f), Hex(0x5FB0EA));      // a fish cooking on it
    p.Fill(Polygon({{0.64f, 0.66f}, {0.74f, 0.74f}, {0.74f, 0.58f}}), Hex(0x3C84C4));
    p.Fill(Bar(0.42f, 0.78f, 0.46f, 0.92f, 0.02f), Hex(0xFFFFFF, 0.6f));  // smoke
    p.Fill(Bar(0.56f, 0.76f, 0.52f, 0.94f, 0.02f), Hex(0xFFFFFF, 0.5f));
}

void PaintTable(Painter& p) {
    p.Fill(Box(0.06f, 0.12f, 0.22f, 0.46f), Hex(0xE88A3C));         // chairs either side
    p.Fill(Box(0.78f, 0.12f, 0.94f, 0.46f), Hex(0xE88A3C));
    p.Fill(Box(0.47f, 0.14f, 0.53f, 0.56f), Hex(0x8A6A4A));          // leg
    p.Fill(Ellipse(0.5f, 0.14f, 0.18f, 0.05f), Hex(0x8A6A4A));       // foot
    // Slightly larger than the top and 0.03 lower, so it shows as a band under the top's front
    // edge. Both also hide the upper end of the leg, which is why the leg is painted first.
    p.Fill(Ellipse(0.5f, 0.56f, 0.40f, 0.13f), Hex(0xD9C6A5));       // top's rim
    p.Fill(Ellipse(0.5f, 0.59f, 0.38f, 0.11f), Hex(0xFFF6E4));       // top
    p.Fill(Ellipse(0.42f, 0.61f, 0.09f, 0.035f), Hex(0xFFFFFF));      // a plate
    p.Fill(Disc(0.62f, 0.66f, 0.045f), Hex(0x4CC26A));                // a little pot plant
}

void PaintFridge(Painter& p) {
    // The pill is 0.24 high, so its widest line is at y = 0.18, just where the body starts. The
    // body covers the upper half and only the rounded bottom corners stay visible.
    p.Fill(Pill(0.24f, 0.06f, 0.76f, 0.30f), Hex(0x6FA8C8));          // rounded foot
    p.Fill(Box(0.24f, 0.18f, 0.76f, 0.90f), Hex(0x9FD3F0));          // body
    p.Fill(Box(0.24f, 0.60f, 0.76f, 0.63f), Hex(0x6FA8C8));          // door split
    p.Fill(Box(0.64f, 0.66f, 0.69f, 0.82f), Hex(0xFFFFFF));          // handles
    p.Fill(Box(0.64f, 0.34f, 0.69f, 0.54f), Hex(0xFFFFFF));
    p.Fill(Ellipse(0.42f, 0.42f, 0.10f, 0.06f), Hex(0x3C84C4));      // the fish sign
    p.Fill(Polygon({{0.50f, 0.42f}, {0.56f, 0.47f}, {0.56f, 0.37f}}), Hex(0x3C84C4));
}

// Head and shoulders of a member of staff; the clothes and hat tell who.
void PaintPerson(Painter& p, Rgba clothes) {
    // The shoulders reach y = 0.46 and the head starts at 0.31, so the head must be filled second
    // to overlap them.
    p.Fill(Dome(0.5f, 0.08f, 0.38f), clothes);                       // shoulders
    p.Fill(Disc(0.5f, 0.50f, 0.19f), Hex(0xF2C9A0));                // head
    p.Fill(Disc(0.43f, 0.52f, 0.025f), Hex(0x2A2E36));              // eyes
    p.Fill(Disc(0.57f, 0.52f, 0.025f), Hex(0x2A2E36));
    // The box cuts the disc off above y = 0.44, leaving the slice from 0.38 to 0.44 as the mouth.
    p.Fill(Minus(Disc(0.5f, 0.45f, 0.07f), Box(0.40f, 0.44f, 0.60f, 0.56f)), Hex(0xB5523B));  // smile
}

void PaintChef(Painter& p) {
    PaintPerson(p, Hex(0xFFFFFF));
    // Ends at y = 0.30, just under the chin at 0.31, so it can be painted after the figure without
    // covering the face.
    p.Fill(Box(0.33f, 0.05f, 0.67f, 0.30f), Hex(0xE9EEF2));          // apron front
    p.Fill(Box(0.34f, 0.64f, 0.66f, 0.76f), Hex(0xFFFFFF));          // hat band
    p.Fill(Disc(0.38f, 0.82f, 0.12f), Hex(0xFFFFFF));                // hat puffs
    p.Fill(Disc(0.62f, 0.82f, 0.12f), Hex(0xFFFFFF));
    p.Fill(Disc(0.5f, 0.88f, 0.13f), Hex(0xFFFFFF));
    // A thin grey line along the lower edge of the band, needed to part the white hat from the
    // head; it comes last so the band does not cover it.
    p.Fill(Box(0.34f, 0.64f, 0.66f, 0.66f), Hex(0xD6DCE2));
}

void PaintWaiter(Painter& p) {
    PaintPerson(p, Hex(0x2E3A4F));
    p.Fill(Polygon({{0.40f, 0.30f}, {0.60f, 0.30f}, {0.5f, 0.06f}}), Hex(0xFFFFFF));  // shirt
    p.Fill(Polygon({{0.42f, 0.30f}, {0.5f, 0.25f}, {0.42f, 0.20f}}), Hex(0xE0463C));  // bow tie
    p.Fill(Polygon({{0.58f, 0.30f}, {0.5f, 0.25f}, {0.58f, 0.20f}}), Hex(0xE0463C));
    // Same radius as the head but centred 0.12 higher. The flat cut at y = 0.62 becomes the
    // hairline, clear of the eyes, which end at 0.545.
    p.Fill(Dome(0.5f, 0.62f, 0.19f), Hex(0x5A3A24));                 // hair
}

void PaintLamp(Painter& p) {
    // Translucent, so it goes first; painted later it would tint the post and lantern.
    p.Fill(Disc(0.5f, 0.68f, 0.30f), Hex(0xFFE08A, 0.35f));          // glow
    p.Fill(Box(0.47f, 0.06f, 0.53f, 0.56f), Hex(0x4A505C));          // post
    p.Fill(Ellipse(0.5f, 0.07f, 0.16f, 0.04f), Hex(0x4A505C));
    p.Fill(Box(0.38f, 0.54f, 0.62f, 0.80f), Hex(0xFFD257));          // lantern
    p.Fill(Box(0.42f, 0.58f, 0.58f, 0.76f), Hex(0xFFF2B8));
    p.Fill(Polygon({{0.34f, 0.80f}, {0.66f, 0.80f}, {0.5f, 0.92f}}), Hex(0x4A505C));  // cap
}

void PaintPlant(Painter& p) {
    p.Fill(Ellipse(0.34f, 0.62f, 0.10f, 0.24f), Hex(0x3E9E52));      // fronds
    p.Fill(Ellipse(0.66f, 0.62f, 0.10f, 0.24f), Hex(0x3E9E52));
    p.Fill(Ellipse(0.5f, 0.70f, 0.11f, 0.26f), Hex(0x4CC26A));
    p.Fill(Ellipse(0.42f, 0.56f, 0.08f, 0.18f), Hex(0x5BD27A));
    p.Fill(Polygon({{0.28f, 0.40f}, {0.72f, 0.40f}, {0.64f, 0.06f}, {0.36f, 0.06f}}), Hex(0xD9794A));  // pot
    // The rim spans y = 0.36 to 0.44 and is painted last, so it covers both the top edge of the
    // pot and the lower ends of the fronds.
    p.Fill(Box(0.25f, 0.36f, 0.75f, 0.44f), Hex(0xE8925F));          // rim
}

void PaintParasol(Painter& p) {
    p.Fill(Bar(0.5f, 0.06f, 0.5f, 0.72f, 0.025f), Hex(0x8A6A4A));    // pole
    // Dome only makes half circles; this canopy is 0.88 wide and 0.36 high, so an ellipse is cut
    // at its middle instead.
    const Shape canopy = Minus(Ellipse(0.5f, 0.56f, 0.44f, 0.36f), Box(0.0f, 0.0f, 1.0f, 0.56f));
    p.Fill(canopy, Hex(0xFFFFFF));
    for (int i = 0; i < 3; ++i) {  // red panels between white ones
        // Panels start at 0.06, 0.36 and 0.66 and are 0.15 wide, which leaves equal white gaps;
        // the last white strip runs from 0.81 to the canopy's edge at 0.94.
        const float a = 0.06f + 0.30f * static_cast<float>(i);
        // Testing the canopy as well keeps each stripe inside its curved outline.
        p.Fill([=](float x, float y) { return canopy(x, y) && x >= a && x < a + 0.15f; }, Hex(0xE0463C));
    }
    p.Fill(Disc(0.5f, 0.93f, 0.03f), Hex(0x8A6A4A));
    p.Fill(Ellipse(0.5f, 0.07f, 0.22f, 0.04f), Hex(0xF2D9A0));        // sand
}

void PaintBell(Painter& p) {
    p.Fill(Ellipse(0.5f, 0.20f, 0.40f, 0.07f), Hex(0x6A4A34));        // desk
    p.Fill(Box(0.14f, 0.20f, 0.86f, 0.27f), Hex(0x4A505C));          // bell's base
    // Stands on the base's top at y = 0.27 and peaks at 0.57, where the button begins; changing
    // the radius means moving the button too.
    p.Fill(Dome(0.5f, 0.27f, 0.30f), Hex(0xF2B233));                 // dome
    p.Fill(Ellipse(0.40f, 0.42f, 0.07f, 0.05f), Hex(0xFFFFFF, 0.6f)); // shine
    p.Fill(Box(0.47f, 0.57f, 0.53f, 0.66f), Hex(0x4A505C));          // button
    p.Fill(Ellipse(0.5f, 0.67f, 0.07f, 0.03f), Hex(0x4A505C));
}

}  // namespace

// On false nothing has been painted, so the caller can still use the same Painter for another
// picture.
bool PaintPlaceIcon(std::string_view name, Painter& p) {
    using S = UiSprites;
    if (S::SameName(name, S::Grill)) PaintGrill(p);
    else if (S::SameName(name, S::Table)) PaintTable(p);
    else if (S::SameName(name, S::Fridge)) PaintFridge(p);
    else if (S::SameName(name, S::Chef)) PaintChef(p);
    else if (S::SameName(name, S::Waiter)) PaintWaiter(p);
    else if (S::SameName(name, S::Lamp)) PaintLamp(p);
    else if (S::SameName(name, S::Plant)) PaintPlant(p);
    else if (S::SameName(name, S::Parasol)) PaintParasol(p);
    else if (S::SameName(name, S::Bell)) PaintBell(p);
    else return false;
    return true;
}

}  // namespace Engine::UiIcons
