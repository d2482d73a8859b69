/*
 * Loads the purchasable areas from the save and keeps their markers in step with level and
 * purchases. LoadCafe sorts the areas into per-class lists, restores the purchased flags, connects
 * the markers and then runs CheckOpenConditions, which later runs again on each level change or
 * purchase. SetData and Construct must come before LoadCafe.
 */
#include "game/cafe/area/CafeService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/cafe/area/BaseArea.h"
#include "game/cafe/assistants/KitchenAssistantArea.h"
#include "game/cafe/assistants/WaiterAssistantArea.h"
#include "game/cafe/dining/DiningArea.h"
#include "game/cafe/fridge/Refrigerator.h"
#include "game/cafe/kitchen/KitchenArea.h"
#include "game/cafe/reception/ReceptionArea.h"
#include "game/cafe/marker/Marker.h"
#include "game/config/MarkerSO.h"
#include "game/economy/ExperienceService.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/frame/storage/StorageService.h"

#include <algorithm>

namespace Content::Scripts::Cafe::Area {

using Markers::EMarkerState;

CafeService::CafeService() {
    // The per-class lists, in their fixed order: dining areas, refrigerators, kitchens, kitchen
    // assistant areas, waiter assistant areas, upgrades areas, receptions. The classes not built yet
    // join through RegisterAreaClass when their areas are part of the cafe.
    RegisterAreaClass<DiningArea>();
    RegisterAreaClass<Refrigerator>();
    RegisterAreaClass<KitchenArea>();
    RegisterAreaClass<KitchenAssistantArea>();
    RegisterAreaClass<WaiterAssistantArea>();
    RegisterAreaClass<ReceptionArea>();
}

void CafeService::SetData(const SO::PurchaseAnimationSO* animation, std::vector<BaseArea*> areas) {
    purchaseAnimationConfig = animation;
    // Null entries go here, so the loops over the areas can dereference without a test.
    std::erase(areas, nullptr);
    openableAreas = std::move(areas);
}

void CafeService::Construct(Services::ExperienceService& experience, Content::Scripts::Storage::StorageService& storage) {
    experienceService = &experience;
    storageService = &storage;
}

void CafeService::LoadCafe() {
    if (!experienceService || !storageService) {
        Engine::Log::Error("CafeService: LoadCafe before Construct; the cafe stays closed");
        return;
    }
    purchaseSubscriptions.clear();  // a reload listens afresh
    levelSubscription = experienceService->OnLevelChanged.Add([this] { CheckOpenConditions(); });
    CacheAllAreas();
    Init();
    InitAreas();
}

// Areas are appended in registry order, which is what makes "first match" lookups predictable.
// Indexing creates a list even for a class without areas, so GetAreas then returns an empty list,
// not null. The type test here is what lets GetArea use a static_cast.
void CafeService::CacheAllAreas() {
    for (const auto& [type, isInstance] : cacheOrder) {
        AreaList& list = cachedAreas[type];
        for (BaseArea* area : openableAreas)
            if (isInstance(area)) list.push_back(area);
    }
}

// Restores the purchased flag of every area before any open condition is checked, since an area
// may depend on one that stands later in the list.
void CafeService::Init() {
    auto& areaDatas = storageService->SavesDataObject().AreaDatas();
    for (BaseArea* area : openableAreas) {
        if (area->SaveID().empty())
            Engine::Log::Error("Area \"" + area->GetGameObject().Name() + "\" has no marker config with a save key");
        area->Init(areaDatas.GetData(area->SaveID()));
    }
}

void CafeService::InitAreas() {
    auto& markers = storageService->SavesDataObject().Markers();
    for (BaseArea* area : openableAreas) {
        area->Init(purchaseAnimationConfig, markers.GetData(area->SaveID()));
        purchaseSubscriptions.push_back(area->OnPurchased.Add([this] { CheckOpenConditions(); }));
    }
    // Runs once after the loop, when all markers are initialised and all purchase events are
    // connected, so a free area bought here already triggers a new check.
    CheckOpenConditions();
}

// An empty requirement list passes. A required marker that no registered area owns, or a null one,
// fails and keeps the area closed.
bool CafeService::RequiredMarkersPurchased(const SO::MarkerSO& config) const {
    for (const auto& required : config.RequiredMarkers) {
        const BaseArea* owner = GetAreaByMarker(required.asset);
        if (!owner || !owner->IsPurchased()) return false;
    }
    return true;
}

void CafeService::CheckOpenConditions() {
    if (!experienceService) return;
    // Required levels are compared with the level counted from 1. With CurrentLevel() 2 the shown
    // level is 3: an area requiring 3 opens, one requiring 4 is shown as locked, and one requiring
    // 5 keeps its present state.
    const int shownLevel = experienceService->CurrentLevel() + 1;
    // Index loop: a free area's purchase re-enters this pass, which must not disturb the outer one.
    for (size_t i = 0; i < openableAreas.size(); ++i) {
        BaseArea* area = openableAreas[i];
        Markers::Marker* marker = area->BuyMarker();
        if (area->IsPurchased() || !marker || !marker->Config()) continue;
        // A marker already on offer is left alone, so repeated passes don't set its state again.
        if (marker->CurrentState() == EMarkerState::Available) continue;
        const SO::MarkerSO& config = *marker->Config();
        const bool prerequisites = RequiredMarkersPurchased(config);
        if (prerequisites && shownLevel >= config.RequiredLevel) {
            if (config.Cost <= 0) {
                marker->ChangeState(EMarkerState::Hided);
                // Raises OnPurchased, which runs a nested pass before this call returns. The
                // purchased flag is already set by then, so the nested pass skips this area and
                // the recursion ends.
                area->Purchase();
            } else {
                marker->ChangeState(EMarkerState::Available);
            }
        } else if (prerequisites && config.RequiredLevel == shownLevel + 1) {
            marker->ChangeState(EMarkerState::Locked);
        }
    }
}

// Returns null until the lists have been filled, and also when every purchased kitchen is
// automatic.
KitchenArea* CafeService::GetAvailableKitchen() const {
    return GetArea<KitchenArea>([](KitchenArea* k) { return k->IsPurchased() && !k->IsAutomatic(); });
}

// Compares config addresses, not contents, so two configs with equal values are still different
// markers.
BaseArea* CafeService::GetAreaByMarker(const SO::MarkerSO* config) const {
    if (!config) return nullptr;
    for (BaseArea* area : openableAreas) {
        const Markers::Marker* marker = area->BuyMarker();
        if (marker && marker->Config() == config) return area;
    }
    return nullptr;
}

}  // namespace Content::Scripts::Cafe::Area
