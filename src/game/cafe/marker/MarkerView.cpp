#include "game/cafe/marker/MarkerView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cafe/marker/Marker.h"
#include "game/config/MarkerSO.h"

#include <fmt/format.h>

namespace Content::Scripts::Cafe::Markers {

void MarkerView::SetData(const Parts& parts) {
    marker = parts.marker;
    icon = parts.icon;
    costText = parts.costText;
    levelAmountText = parts.levelAmountText;
    fillProgress = parts.fillProgress;
    animator = parts.animator;
    availableVisuals = parts.availableVisuals;
    lockedVisuals = parts.lockedVisuals;
}

void MarkerView::UpdateVisuals(EMarkerState state) {
    const SO::MarkerSO* config = marker ? marker->Config() : nullptr;
    if (icon && config) icon->SetSprite(config->Icon);
    switch (state) {
        case EMarkerState::NonInitialized:
        case EMarkerState::Hided:
            Hide();
            break;
        case EMarkerState::Available:
            if (lockedVisuals) lockedVisuals->SetActive(false);
            if (availableVisuals) availableVisuals->SetActive(true);
            Show();
            break;
        case EMarkerState::Locked:
            if (lockedVisuals) lockedVisuals->SetActive(true);
            if (availableVisuals) availableVisuals->SetActive(false);
            if (levelAmountText && config) levelAmountText->SetText(fmt::format("{}", config->RequiredLevel));
            Show();
            break;
    }
}

void MarkerView::UpdateProgress(int currentProgress, int neededAmount) {
    if (costText) costText->SetText(fmt::format("{}", neededAmount - currentProgress));
    // A free marker has nothing to fill; show it full rather than dividing by zero.
    if (fillProgress)
        fillProgress->SetFillAmount(neededAmount != 0 ? static_cast<float>(currentProgress) / static_cast<float>(neededAmount)
                                                      : 1.0f);
}

void MarkerView::Show() {
    shown = true;
    if (animator) animator->SetTrigger(ShowHash);
}

void MarkerView::Hide() {
    shown = false;
    if (animator) animator->SetTrigger(HideHash);
}

}  // namespace Content::Scripts::Cafe::Markers
