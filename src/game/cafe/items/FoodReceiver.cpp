/*
 * Puts an offered item into its own stack or has it destroyed, as destroyFood says.
 */
#include "game/cafe/items/FoodReceiver.h"

#include "engine/core/Math.h"
#include "game/cafe/input/IInputService.h"

namespace Content::Scripts::Cafe::Items {

bool FoodReceiver::CanReceive() const {
    if (destroyFood) return true;
    const Storage::FoodStackStorage* s = stackStorage.Get();
    return s && s->HasEmptySpace();
}

// The threshold is compared with a squared length, so 0.0001 means a stick deflection of 0.01.
void FoodReceiver::TryMoveToReceiver(ResourceItem* item, Storage::FoodStackStorage& from) {
    // A player still walking gives nothing here.
    if (needStandStill && inputService && Engine::Math::SqrMagnitude(inputService->Axis()) > StandStillThreshold)
        return;
    Storage::FoodStackStorage* s = stackStorage.Get();
    // Needed in both modes, because the stack also carries out the destruction.
    if (!s) return;
    if (destroyFood)
        s->MoveAndDestroy(item, from);
    else
        s->MoveToStorage(item, from);
}

}  // namespace Content::Scripts::Cafe::Items
