#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Content::Scripts::Sea {
class Damageable;
}

namespace Content::Scripts::Sea::Weapons {

// A pooled harpoon in flight: it flies in a straight line at 25 units a second to the point its
// target stood on when the gun fired, hurts that target there whatever became of it meanwhile
// (a fish killed by an earlier harpoon still takes the hit), then goes back to its pool. A target
// whose object is gone by then is not touched.
//
//     bullet->Init(muzzle, fishPosition, damage, &fish->GetFishHealth(), fish);
class Bullet : public Engine::Component {
public:
    static constexpr float Speed = 25.0f;  // units per second

    // Template data: the harpoon model, turned so its forward axis runs along the flight.
    void SetData(Engine::Transform* meshTransform);

    // `life` is the object that owns `damageable`; without one the damageable is trusted to outlive
    // the flight.
    virtual void Init(const Engine::Vector3& startPoint, const Engine::Vector3& endPoint, float damage,
                      Damageable* damageable, const Engine::Object* life = nullptr);
    // Back to the pool.
    void Disable();

    bool IsFlying() const { return flying; }
    Engine::Transform* Mesh() const;

protected:
    // The harpoon has reached its end point.
    virtual void Arrive();

private:
    Engine::Ref<Engine::GameObject> mesh;
    Damageable* target = nullptr;
    Engine::Ref<const Engine::Object> targetLife;
    bool targetTracked = false;
    float harpoonDamage = 0.0f;
    Engine::Vector3 flightStart{0.0f};
    Engine::Vector3 flightEnd{0.0f};
    bool flying = false;
};

}  // namespace Content::Scripts::Sea::Weapons
