#include "game/config/AssetDatabase.h"

#include <fstream>
#include <sstream>

namespace Content::Scripts::Config {

AssetDatabase::AssetDatabase(std::filesystem::path assetsRoot, Registries* lists)
    : root(std::move(assetsRoot)), registries(lists) {}

std::filesystem::path AssetDatabase::FileOf(const std::string& name) const {
    if (name.starts_with(UiPrefix)) return root / "ui" / (name.substr(UiPrefix.size()) + ".json");
    return root / "config" / (name + ".json");
}

std::string AssetDatabase::DisplayPath(const std::string& name) const { return FileOf(name).string(); }

bool AssetDatabase::Exists(const std::string& name) const {
    // Names stay inside their folder: no absolute paths, no climbing out.
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(FileOf(name), ec);
}

nlohmann::json AssetDatabase::ReadDocument(const std::string& name) const {
    const std::string shown = DisplayPath(name);
    if (!Exists(name)) throw ConfigError(shown, "", "file not found");
    std::ifstream in(FileOf(name), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) throw ConfigError(shown, "", "file cannot be read");
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw ConfigError(shown, "", std::string("not valid JSON (") + e.what() + ")");
    }
}

}  // namespace Content::Scripts::Config
