#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/di/Injectable.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/audio/AudioSourceObject.h"
#include "game/audio/ESoundFxType.h"
#include "game/frame/pool/PoolMono.h"

#include <memory>
#include <string_view>

namespace Engine {
class AudioMixer;
class AudioSource;
}  // namespace Engine

namespace Sounds {
class SoundDataSO;
struct Sound;
}  // namespace Sounds

namespace Content::Scripts::Storage {
class StorageService;
}

namespace Content::Scripts::Services {

// Plays every sound of the game: one music and one ambience track per scene, one looped effect
// (the building sound) and any number of short effects on pooled sources. Application lifetime.
// The save's music switch gates tracks and the loop, the sound switch gates effects.
class AudioService : public Engine::Injectable<AudioService> {
public:
    using ESoundFxType = Sounds::ESoundFxType;

    // Scene data: the effect source template, the sound table and the three fixed sources.
    void SetData(Engine::Prefab sourceTemplate, const Sounds::SoundDataSO* soundData, Engine::AudioSource* ambient,
                 Engine::AudioSource* music, Engine::AudioSource* looped);
    // An object with a flat audio source on the "Fx" group and its AudioSourceObject.
    static Engine::Prefab DefaultSourceTemplate();
    // The service's object, kept across scenes, with looping music and ambience sources on
    // "Music" and the looped-effect source on "Fx".
    static AudioService* Create(Engine::World& world, const Sounds::SoundDataSO& soundData);

    // Effect sources are pooled copies of the source template, made through the factory.
    void Construct(Storage::StorageService& storageService, AssetFactoryService& assetFactory);
    void InitFxPool();

    void PlayFxSound(ESoundFxType type, const Engine::Vector3& position,
                     float pitch = Content::Audio::AudioSourceObject::DefaultPitch,
                     float minDist = Content::Audio::AudioSourceObject::DefaultMinDistance,
                     float maxDist = Content::Audio::AudioSourceObject::DefaultMaxDistance);
    void PlayMusicCaffe();
    void PlayMusicSea();
    void StopMusic();
    void PlayMusic(ESoundFxType type);
    void PlayAmbientMusic(ESoundFxType type);
    void PlayLoopedSound(ESoundFxType type);
    void StopLoopedSound();

    void ToggleVolumeMusic(bool enabled);
    void ToggleVolumeFx(bool enabled);
    // 0..1 to −80..0 dB; negative is silent, above 1 is full.
    void ChangeVolumeMusic(float volume);
    void ChangeVolumeFx(float volume);

    const Pool::PoolMono<Content::Audio::AudioSourceObject>* AudioPool() const { return audioPool.get(); }
    Engine::AudioSource* MusicSource() const { return musicSource.Get(); }
    Engine::AudioSource* AmbientSource() const { return ambientSource.Get(); }
    Engine::AudioSource* LoopedSource() const { return loopedSource.Get(); }

private:
    Engine::Routine AudioPlayFx(Engine::AudioClipPtr clip, float volume, bool is3DSound, Engine::Vector3 position,
                                float pitch, float minDist, float maxDist);
    // A playable entry for the identifier: present, not disabled, with a clip.
    const Sounds::Sound* FindPlayable(ESoundFxType type) const;
    void PlayTrack(Engine::AudioSource* source, ESoundFxType type);
    bool MusicEnabled() const;
    bool SoundEnabled() const;
    Engine::AudioMixer& Mixer();
    void SetMixer(std::string_view parameter, float decibels);
    static float VolumeToDecibels(float volume);

    Engine::Prefab sourceTemplate;
    AssetFactoryService* assetFactory = nullptr;
    const Sounds::SoundDataSO* soundDataSO = nullptr;
    Engine::Ref<Engine::AudioSource> ambientSource;
    Engine::Ref<Engine::AudioSource> musicSource;
    Engine::Ref<Engine::AudioSource> loopedSource;
    std::unique_ptr<Pool::PoolMono<Content::Audio::AudioSourceObject>> audioPool;
    Storage::StorageService* storageService = nullptr;
};

}  // namespace Content::Scripts::Services
