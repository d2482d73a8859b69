// The storage service links the save-file backend, whose data folder comes from the platform layer
// that is not on this branch yet. These tests keep the save in memory and never ask for the folder;
// the weak stand-in only satisfies the link and gives way to the real definition once it is merged.
#include "engine/platform/Paths.h"

#include <filesystem>

__attribute__((weak)) std::filesystem::path Engine::Platform::Paths::DataFolder() {
    return std::filesystem::temp_directory_path() / "reefcafe-tests";
}
