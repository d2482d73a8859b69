/*
 * Feeds a marker's config and price to its scene widgets and fires the animator triggers that
 * bring it in or out. SetData hands over the widgets; after that UpdateVisuals picks the look for
 * a state and ends in Show or Hide, while UpdateProgress refreshes price and fill on its own. Each
 * part is checked before use, so a scene that lacks some still updates the others.
 */
#include "game/cafe/marker/MarkerView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cafe/marker/Marker.h"
#include "game/config/MarkerSO.h"

#include <fmt/format.h>

namespace Content::Scripts::Cafe::Markers {

namespace {
// A name longer than a short word is broken at the space nearest its middle, so it fits the
// panel's width at a size that still reads.
constexpr size_t OneLineLength = 9;  // characters
std::string TwoLines(const std::string& name) {
    if (name.size() <= OneLineLength) return name;
    const size_t middle = name.size() / 2;
    // Positions are unsigned, so the smaller is taken from the larger to keep the distance from
    // wrapping round.
    auto off = [&](size_t at) { return at > middle ? at - middle : middle - at; };
    size_t best = std::string::npos;
    // "Ice Cream Machine" has 17 characters and middle 8; its spaces at 3 and 9 lie 5 and 1 away,
    // so it breaks after "Cream". On a tie the earlier space stays, because only a strictly nearer
    // one replaces it.
    for (size_t i = 0; i < name.size(); ++i)
        if (name[i] == ' ' && (best == std::string::npos || off(i) < off(best))) best = i;
    if (best == std::string::npos) return name;
    std::string out = name;
    out[best] = '\n';
    return out;
}
}  // namespace

void MarkerView::SetData(const Parts& parts) {
    marker = parts.marker;
    icon = parts.icon;
    costText = parts.costText;
    nameText = parts.nameText;
    levelAmountText = parts.levelAmountText;
    fillProgress = parts.fillProgress;
    animator = parts.animator;
    availableVisuals = parts.availableVisuals;
    lockedVisuals = parts.lockedVisuals;
}

void MarkerView::UpdateVisuals(EMarkerState state) {
    const SO::MarkerSO* config = marker ? marker->Config() : nullptr;
    if (icon && config) icon->SetSprite(config->Icon);
    if (nameText && config) nameText->SetText(TwoLines(config->Name));
    switch (state) {
        case EMarkerState::NonInitialized:
        case EMarkerState::Hided:
            // The available and locked objects keep their last setting here; the next shown state
            // sets both.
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
    // With 30 paid of 120 the text reads 90 and the fill is 0.25.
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
