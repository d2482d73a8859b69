// The real SDL output path end to end, with SDL's file-writing "disk" driver standing in for a
// sound card: what the game starts reaches the device buffers, panned and at its gain, and stops.

#include "engine/audio/AudioClip.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace Engine;

class SdlAudioDevice : public ::testing::Test {
protected:
    void SetUp() override {
        file = std::filesystem::temp_directory_path() / ("reef-audio-" + std::to_string(::getpid()) + ".raw");
        std::filesystem::remove(file);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        std::error_code ec;
        std::filesystem::remove(file, ec);
    }
    // Waits (at the device's own real-time pace) until this many stereo frames were written.
    void WaitForFrames(size_t frames) {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::error_code ec;
        while (std::chrono::steady_clock::now() < until) {
            auto size = std::filesystem::file_size(file, ec);
            if (!ec && size >= frames * 2 * sizeof(float)) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ADD_FAILURE() << "the device wrote less than " << frames << " frames in 10 s";
    }
    std::vector<float> Written() {
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        return samples;
    }
    std::filesystem::path file;
};

TEST_F(SdlAudioDevice, StartedVoicesReachTheDevicePannedAtTheirGainAndStop) {
    SdlAudioBackend backend;
    std::string error;
    ASSERT_TRUE(backend.Open(&error)) << error;
    // A level tone is easy to read back: 0.2 s of 0.5, hard left at gain 0.8.
    auto level = std::make_shared<AudioClip>("Level", std::vector<float>(AudioClip::SampleRate / 5, 0.5f));
    VoiceStart left;
    left.id = 1;
    left.clip = level;
    left.gain = 0.8f;
    left.pan = -1.0f;
    backend.Start(left);
    // Then a looping voice hard right, stopped after a while.
    VoiceStart right = left;
    right.id = 2;
    right.pan = 1.0f;
    right.gain = 0.5f;
    right.loop = true;
    WaitForFrames(AudioClip::SampleRate / 2);
    backend.Start(right);
    WaitForFrames(AudioClip::SampleRate);
    backend.Stop(2);
    WaitForFrames(AudioClip::SampleRate * 3 / 2);

    std::vector<float> s = Written();
    size_t leftFrames = 0, rightFrames = 0, lastRight = 0;
    float leftPeak = 0.0f, rightPeak = 0.0f, strayRight = 0.0f, strayLeftWhileRight = 0.0f;
    for (size_t f = 0; f + 1 < s.size(); f += 2) {
        const float l = s[f], r = s[f + 1];
        ASSERT_TRUE(std::isfinite(l) && std::isfinite(r));
        if (l > 0.05f) ++leftFrames;
        if (r > 0.05f) {
            ++rightFrames;
            lastRight = f / 2;
        }
        leftPeak = std::max(leftPeak, l);
        rightPeak = std::max(rightPeak, r);
        if (f / 2 < static_cast<size_t>(AudioClip::SampleRate / 2)) strayRight = std::max(strayRight, std::abs(r));
        if (r > 0.05f) strayLeftWhileRight = std::max(strayLeftWhileRight, std::abs(l));
    }
    // The one-shot plays once, whole, on the left only.
    EXPECT_EQ(leftFrames, static_cast<size_t>(AudioClip::SampleRate / 5));
    // Constant-power pan, scaled so a centred voice plays at its gain on each side: hard left
    // is the gain times the square root of 2.
    EXPECT_NEAR(leftPeak, 0.5f * 0.8f * std::sqrt(2.0f), 0.01f);
    EXPECT_LT(strayRight, 0.01f);
    // The loop keeps playing on the right until stopped, then the device goes quiet.
    EXPECT_GT(rightFrames, static_cast<size_t>(AudioClip::SampleRate / 4));
    EXPECT_NEAR(rightPeak, 0.5f * 0.5f * std::sqrt(2.0f), 0.01f);
    EXPECT_LT(strayLeftWhileRight, 0.01f);
    EXPECT_LT(lastRight + AudioClip::SampleRate / 4, s.size() / 2) << "the stopped loop went on";
}

// Clips handed over ahead are made on the backend's own threads; a one-shot started before its
// clip is made is skipped with a debug line, while a loop started then plays once it is ready.
TEST_F(SdlAudioDevice, ClipsAreMadeAheadAndAnUnmadeLoopStartsWhenReady) {
    SdlAudioBackend backend;
    std::string error;
    ASSERT_TRUE(backend.Open(&error)) << error;
    auto level = [](const char* name, float value) {
        return std::make_shared<AudioClip>(name, AudioClip::SampleRate / 5,
                                           [value] { return std::vector<float>(AudioClip::SampleRate / 5, value); });
    };
    auto ahead = level("Ahead", 0.5f);
    backend.Prepare(ahead);
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ahead->IsReady() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(ahead->IsReady()) << "a prepared clip was not made";

    Engine::LogCapture log;
    VoiceStart effect;
    effect.id = 1;
    effect.clip = level("Effect", 0.9f);
    effect.sourceName = "Fx";
    effect.pan = -1.0f;
    backend.Start(effect);
    EXPECT_TRUE(log.ContainsPrefix("Audio: 'Effect' on 'Fx' is still being made")) << "no debug line for the skip";
    VoiceStart music = effect;
    music.id = 2;
    music.clip = level("Music", 0.25f);
    music.sourceName = "Music";
    music.pan = 1.0f;
    music.loop = true;
    backend.Start(music);
    WaitForFrames(AudioClip::SampleRate);
    std::vector<float> s = Written();
    float left = 0.0f, right = 0.0f;
    for (size_t f = 0; f + 1 < s.size(); f += 2) {
        left = std::max(left, std::abs(s[f]));
        right = std::max(right, std::abs(s[f + 1]));
    }
    EXPECT_LT(left, 0.01f) << "the skipped effect played late";
    EXPECT_NEAR(right, 0.25f * std::sqrt(2.0f), 0.01f) << "the loop never started";
}

}  // namespace
