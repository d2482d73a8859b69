/*
 * Builds the records of a new player from a JSON data file, or tells why it could not. The
 * overload without `error` calls the other one and logs the text it gives back, so both take the
 * same path: check the file, read it whole, parse it into a fresh object, then accept or reject
 * the result. A null pointer means failure, and a half-read object is never returned.
 */
#include "game/frame/save/InitialSaveData.h"

#include "engine/core/Log.h"
#include "game/config/ConfigError.h"
#include "game/frame/save/SaveDocument.h"

#include <fstream>
#include <sstream>

namespace Content::Scripts::Save {

std::filesystem::path InitialSaveData::DefaultFile() {
    return std::filesystem::path(REEF_SOURCE_ASSETS) / "config" / "InitialSaveData.json";
}

std::shared_ptr<InitialSaveData> InitialSaveData::LoadFromFile(const std::filesystem::path& file) {
    std::string error;
    auto data = LoadFromFile(file, error);
    if (!data) Engine::Log::Error("Initial save data {}: {}", file.string(), error);
    return data;
}

std::shared_ptr<InitialSaveData> InitialSaveData::LoadFromFile(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = std::filesystem::is_directory(file, ec) ? "expected a file, found a folder" : "the file cannot be opened";
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "the file cannot be opened";
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto data = std::make_shared<InitialSaveData>();
    // `data` is fresh, so a key absent from the file leaves its field at the construction default.
    const SaveReadReport report = SaveDocument::Read(*data, text.str());
    if (!report.parsed) {
        error = report.error;
        return nullptr;
    }
    // Stricter than loading a player's save: one value of the wrong kind rejects the whole file.
    if (!report.unreadable.empty()) {
        std::string what;
        for (const auto& u : report.unreadable) what += (what.empty() ? "" : ", ") + u;
        error = what;
        return nullptr;
    }
    // Impossible counts and keys written twice in the new player's data: read, but said once.
    if (const std::string adjusted = report.DescribeAdjusted(); !adjusted.empty())
        Engine::Log::Warning("Initial save data {}: {}", file.string(), Config::PrintableText(adjusted));
    return data;
}

}  // namespace Content::Scripts::Save
