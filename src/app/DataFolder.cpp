/*
 * Creates the folder, with its missing parents, and makes it the data folder for this run.
 */
#include "app/DataFolder.h"

#include "engine/platform/Paths.h"

#include "engine/core/Log.h"

#include <cstdlib>

namespace App {

bool UseDataFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        Engine::Log::Error("Data folder {} cannot be created: {}", folder.string(), ec.message());
        return false;
    }
    // Made absolute so that a later change of working directory cannot move it.
    Engine::Platform::Paths::SetDataFolderOverride(std::filesystem::absolute(folder, ec));
    return true;
}

}  // namespace App
