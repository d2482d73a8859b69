/*
 * Opens the upgrade panel when the area's trigger is entered. SetUpgradesData and Construct have
 * to run before Init, which subscribes to the trigger if there is one.
 */
#include "game/cafe/upgrades/UpgradesArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/cafe/items/InputTrigger.h"
#include "game/cafe/ui/CaffeUIService.h"
#include "game/cafe/upgrades/UiUpgradePanel.h"

namespace Content::Scripts::Cafe::Area {

void UpgradesArea::SetUpgradesData(Items::InputTrigger* trigger) { inputTrigger = trigger; }

void UpgradesArea::Construct(Services::Caffe::CaffeUIService* caffeUIService) { uiService = caffeUIService; }

void UpgradesArea::Init(const AreaData& data) {
    BaseArea::Init(data);
    if (Items::InputTrigger* trigger = inputTrigger.Get())
        enterSubscription = trigger->OnInputTriggerEnter.Add([this] { OpenUpgradeScreen(); });
    else
        Engine::Log::Error("Upgrades area \"{}\" has no zone; the upgrade panel never opens", GetGameObject().Name());
}

void UpgradesArea::OpenUpgradeScreen() {
    // The panel is looked up on each entry, not stored, so a missing service or panel only costs a
    // log line.
    UI::Upgrades::UiUpgradePanel* panel = uiService ? uiService->UpgradePanel() : nullptr;
    if (!panel) {
        Engine::Log::Error("Upgrades area \"{}\": the cafe has no upgrade panel to open", GetGameObject().Name());
        return;
    }
    panel->OpenPanel();
}

}  // namespace Content::Scripts::Cafe::Area
