#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace TestSupport {

// A test-case description as a test name: "marker without a save key" -> "MarkerWithoutASaveKey".
// Test names may hold letters, digits and underscores only, so everything else separates words.
inline std::string CaseName(std::string_view words) {
    std::string name;
    bool wordStart = true;
    for (char c : words) {
        auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u)) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(u)) : c;
        wordStart = false;
    }
    return name.empty() ? std::string("Unnamed") : name;
}

}  // namespace TestSupport
