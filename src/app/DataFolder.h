#pragma once

#include <filesystem>

namespace App {

// Points the save file and preferences of this run at `folder` (the --data-dir option);
// false, with an error line, when the folder cannot be made.
bool UseDataFolder(const std::filesystem::path& folder);

}  // namespace App
