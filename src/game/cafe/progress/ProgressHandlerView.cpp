/*
 * Passes a timer's progress on to an image's fill amount through an event subscription made in
 * Awake.
 */
#include "game/cafe/progress/ProgressHandlerView.h"

#include "engine/ui/Image.h"
#include "game/cafe/progress/ProgressHandler.h"

namespace Content::Scripts::Cafe::Progress {

ProgressHandlerView::ProgressHandlerView(Engine::Image* image, ProgressHandler* handler)
    : progressFillImage(image), progressHandler(handler) {}

void ProgressHandlerView::Awake() {
    if (ProgressHandler* handler = progressHandler.Get()) {
        // Kept in a member because the callback captures this and must not outlive the view.
        progressSubscription = handler->OnProgressChanged.Add([this](float progress) {
            if (Engine::Image* image = progressFillImage.Get()) image->SetFillAmount(progress);
        });
    }
}

}  // namespace Content::Scripts::Cafe::Progress
