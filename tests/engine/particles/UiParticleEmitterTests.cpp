/*
 * Fires bursts from a spawn position towards an attractor and checks when particles arrive and
 * what the emitter reports. Two listeners write arrivals and the end of a burst into one journal,
 * so tests can check order as well as number. A test sets the burst, calls Play and then advances
 * the world, which moves the particles.
 */
#include "engine/particles/UiParticleEmitter.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

class UiParticleEmitterTest : public ::testing::Test {
protected:
    TestSupport::TestWorld tw;
    UiParticleEmitter* emitter = nullptr;
    std::vector<std::string> journal;
    // Declared last and therefore destroyed first: the subscriptions end before the journal their
    // callbacks write to and before the world.
    std::vector<Engine::Subscription> listening;

    void SetUp() override {
        emitter = tw.Create("Drop")->AddComponent<UiParticleEmitter>();
        emitter->SetSpawnPosition({100, 100});
        emitter->SetAttractor({{500, 900}, {40, 40}});
        listening.push_back(emitter->OnParticleArrived.Add([this] { journal.push_back("tick"); }));
        listening.push_back(emitter->OnLastParticleArrived.Add([this] { journal.push_back("last"); }));
    }
    int Count(const std::string& what) const { return static_cast<int>(std::count(journal.begin(), journal.end(), what)); }
};

TEST_F(UiParticleEmitterTest, BurstOfTwentyReportsTwentyArrivalsThenOneLast) {
    emitter->SetBurst(20);
    emitter->Play();
    ASSERT_EQ(emitter->FlyingCount(), 20u);
    tw.Step(2);
    EXPECT_TRUE(journal.empty());  // nothing arrives in the first frames
    tw.StepSeconds(3.0);
    // 20 arrivals plus one closing report; the extra second below shows that neither repeats.
    ASSERT_EQ(journal.size(), 21u);
    EXPECT_EQ(Count("tick"), 20);
    EXPECT_EQ(journal.back(), "last");
    EXPECT_FALSE(emitter->IsPlaying());
    tw.StepSeconds(1.0);
    EXPECT_EQ(journal.size(), 21u);
}

TEST_F(UiParticleEmitterTest, ParticlesLandOnTheAttractorWhereverItMoved) {
    emitter->SetBurst(5);
    emitter->Play();
    // Ten frames put the particles in flight towards the old target before it moves.
    tw.Step(10);
    emitter->SetAttractor({{-300, 40}, {10, 10}});
    Vector2 lastSeen{0.0f};
    tw.StepUntil([&] {
        // An arrived particle is still listed with its landing position, so the predicate notes it
        // before looking for the tick.
        for (const UiParticle& p : emitter->Particles())
            if (p.arrived) lastSeen = p.position;
        return Count("tick") > 0;
    });
    EXPECT_EQ(lastSeen, Vector2(-300, 40));
}

TEST_F(UiParticleEmitterTest, RestartFromTheLastArrivalRunsTheNextBurst) {
    // A pooled drop is reused from its own last-arrival callback.
    int restarts = 0;
    Engine::Subscription restart = emitter->OnLastParticleArrived.Add([&] {
        // Only the first end starts another burst, or the callback would restart the emitter
        // forever. The totals are 4 + 3 ticks and two ends.
        if (restarts++ == 0) {
            emitter->SetBurst(3);
            emitter->Play();
        }
    });
    emitter->SetBurst(4);
    emitter->Play();
    tw.StepSeconds(5.0);
    EXPECT_EQ(Count("tick"), 7);
    EXPECT_EQ(Count("last"), 2);
}

TEST_F(UiParticleEmitterTest, CancelledBurstsReportNothingMore) {
    for (int variant = 0; variant < 2; ++variant) {
        journal.clear();
        // Does nothing in the first round; it matters when an earlier round has left the object
        // switched off.
        emitter->GetGameObject().SetActive(true);
        emitter->SetBurst(10);
        emitter->Play();
        tw.StepSeconds(0.3);
        if (variant == 0) emitter->Clear();
        else emitter->GetGameObject().SetActive(false);
        tw.StepSeconds(3.0);
        // Only the end report is checked, since some particles may have landed before the burst
        // was cancelled.
        EXPECT_EQ(Count("last"), 0) << "variant " << variant;
        EXPECT_EQ(emitter->FlyingCount(), 0u);
    }
}

TEST_F(UiParticleEmitterTest, EmptyBurstStillReportsItsEnd) {
    LogCapture log;
    // A negative count warns and acts as an empty burst, which has no arrivals but still reports
    // its end.
    emitter->SetBurst(-3);
    EXPECT_EQ(log.CountAtLevel(LogLevel::Warning), 1);
    emitter->Play();
    tw.Step();
    EXPECT_EQ(journal, std::vector<std::string>{"last"});
}

TEST_F(UiParticleEmitterTest, DelayedBurstLeavesAtItsTime) {
    emitter->SetBurst(2, 0.5f);
    emitter->Play();
    // 0.4 is short of the 0.5 delay and 0.6 in total is past it.
    tw.StepSeconds(0.4);
    EXPECT_TRUE(emitter->Particles().empty());
    tw.StepSeconds(0.2);
    EXPECT_EQ(emitter->Particles().size(), 2u);
}

}  // namespace
