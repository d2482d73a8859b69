#pragma once

#include <filesystem>

namespace Engine::Platform {

// Where the game keeps its files.
//  - Data folder (save file): $REEF_DATA_DIR, else $XDG_DATA_HOME/reefcafe, else ~/.local/share/reefcafe.
//  - Config folder (preferences): $REEF_CONFIG_DIR, else $XDG_CONFIG_HOME/reefcafe, else ~/.config/reefcafe.
// An override (the --data-dir option) puts both in the given folder. Folders are created on demand.
class Paths {
public:
    static std::filesystem::path DataFolder();
    static std::filesystem::path ConfigFolder();
    // Empty path clears the override.
    static void SetDataFolderOverride(const std::filesystem::path& folder);
};

}  // namespace Engine::Platform
