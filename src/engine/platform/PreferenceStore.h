#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace Engine::Platform {

// A key-value store kept in one file, written atomically (temporary file, flush, rename) on Save.
// A missing file reads as empty. A file with unreadable parts (a value that is no string or 32-bit
// number, a truncated text) keeps the values it can read and is copied aside as
// "<file>.broken-<time>" before anything replaces it, with one warning line; when no copy can be
// made the file is left alone and saves go to "<file>.unsaved" instead.
// The file is one JSON object: strings, whole numbers (int) and fractional numbers (float, always
// written with a decimal point). A value read as another type than stored gives the fallback.
// Values the file could not hold (text that is not UTF-8, a float that is not finite) are refused
// with a warning and the old value is kept.
class PreferenceStore {
public:
    // Default: "Preferences.json" in Paths::ConfigFolder().
    PreferenceStore();
    explicit PreferenceStore(std::filesystem::path file);

    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes the file; false (with an error line) if it could not be written. The old file stays intact then.
    bool Save();
    // Re-reads the file, dropping unsaved changes.
    void Reload();
    const std::filesystem::path& File() const { return file; }
    // Where Save writes: File(), unless an unreadable file could not be kept aside.
    const std::filesystem::path& WriteFile() const { return writeFile; }

private:
    using Value = std::variant<std::string, int, float>;
    template <class T>
    T Get(const std::string& key, const T& fallback) const;
    // Keys and strings must survive the round trip through the file (valid UTF-8).
    static bool IsStorableText(const std::string& text);
    std::filesystem::path file;
    std::filesystem::path writeFile;
    std::map<std::string, Value> values;
};

}  // namespace Engine::Platform
