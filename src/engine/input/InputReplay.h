#pragma once

#include "engine/input/InputRecording.h"

#include <cstddef>

namespace Engine {

class Input;

// Plays a recorded run back frame by frame: the driver asks for the next frame, which pushes that
// frame's events into Input (applied at the start of the step) and gives the delta to step with.
class InputReplay {
public:
    explicit InputReplay(InputRecording recording) : recording(std::move(recording)) {}

    const InputRecording& Recording() const { return recording; }
    bool Done() const { return next >= recording.frames.size(); }
    size_t FramesPlayed() const { return next; }

    // Pushes the next frame's events and returns its delta; 0 and nothing pushed once done.
    float PlayNextFrame(Input& input);

private:
    InputRecording recording;
    size_t next = 0;
};

}  // namespace Engine
