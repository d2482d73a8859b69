#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/frame/pool/AbstractPool.h"

#include <memory>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Content::Scripts::SO {
class CurrencyDispenseSO;
}

namespace Content::Scripts::Player::Caffe {

// Throws a stream of coins from the player to a point (a marker being paid). Purely visual: the
// marker takes the money from the wallet itself while the stream runs.
class CurrencyDispenseService : public Engine::Component {
public:
    static constexpr int PoolSize = 20;
    using CoinPool = Pool::AbstractPool<Engine::GameObject*>;

    void SetData(const SO::CurrencyDispenseSO* config);
    // Once the player exists: the coins start at the player's position. Creates the coin pool.
    void Init(Engine::Transform& playerInstance);

    // Restarts the stream toward the point; returns one coin's flight time.
    float StartDispense(const Engine::Vector3& endPosition);
    // Coins already thrown finish their flight.
    void StopDispense();
    void DispenseCurrency();

    bool IsDispensing() const { return dispenseRoutine.IsRunning(); }
    const CoinPool* CurrencyPool() const { return currencyPool.get(); }
    // Coins thrown and not yet back in the pool.
    int CoinsInFlight() const { return coinsInFlight; }

private:
    Engine::Routine ProcessDispense();
    Engine::GameObject* CreateCoin();

    const SO::CurrencyDispenseSO* config = nullptr;
    Engine::Ref<Engine::GameObject> playerInstance;
    std::unique_ptr<CoinPool> currencyPool;
    Engine::RoutineHandle dispenseRoutine;
    Engine::Vector3 endPosition{0.0f};
    int coinsInFlight = 0;
};

}  // namespace Content::Scripts::Player::Caffe
