/*
 * Drives a stream of coins on a simulated clock. A start throws one coin per spawn delay towards
 * an end point, a stop ends the throwing but not the flights, and a landed coin goes back to the
 * pool. The pool is filled from the template during Init, so the fixture completes the config and
 * hands it over before that call.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/config/CurrencyDispenseSO.h"
#include "game/economy/currency/CurrencyDispenseService.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using Content::Scripts::Player::Caffe::CurrencyDispenseService;

class CurrencyDispenseServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        config.Animation.spawnDelay = 0.1f;
        config.Animation.duration = 0.45f;
        config.Animation.randomDestinationMultiplier = 0.5f;
        config.CoinTemplate.name = "Coin";
        // Counts the coins built, not the coins thrown, which lets a test tell reuse from fresh
        // creation.
        config.CoinTemplate.build = [this](Engine::GameObject&) { ++coinsBuilt; };
        player = tw.Create("Player");
        player->GetTransform().SetPosition({1.0f, 0.0f, 2.0f});
        service = tw.Create("CurrencyDispenseService")->AddComponent<CurrencyDispenseService>();
        service->SetData(&config);
        service->Init(player->GetTransform());
    }

    // Declared before the world and so destroyed after it, because the service works from this
    // object by pointer. For the same reason a test can still change a timing after SetUp.
    Content::Scripts::SO::CurrencyDispenseSO config;
    TestSupport::TestWorld tw;
    Engine::GameObject* player = nullptr;
    CurrencyDispenseService* service = nullptr;
    int coinsBuilt = 0;
};

TEST_F(CurrencyDispenseServiceTest, InitFillsAPoolOfTwentyIdleCoinsFromTheTemplate) {
    EXPECT_EQ(coinsBuilt, CurrencyDispenseService::PoolSize);
    ASSERT_NE(service->CurrencyPool(), nullptr);
    EXPECT_EQ(service->CurrencyPool()->IdleCount(), 20u);
    EXPECT_FALSE(service->IsDispensing());
}

TEST_F(CurrencyDispenseServiceTest, AStreamThrowsACoinPerSpawnDelayThatLandsNearTheEndAndReturnsToThePool) {
    const Engine::Vector3 end{5.0f, 1.0f, -3.0f};
    // The returned value is the flight time of one coin, not the length of the stream, which runs
    // until it is stopped.
    EXPECT_FLOAT_EQ(service->StartDispense(end), 0.45f);
    tw.Step();
    ASSERT_EQ(service->CoinsInFlight(), 1);
    tw.StepSeconds(0.4);
    // Coins thrown at 0, 0.1, 0.2, 0.3 and 0.4 s are all still in the air (flight 0.45 s).
    EXPECT_EQ(service->CoinsInFlight(), 5);
    service->StopDispense();
    EXPECT_FALSE(service->IsDispensing());
    tw.StepSeconds(0.6);
    EXPECT_EQ(service->CoinsInFlight(), 0);  // the thrown coins finish their flight
    EXPECT_EQ(service->CurrencyPool()->IdleCount(), 20u);
    EXPECT_EQ(coinsBuilt, 20);  // reused, never more than the pool
    int landed = 0;
    for (Engine::Transform* coin : service->CurrencyPool()->PoolRoot()->Children()) {
        const Engine::Vector3 p = coin->Position();
        // Works because idle coins rest at the origin and no throw can end there: the landing
        // depth is always -3.
        if (p == Engine::Vector3(0.0f)) continue;  // never thrown
        ++landed;
        // The random offset spreads over x and y only, within a radius of 0.5 from the config; the
        // depth is hit exactly. The small extra allows for float rounding.
        EXPECT_LE(glm::length(Engine::Vector2(p.x - end.x, p.y - end.y)), 0.5f + 1e-4f);
        EXPECT_NEAR(p.z, end.z, 1e-4f);
        EXPECT_FALSE(coin->GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(landed, 5);
}

TEST_F(CurrencyDispenseServiceTest, StartingAgainWhileAStreamRunsRestartsItWithoutDoubling) {
    config.Animation.duration = 5.0f;  // nothing lands while we count
    service->StartDispense({0.0f, 0.0f, 5.0f});
    tw.StepSeconds(0.15);
    service->StartDispense({0.0f, 0.0f, 6.0f});
    service->StartDispense({0.0f, 0.0f, 7.0f});
    tw.Step();
    // Coins of the earlier streams are still in the air, so only the difference counts. 0.35 s
    // holds three delays of 0.1 s; three streams side by side would add about nine coins.
    const int before = service->CoinsInFlight();
    tw.StepSeconds(0.35);
    // One stream after the restarts: a coin every 0.1 s, not two or three.
    EXPECT_EQ(service->CoinsInFlight() - before, 3);
}

TEST_F(CurrencyDispenseServiceTest, ThrowingBeforeInitIsRefusedWithoutACrash) {
    auto* bare = tw.Create("Bare")->AddComponent<CurrencyDispenseService>();
    bare->SetData(&config);
    // Without Init there is no pool to take a coin from, so a single throw and a started stream
    // must both come to nothing.
    bare->DispenseCurrency();
    EXPECT_EQ(bare->CoinsInFlight(), 0);
    bare->StartDispense({});
    tw.StepSeconds(0.3);
    EXPECT_EQ(bare->CoinsInFlight(), 0);
}

}  // namespace
