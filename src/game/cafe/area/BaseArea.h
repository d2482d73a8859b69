#pragma once

#include "engine/di/Injectable.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include "game/frame/save/SavesDataObject.h"

#include <string>

namespace Engine {
class Transform;
}
namespace Content::Scripts::SO {
class PurchaseAnimationSO;
}
namespace Content::Scripts::Storage {
class StorageService;
}
namespace Content::Scripts::Cafe::Markers {
class Marker;
}

namespace Content::Scripts::Cafe::Area {

// Any purchasable part of the cafe: purchased (model shown, function running) or not yet
// (model hidden, its marker offered once the player qualifies). Purchases are permanent.
class BaseArea : public Engine::Injectable<BaseArea> {
public:
    using AreaData = Save::SavesDataObject::AreaSaveDatass::AreaData;

    // Scene data.
    void SetData(Markers::Marker* buyMarker, Engine::Transform* modelHolder);
    void Construct(Content::Scripts::Storage::StorageService& storageService);

    // At load, from the save entry: a purchased area shows its model without animation or event.
    virtual void Init(const AreaData& data);
    void Init(const SO::PurchaseAnimationSO* animationConfig, const Save::SavesDataObject::MarkerData& data);
    virtual void Purchase();
    virtual void Activate();

    bool IsPurchased() const { return isPurchased; }
    Markers::Marker* BuyMarker() const { return buyMarker.Get(); }
    Engine::Transform* ModelHolder() const;
    // The area's identity in the save; empty (with an error line at load) without a marker config.
    const std::string& SaveID() const;

    Engine::Event<> OnPurchased;

protected:
    Save::SavesDataObject& Saves() const;
    Content::Scripts::Storage::StorageService* StorageServiceRef() const { return storageService; }

private:
    Engine::Ref<Markers::Marker> buyMarker;
    Engine::Ref<Engine::GameObject> modelHolder;
    const SO::PurchaseAnimationSO* animationConfig = nullptr;
    Content::Scripts::Storage::StorageService* storageService = nullptr;
    bool isPurchased = false;
    Engine::Subscription completedSubscription;
};

}  // namespace Content::Scripts::Cafe::Area
