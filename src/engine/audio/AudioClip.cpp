/*
 * Turns float samples into the 16-bit samples a clip stores, either at construction or on first
 * need through a render callback. Each path goes through Store under the same once flag, so the
 * samples are written once and, when that is done, the ready flag lets other threads read them
 * without a lock.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Engine {

AudioClip::AudioClip(std::string clipName, const std::vector<float>& samples)
    : name(std::move(clipName)), count(samples.size()) {
    std::call_once(once, [&] { Store(samples); });
}

AudioClip::AudioClip(std::string clipName, size_t sampleCount, Render renderSamples)
    : name(std::move(clipName)), count(sampleCount), render(std::move(renderSamples)) {}

int16_t AudioClip::Encode(float value) {
    if (!std::isfinite(value)) return 0;
    // Scaling by 32767 on both sides keeps −32768 out: −1 becomes −32767, and 0.5 gives 16383.5,
    // stored as 16384.
    return static_cast<int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * FullScale));
}

void AudioClip::Store(const std::vector<float>& samples) const {
    pcm.resize(count);
    const size_t made = std::min(count, samples.size());
    for (size_t i = 0; i < made; ++i) pcm[i] = Encode(samples[i]);
    std::fill(pcm.begin() + static_cast<std::ptrdiff_t>(made), pcm.end(), int16_t{0});
    // Must come last: the release pairs with the acquire in IsReady, so a thread that sees the
    // flag also sees the filled samples.
    ready.store(true, std::memory_order_release);
}

void AudioClip::Prepare() const {
    if (IsReady()) return;
    std::call_once(once, [this] {
        // The float samples and the recipe go as soon as the clip is stored.
        Store(render ? render() : std::vector<float>{});
        render = nullptr;
    });
}

const std::vector<int16_t>& AudioClip::Samples() const {
    Prepare();
    return pcm;
}

std::vector<float> AudioClip::Decoded() const {
    const auto& s = Samples();
    std::vector<float> out(s.size());
    std::transform(s.begin(), s.end(), out.begin(), Decode);
    return out;
}

float AudioClip::Peak() const {
    int peak = 0;
    for (int16_t s : Samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return static_cast<float>(peak) / FullScale;
}

}  // namespace Engine
