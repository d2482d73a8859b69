#include "game/config/AssetDatabase.h"

#include <fstream>
#include <sstream>

namespace Content::Scripts::Config {

AssetDatabase::AssetDatabase(std::filesystem::path assetsRoot, Registries* lists)
    : root(std::move(assetsRoot)), registries(lists) {}

std::string AssetDatabase::DisplayPath(const std::string& name) const {
    return (root / "config" / (name + ".json")).string();
}

bool AssetDatabase::Exists(const std::string& name) const {
    // Names stay inside the config folder: no absolute paths, no climbing out.
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(root / "config" / (name + ".json"), ec);
}

nlohmann::json AssetDatabase::ReadDocument(const std::string& name) const {
    const std::string shown = DisplayPath(name);
    if (!Exists(name)) throw ConfigError(shown, "", "file not found");
    std::ifstream in(root / "config" / (name + ".json"), std::ios::binary);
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
