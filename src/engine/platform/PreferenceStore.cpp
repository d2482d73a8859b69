/*
 * Keeps typed preferences in memory and moves them to and from one JSON file. Construction calls
 * Reload, which fills the map; getters and setters touch only that map, and nothing reaches the
 * disk until Save. Reload also decides where Save writes: normally the file itself, or another
 * name when damaged contents could not be copied aside. The setters refuse what JSON cannot hold,
 * so Save can serialise the map without checking it again.
 */
#include "engine/platform/PreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <system_error>

namespace Engine::Platform {
namespace {

using Json = nlohmann::json;

// Call it right after the failure, since a later system call may overwrite errno.
std::string ErrnoText() { return std::strerror(errno); }

// Writes all bytes, retrying on interrupts and short writes.
bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // Resumes after what was already written: if 60 of 100 bytes went out, this asks for the
        // 40 from offset 60.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// The rename is only durable once the folder entry itself reaches the disk.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// "20261224-153000": when a kept-aside copy was made.
std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

// `file` with `suffix`, numbered when that name is taken.
std::filesystem::path UnusedName(const std::filesystem::path& file, const std::string& suffix) {
    std::error_code error;
    std::filesystem::path name = file;
    name += suffix;
    // exists follows links and says no for a dangling one, so is_symlink is asked too. The second
    // candidate ends in "-2", the third in "-3".
    for (int n = 2; std::filesystem::exists(name, error) || std::filesystem::is_symlink(name, error); ++n) {
        name = file;
        name += suffix + "-" + std::to_string(n);
    }
    return name;
}

}  // namespace

PreferenceStore::PreferenceStore() : PreferenceStore(Paths::ConfigFolder() / "Preferences.json") {}

// Inside the initialiser, file is the parameter; Reload then reads the member, which is already
// set.
PreferenceStore::PreferenceStore(std::filesystem::path file) : file(std::move(file)) { Reload(); }

template <class T>
T PreferenceStore::Get(const std::string& key, const T& fallback) const {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    // get_if gives null when the stored type differs, so there is no conversion: an int 3 read
    // with GetFloat returns the fallback.
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return fallback;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    return Get<std::string>(key, fallback);
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const { return Get<int>(key, fallback); }

float PreferenceStore::GetFloat(const std::string& key, float fallback) const { return Get<float>(key, fallback); }

bool PreferenceStore::IsStorableText(const std::string& text) {
    // dump throws on invalid UTF-8 by default, which makes the serialiser itself the test.
    try {
        (void)Json(text).dump();
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    if (!IsStorableText(key) || !IsStorableText(value)) {
        // The replace handler substitutes invalid bytes, because a plain dump of a bad key would
        // throw while building the warning.
        Log::Warning("Preference {} not set: key and text must be UTF-8", Json(key).dump(-1, ' ', false, Json::error_handler_t::replace));
        return;
    }
    values[key] = value;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    if (!IsStorableText(key)) {
        Log::Warning("Preference {} not set: key must be UTF-8", Json(key).dump(-1, ' ', false, Json::error_handler_t::replace));
        return;
    }
    values[key] = value;
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity; the library would write null, which Reload skips.
    if (!IsStorableText(key) || !std::isfinite(value)) {
        Log::Warning("Preference {} not set: needs a UTF-8 key and a finite number",
                     Json(key).dump(-1, ' ', false, Json::error_handler_t::replace));
        return;
    }
    values[key] = value;
}

bool PreferenceStore::HasKey(const std::string& key) const { return values.count(key) != 0; }

void PreferenceStore::DeleteKey(const std::string& key) { values.erase(key); }

void PreferenceStore::DeleteAll() { values.clear(); }

bool PreferenceStore::Save() {
    // Starts as an object so that an empty store writes {} and not null, which Reload would report
    // as damage.
    Json document = Json::object();
    // The JSON number kind carries the type across a restart: int 2 is written as 2, while float 2
    // becomes a double and is written as 2.0, so Reload restores each as it was.
    for (const auto& [key, value] : values) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            document[key] = *text;
        } else if (const int* whole = std::get_if<int>(&value)) {
            document[key] = *whole;
        } else {
            // Shortest text that reads back as the same float ("0.7", not "0.699999988079071").
            document[key] = std::stod(fmt::format("{}", std::get<float>(value)));
        }
    }
    const std::string bytes = document.dump(2) + "\n";

    const std::filesystem::path& target = writeFile.empty() ? file : writeFile;
    // A bare file name has no parent, so "." stands in for the folder to create, write in and
    // sync.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Not checked: if it failed, creating the temporary file below fails and says why.

    std::string pattern = (folder / (target.filename().string() + ".tmp-XXXXXX")).string();
    // Made beside the target so that the rename stays on one filesystem and replaces the file in a
    // single step.
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        Log::Error("Cannot save preferences to {}: {}", target.string(), ErrnoText());
        return false;
    }
    const std::filesystem::path temporary = pattern;
    ::fchmod(fd, 0644);  // mkstemp makes it 0600; an ordinary file is readable by the user's other tools.
    // A failed write skips fsync, leaving errno as the write set it.
    bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    std::string reason = written ? std::string() : ErrnoText();
    // Closes in every case, but its error is recorded only if nothing failed earlier, so the first
    // cause is the one logged.
    if (::close(fd) != 0 && written) {
        written = false;
        reason = ErrnoText();
    }
    if (written && ::rename(temporary.c_str(), target.c_str()) != 0) {
        written = false;
        reason = ErrnoText();
    }
    if (!written) {
        std::filesystem::remove(temporary, error);
        Log::Error("Cannot save preferences to {}: {}", target.string(), reason);
        return false;
    }
    // Runs after the rename it is meant to persist. The new file is already in place, so a failure
    // here does not change the result.
    SyncFolder(folder);
    return true;
}

void PreferenceStore::Reload() {
    values.clear();
    // Drops any diversion set by an earlier Reload; it is chosen again below if still needed.
    writeFile = file;
    std::error_code error;
    // A dangling link is not a first run: it goes on to the open failure below and is reported.
    if (!std::filesystem::exists(file, error) && !std::filesystem::is_symlink(file, error)) return;  // First run.

    std::string problem;
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    if (in) buffer << in.rdbuf();
    if (!in || in.bad()) {
        problem = std::filesystem::is_directory(file, error) ? "a folder" : ErrnoText();
    } else {
        // A truncated or damaged file still gives the values written before the damage.
        Json document;
        // The false turns exceptions off, so after a parse error document still holds what was
        // read. Text cut after {"a": 1, yields a = 1 and the problem "not complete JSON".
        nlohmann::detail::json_sax_dom_parser<Json> builder(document, false);
        const std::string text = buffer.str();
        if (!Json::sax_parse(text, &builder)) problem = "not complete JSON";
        if (!document.is_object()) {
            if (problem.empty()) problem = "not a JSON object";
        } else {
            std::string skipped;
            for (const auto& [key, value] : document.items()) {
                if (value.is_string()) {
                    values[key] = value.get<std::string>();
                    continue;
                }
                if (value.is_number_integer()) {
                    // Non-negative numbers are held unsigned and must be compared that way:
                    // 18446744073709551615 read as int64 would turn into -1 and seem to fit.
                    // 3000000000 is above 2147483647 and is skipped.
                    bool fits = value.is_number_unsigned()
                                    ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                                    : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                          value.get<std::int64_t>() <= std::numeric_limits<int>::max();
                    if (fits) {
                        values[key] = static_cast<int>(value.get<std::int64_t>());
                        continue;
                    }
                } else if (value.is_number_float()) {
                    double number = value.get<double>();
                    // Checked before narrowing, as a double such as 1e39 is beyond the float
                    // range.
                    if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max()) {
                        values[key] = static_cast<float>(number);
                        continue;
                    }
                }
                // Reached by booleans, nulls, arrays, nested objects and numbers out of range.
                // Names are escaped to ASCII for the log line.
                skipped += (skipped.empty() ? "" : ", ") + Json(key).dump(-1, ' ', true);
            }
            if (!skipped.empty()) {
                if (!problem.empty()) problem += "; ";
                problem += "values that are no string or 32-bit number: " + skipped;
            }
        }
    }
    if (problem.empty()) return;

    // The next save would replace the only copy of what could not be read: keep the file aside
    // first, and if that is impossible, leave it alone and save beside it.
    const std::filesystem::path aside = UnusedName(file, ".broken-" + TimeStamp());
    // Copies instead of moving, so the original stays in place until a Save replaces it. A folder
    // under this name makes the copy fail and leads to the diversion below.
    std::filesystem::copy_file(file, aside, error);
    if (!error) {
        Log::Warning("Preferences file {} is partly unreadable ({}); kept as {}, {} readable values kept",
                     file.string(), problem, aside.string(), values.size());
        return;
    }
    // Only the save target changes; File() still names the original, and Reload reads that one.
    writeFile = UnusedName(file, ".unsaved");
    Log::Warning("Preferences file {} is partly unreadable ({}) and cannot be kept aside ({}); it is left as it is, "
                 "{} readable values kept, and saves go to {}",
                 file.string(), problem, error.message(), values.size(), writeFile.string());
}

}  // namespace Engine::Platform
