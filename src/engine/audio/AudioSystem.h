#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

#include <memory>
#include <vector>

namespace Engine {

class AudioSource;
class AudioListener;

// The sound side of the frame. In PostLateUpdate (after the camera brain moved the listener) it
// computes every playing source's gain and pan, advances playback time and hands both to the
// backend. The backend is the null one until the app installs another with SetBackend.
class AudioSystem : public WorldSystem {
public:
    explicit AudioSystem(World& w);
    ~AudioSystem() override;
    int Order() const override { return 2000; }
    void PostLateUpdate() override;

    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& Backend() { return *backend; }
    // Clips the game will play soon (a sound table): made ahead by an output that plays them.
    void PrepareClip(const AudioClipPtr& clip) { backend->Prepare(clip); }
    AudioMixer& Mixer() { return mixer; }
    const AudioMixer& Mixer() const { return mixer; }

    // Gain the source would get now (volume × group × attenuation); exposed for tools and tests.
    float ComputeGain(AudioSource& source);
    // Inverse-distance roll-off (see AudioSource).
    static float Attenuation(float distance, float minDistance, float maxDistance);

    size_t PlayingCount() const { return playing.size(); }

    // Called by AudioSource and AudioListener.
    void StartSource(AudioSource& source);
    void StopSource(AudioSource& source);
    void AddListener(AudioListener* listener);
    void RemoveListener(AudioListener* listener);

private:
    float Pan(const AudioSource& source) const;
    AudioListener* Listener() const { return listeners.empty() ? nullptr : listeners.front(); }
    int GroupOf(AudioSource& source);

    World& world;
    std::unique_ptr<AudioBackend> backend;
    AudioMixer mixer;
    std::vector<AudioSource*> playing;
    std::vector<AudioListener*> listeners;
    VoiceId nextVoice = 0;
    bool warnedNoListener = false;
};

}  // namespace Engine
