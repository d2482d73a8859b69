/*
 * Checks the parsing of JSON text below the level of assets. JsonDocument returns a result holding
 * either the value and its duplicate keys or an error with the key path where it stopped.
 * ConfigReader builds on this for data files, turning duplicates into logged warnings and failures
 * into a thrown ConfigError. The last test covers the escaping that keeps quoted data, and so
 * those errors, on one line.
 */
#include "game/config/ConfigError.h"
#include "game/config/ConfigReader.h"
#include "game/config/JsonDocument.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace Content::Scripts::Config;

namespace {

std::string Repeat(const std::string& s, size_t n) {
    std::string out;
    for (size_t i = 0; i < n; ++i) out += s;
    return out;
}

// Every way a text fails names the key path where it stopped, and says why in one line.
TEST(JsonDocumentTest, BrokenTextsNameTheKeyTheyStopAt) {
    struct Case {
        std::string text;
        std::string at;
        std::string why;
    };
    // A double ends near 1.8e308, so 1e400 is sound JSON but cannot be held. A missing comma is
    // reported at the last key read, and text after the end of the document at the root, whose
    // path is empty. With one bracket more than MaxDepth, the path has MaxDepth steps of [0].
    const Case cases[] = {
        {"", "", "not valid JSON"},
        {R"({"Speed": 1e400})", "Speed", "expected a number a double can hold, found 1e400"},
        {R"({"Areas": [{"Position": [0, -1e999, 0]}]})", "Areas[0].Position[1]", "found -1e999"},
        {R"({"Areas": [{}, {"Name": "x" "Yaw": 3}]})", "Areas[1].Name", "not valid JSON"},
        {"{\"Name\": \"caf\xff\"}", "Name", "not valid JSON"},
        {"{\"rewards\":[", "rewards[0]", "not valid JSON"},
        {R"({"a": 1} trailing)", "", "not valid JSON"},
        {std::string(JsonDocument::MaxDepth + 1, '['), Repeat("[0]", JsonDocument::MaxDepth), "levels of nesting"},
    };
    for (const Case& c : cases) {
        // Shortened because the nesting case is one long run of brackets.
        SCOPED_TRACE(c.text.substr(0, 80));
        JsonParseResult r = JsonDocument::Parse(c.text);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(c.why), std::string::npos) << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
        EXPECT_EQ(r.at, c.at);
    }
}

TEST(JsonDocumentTest, ADocumentReadsAsTheLibraryWouldAndDuplicateKeysAreListed) {
    const std::string text = R"({"a": {"b": [1, {"c": 2, "c": 3}], "b2": null}, "a": 5, "s": "caf\u00e9", "big": 18446744073709551615})";
    JsonParseResult r = JsonDocument::Parse(text);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.value["a"], 5);  // the last one wins, as it does for the library
    EXPECT_EQ(r.value["s"], "caf\xc3\xa9");
    // This is the largest value of 64 unsigned bits, which a detour through a double would round.
    EXPECT_EQ(r.value["big"].get<uint64_t>(), 18446744073709551615ull);
    // The inner duplicate is met first, while the first "a" is read, though that "a" is itself
    // replaced later by 5.
    EXPECT_EQ(r.duplicateKeys, (std::vector<std::string>{"a.b[1].c", "a"}));
    // Nesting up to the bound is fine.
    const std::string deep = std::string(JsonDocument::MaxDepth, '[') + std::string(JsonDocument::MaxDepth, ']');
    // MaxDepth itself is allowed, and one level more is refused in the test above.
    EXPECT_TRUE(JsonDocument::Parse(deep).ok);
}

TEST(JsonDocumentTest, DataFilesWarnAboutKeysWrittenTwice) {
    Engine::LogCapture log;
    nlohmann::json doc = ConfigReader::ParseDocument(R"({"Cost": 1, "Cost": 2})", "config/Marker.json");
    EXPECT_EQ(doc["Cost"], 2);
    EXPECT_TRUE(log.ContainsPrefix("Config warning in config/Marker.json: key Cost is written twice"));
    // What Parse reports in its result comes out of the reader as an exception.
    EXPECT_THROW(ConfigReader::ParseDocument("{\"Cost\": 1e400}", "config/Marker.json"), ConfigError);
}

// Quoted data is printable in one line: controls and bytes that are no UTF-8 become escapes, text
// in any language stays.
TEST(PrintableTextTest, ControlsAndBrokenBytesAreEscapedAndTextStays) {
    // The bytes c2 9b are valid UTF-8 but encode a control character, so they are escaped as well.
    // A lone c3 opens a sequence that never continues. The text with a nul needs its length of 8,
    // or the string would end at the nul.
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"two\nlines\r", "two\\nlines\\r"},
        {"\x1b[2Jclear", "\\x1b[2Jclear"},
        {"tab\there\x7f", "tab\\there\\x7f"},
        {"caf\xc3\xa9 \xf0\x9f\x90\x9f", "caf\xc3\xa9 \xf0\x9f\x90\x9f"},
        {"csi \xc2\x9b and lone \xff\xc3", "csi \\xc2\\x9b and lone \\xff\\xc3"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(PrintableText(in), out);
    const ConfigError e("config/\x1b]0;x.json", "Name", "found \"a\nb\"");
    // Both the file name and the problem are escaped when the message is put together.
    EXPECT_EQ(std::string(e.what()), "Config error in config/\\x1b]0;x.json at Name: found \"a\\nb\"");
}

}  // namespace
