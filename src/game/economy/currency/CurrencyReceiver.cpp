/*
 * Collects money piles near the player and turns them into wallet credit. One routine scans for a
 * pile at a fixed interval and hands its items to a second routine, which launches them one by
 * one. Scanning goes on meanwhile, so several batches can be in the air at once. Each item flies
 * out, then chases the receiver, and only its landing adds the amount to the wallet and destroys
 * it.
 */
#include "game/economy/currency/CurrencyReceiver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioService.h"
#include "game/items/ResourceItem.h"
#include "game/config/ResourceItemSO.h"
#include "game/config/CurrencyAnimationSO.h"
#include "game/economy/Wallet.h"
#include "game/items/GridCurrencyStorage.h"

#include <algorithm>
#include <memory>

namespace Content::Scripts::Player::Caffe {

// Until this is called the mask has every bit set, so the overlap query is not narrowed to the
// currency layer.
void CurrencyReceiver::SetData(const SO::CurrencyAnimationSO* animation, uint32_t layer) {
    config = animation;
    currencyLayer = layer;
}

void CurrencyReceiver::Construct(Wallet& walletService, Services::AudioService* audio) {
    wallet = &walletService;
    audioService = audio;
}

void CurrencyReceiver::Start() { StartRoutine(TryToPickupCurrency()); }

Engine::Routine CurrencyReceiver::TryToPickupCurrency() {
    auto& physics = GetWorld().GetSystem<Engine::PhysicsSystem>();
    while (IsActiveAndEnabled()) {
        // Waiting comes first, so the first scan happens one interval after the start.
        co_await Engine::WaitForSeconds(PickupInterval);
        physics.OverlapSphere(GetTransform().Position(), PickupRadius, overlaps, currencyLayer);
        for (Engine::Collider* c : overlaps) {
            auto* pile = c->GetGameObject().GetComponent<Cafe::Currency::GridCurrencyStorage>();
            if (!pile) continue;
            // Only this pile in this pass, even when it had nothing to give.
            if (auto items = pile->GetAll()) {
                // The batch is launched over many frames, so it is held as Refs that can be tested
                // in case an item disappears before its turn.
                std::vector<Engine::Ref<Cafe::Items::ResourceItem>> refs(items->begin(), items->end());
                // Added for the whole batch up front; HandleCurrency takes off items already gone
                // and FlyIn takes off each one that lands.
                itemsInFlight += static_cast<int>(refs.size());
                StartRoutine(HandleCurrency(std::move(refs)));
            }
            break;
        }
    }
}

Engine::Routine CurrencyReceiver::HandleCurrency(std::vector<Engine::Ref<Cafe::Items::ResourceItem>> items) {
    int count = 0;
    for (auto& ref : items) {
        Cafe::Items::ResourceItem* item = ref.Get();
        if (!item) {
            --itemsInFlight;
            continue;
        }
        ++count;
        // The count restarts with each batch: with maxSounds at 10, coins 1 to 9 sound and later
        // ones fly silently.
        if (count < maxSounds) {
            ++soundsPlayed;
            if (audioService)
                audioService->PlayFxSound(Services::AudioService::ESoundFxType::MoneyPickup, GetTransform().Position());
        }
        FlyIn(*item);
        // Staggers the launches: at 0.02 s, 50 coins take about one second to leave.
        co_await Engine::WaitForSeconds(delay);
    }
}

void CurrencyReceiver::FlyIn(Cafe::Items::ResourceItem& item) {
    const SO::CurrencyAnimationSO still;  // no animation asset: the coins go straight in
    const SO::CurrencyAnimationSO& a = config ? *config : still;
    Engine::Transform& t = item.GetTransform();
    // As a child of the receiver, the item makes its fly-out in local space and so moves along
    // with the player.
    t.SetParent(&GetTransform(), true);

    Engine::Vector3 v = Engine::Random::OnUnitSphere();
    const Engine::Vector3 local = t.LocalPosition();
    // Only x and z of the random direction are used; the height is fixed. With a radius of 2, a
    // v.x of 0.5 moves the coin 1 unit sideways.
    const Engine::Vector3 outPoint(local.x + v.x * a.FlyOutRadius, local.y + a.FlyOutHeight,
                                   local.z + v.z * a.FlyOutRadius);
    auto randomAngles = [] {
        return Engine::Vector3(Engine::Random::Range(0.0f, 360.0f), Engine::Random::Range(0.0f, 360.0f),
                               Engine::Random::Range(0.0f, 360.0f));
    };
    Engine::GameObject* go = &item.GetGameObject();
    Engine::Ref<Cafe::Items::ResourceItem> itemRef(&item);
    Engine::Ref<CurrencyReceiver> self(this);

    Engine::Sequence s = Engine::Tweens::CreateSequence();
    s.Append(Engine::Tweens::LocalMove(t, outPoint, a.FlyOutDuration).SetEase(a.FlyOutEase));
    s.Join(Engine::Tweens::LocalRotate(t, randomAngles(), a.FlyOutDuration, Engine::RotateMode::FastBeyond360)
               .SetEase(a.FlyOutEase));
    s.Join(Engine::Tweens::Scale(t, a.FlyOutScale, a.FlyOutDuration).SetEase(a.FlyOutEase));
    // Chases the receiver, which may walk on while the coin flies.
    s.Append(Engine::Tweens::Float(0.0f, 1.0f, a.FlyInDuration, [itemRef, self](float f) {
                 if (!itemRef || !self) return;
                 Engine::Transform& tr = itemRef->GetTransform();
                 const Engine::Vector3 target = self->GetTransform().Position() + Engine::Vector3(0.0f, 1.0f, 0.0f);
                 // Mixes from the current position, not the starting one, so each step covers the
                 // fraction f of what is left: 4 units away at f = 0.25 moves 1 and leaves 3. At f
                 // = 1 the coin is on the target wherever the player has gone. The clamp keeps an
                 // ease that leaves 0 to 1 from overshooting.
                 tr.SetPosition(glm::mix(tr.Position(), target, std::clamp(f, 0.0f, 1.0f)));
             }).SetEase(a.FlyInEase));
    s.Join(Engine::Tweens::LocalRotate(t, randomAngles(), a.FlyInDuration, Engine::RotateMode::FastBeyond360)
               .SetEase(a.FlyInEase));
    s.Join(Engine::Tweens::Scale(t, a.FlyInScale, a.FlyInDuration).SetEase(a.FlyInEase));
    s.SetLink(go);
    // The kind and amount are read from the item here, so the credit must come before Destroy. An
    // item without a config counts as money.
    s.OnComplete([itemRef, self] {
        if (!itemRef || !self) return;
        --self->itemsInFlight;
        const auto& kind = itemRef->Config();
        if (self->wallet)
            self->wallet->Add(kind ? kind->ResourceType() : SO::EResourceType::Money, itemRef->Amount());
        self->GetWorld().Destroy(&itemRef->GetGameObject());
    });
}

}  // namespace Content::Scripts::Player::Caffe
