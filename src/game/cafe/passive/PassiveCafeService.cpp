/*
 * Works out one batch of passive output from the player level, the config and the purchased areas,
 * then spends it. ProcessPassiveSystem seats visitors first and then hands the refrigerator to
 * GetFoodFromRefrigerator, which limits the cooks' output by the stock, gives the waiters first
 * claim and puts what is left on the kitchen counters. The waiters' share becomes money in
 * ApplyWaiterDeliveredFood, followed by reception rewards. Areas are looked up again on each call
 * and no earlier run is remembered, so calling it twice credits two batches.
 */
#include "game/cafe/passive/PassiveCafeService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/cafe/area/CafeService.h"
#include "game/cafe/assistants/KitchenAssistantArea.h"
#include "game/cafe/assistants/WaiterAssistantArea.h"
#include "game/cafe/dining/DiningArea.h"
#include "game/cafe/dining/SittingPlace.h"
#include "game/cafe/fridge/Refrigerator.h"
#include "game/cafe/kitchen/KitchenArea.h"
#include "game/cafe/passive/PassiveCafeConfig.h"
#include "game/cafe/reception/ReceptionArea.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/cafe/visitors/Visitor.h"
#include "game/cafe/visitors/VisitorFactory.h"
#include "game/cafe/visitors/VisitorsService.h"
#include "game/economy/ExperienceService.h"
#include "game/frame/utils/HelperMethods.h"
#include "game/items/GridCurrencyStorage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace Content::Scripts::Services::Caffe {

using Cafe::Area::BaseArea;
using Cafe::Area::DiningArea;
using Cafe::Area::KitchenArea;
using Cafe::Area::KitchenAssistantArea;
using Cafe::Area::ReceptionArea;
using Cafe::Area::Refrigerator;
using Cafe::Area::WaiterAssistantArea;

namespace {

// A float amount as a whole number, cut toward zero; out-of-range values stop at the int limits
// instead of being undefined.
int Truncate(float value) {
    // NaN fails both comparisons below and would reach the cast, so it has to be caught first.
    if (std::isnan(value)) return 0;
    // As a float this limit rounds up to 2147483648, one past the largest int, so >= stops exactly
    // the values the cast cannot hold.
    if (value >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Callers multiply in 64 bits and narrow only here, so a large staff count stops at the int limit
// instead of overflowing.
int ClampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

template <class T>
const Cafe::Area::CafeService::AreaList& ListOf(const Cafe::Area::CafeService& cafe) {
    // Static, because the function returns a reference that must outlive the call when the cafe
    // has no list for T.
    static const Cafe::Area::CafeService::AreaList none;
    const Cafe::Area::CafeService::AreaList* list = cafe.GetAreas<T>();
    return list ? *list : none;
}

template <class T>
int CountPurchased(const Cafe::Area::CafeService& cafe) {
    int n = 0;
    for (BaseArea* a : ListOf<T>(cafe))
        if (a->IsPurchased()) ++n;
    return n;
}

// Kitchens a cook runs: only they get the batch's cooked food.
bool IsRunByCook(const KitchenArea& kitchen) {
    // The counter is part of the test, so callers may use OutputStorage() without a null check
    // once this returns true.
    const Cafe::Storage::FoodStackStorage* counter = kitchen.OutputStorage();
    return kitchen.IsPurchased() && kitchen.IsAutomatic() && counter;
}

}  // namespace

PassiveCafeService::PassiveCafeService(Storage::StorageService& storage, Cafe::Area::CafeService& cafe,
                                       const SO::PassiveCafeConfig& passiveConfig, ExperienceService& experience,
                                       Cafe::Visitors::VisitorsService& visitors)
    : storageService(storage),
      cafeService(cafe),
      config(passiveConfig),
      experienceService(experience),
      visitorsService(visitors) {}

void PassiveCafeService::Init() { ProcessPassiveSystem(); }

// The two halves are independent: without an automatic reception the food is still processed, and
// with an empty refrigerator the visitors are still seated.
void PassiveCafeService::ProcessPassiveSystem() {
    Refrigerator* refrigerator = FindRefrigerator();
    ReceptionArea* reception = FindAutomaticReception();
    Engine::Log::Info("[PassiveCaffe] - Starting processing");
    if (reception) PreloadVisitors(*reception);
    if (refrigerator && refrigerator->StoredAmount() > 0) {
        Engine::Log::Info("[PassiveCaffe] - Ref founded , processing");
        GetFoodFromRefrigerator(*refrigerator);
    }
}

void PassiveCafeService::PreloadVisitors(ReceptionArea& receptionArea) {
    // Free seats are gathered before the first one is filled, so seating a visitor cannot affect
    // the search.
    std::vector<Cafe::Area::SittingPlace*> seats;
    for (BaseArea* a : ListOf<DiningArea>(cafeService)) {
        auto* dining = static_cast<DiningArea*>(a);
        if (!dining->IsPurchased()) continue;
        for (const auto& seat : dining->Places())
            if (Cafe::Area::SittingPlace* s = seat.Get(); s && s->IsAvailable()) seats.push_back(s);
    }
    if (seats.empty()) return;
    const bool waiters = HasWaiters();
    Cafe::Visitors::VisitorFactory* factory = visitorsService.Factory();
    for (Cafe::Area::SittingPlace* seat : seats) {
        Engine::Log::Info("Preloading visitor in place");
        Engine::Transform* point = seat->SittingPoint();
        // The seat point and the factory are checked before spawning, so no visitor is created
        // without a place to put it.
        Cafe::Visitors::Visitor* visitor = point && factory ? factory->SpawnVisitor() : nullptr;
        if (!visitor) {
            Engine::Log::Warning("[PassiveCaffe] : no visitor or no seat point for \"{}\"; the seat stays free",
                                 seat->GetGameObject().Name());
            continue;
        }
        // Seated like a visitor restored from the save: on the chair facing the table, not walking.
        visitor->SitAt(*point);
        seat->Init(*visitor);
        // Without waiters the reception earns its full reward per seated visitor here. With
        // waiters it earns a reduced share per served dish in GetFoodFromRefrigerator instead, so
        // one run uses only one of the two ways.
        if (!waiters) receptionArea.ProcessReward(experienceService.GetReceptionReward());
    }
}

// With the default config at level 2 a cook makes 3*3 + 3*((1.5*2)*3) = 36. Two cooks make 72, but
// with 50 fish stored the result is 50. No cooks give 0.
int PassiveCafeService::CalculateCookerFood(int cookersAmount, const Refrigerator& refrigerator) const {
    const float level = static_cast<float>(experienceService.CurrentLevel());
    const float capacity = static_cast<float>(config.CookCapacity);
    const float speed = config.PassiveCookSpeed;
    // The fraction is cut per cook, before multiplying by the number of cooks, so each cook adds
    // the same whole amount.
    const int perCooker = Truncate(speed * capacity + speed * ((config.PassiveScale * level) * capacity));
    const int64_t produced = static_cast<int64_t>(cookersAmount) * perCooker;
    return ClampToInt(std::min<int64_t>(refrigerator.StoredAmount(), produced));
}

// With the default config at level 2 a waiter carries 1.5*1.5 + 1.5*(1.5*(1.5*2)) = 9, so two
// waiters carry 18. The refrigerator plays no part here; the caller limits the result by what the
// cooks made.
int PassiveCafeService::CalculateWaiterFood(int waitersAmount) const {
    const float level = static_cast<float>(experienceService.CurrentLevel());
    const float scale = config.WaiterScale;
    const float speed = config.PassiveWaiterSpeedScale;
    const int perWaiter = Truncate(scale * speed + speed * (scale * (config.PassiveWaiterScale * level)));
    return ClampToInt(static_cast<int64_t>(waitersAmount) * perWaiter);
}

// Splits the cooks' output between waiters and counters. With 50 cooked, a waiter capacity of 18
// and room for 20 on the counters, 18 are served, 20 of the remaining 32 are stored, 38 fish are
// removed and 12 stay in the refrigerator.
int PassiveCafeService::GetFoodFromRefrigerator(Refrigerator& refrigerator) {
    const int cookersAmount = CountKitchenAssistants();
    const int waitersAmount = CountWaiterAssistants();
    const bool waiters = waitersAmount > 0;

    int kitchenSpace = 0;
    for (BaseArea* a : ListOf<KitchenArea>(cafeService)) {
        const auto* kitchen = static_cast<const KitchenArea*>(a);
        // A counter that reports negative room counts as zero, so it does not eat into the room of
        // the others.
        if (IsRunByCook(*kitchen)) kitchenSpace += std::max(0, kitchen->OutputStorage()->EmptySpaceAmount());
    }

    const int cookerFood = CalculateCookerFood(cookersAmount, refrigerator);
    const int waiterCapacity = waiters ? CalculateWaiterFood(waitersAmount) : 0;
    int waiterFood = std::min(cookerFood, waiterCapacity);
    const int leftover = std::max(0, cookerFood - waiterCapacity);
    const int kitchenFood = std::min(leftover, kitchenSpace);

    // Served dishes are money on a table: without a bought table they cannot be served, and the
    // fish for them stays in the refrigerator.
    if (waiterFood > 0 && !HasPurchasedDiningArea()) {
        Engine::Log::Warning("[PassiveCaffe] : {} dishes for the waiters but no dining area is bought; they stay in the Ref.",
                             waiterFood);
        // kitchenFood is already fixed at this point, so the dropped dishes do not move to the
        // counters and are not counted in removed.
        waiterFood = 0;
    }

    // Cannot exceed the stock: both shares are cut from cookerFood, which CalculateCookerFood
    // limits to StoredAmount().
    const int removed = waiterFood + kitchenFood;
    Engine::Log::Info("[PassiveCaffe] : Removing {0} from Ref.", removed);
    refrigerator.RemoveFood(removed);

    for (int i = 0; i < kitchenFood; ++i) {
        // Each dish goes to the first cook's counter with room, from the first kitchen again.
        KitchenArea* target = nullptr;
        for (BaseArea* a : ListOf<KitchenArea>(cafeService)) {
            auto* kitchen = static_cast<KitchenArea*>(a);
            if (IsRunByCook(*kitchen) && kitchen->OutputStorage()->HasEmptySpace()) {
                target = kitchen;
                break;
            }
        }
        if (!target) break;
        target->OutputStorage()->SpawnAndAdd();
    }

    // Without waiters waiterFood is 0, so there is no table money or dish reward left to pay.
    if (!waiters) return removed;

    ApplyWaiterDeliveredFood(waiterFood);

    ReceptionArea* reception = FindAutomaticReception();
    Engine::Log::Info("[PassiveCaffe] : Food In Kitchens {0}", kitchenFood);
    Engine::Log::Info("[PassiveCaffe] : Waiter Food {0}", waiterFood);
    if (!reception) {
        if (waiterFood > 0)
            Engine::Log::Warning("[PassiveCaffe] : no automatic reception; the {} served dishes earn it nothing", waiterFood);
        return removed;
    }
    // Rounded down once and then paid per dish: a normal reward of 5 at the default 0.5 gives 2,
    // so 18 dishes pay 36, not 45.
    const int receptionShare = Truncate(config.ReceptionPassiveMod * static_cast<float>(experienceService.GetReceptionReward()));
    for (int i = 0; i < waiterFood; ++i) reception->ProcessReward(receptionShare);
    return removed;
}

void PassiveCafeService::ApplyWaiterDeliveredFood(int waiterFood) {
    if (waiterFood <= 0) return;
    std::vector<DiningArea*> tables;
    for (BaseArea* a : ListOf<DiningArea>(cafeService)) {
        auto* dining = static_cast<DiningArea*>(a);
        // The same condition as in HasPurchasedDiningArea, so a table that let the dishes through
        // there is also found here.
        if (dining->IsPurchased() && dining->CurrencyStorage()) tables.push_back(dining);
    }
    if (tables.empty()) {
        Engine::Log::Warning("[PassiveCaffe] : no bought dining area with a money pile; {} dishes earn nothing", waiterFood);
        return;
    }
    const float payment = config.DishPassivePriceMod * static_cast<float>(experienceService.GetVisitorRewardMoney());
    // A dish pays at least 1, even when the price share is below that or zero.
    const int dishMoney = Truncate(std::max(payment, 1.0f));
    std::vector<DiningArea*> paid;
    for (int i = 0; i < waiterFood; ++i) {
        // Drawn anew for each dish, so one table may be paid several times while another gets
        // nothing.
        DiningArea* dining = HelperMethods::PickRandom(tables);
        Cafe::Currency::GridCurrencyStorage& pile = *dining->CurrencyStorage();
        const int modifier = pile.VisualsModifier();
        pile.AddAmountOnly(dishMoney);
        // The full amount is already added above; this only sets how many pieces appear. 25 money
        // with a modifier of 10 shows 2 pieces, 5 money still shows 1, and a modifier of 0 or less
        // also gives 1 without dividing.
        const int pieces = std::max(1, modifier > 0 ? dishMoney / modifier : 1);
        for (int p = 0; p < pieces; ++p) {
            pile.AddStoredVisuals(1);
            pile.SpawnCurrency();
        }
        Engine::Log::Info("[PassiveCaffe] : Generated money at {0} as {1}", dining->GetGameObject().Name(), dishMoney);
        // Each paid table is listed once, so it is saved once however many dishes it received.
        if (std::find(paid.begin(), paid.end(), dining) == paid.end()) paid.push_back(dining);
    }
    // The additions raise no change notice: without this the money would reach the save only at the
    // pile's next change, while the fish it came from are already gone from the saved refrigerator.
    for (DiningArea* dining : paid) dining->SaveDiningPlace();
}

// Uses the same count as GetFoodFromRefrigerator, which keeps both methods agreed on which way the
// reception is paid.
bool PassiveCafeService::HasWaiters() const { return CountWaiterAssistants() > 0; }

Refrigerator* PassiveCafeService::FindRefrigerator() const {
    return cafeService.GetArea<Refrigerator>([](Refrigerator* r) { return r->IsPurchased(); });
}

ReceptionArea* PassiveCafeService::FindAutomaticReception() const {
    return cafeService.GetArea<ReceptionArea>([](ReceptionArea* r) { return r->IsAutomatic(); });
}

// Keep this in step with the filter in ApplyWaiterDeliveredFood. If it were looser, fish would
// leave the refrigerator with no pile to take their money.
bool PassiveCafeService::HasPurchasedDiningArea() const {
    return cafeService.GetArea<DiningArea>([](DiningArea* d) { return d->IsPurchased() && d->CurrencyStorage(); }) != nullptr;
}

int PassiveCafeService::CountKitchenAssistants() const { return CountPurchased<KitchenAssistantArea>(cafeService); }

int PassiveCafeService::CountWaiterAssistants() const { return CountPurchased<WaiterAssistantArea>(cafeService); }

}  // namespace Content::Scripts::Services::Caffe
