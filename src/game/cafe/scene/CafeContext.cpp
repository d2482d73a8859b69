/*
 * Hands the shared services to the components found under a root object, one component type at a
 * time. A type whose required services are null is skipped as a whole, so a partly filled context
 * can still be used.
 */
#include "game/cafe/scene/CafeContext.h"

#include "engine/core/GameObject.h"
#include "game/cafe/items/FoodInventory.h"
#include "game/cafe/items/FoodReceiver.h"
#include "game/cafe/items/FoodReceiverAnimations.h"
#include "game/cafe/player/CharacterMovement.h"
#include "game/cafe/scene/CafeLayers.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/economy/currency/CurrencyReceiver.h"
#include "engine/physics/LayerMask.h"

namespace Content::Scripts::Cafe {

void CafeContext::Inject(Engine::GameObject& root) const {
    // Storages get their collaborators as pointers and are constructed even when these are null;
    // the types below take references and need the check first.
    for (auto* s : root.GetComponentsInChildren<Storage::FoodStackStorage>(true))
        s->Construct(storageService, feedback, itemTemplates);
    if (inputService) {
        for (auto* r : root.GetComponentsInChildren<Items::FoodReceiver>(true)) r->Construct(*inputService);
        for (auto* a : root.GetComponentsInChildren<Items::FoodReceiverAnimations>(true)) a->Construct(*inputService);
        // Movement needs both input and camera, hence the nested test.
        if (cameraService)
            for (auto* m : root.GetComponentsInChildren<Player::Caffe::CharacterMovement>(true))
                m->Construct(*inputService, *cameraService);
    }
    if (storageService)
        for (auto* i : root.GetComponentsInChildren<Items::FoodInventory>(true)) i->Construct(*storageService, feedback);
    if (wallet)
        for (auto* r : root.GetComponentsInChildren<Player::Caffe::CurrencyReceiver>(true)) {
            // The animation may be null here, since only the wallet is tested.
            r->SetData(currencyAnimation, Engine::LayerMask::Of(CafeLayers::Currency));
            r->Construct(*wallet, audioService);
        }
}

}  // namespace Content::Scripts::Cafe
