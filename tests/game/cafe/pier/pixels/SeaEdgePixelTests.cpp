// The shipped cafe drawn on a private virtual display through its own camera: what a player sees
// beyond the deck's railings, judged pixel by pixel at world points projected onto the picture.
// A program of its own (see the fixture); the ramp's own tests keep their leak check.

#include "support/ShippedCafePixels.h"

#include <gtest/gtest.h>

#include <algorithm>

extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace Content::Scripts;

class SeaEdgePixels : public TestSupport::ShippedCafePixels {
protected:
    // The points stay near the middle, below the counters and clear of the stick at the bottom.
    SeaEdgePixels() { open = {W / 4, W * 3 / 4, H / 5, H * 93 / 100}; }
};

// At the sea edge beside the walkway the water beyond the rail is sea blue: blue well above red
// and green above red, out to the deep, never the sand's yellow.
TEST_F(SeaEdgePixels, BeyondTheSeaRailingIsWater) {
    const float edge = ramp->GetTransform().Position().z;
    ASSERT_NO_FATAL_FAILURE(LookFrom({0.0f, 0.0f, edge - 0.8f}));
    const Engine::Vector3 water[] = {{-1.0f, -0.35f, edge + 2.5f}, {1.5f, -0.35f, edge + 4.0f},
                                     {-0.5f, -0.35f, edge + 7.0f}, {0.8f, -0.35f, edge + 8.5f}};
    for (const Engine::Vector3& p : water) {
        SCOPED_TRACE(p.z - edge);
        const Pixel c = At(p);
        EXPECT_GT(c.b, c.r + 60) << c.r << "," << c.g << "," << c.b;
        EXPECT_GT(c.g, c.r + 40) << c.r << "," << c.g << "," << c.b;
    }
    // Further out it deepens: darker than the shallows by the shore.
    const Pixel shallows = At(water[0]), deep = At(water[3]);
    EXPECT_LT(deep.r + deep.g, shallows.r + shallows.g) << "the sea does not deepen away from the shore";
}

// On the land side the sand beyond the rail keeps its colour in the sun: warm, and no channel burnt
// out to white, so its facets still show.
TEST_F(SeaEdgePixels, TheSandBeyondTheLandRailingIsNotBurntOut) {
    const float back = -ramp->GetTransform().Position().z;  // the deck is as deep on both sides of its middle
    ASSERT_NO_FATAL_FAILURE(LookFrom({4.0f, 0.0f, back + 0.6f}));
    const Engine::Vector3 sand[] = {{3.5f, -0.25f, back - 1.0f}, {4.8f, -0.25f, back - 1.6f}};
    for (const Engine::Vector3& p : sand) {
        SCOPED_TRACE(p.x);
        const Pixel c = At(p);
        EXPECT_LT(std::max({c.r, c.g, c.b}), 252) << c.r << "," << c.g << "," << c.b;
        EXPECT_GT(c.r, c.b + 40) << c.r << "," << c.g << "," << c.b;
    }
}

}  // namespace
