/*
 * Feeds Input one recorded frame per call; step the world between calls, or two frames' events
 * merge.
 */
#include "engine/input/InputReplay.h"

#include "engine/input/Input.h"

namespace Engine {

float InputReplay::PlayNextFrame(Input& input) {
    if (Done()) return 0.0f;
    const auto& frame = recording.frames[next++];
    for (const InputEvent& e : frame.events) input.Push(e);
    return frame.delta;
}

}  // namespace Engine
