/*
 * Reads one JSON object key by key and remembers which keys were asked for. Find records each
 * lookup, whether or not the key is there, and Finish warns about the keys left over, so it has to
 * run after the last read. Misfits end the load as a ConfigError with the full key path, while
 * duplicate and unknown keys only log a warning.
 */
#include "game/config/ConfigReader.h"

#include "engine/core/Log.h"
#include "game/config/JsonDocument.h"

namespace Content::Scripts::Config {

ConfigReader::ConfigReader(const nlohmann::json& j, std::string f, std::string p, AssetDatabase* a)
    : json(j), file(std::move(f)), path(std::move(p)), assets(a) {
    if (!json.is_object()) throw ConfigError(file, path, "expected an object, found " + Describe(json));
}

nlohmann::json ConfigReader::ParseDocument(std::string_view text, const std::string& file) {
    JsonParseResult doc = JsonDocument::Parse(text);
    if (!doc.ok) throw ConfigError(file, doc.at, doc.error);
    for (const std::string& key : doc.duplicateKeys)
        Engine::Log::Warning("Config warning in {}: key {} is written twice (the last one is used)", PrintableText(file),
                             PrintableText(key));
    return std::move(doc.value);
}

// Null means the key is absent: Read then fails, ReadOr takes its fallback. The pointer leads into
// the caller's document, which the reader refers to without copying.
const nlohmann::json* ConfigReader::Find(std::string_view key) {
    std::string k(key);
    used.insert(k);
    auto it = json.find(k);
    return it == json.end() ? nullptr : &*it;
}

void ConfigReader::Fail(std::string_view key, const std::string& problem) const { FailAt(Child(key), problem); }

void ConfigReader::Finish() {
    // A second call must not repeat the warnings.
    if (finished) return;
    finished = true;
    for (auto& [key, value] : json.items()) {
        if (!used.contains(key)) Engine::Log::Warning("Config warning in {}: unknown key {} (ignored)", PrintableText(file),
                                 PrintableText(Child(key)));
    }
}

std::string ConfigReader::Describe(const nlohmann::json& v) {
    switch (v.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::object: return "an object";
        case nlohmann::json::value_t::array: return "a list";
        case nlohmann::json::value_t::string: {
            std::string s = v.get<std::string>();
            // Keeps the error line short: a string of 50 bytes shows its first 40 and three dots.
            if (s.size() > 40) s = s.substr(0, 40) + "...";
            return "\"" + s + "\"";
        }
        default: return v.dump();
    }
}

// The fallback goes in as its name, so a default and a written value pass the same parse and
// check. The output changes only once the name has parsed.
void ReadEase(ConfigReader& r, std::string_view key, Engine::Ease& out, std::optional<Engine::Ease> fallback) {
    std::string name;
    if (fallback)
        r.ReadOr(key, name, std::string(Engine::EaseName(*fallback)));
    else
        r.Read(key, name);
    auto ease = Engine::ParseEase(name);
    if (!ease) r.Fail(key, "expected an easing name such as Linear or OutBack, found \"" + name + "\"");
    out = *ease;
}

}  // namespace Content::Scripts::Config
