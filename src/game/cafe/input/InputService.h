#pragma once

#include "game/cafe/input/IInputService.h"

namespace Content::Scripts::Services {

// Keeps the enabled switch (on from construction); the axis comes from the concrete service.
class InputService : public IInputService {
public:
    bool IsEnabled() const override { return isEnabled; }
    void SetEnabled(bool value) override { isEnabled = value; }

private:
    bool isEnabled = true;
};

}  // namespace Content::Scripts::Services
