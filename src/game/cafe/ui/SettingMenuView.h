#pragma once

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/di/Injectable.h"
#include "game/frame/ui/UIPanelScreen.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
}
namespace UiKit {
class UIVirtualToggle;
}
namespace Content::Scripts::Storage {
class StorageService;
}
namespace Content::Scripts::Services {
class AudioService;
}

namespace Content::Scripts::UI::Views {

// The settings panel: music, sound and vibration switches kept in the save's settings (written to
// storage at the next save), the privacy page, and close. Switching music on when no track plays
// (it was off when the cafe started) starts the cafe's music then and there.
class SettingMenuView : public Engine::Injectable<SettingMenuView, Base::UIPanelScreen> {
public:
    struct Parts {
        UiKit::UIVirtualToggle* musicToggle = nullptr;
        UiKit::UIVirtualToggle* soundToggle = nullptr;
        UiKit::UIVirtualToggle* vibrateToggle = nullptr;
        Engine::Button* privacyBtn = nullptr;
        Engine::Button* closeBtn = nullptr;
        std::string privacyPolicyUrl;
    };
    // Opens an address in the player's browser; false when it could not.
    using UrlOpener = std::function<bool(const std::string&)>;

    void SetData(const Parts& parts);
    void Construct(Storage::StorageService& storageService, Services::AudioService* audioService);
    // The platform's browser unless a test puts its own.
    void SetUrlOpener(UrlOpener opener) { openUrl = std::move(opener); }

    // Once per cafe start: the switches from the save, without animation, and their handlers.
    void Init();

    void OnMusicSwitched(bool on);
    void OnSoundSwitched(bool on);
    void OnVibrateSwitched(bool on);
    void OpenPrivacyPolicy();

protected:
    void PlayClick() override;

private:
    Engine::Ref<UiKit::UIVirtualToggle> musicToggle, soundToggle, vibrateToggle;
    Engine::Ref<Engine::Button> privacyBtn, closeBtn;
    std::string privacyPolicyUrl;
    Storage::StorageService* storageService = nullptr;
    Services::AudioService* audioService = nullptr;
    UrlOpener openUrl;
    Engine::Subscription music, sound, vibrate, privacy, close;
};

}  // namespace Content::Scripts::UI::Views
