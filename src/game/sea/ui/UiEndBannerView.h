#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"

#include <functional>

namespace Engine {
class RectTransform;
}

namespace Content::Scripts::UI {

// One of the dive's end banners (won, dead, out of oxygen). Play shows it and runs its clip: the
// panel pops in and holds. FinishDelay after the clip ends the banner calls back, counted in real
// time, so a slowed game does not keep the diver waiting for the cafe.
//
//     winView->Play([this] { LoadCaffe(); });
class UiEndBannerView : public Engine::Component {
public:
    // Scene data: the part that pops in, and the clip's two halves in seconds.
    struct Parts {
        Engine::RectTransform* panel = nullptr;
        float popDuration = 0.5f;
        float holdDuration = 1.5f;
    };
    void SetData(const Parts& parts);

    static constexpr float FinishDelay = 0.2f;  // real seconds after the clip before the callback

    void Play(std::function<void()> onFinish);

    float ClipLength() const { return popDuration + holdDuration; }
    bool IsPlaying() const { return clip.IsActive(); }

private:
    Engine::Ref<Engine::RectTransform> panel;
    float popDuration = 0.5f;
    float holdDuration = 1.5f;
    Engine::Sequence clip;
};

}  // namespace Content::Scripts::UI
