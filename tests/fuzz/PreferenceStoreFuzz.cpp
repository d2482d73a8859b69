// The preference store over any file: it loads without a crash, keeps a copy of what it could not
// read, and what it saves reads back as the same values.

#include "FuzzTarget.h"

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"

#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

// A folder of the process's own (tmpfs when there is one: the target writes a file per input),
// removed at exit.
struct Scratch {
    std::filesystem::path folder;
    Scratch() {
        std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        folder = base / ("reef-fuzz-prefs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

const std::filesystem::path& Folder() {
    static const Scratch scratch;
    return scratch.folder;
}

// The file is one JSON object of strings and numbers the store holds (32-bit whole numbers, finite
// floats): nothing in it needs keeping aside.
bool AllReadable(const std::string& text) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return false;
    for (const auto& [key, value] : doc.items()) {
        if (value.is_string()) continue;
        if (value.is_number_unsigned()) {
            if (value.get<uint64_t>() > 2147483647u) return false;
        } else if (value.is_number_integer()) {
            const int64_t v = value.get<int64_t>();
            if (v < -2147483648LL || v > 2147483647LL) return false;
        } else if (value.is_number_float()) {
            const double v = value.get<double>();
            if (!std::isfinite(v) || std::fabs(v) > 3.4028234663852886e38) return false;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

REEF_FUZZ_TARGET(PreferenceStore) {
    static const bool quiet = [] {
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
        return true;
    }();
    (void)quiet;
    namespace fs = std::filesystem;
    const fs::path& folder = Folder();
    std::error_code ec;
    for (auto& e : fs::directory_iterator(folder, ec)) fs::remove_all(e.path(), ec);
    const fs::path file = folder / "Preferences.json";
    const std::string original(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary) << original;

    Engine::Platform::PreferenceStore store(file);
    store.SetInt("fuzz.count", 7);
    if (!store.Save()) Fuzz::Broken("the preferences could not be saved");
    Engine::Platform::PreferenceStore reloaded(store.WriteFile());
    if (reloaded.GetInt("fuzz.count", -1) != 7) Fuzz::Broken("a saved value did not read back");
    // Nothing the first file held is lost: either all of it was readable, or a copy of it sits beside.
    bool copied = false;
    for (auto& e : fs::directory_iterator(folder, ec)) {
        if (e.path().filename().string().rfind("Preferences.json.broken-", 0) != 0) continue;
        std::ifstream in(e.path(), std::ios::binary);
        copied = std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()) == original;
    }
    if (!copied && !AllReadable(original)) Fuzz::Broken("an unreadable preference file was not kept aside");
    return 0;
}
