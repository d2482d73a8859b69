#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class Image;
}

namespace Content::Scripts::Cafe::Progress {

class ProgressHandler;

// A fill image that shows the running cycle of a timer.
class ProgressHandlerView : public Engine::Component {
public:
    ProgressHandlerView(Engine::Image* progressFillImage, ProgressHandler* progressHandler);

    void Awake() override;

private:
    Engine::Ref<Engine::Image> progressFillImage;
    Engine::Ref<ProgressHandler> progressHandler;
    Engine::Subscription progressSubscription;
};

}  // namespace Content::Scripts::Cafe::Progress
