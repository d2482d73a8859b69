#include "game/cafe/progress/ProgressHandlerView.h"

#include "engine/ui/Image.h"
#include "game/cafe/progress/ProgressHandler.h"

namespace Content::Scripts::Cafe::Progress {

ProgressHandlerView::ProgressHandlerView(Engine::Image* image, ProgressHandler* handler)
    : progressFillImage(image), progressHandler(handler) {}

void ProgressHandlerView::Awake() {
    if (ProgressHandler* handler = progressHandler.Get()) {
        token = handler->OnProgressChanged.Add([this](float progress) {
            if (Engine::Image* image = progressFillImage.Get()) image->SetFillAmount(progress);
        });
    }
}

void ProgressHandlerView::OnDestroy() {
    if (ProgressHandler* handler = progressHandler.Get()) handler->OnProgressChanged.Remove(token);
    token = 0;
}

}  // namespace Content::Scripts::Cafe::Progress
