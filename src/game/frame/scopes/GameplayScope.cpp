/*
 * Starts the cafe's music through the audio service that Construct stored, at most once however
 * often Start is called.
 */
#include "game/frame/scopes/GameplayScope.h"

#include "game/audio/AudioService.h"

namespace Content::Scripts::Scopes {

void GameplayScope::Construct(Services::AudioService& audio) { audioService = &audio; }

void GameplayScope::Start() {
    if (started) return;
    started = true;
    audioService->PlayMusicCaffe();
}

void GameplayScope::OnDestroy() {}

}  // namespace Content::Scripts::Scopes
