/*
 * Takes one visitor at a time through a meal, driven by events of the plate and the timer. Init
 * sets the order and opens the plate; when the plate reports full, StartProcessing locks it and a
 * loop begins: GetEatingFood moves a dish to the eating point and starts the timer, and
 * OnProcessed shrinks the dish away and fetches the next. Once the plate is empty,
 * FinishProcessing raises OnFinish. The visitor stays referenced until RemoveVisitor, so the seat
 * does not become available before that call.
 */
#include "game/cafe/dining/SittingPlace.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/cafe/progress/ProgressHandler.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/cafe/visitors/Visitor.h"
#include "game/economy/ExperienceService.h"
#include "game/items/ResourceItem.h"

namespace Content::Scripts::Cafe::Area {

namespace {
// Points are kept as references to their objects; a missing transform becomes an empty reference,
// which TransformOf turns back into null.
Engine::Ref<Engine::GameObject> ObjectOf(Engine::Transform* t) {
    return t ? t->GetGameObject().Self() : Engine::Ref<Engine::GameObject>();
}
Engine::Transform* TransformOf(const Engine::Ref<Engine::GameObject>& go) {
    Engine::GameObject* g = go.Get();
    return g ? &g->GetTransform() : nullptr;
}
}  // namespace

void SittingPlace::SetData(const Parts& parts) {
    placeFoodStorage = parts.placeFoodStorage;
    progressHandler = parts.progressHandler;
    sittingPoint = ObjectOf(parts.sittingPoint);
    arrivePoint = ObjectOf(parts.arrivePoint);
    eatingFoodPoint = ObjectOf(parts.eatingFoodPoint);
    inputResource = parts.inputResource;
    animator = parts.animator;
}

void SittingPlace::Construct(Services::ExperienceService& experience) { experienceService = &experience; }

Engine::Transform* SittingPlace::SittingPoint() const { return TransformOf(sittingPoint); }
Engine::Transform* SittingPlace::ArrivePoint() const { return TransformOf(arrivePoint); }

void SittingPlace::Init(Visitors::Visitor& visitor) {
    Storage::FoodStackStorage* plate = placeFoodStorage.Get();
    Progress::ProgressHandler* timer = progressHandler.Get();
    if (!plate || !timer || !experienceService) {
        Engine::Log::Error("Seat \"{}\" lacks its plate, timer or experience service; nobody can eat here",
                           GetGameObject().Name());
        return;
    }
    // Old handlers go first, so resetting the plate for the new order cannot start a meal or
    // redraw a wish.
    Unsubscribe();
    currentVisitor = &visitor;
    requiredFood = experienceService->GetVisitorFoodAmount();
    rewardAmount = experienceService->GetVisitorRewardMoney();
    visitor.WishView().UpdateVisuals(requiredFood);
    visitor.WishView().Show();
    plate->Init(requiredFood, inputResource);
    plate->SetLocked(false);
    fullSubscription = plate->OnFull.Add([this] { StartProcessing(); });
    addedSubscription = plate->OnAdded.Add([this] { UpdateNeededAmount(); });
    doneSubscription = timer->OnProcessingDone.Add([this] { OnProcessed(); });
    // Raised last, so listeners find the order, the reward and the open plate in place.
    OnInit.Invoke();
}

void SittingPlace::UpdateNeededAmount() {
    Storage::FoodStackStorage* plate = placeFoodStorage.Get();
    if (Visitors::Visitor* visitor = currentVisitor.Get(); visitor && plate)
        visitor->WishView().UpdateVisuals(plate->Capacity() - plate->Count());
}

void SittingPlace::StartProcessing() {
    if (Visitors::Visitor* visitor = currentVisitor.Get()) visitor->WishView().Hide();
    // Locked before the first dish is taken off: that leaves free space, which
    // DiningArea::TryMoveToReceiver would fill if the plate were open.
    if (Storage::FoodStackStorage* plate = placeFoodStorage.Get()) plate->SetLocked(true);
    GetEatingFood();
    OnStarted.Invoke(*this);
    // Cleared after OnStarted, so handlers can still read the order size.
    requiredFood = 0;
}

void SittingPlace::GetEatingFood() {
    Storage::FoodStackStorage* plate = placeFoodStorage.Get();
    Items::ResourceItem* item = plate ? plate->RemovePreviousFood() : nullptr;
    currentEatingFood = item;
    if (!item) return;
    Engine::Transform* point = TransformOf(eatingFoodPoint);
    Engine::Transform& t = item->GetTransform();
    if (point) t.SetParent(point, true);
    Engine::Ref<SittingPlace> self(this);
    // The timer starts on arrival, so the travel is not part of the eating time. The seat may be
    // gone by then, hence the reference instead of a bare this.
    Engine::Tweens::LocalMove(t, Engine::Vector3(0.0f), ItemMoveTime).OnComplete([self] {
        SittingPlace* seat = self.Get();
        if (!seat) return;
        if (Progress::ProgressHandler* timer = seat->progressHandler.Get()) timer->StartProgress();
        seat->SetEating(true);
    });
}

void SittingPlace::OnProcessed() {
    // The timer rests while the dish shrinks; GetEatingFood starts it again for the next one.
    if (Progress::ProgressHandler* timer = progressHandler.Get()) timer->StopProgress();
    if (Visitors::Visitor* visitor = currentVisitor.Get()) visitor->PlayEmoji();
    Items::ResourceItem* item = currentEatingFood.Get();
    if (!item) {
        FinishProcessing();
        return;
    }
    Engine::Ref<SittingPlace> self(this);
    Engine::Ref<Items::ResourceItem> itemRef(item);
    Engine::Tweens::Scale(item->GetTransform(), 0.0f, ItemShrinkTime).OnComplete([self, itemRef] {
        // Done before the seat check, so the eaten dish is destroyed even when the seat no longer
        // exists.
        if (Items::ResourceItem* eaten = itemRef.Get()) eaten->GetWorld().Destroy(&eaten->GetGameObject());
        SittingPlace* seat = self.Get();
        if (!seat) return;
        seat->currentEatingFood = nullptr;
        Storage::FoodStackStorage* plate = seat->placeFoodStorage.Get();
        if (plate && plate->HasFood())
            seat->GetEatingFood();
        else
            seat->FinishProcessing();
    });
}

void SittingPlace::FinishProcessing() {
    if (Progress::ProgressHandler* timer = progressHandler.Get()) timer->StopProgress();
    // Must come before OnFinish: a handler may seat the next visitor at once, and clearing
    // afterwards would drop the subscriptions Init has just made.
    Unsubscribe();
    SetEating(false);
    isBusy = false;
    OnFinish.Invoke(*this);
}

void SittingPlace::SetEating(bool value) {
    if (Visitors::Visitor* visitor = currentVisitor.Get()) visitor->Animations().SetEating(value);
}

void SittingPlace::SetProcessingTime(float seconds) {
    if (Progress::ProgressHandler* timer = progressHandler.Get()) timer->Init(seconds);
}

// Lets go of the reference only; isBusy, the plate and the handlers stay as they are. The meal
// steps test for a missing visitor and go on without one.
Visitors::Visitor* SittingPlace::RemoveVisitor() {
    Visitors::Visitor* visitor = currentVisitor.Get();
    currentVisitor = nullptr;
    return visitor;
}

void SittingPlace::MoveIn() {
    if (Engine::Animator* a = animator.Get()) a->SetTrigger(MoveInId);
}

void SittingPlace::MoveOut() {
    if (Engine::Animator* a = animator.Get()) a->SetTrigger(MoveOutId);
}

void SittingPlace::Unsubscribe() {
    fullSubscription.Reset();
    addedSubscription.Reset();
    doneSubscription.Reset();
}

}  // namespace Content::Scripts::Cafe::Area
