/*
 * Turns asset names into JSON files under the data root and reads them. FileOf decides the path
 * for lookups and for error text alike, so a message names the very file that was tried.
 * ReadDocument refuses names that leave the folder, then passes the path to ReadJsonFile, which
 * checks the file in stages before ConfigReader::ParseDocument gets its text.
 */
#include "game/config/AssetDatabase.h"

#include <fstream>
#include <sstream>

namespace Content::Scripts::Config {

AssetDatabase::AssetDatabase(std::filesystem::path assetsRoot, Registries* lists)
    : root(std::move(assetsRoot)), registries(lists) {}

std::filesystem::path AssetDatabase::FileOf(const std::string& name) const {
    // The prefix is cut off because the folder already supplies it: "ui/a/b" becomes ui/a/b.json
    // under the root.
    if (name.starts_with(UiPrefix)) return root / "ui" / (name.substr(UiPrefix.size()) + ".json");
    return root / "config" / (name + ".json");
}

std::string AssetDatabase::DisplayPath(const std::string& name) const { return FileOf(name).string(); }

bool AssetDatabase::Exists(const std::string& name) const {
    // Names stay inside their folder: no absolute paths, no climbing out.
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') return false;
    // With an error_code, a failed lookup gives false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(FileOf(name), ec);
}

nlohmann::json AssetDatabase::ReadDocument(const std::string& name) const {
    // Names that climb out of the data folder are no file of it.
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/')
        throw ConfigError(DisplayPath(name), "", "file not found");
    return ReadJsonFile(FileOf(name));
}

nlohmann::json AssetDatabase::ReadJsonFile(const std::filesystem::path& file) {
    const std::string shown = file.string();
    std::error_code ec;
    // One query feeds the checks below, and a failure ends as a ConfigError rather than a
    // filesystem_error.
    const auto status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status)) throw ConfigError(shown, "", "file not found");
    if (!std::filesystem::is_regular_file(status))
        throw ConfigError(shown, "", std::filesystem::is_directory(status) ? "expected a file, found a folder"
                                                                           : "expected a regular file");
    // Binary mode hands the parser the bytes without newline translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ConfigError(shown, "", "file cannot be opened");
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) throw ConfigError(shown, "", "file cannot be read");
    return ConfigReader::ParseDocument(text.str(), shown);
}

}  // namespace Content::Scripts::Config
