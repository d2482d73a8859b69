#pragma once

namespace Content::Scripts::SO {
class PassiveCafeConfig;
}
namespace Content::Scripts::Services {
class ExperienceService;
}
namespace Content::Scripts::Storage {
class StorageService;
}
namespace Content::Scripts::Cafe::Area {
class CafeService;
class ReceptionArea;
class Refrigerator;
}  // namespace Content::Scripts::Cafe::Area
namespace Content::Scripts::Cafe::Visitors {
class VisitorsService;
}

namespace Content::Scripts::Services::Caffe {

// Credits the cafe, on every cafe start, with one batch of what its automated staff produced while
// the player was away. No clock is involved: the batch depends only on what the cafe owns (cooks,
// waiters, automatic kitchens and reception), the player level and PassiveCafeConfig.
//
// One pass, after the areas are loaded from the save: every free seat gets a seated visitor (with
// an automatic reception), the cooks take raw fish out of the refrigerator, what the waiters can
// carry is served as money on the table piles and reception rewards, and the rest waits cooked on
// the automatic kitchens' counters. Keeps no state between calls.
//
//   passive.ProcessPassiveSystem();  // once per cafe start, by the return settlement
class PassiveCafeService {
public:
    PassiveCafeService(Storage::StorageService& storageService, Cafe::Area::CafeService& cafeService,
                       const SO::PassiveCafeConfig& config, ExperienceService& experienceService,
                       Cafe::Visitors::VisitorsService& visitorsService);

    void Init();
    void ProcessPassiveSystem();

    void PreloadVisitors(Cafe::Area::ReceptionArea& receptionArea);
    // The raw fish taken out of the refrigerator.
    int GetFoodFromRefrigerator(Cafe::Area::Refrigerator& refrigerator);
    int CalculateCookerFood(int cookersAmount, const Cafe::Area::Refrigerator& refrigerator) const;
    int CalculateWaiterFood(int waitersAmount) const;
    void ApplyWaiterDeliveredFood(int waiterFood);
    bool HasWaiters() const;

private:
    Cafe::Area::Refrigerator* FindRefrigerator() const;
    Cafe::Area::ReceptionArea* FindAutomaticReception() const;
    bool HasPurchasedDiningArea() const;
    int CountKitchenAssistants() const;
    int CountWaiterAssistants() const;

    Storage::StorageService& storageService;
    Cafe::Area::CafeService& cafeService;
    const SO::PassiveCafeConfig& config;
    ExperienceService& experienceService;
    Cafe::Visitors::VisitorsService& visitorsService;
};

}  // namespace Content::Scripts::Services::Caffe
