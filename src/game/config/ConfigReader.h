#pragma once

#include "engine/tween/Ease.h"
#include "game/config/ConfigError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Content::Scripts::Config {

class AssetDatabase;

// Loads a referenced asset; defined in AssetDatabase.h, which files reading references include.
template <class T>
const T* ResolveAsset(AssetDatabase* assets, const std::string& name, const std::string& file, const std::string& at);

// Allowed values of a number field, both ends included.
template <class T>
struct Range {
    T min = std::numeric_limits<T>::lowest();
    T max = std::numeric_limits<T>::max();
};

// Names of an enum's values as they may appear in a file (the integer value is accepted too).
// Specialise for each enum read from configuration.
template <class E>
struct EnumNames;

// A reference to another configuration asset, written in the file as its name ("markers/Kitchen").
template <class T>
struct AssetRef {
    std::string name;
    const T* asset = nullptr;
    const T* operator->() const { return asset; }
    const T& operator*() const { return *asset; }
    explicit operator bool() const { return asset != nullptr; }
};

// Reads one JSON object of a configuration file. Each asset type lists its fields through it:
//
//   void VisitorData::Read(ConfigReader& r) {
//       r.Read("minFood", minFood, Range<int>{0, 100});
//       r.ReadOr("money", money, 10);
//   }
//
// Anything that does not fit throws ConfigError naming the file and the key path.
// Keys the type did not ask for are reported as one warning each when the object is done.
class ConfigReader {
public:
    ConfigReader(const nlohmann::json& json, std::string file, std::string path, AssetDatabase* assets);

    // Most entries a list in a data file may hold; far above any content of the game, low enough
    // that a runaway list is an error at load instead of a start that never ends.
    static constexpr size_t MaxListSize = 1000;

    // The JSON text of the data file `file` (shown in errors): its document, or a ConfigError naming
    // the key where the text stops being usable. Keys written twice are warned about.
    static nlohmann::json ParseDocument(std::string_view text, const std::string& file);

    template <class T>
    void Read(std::string_view key, T& out) {
        const nlohmann::json* v = Find(key);
        if (!v) Fail(key, "missing required key");
        Convert(*v, Child(key), out);
    }

    template <class T, class R>
    void Read(std::string_view key, T& out, Range<R> range) {
        Read(key, out);
        CheckRange(key, out, range);
    }

    // Optional field: the default stays when the key is absent.
    template <class T, class D>
    void ReadOr(std::string_view key, T& out, D fallback) {
        const nlohmann::json* v = Find(key);
        if (!v) {
            out = static_cast<T>(fallback);
            return;
        }
        Convert(*v, Child(key), out);
    }

    template <class T, class D, class R>
    void ReadOr(std::string_view key, T& out, D fallback, Range<R> range) {
        ReadOr(key, out, fallback);
        CheckRange(key, out, range);
    }

    bool Has(std::string_view key) const { return json.is_object() && json.contains(std::string(key)); }
    const std::string& File() const { return file; }
    const std::string& Path() const { return path; }
    // The database this file was loaded through; none for a document read on its own.
    AssetDatabase* Assets() const { return assets; }
    // Warns about keys nobody read; called when the object has been read.
    void Finish();

    [[noreturn]] void Fail(std::string_view key, const std::string& problem) const;

private:
    const nlohmann::json* Find(std::string_view key);
    std::string Child(std::string_view key) const { return path.empty() ? std::string(key) : path + "." + std::string(key); }
    [[noreturn]] void FailAt(const std::string& keyPath, const std::string& problem) const {
        throw ConfigError(file, keyPath, problem);
    }
    static std::string Describe(const nlohmann::json& v);

    template <class T, class R>
    void CheckRange(std::string_view key, const T& value, Range<R> range) const {
        if (value < static_cast<T>(range.min) || value > static_cast<T>(range.max)) {
            Fail(key, "expected a value from " + Number(range.min) + " to " + Number(range.max) + ", found " +
                          Number(value));
        }
    }
    template <class N>
    static std::string Number(N n) {
        return fmt::format("{}", n);
    }

    template <class T>
    void Convert(const nlohmann::json& v, const std::string& at, T& out);

    const nlohmann::json& json;
    std::string file;
    std::string path;
    AssetDatabase* assets;
    std::set<std::string> used;
    bool finished = false;
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsAssetRef : std::false_type {};
template <class T>
struct IsAssetRef<AssetRef<T>> : std::true_type {};

template <class T>
void ConfigReader::Convert(const nlohmann::json& v, const std::string& at, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) FailAt(at, "expected true or false, found " + Describe(v));
        out = v.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        if (v.is_number_integer()) {
            U raw = v.get<U>();
            for (auto& [name, value] : EnumNames<T>::values)
                if (static_cast<U>(value) == raw) {
                    out = value;
                    return;
                }
        } else if (v.is_string()) {
            for (auto& [name, value] : EnumNames<T>::values)
                if (v.get<std::string>() == name) {
                    out = value;
                    return;
                }
        }
        std::string names;
        for (auto& [name, value] : EnumNames<T>::values) names += (names.empty() ? "" : ", ") + std::string(name);
        FailAt(at, "expected one of " + names + ", found " + Describe(v));
    } else if constexpr (std::is_integral_v<T>) {
        if (!v.is_number_integer()) FailAt(at, "expected an integer, found " + Describe(v));
        auto wide = v.is_number_unsigned() ? static_cast<long double>(v.get<unsigned long long>())
                                           : static_cast<long double>(v.get<long long>());
        if (wide < static_cast<long double>(std::numeric_limits<T>::lowest()) ||
            wide > static_cast<long double>(std::numeric_limits<T>::max()))
            FailAt(at, "expected an integer that fits, found " + Describe(v));
        out = static_cast<T>(wide);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!v.is_number()) FailAt(at, "expected a number, found " + Describe(v));
        out = v.get<T>();
        if (!std::isfinite(out)) FailAt(at, "expected a finite number, found " + Describe(v));
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!v.is_string()) FailAt(at, "expected a string, found " + Describe(v));
        out = v.get<std::string>();
    } else if constexpr (IsVector<T>::value) {
        if (!v.is_array()) FailAt(at, "expected a list, found " + Describe(v));
        if (v.size() > MaxListSize)
            FailAt(at, "expected at most " + std::to_string(MaxListSize) + " entries, found " + std::to_string(v.size()));
        out.clear();
        out.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) Convert(v[i], at + "[" + std::to_string(i) + "]", out[i]);
    } else if constexpr (IsAssetRef<T>::value) {
        if (!v.is_string()) FailAt(at, "expected the name of an asset, found " + Describe(v));
        out.name = v.get<std::string>();
        out.asset = ResolveAsset<typename std::remove_cv_t<std::remove_pointer_t<decltype(out.asset)>>>(
            assets, out.name, file, at);
    } else {
        if (!v.is_object()) FailAt(at, "expected an object, found " + Describe(v));
        ConfigReader child(v, file, at, assets);
        out.Read(child);
        child.Finish();
    }
}

// Reads an easing written by name ("OutBack"); a name that is no easing fails the load. Without a
// fallback the key must be there.
void ReadEase(ConfigReader& r, std::string_view key, Engine::Ease& out,
              std::optional<Engine::Ease> fallback = std::nullopt);

}  // namespace Content::Scripts::Config
