#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

#include <vector>

namespace Content::Scripts::Cafe::Items {
class ResourceItem;
}
namespace Content::Scripts::Cafe::Storage {
class FoodStackStorage;
}

namespace Content::Scripts::Cafe::View {

// Tints every other item of a stack (the second, the fourth...) and turns its base a little, so a
// pile of white plates seen from above reads plate by plate and its count at a glance. An item
// that leaves the stack gets its own colour and its straight base back, whatever stack it goes to
// next.
//   go->AddComponent<StackTint>(stack);
class StackTint : public Engine::Component {
public:
    // Multiplies the base (a white plate turns pale sea blue).
    static inline const Engine::Color AlternateTint{0.5f, 0.78f, 0.9f, 1.0f};
    // Degrees the base of every other item is turned about the vertical: its corners peek out.
    static constexpr float AlternateTurn = 14.0f;

    explicit StackTint(Storage::FoodStackStorage* storage, const Engine::Color& alternate = AlternateTint);

    void Start() override;
    // Tints the items by their place in the stack and gives back the colour of those that left.
    void Refresh();

private:
    Engine::Ref<Storage::FoodStackStorage> storage;
    Engine::Color alternate;
    std::vector<Engine::Ref<Items::ResourceItem>> tinted;
    Engine::Subscription changedSubscription;
};

}  // namespace Content::Scripts::Cafe::View
