#include "engine/audio/SdlAudioBackend.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/platform/QuietStderr.h"

#include <SDL.h>

namespace Engine {

SdlAudioBackend::~SdlAudioBackend() {
    // Closing waits for the callback to return, so the mixer is no longer in use afterwards.
    if (device) SDL_CloseAudioDevice(device);
    if (subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::Open(std::string* error) {
    if (device) return true;
    // Probing the drivers makes a machine without a sound card print a page of the sound
    // library's own complaints; our caller says it in one line instead.
    Platform::QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    subsystemStarted = true;
    SDL_AudioSpec want{};
    want.freq = AudioClip::SampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to the device's own format behind the callback.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        if (error) *error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted = false;
        return false;
    }
    mixer = std::make_unique<VoiceMixer>(have.freq);
    pending.reserve(256);
    taken.reserve(256);
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void SdlAudioBackend::Push(Command c) {
    if (!device) return;
    std::lock_guard<std::mutex> guard(lock);
    pending.push_back(std::move(c));
}

void SdlAudioBackend::Prepare(const AudioClipPtr& clip) {
    if (device) synth.Add(clip);
}

void SdlAudioBackend::Start(const VoiceStart& voice) {
    if (!device || !voice.clip) return;
    if (!voice.clip->IsReady()) {
        synth.AddFirst(voice.clip);
        if (!voice.loop) {
            Log::Debug("Audio: '{}' on '{}' is still being made: skipped", voice.clip->Name(), voice.sourceName);
            return;
        }
    }
    Push({Command::Kind::Start, voice, voice.id, 0, 0, 0});
}

void SdlAudioBackend::Update(VoiceId id, float gain, float pan, float pitch) {
    Push({Command::Kind::Update, {}, id, gain, pan, pitch});
}

void SdlAudioBackend::Stop(VoiceId id) { Push({Command::Kind::Stop, {}, id, 0, 0, 0}); }

void SdlAudioBackend::Callback(void* userdata, uint8_t* stream, int length) {
    auto* self = static_cast<SdlAudioBackend*>(userdata);
    {
        std::lock_guard<std::mutex> guard(self->lock);
        self->taken.swap(self->pending);
    }
    for (Command& c : self->taken) {
        switch (c.kind) {
            case Command::Kind::Start: self->mixer->Start(c.start); break;
            case Command::Kind::Update: self->mixer->Update(c.id, c.gain, c.pan, c.pitch); break;
            case Command::Kind::Stop: self->mixer->Stop(c.id); break;
        }
    }
    // Clip references are released here, on the audio thread; the game keeps its own copies.
    self->taken.clear();
    self->mixer->Mix(reinterpret_cast<float*>(stream), length / static_cast<int>(2 * sizeof(float)));
}

std::unique_ptr<AudioBackend> CreateAudioBackend(bool headless) {
    if (headless) return std::make_unique<NullAudioBackend>();
    auto sdl = std::make_unique<SdlAudioBackend>();
    std::string error;
    if (sdl->Open(&error)) return sdl;
    Log::Warning("Audio: no audio device ({}), playing silently", error);
    return std::make_unique<NullAudioBackend>();
}

}  // namespace Engine
