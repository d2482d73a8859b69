/*
 * Connects the settings panel's switches and buttons to the save, the audio service and the
 * browser. Init copies the saved values into the switches and then adds the handlers; after that
 * each switch writes its value into the save's settings and, for music and sound, passes it to the
 * audio service. SetData and Construct must come before Init.
 */
#include "game/cafe/ui/SettingMenuView.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/platform/Browser.h"
#include "engine/ui/Button.h"
#include "game/cafe/ui/ScreenSound.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/frame/storage/StorageService.h"
#include "game/frame/ui/UIVirtualToggle.h"

namespace Content::Scripts::UI::Views {

void SettingMenuView::SetData(const Parts& parts) {
    musicToggle = parts.musicToggle;
    soundToggle = parts.soundToggle;
    vibrateToggle = parts.vibrateToggle;
    privacyBtn = parts.privacyBtn;
    closeBtn = parts.closeBtn;
    privacyPolicyUrl = parts.privacyPolicyUrl;
}

void SettingMenuView::Construct(Storage::StorageService& storage, Services::AudioService* audio) {
    storageService = &storage;
    audioService = audio;
}

void SettingMenuView::PlayClick() { UI::PlayClick(audioService); }

// Without storage it returns before any button is connected, the close button included. Call it
// after Construct, since the switch handlers use the storage service without checking it.
void SettingMenuView::Init() {
    if (!storageService) return;
    const auto& settings = storageService->SavesDataObject().GameSettings();
    if (auto* t = musicToggle.Get()) {
        // The state is set before the handler is added, so showing the saved value cannot run the
        // handler, which would write the save and click. The other two switches keep the same
        // order.
        t->SetState(settings.IsMusicEnabled());
        music = t->OnToggle.Add([this](bool on) { OnMusicSwitched(on); });
    }
    if (auto* t = soundToggle.Get()) {
        t->SetState(settings.IsSoundEnabled());
        sound = t->OnToggle.Add([this](bool on) { OnSoundSwitched(on); });
    }
    if (auto* t = vibrateToggle.Get()) {
        t->SetState(settings.IsHapticEnabled());
        vibrate = t->OnToggle.Add([this](bool on) { OnVibrateSwitched(on); });
    }
    if (auto* b = privacyBtn.Get()) privacy = b->OnClick.Add([this] { OpenPrivacyPolicy(); });
    if (auto* b = closeBtn.Get()) close = b->OnClick.Add([this] { PressClose(); });
}

void SettingMenuView::OnMusicSwitched(bool on) {
    storageService->SavesDataObject().GameSettings().SetMusicEnabled(on);
    if (audioService) {
        audioService->ToggleVolumeMusic(on);
        // Music that was off when the cafe started never began: begin the cafe's tracks now.
        const Engine::AudioSource* track = audioService->MusicSource();
        // The check on IsPlaying keeps a track that is already running from being started again
        // when the volume comes back.
        if (on && track && !track->IsPlaying()) audioService->PlayMusicCaffe();
    }
    PlayClick();
}

void SettingMenuView::OnSoundSwitched(bool on) {
    storageService->SavesDataObject().GameSettings().SetSoundEnabled(on);
    // The volume changes before the click below, so switching the sound on is heard at once and
    // switching it off is silent.
    if (audioService) audioService->ToggleVolumeFx(on);
    PlayClick();
}

// Only the saved flag changes here; no service is told.
void SettingMenuView::OnVibrateSwitched(bool on) {
    PlayClick();
    storageService->SavesDataObject().GameSettings().SetHapticEnabled(on);
}

void SettingMenuView::OpenPrivacyPolicy() {
    // Only a secure page leaves the game, whatever the data says.
    if (privacyPolicyUrl.rfind("https://", 0) != 0 || !Engine::Platform::Browser::IsAllowedUrl(privacyPolicyUrl)) {
        Engine::Log::Warning("Settings: the privacy page is not an https address; nothing opened");
    } else if (openUrl) {
        openUrl(privacyPolicyUrl);
    } else {
        Engine::Platform::Browser::OpenUrl(privacyPolicyUrl);
    }
    // The click answers the press in all three cases, even when no page was opened.
    PlayClick();
}

}  // namespace Content::Scripts::UI::Views
