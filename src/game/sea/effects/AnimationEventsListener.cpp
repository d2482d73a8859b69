/*
 * Maps a clip's event name to the matching event; the comparison is exact, and other names return
 * false as unhandled.
 */
#include "game/sea/effects/AnimationEventsListener.h"

namespace Content::Scripts::Sea::Effects {

bool AnimationEventsListener::OnMessage(std::string_view message) {
    if (message == "Attack") {
        Attack();
        return true;
    }
    if (message == "AttackComplete") {
        AttackComplete();
        return true;
    }
    return false;
}

}  // namespace Content::Scripts::Sea::Effects
