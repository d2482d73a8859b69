#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Content::Scripts::Storage {

// Raw text access to "Save.json" in the persistent data folder.
class StorageDB {
public:
    static constexpr const char* SaveFileName = "Save.json";

    // Replaces the file; a failure is logged ("Failed to write SAVE DB FILE : " + reason) and reported.
    bool Write(const std::string& data);
    // The whole file, or nothing when the folder or file is missing or cannot be read.
    std::optional<std::string> Read() const;

    static std::filesystem::path FilePath();
};

}  // namespace Content::Scripts::Storage
