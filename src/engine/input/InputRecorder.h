#pragma once

#include "engine/core/World.h"
#include "engine/input/InputRecording.h"

namespace Engine {

class Input;

// Records a run as it is played: at the start of every frame, after scripted input pushed its
// events and before Input applies them, it copies the frame's delta and the events Input is
// about to apply. Replaying those events (InputReplay) therefore feeds Input the very same ones.
class InputRecorder : public WorldSystem {
public:
    explicit InputRecorder(World& world);
    // After ScriptedInput (-1100), before Input (-1000).
    int Order() const override { return -1050; }
    void BeginFrame() override;

    // The driver passes the delta of the frame it is about to step (what World::Step gets).
    void SetFrameDelta(float delta) { frameDelta = delta; }

    InputRecording& Recording() { return recording; }
    const InputRecording& Recording() const { return recording; }

private:
    Input& input;
    InputRecording recording;
    float frameDelta = 0.0f;
};

}  // namespace Engine
