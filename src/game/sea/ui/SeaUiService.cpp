/*
 * Keeps references to the HUD and the fade and initialises whichever of them exist.
 */
#include "game/sea/ui/SeaUiService.h"

#include "engine/core/Log.h"
#include "game/frame/ui/FillScreenView.h"
#include "game/sea/ui/MainScreenSeaView.h"

namespace Content::Scripts::Services::Sea {

void SeaUiService::SetData(const Parts& parts) {
    mainScreenSeaView = parts.mainScreenSeaView;
    fillScreenView = parts.fillScreenView;
}

// Needs SetData first. A missing HUD is logged as an error; a missing fade is passed over
// silently.
void SeaUiService::InitScreens() {
    if (UI::MainScreenSeaView* main = mainScreenSeaView.Get()) main->Init();
    else Engine::Log::Error("SeaUiService: no sea HUD; the dive runs without it");
    if (UI::FillScreenView* fill = fillScreenView.Get()) fill->Init();
}

}  // namespace Content::Scripts::Services::Sea
