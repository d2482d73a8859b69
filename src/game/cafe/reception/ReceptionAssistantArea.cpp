/*
 * Makes the linked reception automatic whenever this area is found purchased. Init and Activate
 * both check, each after its base-class step, so MakeAutomatic can run more than once on the same
 * reception.
 */
#include "game/cafe/reception/ReceptionAssistantArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/cafe/reception/ReceptionArea.h"

namespace Content::Scripts::Cafe::Area {

void ReceptionAssistantArea::Init(const AreaData& data) {
    BaseArea::Init(data);
    InitPurchased();
}

void ReceptionAssistantArea::Activate() {
    BaseArea::Activate();
    InitPurchased();
}

void ReceptionAssistantArea::InitPurchased() {
    if (!IsPurchased()) return;
    if (ReceptionArea* r = reception.Get())
        r->MakeAutomatic();
    else
        Engine::Log::Error("Reception assistant \"{}\" has no reception to serve", GetGameObject().Name());
}

}  // namespace Content::Scripts::Cafe::Area
