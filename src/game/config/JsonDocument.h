#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Content::Scripts::Config {

// What reading a JSON text found: the value, or where and why it stopped.
struct JsonParseResult {
    bool ok = false;
    nlohmann::json value;
    // Why the text was refused, and the key path it stopped at ("Areas[2].Position[0]"; empty at the top).
    std::string error;
    std::string at;
    // Keys written twice in one object, as key paths; the last value is the one kept.
    std::vector<std::string> duplicateKeys;
};

// Reads the JSON text of any file the game is handed (data files, saves, preferences). Never throws:
// a syntax error, a number no double holds (1e400), text that is not UTF-8 or nesting deeper than
// MaxDepth comes back as an error with the key path it was met at.
//
//   JsonParseResult doc = JsonDocument::Parse(text);
//   if (!doc.ok) Fail(doc.at, doc.error);
class JsonDocument {
public:
    // Levels of nested objects and lists; no file of the game comes close, and deeper ones would
    // only serve to exhaust the stack of whatever walks them.
    static constexpr std::size_t MaxDepth = 64;

    static JsonParseResult Parse(std::string_view text);
};

}  // namespace Content::Scripts::Config
