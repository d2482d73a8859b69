#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A mono sound held in memory as float samples (−1..1) at 48 kHz; built in code by ClipSynth.
class AudioClip {
public:
    static constexpr int SampleRate = 48000;

    AudioClip(std::string name, std::vector<float> samples) : name(std::move(name)), samples(std::move(samples)) {}

    const std::string& Name() const { return name; }
    const std::vector<float>& Samples() const { return samples; }
    size_t SampleCount() const { return samples.size(); }
    // Seconds at pitch 1.
    float Length() const { return static_cast<float>(samples.size()) / SampleRate; }
    float Peak() const;

private:
    std::string name;
    std::vector<float> samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Engine
