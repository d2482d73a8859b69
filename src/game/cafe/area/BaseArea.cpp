/*
 * Carries an area from its saved state to a purchase. The first Init restores the flag and the
 * model's visibility, the second connects the marker, and the marker's completed progress then
 * leads to Purchase. Purchase records the change, shows the model and tells the listeners.
 */
#include "game/cafe/area/BaseArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/cafe/marker/Marker.h"
#include "game/config/MarkerSO.h"
#include "game/config/PurchaseAnimationSO.h"
#include "game/frame/storage/StorageService.h"

namespace Content::Scripts::Cafe::Area {

namespace {
const std::string NoSaveID;
}

void BaseArea::SetData(Markers::Marker* marker, Engine::Transform* model) {
    buyMarker = marker;
    modelHolder = model ? model->GetGameObject().Self() : Engine::Ref<Engine::GameObject>();
}

void BaseArea::Construct(Content::Scripts::Storage::StorageService& service) { storageService = &service; }

Engine::Transform* BaseArea::ModelHolder() const {
    return modelHolder ? &modelHolder->GetTransform() : nullptr;
}

// Returns a reference, so the fallback is a constant that outlives the call instead of a
// temporary.
const std::string& BaseArea::SaveID() const {
    const Markers::Marker* marker = buyMarker.Get();
    return marker && marker->Config() ? marker->Config()->SaveID : NoSaveID;
}

Save::SavesDataObject& BaseArea::Saves() const { return storageService->SavesDataObject(); }

void BaseArea::Init(const AreaData& data) {
    isPurchased = data.IsPurchased();
    if (modelHolder) modelHolder->SetActive(isPurchased);
}

void BaseArea::Init(const SO::PurchaseAnimationSO* animation, const Save::SavesDataObject::MarkerData& data) {
    animationConfig = animation;
    Markers::Marker* marker = buyMarker.Get();
    if (!marker) {
        Engine::Log::Error("Area \"" + GetGameObject().Name() + "\" has no purchase marker; it can never be bought");
        return;
    }
    marker->Init(data);
    // The subscription is kept in a member, since the callback captures this and must not outlive
    // the area.
    completedSubscription = marker->OnProgressCompleted.Add([this] { Purchase(); });
}

// The save entry and the flag are set before the event, because listeners such as CafeService's
// open check read IsPurchased to unlock dependent areas.
void BaseArea::Purchase() {
    if (storageService) Saves().AreaDatas().SetPurchased(SaveID(), true);
    isPurchased = true;
    Activate();
    if (Engine::GameObject* model = modelHolder.Get()) {
        const SO::PurchaseAnimationSO defaults;
        const SO::PurchaseAnimationSO& a = animationConfig ? *animationConfig : defaults;
        Engine::Transform& t = model->GetTransform();
        // The callback holds its own reference and tests it, as the model may be gone when the
        // tween ends.
        Engine::Ref<Engine::GameObject> modelRef = modelHolder;
        Engine::Tweens::PunchScale(t, Engine::Vector3(0.0f, 1.0f, 0.0f), a.Duration, a.Vibrato, a.Elasticty)
            .SetEase(a.TweenEase)
            .OnComplete([modelRef] {
                // Puts the scale back to exactly 1, so a model under this holder must be authored
                // at scale 1.
                if (modelRef) modelRef->GetTransform().SetLocalScale(Engine::Vector3(1.0f));
            });
    }
    OnPurchased.Invoke();
}

void BaseArea::Activate() {
    if (modelHolder) modelHolder->SetActive(true);
}

}  // namespace Content::Scripts::Cafe::Area
