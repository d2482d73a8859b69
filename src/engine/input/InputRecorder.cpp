/*
 * Appends one frame per BeginFrame with the last delta set, so SetFrameDelta must come first.
 */
#include "engine/input/InputRecorder.h"

#include "engine/input/Input.h"

namespace Engine {

InputRecorder::InputRecorder(World& world) : input(world.GetSystem<Input>()) { recording.frames.reserve(4096); }

void InputRecorder::BeginFrame() {
    recording.frames.push_back({frameDelta, input.Pending()});
}

}  // namespace Engine
