#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {

// A mono sound at 48 kHz, stored as the mixer plays it: 16-bit samples. Its length is known from
// the start; the samples are synthesised on first need (or ahead, on a worker thread, by a backend
// that plays them), so a run without a sound device never makes them.
//
//     auto clip = std::make_shared<AudioClip>("Beep", 4800, [] { return RenderBeep(); });
//     clip->Length();     // 0.1 s, nothing synthesised yet
//     clip->Samples();    // synthesised now (or waits for the thread already making it)
class AudioClip {
public:
    static constexpr int SampleRate = 48000;
    // Full scale of a stored sample: ±1.0 is ±FullScale.
    static constexpr float FullScale = 32767.0f;
    // Gives the clip's samples as floats (−1..1); called once, on whichever thread needs them first.
    using Render = std::function<std::vector<float>()>;

    // Made now from float samples.
    AudioClip(std::string name, const std::vector<float>& samples);
    // Made on first need. `render` should give exactly `sampleCount` samples; a longer result is
    // cut and a shorter one padded with silence, so the length never changes.
    AudioClip(std::string name, size_t sampleCount, Render render);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name; }
    size_t SampleCount() const { return count; }
    // Seconds at pitch 1.
    float Length() const { return static_cast<float>(count) / SampleRate; }

    // The samples exist (never blocks; safe on the audio thread).
    bool IsReady() const { return ready.load(std::memory_order_acquire); }
    // Synthesises now unless done; waits while another thread is making them.
    void Prepare() const;
    // The stored samples, synthesised first if need be.
    const std::vector<int16_t>& Samples() const;
    // The stored samples, or none while they are not made yet (the audio thread's view).
    const int16_t* ReadySamples() const { return IsReady() ? pcm.data() : nullptr; }
    // The samples as floats (−1..1), for tools and tests.
    std::vector<float> Decoded() const;
    float Peak() const;

    static int16_t Encode(float value);
    static float Decode(int16_t value) { return static_cast<float>(value) / FullScale; }

private:
    void Store(const std::vector<float>& samples) const;

    std::string name;
    size_t count;
    mutable Render render;
    mutable std::once_flag once;
    mutable std::vector<int16_t> pcm;
    mutable std::atomic<bool> ready{false};
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Engine
