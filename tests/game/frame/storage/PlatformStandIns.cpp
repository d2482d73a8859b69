// Stand-ins for the platform's data folder and preference store, so the save backends can be
// exercised before the platform implementation is on this branch. They follow the documented
// behaviour of engine/platform/Paths.h and PreferenceStore.h. Delete this file when the platform
// implementation is merged (the test program then links the real ones).
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceStore.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Engine::Platform {

namespace {
// Holds the one override shared by the data and config folders; an empty path means none is set.
// Being a function-local static, it is constructed on first use, so it is ready even for a caller
// that runs during static initialisation.
std::filesystem::path& Override() {
    static std::filesystem::path p;
    return p;
}
// Picks the first source that exists: the override, the variable named by env, the one named by
// xdg, then HOME or /tmp. With only HOME=/home/u set, the data folder is
// /home/u/.local/share/reefcafe. The xdg branch adds "reefcafe" itself because that variable names
// a folder shared by many programs.
std::filesystem::path Folder(const char* env, const char* xdg, const char* fallback) {
    std::filesystem::path p;
    if (!Override().empty()) p = Override();
    else if (const char* e = std::getenv(env)) p = e;
    else if (const char* x = std::getenv(xdg)) p = std::filesystem::path(x) / "reefcafe";
    else p = std::filesystem::path(std::getenv("HOME") ? std::getenv("HOME") : "/tmp") / fallback;
    // The error_code form keeps a failed creation from throwing; the path is returned either way.
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
    return p;
}
}  // namespace

std::filesystem::path Paths::DataFolder() { return Folder("REEF_DATA_DIR", "XDG_DATA_HOME", ".local/share/reefcafe"); }
std::filesystem::path Paths::ConfigFolder() { return Folder("REEF_CONFIG_DIR", "XDG_CONFIG_HOME", ".config/reefcafe"); }
// Passing an empty path removes the override, and the environment decides again.
void Paths::SetDataFolderOverride(const std::filesystem::path& folder) { Override() = folder; }

PreferenceStore::PreferenceStore() : PreferenceStore(Paths::ConfigFolder() / "Preferences.json") {}
// Loads at once, so a store opened on an existing file starts with the values last saved there.
PreferenceStore::PreferenceStore(std::filesystem::path f) : file(std::move(f)) { Reload(); }

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values.find(key);
    // A value of another type counts as missing. Without the type check, std::get would throw.
    if (it == values.end() || !std::holds_alternative<std::string>(it->second)) return fallback;
    return std::get<std::string>(it->second);
}
int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    auto it = values.find(key);
    // Nothing is converted: a key last set with SetFloat yields the fallback here.
    return it != values.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : fallback;
}
float PreferenceStore::GetFloat(const std::string& key, float fallback) const {
    auto it = values.find(key);
    return it != values.end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second) : fallback;
}
// The setters and deletes change only the map in memory; the file keeps its old content until
// Save. Setting a key again may also change its type.
void PreferenceStore::SetString(const std::string& key, const std::string& value) { values[key] = value; }
void PreferenceStore::SetInt(const std::string& key, int value) { values[key] = value; }
void PreferenceStore::SetFloat(const std::string& key, float value) { values[key] = value; }
bool PreferenceStore::HasKey(const std::string& key) const { return values.count(key) != 0; }
void PreferenceStore::DeleteKey(const std::string& key) { values.erase(key); }
void PreferenceStore::DeleteAll() { values.clear(); }

bool PreferenceStore::Save() {
    nlohmann::json j = nlohmann::json::object();
    // The visit writes each value in its own JSON type, which is what lets Reload tell strings,
    // integers and floats apart.
    for (const auto& [k, v] : values) std::visit([&](const auto& x) { j[k] = x; }, v);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << j.dump();
    return static_cast<bool>(out);
}

// Clears first, so unsaved changes are dropped, and a missing or malformed file leaves an empty
// store.
void PreferenceStore::Reload() {
    values.clear();
    std::ifstream in(file, std::ios::binary);
    if (!in) return;
    std::stringstream s;
    s << in.rdbuf();
    // With exceptions turned off, malformed text gives a discarded value. That is not an object,
    // so the next check covers it along with valid JSON of another shape.
    nlohmann::json j = nlohmann::json::parse(s.str(), nullptr, false);
    if (!j.is_object()) return;
    // Integers are tested before numbers in general, because is_number is true for both: 3 returns
    // as an int and 2.5 as a float. Values of other kinds, such as booleans or arrays, are
    // skipped.
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it->is_string()) values[it.key()] = it->get<std::string>();
        else if (it->is_number_integer()) values[it.key()] = it->get<int>();
        else if (it->is_number()) values[it.key()] = it->get<float>();
    }
}

}  // namespace Engine::Platform
