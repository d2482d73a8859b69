/*
 * Passes one item per call from the dispenser's own stack to another, once both stacks pass their
 * checks.
 */
#include "game/cafe/items/FoodDispenser.h"

namespace Content::Scripts::Cafe::Items {

bool FoodDispenser::TryReceive(Storage::FoodStackStorage& receivingStorage) {
    Storage::FoodStackStorage* own = stackStorage.Get();
    if (!own || !own->HasFood() || !receivingStorage.HasEmptySpace()) return false;
    receivingStorage.MoveToStorage(own->GetPreviousFood(), *own);
    return true;
}

}  // namespace Content::Scripts::Cafe::Items
