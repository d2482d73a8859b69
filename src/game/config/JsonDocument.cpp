#include "game/config/JsonDocument.h"

#include <utility>

namespace Content::Scripts::Config {

namespace {

using Json = nlohmann::json;

// Builds the document while keeping the key path of every open object and list, so that an error
// or a duplicate key can be named the way the reader names keys.
class PathTrackingBuilder {
public:
    explicit PathTrackingBuilder(JsonParseResult& result) : result(result) {}

    bool null() { return Put(Json(nullptr)); }
    bool boolean(bool v) { return Put(Json(v)); }
    bool number_integer(Json::number_integer_t v) { return Put(Json(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return Put(Json(v)); }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return Put(Json(v)); }
    bool string(Json::string_t& v) { return Put(Json(std::move(v))); }
    bool binary(Json::binary_t&) { return Fail("binary values are not JSON text"); }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(Json::string_t& k) {
        Json& top = *open.back().value;
        pendingKey = std::move(k);
        if (top.contains(pendingKey)) result.duplicateKeys.push_back(Here());
        return true;
    }

    bool parse_error(std::size_t, const std::string& lastToken, const nlohmann::detail::exception& ex) {
        if (ex.id == 406) return Fail("expected a number a double can hold, found " + lastToken);
        std::string what = ex.what();
        // "[json.exception.parse_error.101] parse error at line 1, column 5: ..." without the tag.
        if (auto tag = what.find("] "); what.starts_with("[json.exception.") && tag != std::string::npos)
            what = what.substr(tag + 2);
        return Fail("not valid JSON (" + what + ")");
    }

private:
    struct Open_ {
        Json* value;
        std::string path;
    };

    // The key path of the value about to be placed (or just placed) in the innermost container.
    std::string Here() const {
        if (open.empty()) return {};
        const Open_& top = open.back();
        if (top.value->is_array()) return top.path + "[" + std::to_string(top.value->size()) + "]";
        return top.path.empty() ? pendingKey : top.path + "." + pendingKey;
    }

    Json* Place(Json&& v) {
        if (open.empty()) {
            result.value = std::move(v);
            return &result.value;
        }
        Json& top = *open.back().value;
        if (top.is_array()) {
            top.push_back(std::move(v));
            return &top.back();
        }
        Json& slot = top[pendingKey];
        slot = std::move(v);
        return &slot;
    }

    bool Put(Json&& v) {
        Place(std::move(v));
        return true;
    }

    bool Open(Json&& container) {
        if (open.size() >= JsonDocument::MaxDepth)
            return Fail("expected at most " + std::to_string(JsonDocument::MaxDepth) + " levels of nesting");
        std::string path = Here();
        // Only the innermost container ever grows, so pointers to the open ones stay valid.
        Json* placed = Place(std::move(container));
        open.push_back({placed, std::move(path)});
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    bool Fail(std::string why) {
        if (result.error.empty()) {
            result.error = std::move(why);
            result.at = Here();
        }
        return false;
    }

    JsonParseResult& result;
    std::vector<Open_> open;
    std::string pendingKey;
};

}  // namespace

JsonParseResult JsonDocument::Parse(std::string_view text) {
    JsonParseResult result;
    PathTrackingBuilder builder(result);
    bool done = false;
    try {
        done = Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const Json::exception& e) {
        // The SAX path reports its errors through parse_error; this is only a guard.
        if (result.error.empty()) result.error = std::string("not valid JSON (") + e.what() + ")";
    }
    if (!done) {
        if (result.error.empty()) result.error = "not valid JSON";
        result.value = Json();
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace Content::Scripts::Config
