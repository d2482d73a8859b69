/*
 * Plays tracks and the looped effect on three fixed sources, and short effects on pooled voices.
 * SetData supplies the sound table and the sources; Construct supplies storage and the factory,
 * then builds the pool. Until storage is there both switches count as off, so nothing starts. A
 * track request goes through PlayTrack and FindPlayable to its source, while an effect runs as a
 * routine that holds a voice for the clip's length. The volume methods write mixer parameters and
 * do not look at the switches.
 */
#include "game/audio/AudioService.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/audio/SoundDataSO.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/frame/storage/StorageService.h"

#include <algorithm>

namespace Content::Scripts::Services {

using Content::Audio::AudioSourceObject;

void AudioService::SetData(Engine::Prefab sourceTemplateValue, const Sounds::SoundDataSO* soundData,
                           Engine::AudioSource* ambient, Engine::AudioSource* music, Engine::AudioSource* looped) {
    sourceTemplate = std::move(sourceTemplateValue);
    // A sound output that plays samples starts making the table's clips now, off this thread.
    if (soundData && soundData != soundDataSO) soundData->PrepareClips(GetWorld().GetSystem<Engine::AudioSystem>());
    // Stored only after the comparison above, which skips preparing the clips when the same table
    // is set again.
    soundDataSO = soundData;
    ambientSource = ambient;
    musicSource = music;
    loopedSource = looped;
}

Engine::Prefab AudioService::DefaultSourceTemplate() {
    Engine::Prefab prefab;
    prefab.name = "AudioSourceObject";
    prefab.build = [](Engine::GameObject& root) {
        auto* source = root.AddComponent<Engine::AudioSource>();
        source->SetOutputGroup("Fx");
        root.AddComponent<AudioSourceObject>();
    };
    return prefab;
}

AudioService* AudioService::Create(Engine::World& world, const Sounds::SoundDataSO& soundData) {
    Engine::GameObject* root = world.CreateGameObject("AudioService");
    world.DontDestroyOnLoad(root);
    // The three sources are children of the root, so they share its lifetime across scene changes.
    auto makeSource = [&](const char* name, const char* group) {
        Engine::GameObject* go = world.CreateGameObject(name, &root->GetTransform());
        auto* source = go->AddComponent<Engine::AudioSource>();
        source->SetOutputGroup(group);
        source->loop = true;
        return source;
    };
    Engine::AudioSource* music = makeSource("MusicSource", "Music");
    Engine::AudioSource* ambient = makeSource("AmbientSource", "Music");
    Engine::AudioSource* looped = makeSource("LoopedSource", "Fx");
    auto* service = root->AddComponent<AudioService>();
    // SetData takes ambient before music. Both are plain source pointers, so swapping them would
    // still compile and put each track on the other's source.
    service->SetData(DefaultSourceTemplate(), &soundData, ambient, music, looped);
    return service;
}

void AudioService::Construct(Storage::StorageService& service, AssetFactoryService& factory) {
    // Set before InitFxPool, which returns without making a pool while the factory is null.
    assetFactory = &factory;
    storageService = &service;
    InitFxPool();
}

void AudioService::InitFxPool() {
    if (!sourceTemplate) sourceTemplate = DefaultSourceTemplate();
    if (!assetFactory) return;
    audioPool = std::make_unique<Pool::PoolMono<AudioSourceObject>>(*assetFactory, sourceTemplate, 1, &GetTransform());
    // Effects may overlap, so the pool is allowed to grow past its starting size.
    audioPool->SetAutoExpand(true);
}

bool AudioService::MusicEnabled() const {
    return storageService && storageService->SavesDataObject().GameSettings().IsMusicEnabled();
}

bool AudioService::SoundEnabled() const {
    return storageService && storageService->SavesDataObject().GameSettings().IsSoundEnabled();
}

// A missing or disabled entry is passed over silently; an entry without clips is logged as an
// error. Callers get null in all three cases and play nothing.
const Sounds::Sound* AudioService::FindPlayable(ESoundFxType type) const {
    const Sounds::Sound* sound = soundDataSO ? soundDataSO->Find(type) : nullptr;
    if (!sound || sound->IsDisabled) return nullptr;
    if (sound->clips.empty()) {
        Engine::Log::Error("Sound \"" + sound->name + "\" has no clips");
        return nullptr;
    }
    return sound;
}

void AudioService::PlayFxSound(ESoundFxType type, const Engine::Vector3& position, float pitch, float minDist,
                               float maxDist) {
    // Track identifiers are refused here because they belong to the fixed sources, which loop,
    // while a pooled voice is released after one clip length.
    if (!SoundEnabled() || Sounds::IsTrack(type)) return;
    const Sounds::Sound* sound = FindPlayable(type);
    if (!sound) return;
    StartRoutine(AudioPlayFx(sound->GetAudioClip(), sound->ClipVolume, sound->Is3dSound, position, pitch, minDist,
                             maxDist));
}

// Clip and position are taken by value because the routine goes on after PlayFxSound has returned,
// when references to the caller's arguments could dangle.
Engine::Routine AudioService::AudioPlayFx(Engine::AudioClipPtr clip, float volume, bool is3DSound,
                                          Engine::Vector3 position, float pitch, float minDist, float maxDist) {
    if (!audioPool) InitFxPool();
    Engine::Ref<AudioSourceObject> source = audioPool->GetFreeElement();
    if (!source) co_return;
    // Read before the clip is moved into Init on the next line, after which the pointer is empty.
    // A null clip counts as zero length.
    const float length = clip ? clip->Length() : 0.0f;
    source->Init(std::move(clip), volume, is3DSound, position, pitch, minDist, maxDist);
    // The clip's length at pitch 1, as the pool has always timed its voices.
    co_await Engine::WaitForSeconds(length);
    // The voice is looked up again after the wait, since its object may have gone in the meantime.
    if (AudioSourceObject* s = source.Get()) s->Disable();
}

void AudioService::PlayTrack(Engine::AudioSource* source, ESoundFxType type) {
    // The music switch is read only when a track starts. Turning it off later does not stop a
    // source that is already playing; that takes StopMusic or StopLoopedSound.
    if (!source || !MusicEnabled()) return;
    const Sounds::Sound* sound = FindPlayable(type);
    if (!sound) return;
    source->SetClip(sound->GetAudioClip());
    source->SetVolume(sound->ClipVolume);
    source->Play();
}

void AudioService::PlayMusicCaffe() {
    // PlayTrack can return without touching its source, when music is off or the entry is not
    // playable. Stopping first keeps the previous scene's tracks from running on in that case.
    StopMusic();
    PlayMusic(ESoundFxType::MusicCaffe);
    PlayAmbientMusic(ESoundFxType::AmbientCaffe);
}

void AudioService::PlayMusicSea() {
    StopMusic();
    PlayMusic(ESoundFxType::MusicSea);
    PlayAmbientMusic(ESoundFxType::AmbientSea);
}

// The looped effect is left alone here; it has its own StopLoopedSound.
void AudioService::StopMusic() {
    if (auto* s = musicSource.Get()) s->Stop();
    if (auto* s = ambientSource.Get()) s->Stop();
}

void AudioService::PlayMusic(ESoundFxType type) { PlayTrack(musicSource.Get(), type); }

void AudioService::PlayAmbientMusic(ESoundFxType type) { PlayTrack(ambientSource.Get(), type); }

void AudioService::PlayLoopedSound(ESoundFxType type) { PlayTrack(loopedSource.Get(), type); }

void AudioService::StopLoopedSound() {
    if (auto* s = loopedSource.Get()) s->Stop();
}

Engine::AudioMixer& AudioService::Mixer() {
    // The sound table's mixer takes precedence, and the audio system's own is the fallback when
    // there is no table or it names none.
    if (soundDataSO && soundDataSO->AudioMixer()) return *soundDataSO->AudioMixer();
    return GetWorld().GetSystem<Engine::AudioSystem>().Mixer();
}

void AudioService::SetMixer(std::string_view parameter, float decibels) { Mixer().SetFloat(parameter, decibels); }

// The scale is linear in decibels, not in amplitude: with silence at -80, a volume of 0.5 gives
// 0.5 * 80 - 80 = -40 dB, and 1.5 is cut to 1 and gives 0 dB.
float AudioService::VolumeToDecibels(float volume) {
    if (volume < 0.0f) return Engine::AudioMixer::SilentDb;
    // Full volume is 0 dB, none the mixer's silence.
    return std::min(volume, 1.0f) * -Engine::AudioMixer::SilentDb + Engine::AudioMixer::SilentDb;
}

// Writes the same "Music" parameter as ChangeVolumeMusic, so the later call wins: switching on
// sets 0 dB, whatever level was chosen before.
void AudioService::ToggleVolumeMusic(bool enabled) { SetMixer("Music", enabled ? 0.0f : Engine::AudioMixer::SilentDb); }

void AudioService::ToggleVolumeFx(bool enabled) { SetMixer("Fx", enabled ? 0.0f : Engine::AudioMixer::SilentDb); }

void AudioService::ChangeVolumeMusic(float volume) { SetMixer("Music", VolumeToDecibels(volume)); }

void AudioService::ChangeVolumeFx(float volume) { SetMixer("Fx", VolumeToDecibels(volume)); }

}  // namespace Content::Scripts::Services
