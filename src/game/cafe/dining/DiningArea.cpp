/*
 * Runs a group of seats that share one money pile, from restoring a save to paying for finished
 * meals. Scene parts and services must be set before Init, which seats the saved visitors, refills
 * the pile and only then subscribes to the seats, the pile and the level. From there events drive
 * the area: a seat that gains a visitor, starts a meal or finishes one leads to a save, and a
 * finished meal first pays the pile and hands the seat to the visitors service. Food comes in
 * through CanReceive and TryMoveToReceiver, which test the plates' locks.
 */
#include "game/cafe/dining/DiningArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/cafe/dining/PileReward.h"
#include "game/cafe/dining/SittingPlace.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/cafe/visitors/Visitor.h"
#include "game/cafe/visitors/VisitorFactory.h"
#include "game/cafe/visitors/VisitorsService.h"
#include "game/economy/ExperienceService.h"
#include "game/items/GridCurrencyStorage.h"

#include <algorithm>

namespace Content::Scripts::Cafe::Area {

// Null seats are dropped, so the seat count covers real seats only. A seat can still be destroyed
// later, which is why the loops test seat.Get() again.
void DiningArea::SetDiningData(const Parts& parts) {
    sittingPlaces.clear();
    for (SittingPlace* seat : parts.sittingPlaces)
        if (seat) sittingPlaces.emplace_back(seat);
    gridCurrencyStorage = parts.gridCurrencyStorage;
    receiveCollider = parts.receiveCollider;
    waiterArrivePoint = parts.waiterArrivePoint ? parts.waiterArrivePoint->GetGameObject().Self()
                                                : Engine::Ref<Engine::GameObject>();
    tutorialTarget = parts.tutorialTarget ? parts.tutorialTarget->GetGameObject().Self() : Engine::Ref<Engine::GameObject>();
    processingTime = parts.processingTime;
    startingProcessingTime = parts.startingProcessingTime;
}

// Keeps plain pointers, so both services must outlive the area; Init stops early without them.
void DiningArea::Construct(Visitors::VisitorsService& visitors, Services::ExperienceService& experience) {
    visitorsService = &visitors;
    experienceService = &experience;
}

Engine::Transform* DiningArea::WaiterArrivePoint() const {
    return waiterArrivePoint ? &waiterArrivePoint->GetTransform() : nullptr;
}

Engine::Transform* DiningArea::TutorialTarget() const {
    return tutorialTarget ? &tutorialTarget->GetTransform() : nullptr;
}

void DiningArea::Init(const AreaData& data) {
    // `data` is the live save entry: read everything before anything of this area saves.
    const int savedVisitors = data.Visitors;
    const int savedVisuals = data.InputResources;
    const int savedAmount = data.OutputResources;

    Engine::Collider* collider = receiveCollider.Get();
    if (!collider) Engine::Log::Error("Dining area \"{}\" has no receive collider; no food can reach it", GetGameObject().Name());
    BaseArea::Init(data);
    // Comes after BaseArea::Init because it reads the purchase state. An area not yet bought keeps
    // its collider off until Purchase.
    if (collider) collider->SetEnabled(IsPurchased());
    if (!experienceService || !visitorsService) {
        Engine::Log::Error("Dining area \"{}\" is not wired to the visitors and experience; it stays empty",
                           GetGameObject().Name());
        return;
    }
    // Drops handlers left by an earlier Init; the seat handlers are appended below and would
    // otherwise run twice per event.
    Unsubscribe();

    // Level 0 has its own eating time, which SetProcessingTime replaces at the first level change.
    const float eatingTime = experienceService->CurrentLevel() == 0 ? startingProcessingTime : processingTime;
    for (const auto& seat : sittingPlaces)
        if (SittingPlace* s = seat.Get()) s->SetProcessingTime(eatingTime);

    // Seating raises each seat's OnInit. The area has no seat handlers yet, so this cannot write a
    // save while the pile is still unfilled.
    RestoreVisitors(savedVisitors);

    if (Currency::GridCurrencyStorage* pile = gridCurrencyStorage.Get()) {
        pile->ForceSet(savedVisuals, savedAmount);
        // Added after ForceSet, so that filling the pile from the save cannot trigger another
        // save.
        pileSubscription = pile->OnAmountChanged.Add([this] { SaveDiningPlace(); });
    }

    for (const auto& seat : sittingPlaces) {
        SittingPlace* s = seat.Get();
        if (!s) continue;
        seatSubscriptions.push_back(s->OnFinish.Add([this](SittingPlace& done) { OnDiningPlaceDone(done); }));
        seatSubscriptions.push_back(s->OnStarted.Add([this](SittingPlace& started) { OnDiningPlaceStarted(started); }));
        seatSubscriptions.push_back(s->OnInit.Add([this] { OnVisitorAdded(); }));
    }
    levelSubscription = experienceService->OnLevelChanged.Add([this] { SetProcessingTime(); });
}

// Fills seats from the front of the list, since the save holds a number and not which seats were
// taken. A seat that cannot be filled is skipped, not replaced by a later one: with 3 saved
// visitors and no point on seat 1, seats 0 and 2 are filled and currentVisitors becomes 2.
void DiningArea::RestoreVisitors(int visitors) {
    const int seats = static_cast<int>(sittingPlaces.size());
    if (visitors > seats) {
        Engine::Log::Warning("Dining area \"{}\" has {} saved visitors but only {} seats; seating {}",
                             GetGameObject().Name(), visitors, seats, seats);
        visitors = seats;
    }
    Visitors::VisitorFactory* factory = visitorsService->Factory();
    int placed = 0;
    for (int i = 0; i < visitors; ++i) {
        SittingPlace* seat = sittingPlaces[static_cast<size_t>(i)].Get();
        Engine::Transform* point = seat ? seat->SittingPoint() : nullptr;
        // The point is checked before spawning, so no visitor is created without a place to put
        // it.
        Visitors::Visitor* visitor = point && factory ? factory->SpawnVisitor() : nullptr;
        if (!visitor) {
            Engine::Log::Error("Dining area \"{}\" cannot restore its visitor {}: no seat point or no visitor to place",
                               GetGameObject().Name(), i);
            continue;
        }
        visitor->SitAt(*point);
        seat->Init(*visitor);
        ++placed;
    }
    currentVisitors = placed;
}

void DiningArea::Purchase() {
    BaseArea::Purchase();
    if (Engine::Collider* collider = receiveCollider.Get()) collider->SetEnabled(true);
}

bool DiningArea::CanReceive() const {
    for (const auto& seat : sittingPlaces) {
        const SittingPlace* s = seat.Get();
        const Storage::FoodStackStorage* plate = s ? s->Storage() : nullptr;
        if (plate && !plate->IsLocked()) return true;
    }
    return false;
}

void DiningArea::TryMoveToReceiver(Items::ResourceItem* item, Storage::FoodStackStorage& from) {
    for (const auto& seat : sittingPlaces) {
        SittingPlace* s = seat.Get();
        Storage::FoodStackStorage* plate = s ? s->Storage() : nullptr;
        // Both tests matter: a plate being eaten from has free space but is locked. If no plate
        // passes, the item is not moved.
        if (plate && plate->HasEmptySpace() && !plate->IsLocked()) {
            plate->MoveToStorage(item, from);
            return;
        }
    }
}

// Serves one level change and then stops listening, because processingTime holds for all later
// levels and there is nothing more to switch.
void DiningArea::SetProcessingTime() {
    levelSubscription.Reset();
    for (const auto& seat : sittingPlaces)
        if (SittingPlace* s = seat.Get()) s->SetProcessingTime(processingTime);
}

void DiningArea::OnVisitorAdded() {
    // Counts occupied seats: never more than there are.
    currentVisitors = std::min(currentVisitors + 1, static_cast<int>(sittingPlaces.size()));
    SaveDiningPlace();
}

void DiningArea::OnDiningPlaceStarted(SittingPlace&) { SaveDiningPlace(); }

// Payment comes first, so the saves made by the banknotes still count this visitor as seated; the
// closing save holds the lower number.
void DiningArea::OnDiningPlaceDone(SittingPlace& seat) {
    if (Currency::GridCurrencyStorage* pile = gridCurrencyStorage.Get()) PayOntoPile(*pile, seat.RewardAmount());
    if (visitorsService) visitorsService->ProcessFinishedVisitor(seat);
    if (currentVisitors > 0) --currentVisitors;
    SaveDiningPlace();
}

void DiningArea::SaveDiningPlace() {
    const Currency::GridCurrencyStorage* pile = gridCurrencyStorage.Get();
    if (!StorageServiceRef()) return;
    // The banknote count is stored as InputResources and the money as OutputResources, which is
    // how Init reads them back.
    Saves().AreaDatas().SetData(
        AreaData(SaveID(), true, pile ? pile->StoredVisuals() : 0, pile ? pile->StoredAmount() : 0, currentVisitors));
}

bool DiningArea::HasEmptySpace() const { return EmptyPlace() != nullptr; }

SittingPlace* DiningArea::EmptyPlace() const {
    for (const auto& seat : sittingPlaces)
        if (SittingPlace* s = seat.Get(); s && s->IsAvailable()) return s;
    return nullptr;
}

// The seat returned may only be marked busy, in which case it has no visitor yet.
SittingPlace* DiningArea::BusyPlace() const {
    for (const auto& seat : sittingPlaces)
        if (SittingPlace* s = seat.Get(); s && !s->IsAvailable()) return s;
    return nullptr;
}

// Adds up whole orders: a seat's share does not shrink as dishes land and drops to 0 when its meal
// starts.
int DiningArea::OverallNeededFood() const {
    int sum = 0;
    for (const auto& seat : sittingPlaces)
        if (const SittingPlace* s = seat.Get()) sum += s->RequiredFood();
    return sum;
}

bool DiningArea::HasReward() const {
    const Currency::GridCurrencyStorage* pile = gridCurrencyStorage.Get();
    return pile && pile->StoredAmount() > 0;
}

void DiningArea::Unsubscribe() {
    pileSubscription.Reset();
    levelSubscription.Reset();
    seatSubscriptions.clear();
}

}  // namespace Content::Scripts::Cafe::Area
