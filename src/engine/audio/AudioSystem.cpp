/*
 * Tracks the playing sources and drives one backend voice for each. Starting a source puts it in
 * the playing list and gives it a voice id; each frame then moves its clock on, sends the new
 * gain, pan and pitch, or drops it at its end. Every source stores its own slot in the list, so
 * removal needs no search, and the slot must be kept right whenever the list changes.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AudioSystem::AudioSystem(World& w) : world(w), backend(std::make_unique<NullAudioBackend>()), mixer(AudioMixer::CreateDefault()) {}

AudioSystem::~AudioSystem() {
    // Sources may outlive the system; with the flag cleared their Stop returns at once.
    for (AudioSource* s : playing) s->playing = false;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> value) {
    if (!value) value = std::make_unique<NullAudioBackend>();
    // Hand the sounding sources over so nothing goes quiet or plays twice.
    for (AudioSource* s : playing) backend->Stop(s->voice);
    // The old output has to be told to stop before it is destroyed here. The voices then restart
    // under the same ids at their current time, so a sound two seconds in goes on from there.
    backend = std::move(value);
    for (AudioSource* s : playing)
        backend->Start({s->voice, s->clip, s->GetGameObject().Name(), ComputeGain(*s), Pan(*s), s->pitch, s->loop, s->time,
                        world.GetTime().time});
}

float AudioSystem::Attenuation(float distance, float minDistance, float maxDistance) {
    // With distances 1 and 500, a source 4 away gets 0.25, and one 1000 away is held at 1 ÷ 500 =
    // 0.002.
    float d = std::clamp(distance, minDistance, std::max(maxDistance, minDistance));
    return d > 0.0f ? minDistance / d : 1.0f;
}

int AudioSystem::GroupOf(AudioSource& s) {
    // The name is looked up only when the mixer has gained a group or the source was given another
    // one, which also limits the warning to once per lookup.
    if (s.groupLayout != mixer.Layout()) {
        s.groupLayout = mixer.Layout();
        s.groupIndex = mixer.FindGroup(s.outputGroup);
        if (s.groupIndex < 0) {
            Log::Warning("AudioSource on '{}': no mixer group '{}'", s.GetGameObject().Name(), s.outputGroup);
            s.groupIndex = mixer.GroupCount() > 0 ? 0 : -1;
        }
    }
    return s.groupIndex;
}

float AudioSystem::ComputeGain(AudioSource& s) {
    int group = GroupOf(s);
    float groupGain = group >= 0 ? mixer.GroupGain(group) : 1.0f;
    float attenuation = 1.0f;
    if (s.spatialBlend > 0.0f) {
        if (AudioListener* l = Listener()) {
            float d = Math::Distance(l->GetTransform().Position(), s.GetTransform().Position());
            // Blends from flat towards full roll-off: an attenuation of 0.25 at blend 0.5 gives 1
            // − 0.75 × 0.5 = 0.625.
            attenuation = 1.0f + (Attenuation(d, s.minDistance, s.maxDistance) - 1.0f) * s.spatialBlend;
        } else if (!warnedNoListener) {
            warnedNoListener = true;
            Log::Warning("Audio: no audio listener in the scene; positioned sounds play flat");
        }
    }
    return s.volume * groupGain * attenuation;
}

float AudioSystem::Pan(const AudioSource& s) const {
    AudioListener* l = Listener();
    if (!l || s.spatialBlend <= 0.0f) return 0.0f;
    Vector3 to = Math::Normalized(s.GetTransform().Position() - l->GetTransform().Position());
    return glm::dot(to, l->GetTransform().Right()) * s.spatialBlend;
}

void AudioSystem::StartSource(AudioSource& s) {
    // A restart keeps its slot in the list and only swaps the voice, so a source is never listed
    // twice.
    if (s.playing) backend->Stop(s.voice);
    else {
        s.playingIndex = playing.size();
        playing.push_back(&s);
    }
    s.playing = true;
    s.time = 0.0f;
    // Ids are never reused, so a restarted source is a new voice to the backend. The count starts
    // at 1, leaving 0 for a source that has not played.
    s.voice = ++nextVoice;
    backend->Start({s.voice, s.clip, s.GetGameObject().Name(), ComputeGain(s), Pan(s), s.pitch, s.loop, 0.0f,
                    world.GetTime().time});
}

void AudioSystem::StopSource(AudioSource& s) {
    if (!s.playing) return;
    backend->Stop(s.voice);
    size_t i = s.playingIndex;
    if (i < playing.size() && playing[i] == &s) {
        // The last source fills the gap and must learn its new slot. When the stopped source is
        // itself the last, this copies it onto itself and the pop removes it.
        playing[i] = playing.back();
        playing[i]->playingIndex = i;
        playing.pop_back();
    }
    s.playing = false;
}

void AudioSystem::AddListener(AudioListener* l) {
    if (std::find(listeners.begin(), listeners.end(), l) == listeners.end()) listeners.push_back(l);
}

void AudioSystem::RemoveListener(AudioListener* l) {
    listeners.erase(std::remove(listeners.begin(), listeners.end(), l), listeners.end());
}

void AudioSystem::PostLateUpdate() {
    const float dt = world.GetTime().unscaledDeltaTime;
    // Backwards: a finished sound leaves by swapping with the last one.
    for (size_t i = playing.size(); i-- > 0;) {
        AudioSource& s = *playing[i];
        const float length = s.clip ? s.clip->Length() : 0.0f;
        s.time += dt * s.pitch;
        if (s.loop && length > 0.0f) {
            // Keeps the overshoot: 1.1 s into a 1 s loop becomes 0.1 s.
            s.time = std::fmod(s.time, length);
        } else if (s.time >= length) {
            StopSource(s);
            s.time = 0.0f;
            continue;
        }
        backend->Update(s.voice, ComputeGain(s), Pan(s), s.pitch);
    }
    backend->EndFrame(dt);
}

}  // namespace Engine
