/*
 * Shows and hides an object by scaling it between 0 and 1, optionally switching it on and off as
 * well. The shown flag changes as soon as a tween starts, so repeated calls in the same direction
 * do nothing.
 */
#include "game/cafe/view/Popup.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Content::Scripts::Cafe::View {

Popup::Popup(const Settings& s)
    : tweenDuration(s.tweenDuration),
      tweenEase(s.tweenEase),
      isShownOnAwake(s.isShownOnAwake),
      withSetActive(s.withSetActive),
      text(s.text),
      image(s.image),
      imageSprite(s.imageSprite) {}

void Popup::Awake() {
    currentTween = {};
    if (isShownOnAwake)
        Show();
    else
        Hide();
    // From the first frame the popup is where its start state says, not on its way there.
    if (currentTween.IsActive()) currentTween.Complete();
}

void Popup::Show() {
    if (isShown) return;
    // Finishing a running hide must come before SetActive(true), or its callback could switch the
    // popup off again.
    if (currentTween.IsActive()) currentTween.Complete();
    if (withSetActive) GetGameObject().SetActive(true);
    isShown = true;
    currentTween = Engine::Tweens::Scale(GetTransform(), 1.0f, tweenDuration).SetEase(tweenEase);
}

void Popup::Hide() {
    if (!isShown) return;
    if (currentTween.IsActive()) currentTween.Complete();
    isShown = false;
    // The callback holds a reference it can check instead of this, as the object may be gone when
    // the tween ends.
    Engine::Ref<Engine::GameObject> self(&GetGameObject());
    const bool deactivate = withSetActive;
    currentTween = Engine::Tweens::Scale(GetTransform(), 0.0f, tweenDuration).SetEase(tweenEase).OnComplete([self, deactivate] {
        if (deactivate)
            if (auto* go = self.Get()) go->SetActive(false);
    });
}

void Popup::SetText(std::string_view value) {
    if (auto* t = text.Get()) t->SetText(value);
}

// The two targets are independent: the UI image takes the sprite name, the sprite renderer the
// texture.
void Popup::SetImage(const std::string& spriteName, std::shared_ptr<Engine::Texture> texture) {
    if (auto* i = image.Get()) i->SetSprite(spriteName);
    if (auto* r = imageSprite.Get()) r->texture = std::move(texture);
}

}  // namespace Content::Scripts::Cafe::View
