/*
 * Shows, hides and bobs an arrow around the height it had in Awake. LateUpdate sets the position
 * from that height and a running time, so the offsets don't add up.
 */
#include "game/cafe/upgrades/UiTutorialArrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <numbers>

namespace Content::Scripts::UI::Upgrades {

void UiTutorialArrow::Awake() {
    rect = GetComponent<Engine::RectTransform>();
    if (Engine::RectTransform* r = rect.Get()) restY = r->anchoredPosition.y;
}

void UiTutorialArrow::Activate() { GetGameObject().SetActive(true); }

// Resets the time and height so the next showing starts from rest.
void UiTutorialArrow::Disable() {
    GetGameObject().SetActive(false);
    time = 0.0f;
    if (Engine::RectTransform* r = rect.Get()) r->anchoredPosition.y = restY;
}

bool UiTutorialArrow::IsShown() const { return GetGameObject().ActiveSelf(); }

void UiTutorialArrow::LateUpdate() {
    Engine::RectTransform* r = rect.Get();
    if (!r) return;
    // Real time: the panel is read while the game may be slowed.
    time = std::fmod(time + Engine::Time::UnscaledDeltaTime(), BobPeriod);
    // At 0.2 s of the 0.8 s period the sine is 1 and the arrow is 8 units above rest; at 0.6 s it
    // is 8 below.
    r->anchoredPosition.y = restY + BobHeight * std::sin(2.0f * std::numbers::pi_v<float> * time / BobPeriod);
}

}  // namespace Content::Scripts::UI::Upgrades
