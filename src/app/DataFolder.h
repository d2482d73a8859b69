#pragma once

#include <filesystem>

namespace App {

// Points the save file and preferences of this run at `folder` (the --data-dir option).
// Uses the environment overrides Engine::Platform::Paths reads; switch to
// Paths::SetDataFolderOverride once its source is in the build.
bool UseDataFolder(const std::filesystem::path& folder);

}  // namespace App
