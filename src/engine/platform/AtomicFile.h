#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Platform {

// Whole-file text access for the save. A write goes to a temporary file in the same folder, is
// flushed to disk and then renamed over the target, so a crash or power loss mid-save leaves either
// the old file or the new one, never a truncated one.
class AtomicFile {
public:
    // False with the reason in `error` when anything failed; the old file is untouched then.
    static bool Write(const std::filesystem::path& file, std::string_view text, std::string& error);
    // The whole file, or nothing when it does not exist or cannot be read (reason in `error`).
    static std::optional<std::string> Read(const std::filesystem::path& file, std::string& error);
    // The temporary files a write goes through: "<file>.tmp-" and six characters, created
    // exclusively with a fresh name (never an existing file or link), removed on failure.
    static std::filesystem::path TemporaryPattern(const std::filesystem::path& file);
};

}  // namespace Engine::Platform
