/*
 * Creates particle systems in a test world, advances its time and reads back their particles.
 * Settings are handed over at creation, and a system plays at once by default, so a burst at time
 * 0 is out before the first step. Most tests start from quiet settings and switch on just the
 * feature they measure, which keeps the expected counts exact.
 */
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    TestSupport::TestWorld tw;

    // Takes the settings by value, so one settings object can serve several systems; a parent
    // transform puts the system below another one.
    ParticleSystem* Make(ParticleSystemSettings s, const char* name = "Fx", Transform* parent = nullptr) {
        return tw.Create(name, parent)->AddComponent<ParticleSystem>(std::move(s));
    }
    // A single run without a rate, and lives of 10 seconds that outlast the tests, so counts
    // change only through what a test adds.
    static ParticleSystemSettings Quiet() {
        ParticleSystemSettings s;
        s.rateOverTime = 0.0f;
        s.looping = false;
        s.duration = 2.0f;
        s.startLifetime = {10.0f, 10.0f};
        return s;
    }
};

TEST_F(ParticleSystemTest, BurstsComeOutAtTheirTimeAndRateFillsTheSecond) {
    ParticleSystemSettings s = Quiet();
    s.bursts = {{0.0f, 3}, {0.5f, 7}};
    ParticleSystem* ps = Make(s);
    EXPECT_EQ(ps->ParticleCount(), 3u);  // played on creation; the time-0 burst at once
    tw.StepSeconds(0.45);
    EXPECT_EQ(ps->ParticleCount(), 3u);
    // 0.45 + 0.1 = 0.55 seconds, just past the second burst: 3 + 7 = 10.
    tw.StepSeconds(0.1);
    EXPECT_EQ(ps->ParticleCount(), 10u);

    ParticleSystemSettings r = Quiet();
    r.rateOverTime = 30.0f;
    ParticleSystem* rate = Make(r);
    tw.StepSeconds(1.0);
    // 30 per second over one second, with one particle of slack for where the frame boundaries
    // fall.
    EXPECT_NEAR(static_cast<double>(rate->ParticleCount()), 30.0, 1.0);
}

TEST_F(ParticleSystemTest, NonLoopingSystemEndsAndParticlesDieAtTheirLifetime) {
    ParticleSystemSettings s = Quiet();
    s.duration = 0.5f;
    s.bursts = {{0.0f, 5}};
    s.startLifetime = {1.0f, 1.0f};
    ParticleSystem* ps = Make(s);
    // 0.6 lies between the end of the run at 0.5 and the end of the particles at 1.0: emission is
    // over, yet the system counts as alive until its last particle dies.
    tw.StepSeconds(0.6);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsAlive());
    EXPECT_EQ(ps->ParticleCount(), 5u);
    tw.StepSeconds(0.5);
    EXPECT_EQ(ps->ParticleCount(), 0u);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, StopReachesChildrenUnlessAskedNot) {
    ParticleSystemSettings s;  // looping, playing on creation
    ParticleSystem* parent = Make(s, "Trail");
    ParticleSystem* child = Make(s, "Sparks", &parent->GetTransform());
    // With false only the parent stops; the later call with true takes the child along and clears
    // it.
    parent->Stop(false);
    EXPECT_FALSE(parent->IsPlaying());
    EXPECT_TRUE(child->IsPlaying());
    parent->Play();
    parent->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(child->IsPlaying());
    EXPECT_EQ(child->ParticleCount(), 0u);
    size_t before = parent->ParticleCount();
    tw.StepSeconds(0.5);
    EXPECT_EQ(parent->ParticleCount(), before);  // stopped systems emit nothing
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheirObjectWorldParticlesStay) {
    for (auto space : {ParticleSimulationSpace::Local, ParticleSimulationSpace::World}) {
        ParticleSystemSettings s = Quiet();
        s.simulationSpace = space;
        // Without speed of their own, particles can move only by following the object.
        s.startSpeed = {0.0f, 0.0f};
        s.bursts = {{0.0f, 1}};
        ParticleSystem* ps = Make(s);
        // The burst left at the origin during creation, so this move separates the spaces: a local
        // particle reads x = 5, a world one stays at 0.
        ps->GetTransform().SetPosition({5, 0, 0});
        tw.Step();
        ASSERT_EQ(ps->ParticleCount(), 1u);
        float x = ps->WorldPosition(ps->Particles()[0]).x;
        EXPECT_FLOAT_EQ(x, space == ParticleSimulationSpace::Local ? 5.0f : 0.0f);
        EXPECT_EQ(ps->SimulationSpace(), space);
    }
}

TEST_F(ParticleSystemTest, StartValuesStayInTheirRangesAndReplayWithTheSeed) {
    ParticleSystemSettings s = Quiet();
    s.bursts = {{0.0f, 50}};
    s.startSize = {0.2f, 0.4f};
    s.startSpeed = {1.0f, 2.0f};
    s.startColorA = {1, 0, 0, 1};
    s.startColorB = {0, 0, 1, 1};
    s.coneAngle = 30.0f;
    Random::SetSeed(7);
    ParticleSystem* a = Make(s);
    // The burst draws its random values inside Make, so the seed has to be set again right before
    // the second system.
    Random::SetSeed(7);
    ParticleSystem* b = Make(s);
    for (size_t i = 0; i < a->ParticleCount(); ++i) {
        const Particle& p = a->Particles()[i];
        EXPECT_GE(p.size, 0.2f);
        EXPECT_LE(p.size, 0.4f);
        float speed = Math::Magnitude(p.velocity);
        EXPECT_GE(speed, 1.0f - 1e-4f);
        EXPECT_LE(speed, 2.0f + 1e-4f);
        // The cone angle is measured from the forward axis to the side, not across the whole cone.
        EXPECT_LE(Math::Angle(p.velocity, Math::Forward), 30.0f + 1e-2f);
        // Colours lie on the line from red to blue, so r = 1 - t and b = t add up to 1; drawing
        // each channel separately would break this.
        EXPECT_NEAR(p.color.r + p.color.b, 1.0f, 1e-5f);
        EXPECT_EQ(p.velocity, b->Particles()[i].velocity);
    }
}

}  // namespace
