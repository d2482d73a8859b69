#include "engine/platform/Paths.h"

#include "engine/core/Log.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <system_error>

namespace Engine::Platform {
namespace {

constexpr const char* GameFolderName = "reefcafe";

struct PathsState {
    std::mutex mutex;
    std::filesystem::path overrideFolder;
    // Folders we already reported as impossible to create, so a save loop does not flood the log.
    std::set<std::filesystem::path> reportedFailures;
};

PathsState& State() {
    static PathsState state;
    return state;
}

// An empty variable counts as unset, as the XDG rules say.
std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return {};
    return std::filesystem::path(value);
}

std::filesystem::path HomeFolder() {
    std::filesystem::path home = FromEnvironment("HOME");
    if (!home.empty()) return home;
    // No $HOME (a bare service environment): ask the password database.
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr && *entry->pw_dir != '\0') {
        return std::filesystem::path(entry->pw_dir);
    }
    return {};
}

// $explicitVariable, else $xdgVariable/reefcafe (only if absolute, per XDG), else ~/homeRelative/reefcafe.
std::filesystem::path Resolve(const char* explicitVariable, const char* xdgVariable, const char* homeRelative) {
    {
        PathsState& s = State();
        std::lock_guard lock(s.mutex);
        if (!s.overrideFolder.empty()) return s.overrideFolder;
    }
    if (auto direct = FromEnvironment(explicitVariable); !direct.empty()) return direct;
    if (auto xdg = FromEnvironment(xdgVariable); !xdg.empty() && xdg.is_absolute()) return xdg / GameFolderName;
    std::filesystem::path home = HomeFolder();
    if (home.empty()) {
        Log::Error("No home folder known; keeping game files in {}", (std::filesystem::path(".") / GameFolderName).string());
        return std::filesystem::path(".") / GameFolderName;
    }
    return home / homeRelative / GameFolderName;
}

// Creates the folder if needed. A failure is reported (once per folder) and the path is still
// returned: the caller's own read or write then fails and reports cleanly.
std::filesystem::path EnsureExists(std::filesystem::path folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return folder;
    std::filesystem::create_directories(folder, error);
    if (!error && std::filesystem::is_directory(folder, error)) return folder;
    if (!error) error = std::make_error_code(std::errc::not_a_directory);
    PathsState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.reportedFailures.insert(folder).second) {
        Log::Error("Cannot create folder {}: {}", folder.string(), error.message());
    }
    return folder;
}

}  // namespace

std::filesystem::path Paths::DataFolder() {
    return EnsureExists(Resolve("REEF_DATA_DIR", "XDG_DATA_HOME", ".local/share"));
}

std::filesystem::path Paths::ConfigFolder() {
    return EnsureExists(Resolve("REEF_CONFIG_DIR", "XDG_CONFIG_HOME", ".config"));
}

void Paths::SetDataFolderOverride(const std::filesystem::path& folder) {
    PathsState& s = State();
    std::lock_guard lock(s.mutex);
    s.overrideFolder = folder;
}

}  // namespace Engine::Platform
