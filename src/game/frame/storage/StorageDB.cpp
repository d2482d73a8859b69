/*
 * Moves the save text between memory and a single file in the platform's data folder, with both
 * directions going through AtomicFile.
 */
#include "game/frame/storage/StorageDB.h"

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/AtomicFile.h"

#include <system_error>

namespace Content::Scripts::Storage {

std::filesystem::path StorageDB::FilePath() {
    return Engine::Platform::Paths::DataFolder() / SaveFileName;
}

bool StorageDB::Write(const std::string& data) {
    std::string error;
    if (!Engine::Platform::AtomicFile::Write(FilePath(), data, error)) {
        Engine::Log::Error("Failed to write SAVE DB FILE : " + error);
        return false;
    }
    return true;
}

std::optional<std::string> StorageDB::Read() const {
    const std::filesystem::path file = FilePath();
    std::error_code ec;
    // The error_code overload reports a failed lookup without throwing, so a missing file, or a
    // folder of that name, returns nullopt before any read.
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::string error;
    return Engine::Platform::AtomicFile::Read(file, error);
}

}  // namespace Content::Scripts::Storage
