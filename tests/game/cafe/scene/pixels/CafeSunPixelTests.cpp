// The shipped cafe drawn on a private virtual display through its own camera, judged at world
// points projected onto the picture: the broad surfaces the midday sun lies on keep their colour
// instead of burning out to one flat orange or red.
// A program of its own (see the fixture).

#include "support/ShippedCafePixels.h"

#include <gtest/gtest.h>

#include <algorithm>

extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace Content::Scripts;

class CafeSunPixels : public TestSupport::ShippedCafePixels {
protected:
    // Judged clear of the HUD at the top and the stick at the bottom: the fixture's open area.
};

// The open deck around the player, between the first kitchen's spot and the serving counter, where
// nothing stands: each plank's top in the sun is a warm wood with no channel burnt out, so the
// planks still part from each other and the shadows on them still show.
TEST_F(CafeSunPixels, TheDeckPlanksKeepTheirWoodInTheSun) {
    const Engine::Vector3 at{3.5f, 0.0f, -1.0f};
    ASSERT_NO_FATAL_FAILURE(LookFrom(at));
    const float top = 0.01f;  // the planks' top
    const Engine::Vector3 deck[] = {{at.x - 1.4f, top, at.z - 0.4f}, {at.x + 1.4f, top, at.z - 0.4f},
                                    {at.x - 1.6f, top, at.z + 1.9f}, {at.x + 1.6f, top, at.z + 1.9f},
                                    {at.x, top, at.z - 1.6f}};
    for (const Engine::Vector3& p : deck) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.z);
        const Pixel c = At(p);
        EXPECT_LT(std::max({c.r, c.g, c.b}), 250) << c.r << "," << c.g << "," << c.b;
        EXPECT_GT(c.r, c.g + 20) << "wood, not sand: " << c.r << "," << c.g << "," << c.b;
        EXPECT_GT(c.g, c.b + 30) << "warm, not grey: " << c.r << "," << c.g << "," << c.b;
    }
}

// The first dining area's red rug, seen past its tables: red in the sun, not orange, not clipped.
TEST_F(CafeSunPixels, TheDiningRugStaysRedInTheSun) {
    const Engine::Vector3 rug{1.5f, 0.03f, -10.0f};  // the first dining area's middle
    // The player stands just off its front edge; the points lie between that edge and the chairs.
    ASSERT_NO_FATAL_FAILURE(LookFrom({rug.x + 1.0f, 0.0f, rug.z - 2.2f}));
    const Engine::Vector3 spots[] = {{rug.x - 1.5f, rug.y, rug.z - 1.2f}, {rug.x, rug.y, rug.z - 1.2f},
                                     {rug.x + 2.5f, rug.y, rug.z - 1.2f}};
    for (const Engine::Vector3& p : spots) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.z);
        const Pixel c = At(p);
        EXPECT_LT(c.r, 250) << c.r << "," << c.g << "," << c.b;
        EXPECT_GT(c.r, c.g + 80) << "red: " << c.r << "," << c.g << "," << c.b;
        EXPECT_GT(c.r, c.b + 80) << "red: " << c.r << "," << c.g << "," << c.b;
    }
}

}  // namespace
