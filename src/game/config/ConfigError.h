#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Content::Scripts::Config {

// Text from a file made safe to print inside one line: control characters (a newline that would
// split the line, ESC that would drive the terminal) and bytes that are no UTF-8 are written as
// escapes (\n, \x1b); everything else, accents included, stays as it is.
inline std::string PrintableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    auto escape = [&out](unsigned char c) {
        switch (c) {
            case '\n': out += "\\n"; return;
            case '\r': out += "\\r"; return;
            case '\t': out += "\\t"; return;
            default: {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02x", c);
                out += hex;
            }
        }
    };
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f) {
            escape(c);
            ++i;
            continue;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // A UTF-8 sequence: its length from the lead byte, then that many continuation bytes.
        const size_t length = c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
        bool valid = length != 0 && i + length <= text.size();
        for (size_t k = 1; valid && k < length; ++k) valid = (static_cast<unsigned char>(text[i + k]) & 0xc0) == 0x80;
        // U+0080 to U+009F are the terminal's 8-bit controls.
        if (valid && c == 0xc2 && static_cast<unsigned char>(text[i + 1]) < 0xa0) valid = false;
        if (!valid) {
            escape(c);
            ++i;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

// A configuration file that cannot be used as it stands. The message is the one line shown at start:
// the file, the key path and what was expected.
class ConfigError : public std::runtime_error {
public:
    ConfigError(std::string file, std::string keyPath, std::string problem)
        : std::runtime_error(Format(file, keyPath, problem)),
          file(std::move(file)),
          keyPath(std::move(keyPath)),
          problem(std::move(problem)) {}

    const std::string& File() const { return file; }
    const std::string& KeyPath() const { return keyPath; }
    const std::string& Problem() const { return problem; }

private:
    static std::string Format(const std::string& f, const std::string& k, const std::string& p) {
        return "Config error in " + PrintableText(f) + (k.empty() ? "" : " at " + PrintableText(k)) + ": " +
               PrintableText(p);
    }
    std::string file;
    std::string keyPath;
    std::string problem;
};

}  // namespace Content::Scripts::Config
