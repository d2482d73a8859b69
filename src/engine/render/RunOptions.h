#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace Engine {

// How this run of the game was started (the command line), readable by game code.
// The app fills it once before the first scene loads; defaults describe a plain windowed run.
class RunOptions {
public:
    static const RunOptions& Get();
    static void Set(const RunOptions& options);

    // No window, no GL, null audio: the same game code stepped as fast as possible.
    bool Headless() const { return headless; }
    // The debug keys (A, W, E, R) do something only when this is on.
    bool DebugKeys() const { return debugKeys; }
    // Game data folder to load instead of the built-in one; empty means the built-in one.
    const std::filesystem::path& AssetsFolder() const { return assetsFolder; }
    // The persistent data folder override (save file, preferences); empty means the default.
    const std::filesystem::path& DataFolder() const { return dataFolder; }
    // Every frame advances by exactly this many seconds, when set.
    std::optional<float> FixedDeltaTime() const { return fixedDeltaTime; }
    std::optional<uint32_t> Seed() const { return seed; }

    bool headless = false;
    bool debugKeys = false;
    std::filesystem::path assetsFolder;
    std::filesystem::path dataFolder;
    std::optional<float> fixedDeltaTime;
    std::optional<uint32_t> seed;
};

}  // namespace Engine
