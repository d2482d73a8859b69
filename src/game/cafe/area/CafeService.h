#pragma once

#include "engine/di/Injectable.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <functional>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Content::Scripts::SO {
class MarkerSO;
class PurchaseAnimationSO;
}  // namespace Content::Scripts::SO
namespace Content::Scripts::Services {
class ExperienceService;
}
namespace Content::Scripts::Storage {
class StorageService;
}

namespace Content::Scripts::Cafe::Area {

class BaseArea;
class KitchenArea;
class ReceptionArea;
class DiningArea;
class Refrigerator;

// The registry of the cafe's purchasable areas: loads them from the save, decides which markers are
// offered (again on every level change and purchase) and answers the lookups of the other services.
class CafeService : public Engine::Injectable<CafeService> {
public:
    using AreaList = std::vector<BaseArea*>;

    // Scene data: every purchasable area, in the registry order every lookup uses.
    void SetData(const SO::PurchaseAnimationSO* purchaseAnimationConfig, std::vector<BaseArea*> openableAreas);
    void Construct(Services::ExperienceService& experienceService, Content::Scripts::Storage::StorageService& storageService);

    void LoadCafe();
    void CacheAllAreas();
    void CheckOpenConditions();

    // Adds a class to the per-class lists, after those already there (the cafe's own classes are
    // registered at construction, in their fixed order).
    template <class T>
    void RegisterAreaClass() {
        const std::type_index key(typeid(T));
        for (const auto& c : cacheOrder)
            if (c.first == key) return;
        cacheOrder.emplace_back(key, [](BaseArea* a) { return dynamic_cast<T*>(a) != nullptr; });
    }

    // The list for class T, or null when T has none.
    template <class T>
    const AreaList* GetAreas() const {
        auto it = cachedAreas.find(std::type_index(typeid(T)));
        return it == cachedAreas.end() ? nullptr : &it->second;
    }

    // The first area of T's list, in registry order, for which the predicate holds.
    template <class T, class P>
    T* GetArea(P&& predicate) const {
        const AreaList* list = GetAreas<T>();
        if (!list) return nullptr;
        for (BaseArea* a : *list)
            if (T* t = static_cast<T*>(a); predicate(t)) return t;
        return nullptr;
    }

    // A purchased dining area with a free seat (the visitor queue seats its front visitor there).
    template <class T = DiningArea>
    T* GetFreeDiningPlace() const {
        return GetArea<T>([](T* a) { return a->IsPurchased() && a->HasEmptySpace(); });
    }
    // A purchased dining area with a reserved or occupied seat (guidance).
    template <class T = DiningArea>
    T* GetBusyDiningArea() const {
        return GetArea<T>([](T* a) { return a->IsPurchased() && a->BusyPlace(); });
    }
    // A purchased refrigerator holding at least one item (the kitchen assistant).
    template <class T = Refrigerator>
    T* GetAvailableRefrigerator() const {
        return GetArea<T>([](T* a) { return a->IsPurchased() && a->StoredAmount() > 0; });
    }
    // A purchased kitchen the player cooks at (not served by an assistant).
    KitchenArea* GetAvailableKitchen() const;
    // The area whose marker has exactly this config, purchased or not.
    BaseArea* GetAreaByMarker(const SO::MarkerSO* config) const;

    const std::vector<BaseArea*>& OpenableAreas() const { return openableAreas; }

    CafeService();

private:
    void Init();
    void InitAreas();
    bool RequiredMarkersPurchased(const SO::MarkerSO& config) const;

    const SO::PurchaseAnimationSO* purchaseAnimationConfig = nullptr;
    std::vector<BaseArea*> openableAreas;
    std::unordered_map<std::type_index, AreaList> cachedAreas;
    std::vector<std::pair<std::type_index, std::function<bool(BaseArea*)>>> cacheOrder;
    Services::ExperienceService* experienceService = nullptr;
    Content::Scripts::Storage::StorageService* storageService = nullptr;
    Engine::Subscription levelSubscription;
    std::vector<Engine::Subscription> purchaseSubscriptions;
};

}  // namespace Content::Scripts::Cafe::Area
