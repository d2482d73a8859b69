// The level's light rays: their own random start, a delay in real time, and sweeps back and forth
// that begin towards the start colour.

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/sea/level/ColorRay.h"
#include "game/sea/level/RaysController.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using Content::Scripts::Sea::Level::ColorRay;
using Content::Scripts::Sea::Level::RaysController;
using TestSupport::TestWorld;

class RaysTest : public ::testing::Test {
protected:
    ColorRay* Ray(float duration, float delay) {
        Engine::GameObject* go = tw.Create("Ray");
        sprites.push_back(go->AddComponent<Engine::SpriteRenderer>());
        ColorRay::Settings s;
        s.startColor = {0.0f, 0.2f, 0.4f, 0.0f};
        s.endColor = {1.0f, 1.0f, 1.0f, 0.4f};
        s.animDuration = duration;
        s.startDealy = delay;
        return go->AddComponent<ColorRay>(s);
    }
    void TearDown() override { Engine::Time::SetTimeScale(1.0f); }

    TestWorld tw;
    std::vector<Engine::SpriteRenderer*> sprites;
};

TEST_F(RaysTest, EachRayStartsAtItsOwnBlendFromTheGamesGenerator) {
    Engine::Random::SetSeed(41);
    const float first = Engine::Random::Value(), second = Engine::Random::Value();
    ASSERT_NE(first, second);
    Engine::Random::SetSeed(41);
    ColorRay* a = Ray(2.0f, 0.0f);
    ColorRay* b = Ray(2.0f, 0.0f);
    tw.Create("Rays")->AddComponent<RaysController>(std::vector<ColorRay*>{a, b});
    tw.Step();
    EXPECT_FLOAT_EQ(a->TransitionValue(), first);
    EXPECT_FLOAT_EQ(b->TransitionValue(), second);
    EXPECT_FALSE(a->IsIncrease());
}

// At a quarter of the game's speed a 1 s delay still ends after one real second, and the sweep that
// follows runs on game time: 2 s a sweep at full speed.
TEST_F(RaysTest, TheDelayIsRealTimeThenTheRaySweepsTowardsItsStartColourFirstAndBack) {
    Engine::Random::SetSeed(7);
    ColorRay* ray = Ray(2.0f, 1.0f);
    tw.Create("Rays")->AddComponent<RaysController>(std::vector<ColorRay*>{ray});
    tw.Step();
    const float start = ray->TransitionValue();
    ASSERT_GT(start, 0.05f);
    Engine::Time::SetTimeScale(0.25f);
    tw.Step(58);
    EXPECT_FALSE(ray->IsInit());
    EXPECT_FLOAT_EQ(ray->TransitionValue(), start);
    tw.Step(3);
    EXPECT_TRUE(ray->IsInit());
    Engine::Time::SetTimeScale(1.0f);

    // Down to the start colour first.
    const float before = ray->TransitionValue();
    tw.Step();
    EXPECT_LT(ray->TransitionValue(), before);
    EXPECT_NEAR(before - ray->TransitionValue(), TestWorld::Dt / 2.0f, 1e-5f);
    const int down = tw.StepUntil([&] { return ray->IsIncrease(); });
    ASSERT_GT(down, 0);
    EXPECT_FLOAT_EQ(ray->TransitionValue(), 0.0f);
    EXPECT_EQ(sprites[0]->color, Engine::Color(0.0f, 0.2f, 0.4f, 0.0f));

    // A whole sweep up takes the sweep's two seconds, and ends exactly at the end colour.
    const int up = tw.StepUntil([&] { return !ray->IsIncrease(); });
    EXPECT_NEAR(up * TestWorld::Dt, 2.0f, 2.0f * TestWorld::Dt);
    EXPECT_FLOAT_EQ(ray->TransitionValue(), 1.0f);
    EXPECT_EQ(sprites[0]->color, Engine::Color(1.0f, 1.0f, 1.0f, 0.4f));

    // Half-way back every channel, alpha too, is half-way between the two colours.
    tw.Step(60);
    EXPECT_NEAR(ray->TransitionValue(), 0.5f, 1e-4f);
    const Engine::Color c = sprites[0]->color;
    EXPECT_NEAR(c.r, 0.5f, 1e-4f);
    EXPECT_NEAR(c.g, 0.6f, 1e-4f);
    EXPECT_NEAR(c.b, 0.7f, 1e-4f);
    EXPECT_NEAR(c.a, 0.2f, 1e-4f);
}

}  // namespace
