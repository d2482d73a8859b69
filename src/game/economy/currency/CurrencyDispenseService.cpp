/*
 * Throws pooled coins one after another from the player toward a point. SetData supplies the
 * animation numbers and Init builds the pool, so both come before StartDispense. A routine then
 * throws a coin, waits the spawn delay and repeats until it is stopped, and each coin's tween
 * hands it back to the pool on landing. Stopping the routine leaves launched coins alone, because
 * each flight took its target when it was thrown.
 */
#include "game/economy/currency/CurrencyDispenseService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/config/CurrencyDispenseSO.h"

namespace Content::Scripts::Player::Caffe {

// Only the pointer is kept and it is read again for each coin, so the asset must outlive its use
// here.
void CurrencyDispenseService::SetData(const SO::CurrencyDispenseSO* dispenseConfig) { config = dispenseConfig; }

// Without a template an empty object named Coin stands in. The coin stays inactive until the
// pool's get callback has placed it.
Engine::GameObject* CurrencyDispenseService::CreateCoin() {
    Engine::World& world = GetWorld();
    Engine::GameObject* coin = config && config->CoinTemplate ? world.Instantiate(config->CoinTemplate)
                                                              : world.CreateGameObject("Coin");
    coin->SetActive(false);
    return coin;
}

void CurrencyDispenseService::Init(Engine::Transform& player) {
    playerInstance = player.GetGameObject().Self();
    if (!config) Engine::Log::Error("CurrencyDispenseService has no animation config; no coins are thrown");
    // The pool callbacks and tweens hold this Ref and test it before use, since they may run after
    // the component is gone.
    Engine::Ref<CurrencyDispenseService> self(this);
    currencyPool = std::make_unique<CoinPool>(
        PoolSize, [self] { return self ? self->CreateCoin() : nullptr; },
        [self](Engine::GameObject* coin) {
            if (!coin || !self) return;
            Engine::Vector3 offset = self->config ? self->config->Animation.yOffset : Engine::Vector3(0.0f);
            Engine::Vector3 from = self->playerInstance ? self->playerInstance->GetTransform().Position()
                                                        : self->GetTransform().Position();
            // With no parent the coin's flight is not dragged along by another object's movement.
            coin->GetTransform().SetParent(nullptr);
            coin->GetTransform().SetPosition(from + offset);
            // Starts at zero because DispenseCurrency grows the coin to full size during the
            // flight.
            coin->GetTransform().SetLocalScale(Engine::Vector3(0.0f));
            coin->SetActive(true);
        },
        [](Engine::GameObject* coin) {
            if (coin) coin->SetActive(false);
        });
}

float CurrencyDispenseService::StartDispense(const Engine::Vector3& end) {
    endPosition = end;
    StopDispense();
    dispenseRoutine = StartRoutine(ProcessDispense());
    return config ? config->Animation.duration : 0.0f;
}

void CurrencyDispenseService::StopDispense() {
    // Ends the running routine before StartDispense begins another, so two streams never throw
    // side by side.
    if (dispenseRoutine.IsRunning()) StopRoutine(dispenseRoutine);
    dispenseRoutine.Reset();
}

Engine::Routine CurrencyDispenseService::ProcessDispense() {
    // The coins only show the payment: without their flight there is nothing to show.
    while (config && IsActiveAndEnabled()) {
        DispenseCurrency();
        co_await Engine::WaitForSeconds(config->Animation.spawnDelay);
    }
}

void CurrencyDispenseService::DispenseCurrency() {
    if (!currencyPool) {
        Engine::Log::Warning("CurrencyDispenseService: coins thrown before Init; nothing to throw");
        return;
    }
    Engine::GameObject* coin = currencyPool->Get();
    if (!coin) return;
    const SO::CurrencyAnimation animation = config ? config->Animation : SO::CurrencyAnimation{};  // still flight
    const Engine::Vector2 c = Engine::Random::InsideUnitCircle();
    const Engine::Vector3 u = Engine::Random::InsideUnitSphere();
    // Scatters the landing point in x and y only: with a multiplier of 0.5, a random (0.6, -0.2)
    // shifts it by 0.3 and -0.1.
    const Engine::Vector3 target(endPosition.x + c.x * animation.randomDestinationMultiplier,
                                 endPosition.y + c.y * animation.randomDestinationMultiplier, endPosition.z);
    Engine::Transform& t = coin->GetTransform();
    Engine::Sequence flight = Engine::Tweens::CreateSequence();
    flight.Join(Engine::Tweens::Jump(t, target, animation.jumpForce, 1, animation.duration));
    flight.Join(Engine::Tweens::Scale(t, 1.0f, animation.scaleDuration));
    flight.Join(Engine::Tweens::Rotate(t, u * 360.0f, animation.rotationDuration, Engine::RotateMode::Fast));
    flight.SetLink(coin);
    ++coinsInFlight;
    Engine::Ref<CurrencyDispenseService> self(this);
    Engine::Ref<Engine::GameObject> coinRef(coin);
    flight.OnComplete([self, coinRef] {
        if (!self) return;
        // Counted off before the coin is checked, so a coin that no longer exists still leaves the
        // total.
        --self->coinsInFlight;
        if (coinRef && self->currencyPool) self->currencyPool->Return(coinRef.Get());
    });
}

}  // namespace Content::Scripts::Player::Caffe
