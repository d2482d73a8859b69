#include "game/sea/GameplaySeaScope.h"

#include "game/audio/AudioService.h"
#include "game/sea/level/SeaLevelService.h"
#include "game/sea/transition/SeaTransitionService.h"
#include "game/sea/ui/SeaUiService.h"

namespace Content::Scripts::Scopes {

void GameplaySeaScope::Construct(Services::Sea::SeaUiService& ui, Sea::Level::SeaLevelService& level,
                                 Sea::Transition::SeaTransitionService& transition, Services::HapticService& haptics,
                                 Services::AudioService& audio) {
    seaUiService = &ui;
    seaLevelService = &level;
    seaTransitionService = &transition;
    hapticService = &haptics;
    audioService = &audio;
}

void GameplaySeaScope::StartSequence() {
    if (started || !seaLevelService) return;
    started = true;
    // 1. The sea's screens: counters at 0, the boss bar away, the fade clear.
    seaUiService->InitScreens();
    // 2. The level chosen at the pier.
    seaLevelService->InitLevel();
    // 3. The ways the dive ends, now that the level's exit exists.
    seaTransitionService->InitTransition();
    // 4.
    audioService->PlayMusicSea();
}

}  // namespace Content::Scripts::Scopes
