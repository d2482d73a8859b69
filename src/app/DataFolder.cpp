#include "app/DataFolder.h"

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
    std::string path = std::filesystem::absolute(folder, ec).string();
    setenv("REEF_DATA_DIR", path.c_str(), 1);
    setenv("REEF_CONFIG_DIR", path.c_str(), 1);
    return true;
}

}  // namespace App
