/*
 * Hands web addresses to SDL after a syntax check. OpenUrl runs IsAllowedUrl first, and both of
 * its warnings pass the address through Printable before logging it.
 */
#include "engine/platform/Browser.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <cctype>

namespace Engine::Platform {
namespace {

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        // The cast matters: tolower on a negative char is undefined.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// The address as it may appear in a log line: control characters would forge extra lines.
std::string Printable(std::string_view url) {
    std::string out;
    // Cuts at 200 bytes, so a huge address cannot fill the log.
    for (char c : url.substr(0, 200)) {
        auto u = static_cast<unsigned char>(c);
        out += (u < 0x20 || u == 0x7F) ? '?' : c;
    }
    if (url.size() > 200) out += "...";
    return out;
}

}  // namespace

bool Browser::IsAllowedUrl(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://")) rest = url.substr(7);
    else return false;
    // Rejects the space (0x20), everything below it and DEL; bytes from 0x80 up pass, so UTF-8
    // text is accepted.
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) return false;
    }
    // A host must follow the scheme: "https://" or "https:///path" open nothing sensible.
    return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}

bool Browser::OpenUrl(const std::string& url) {
    if (!IsAllowedUrl(url)) {
        Log::Warning("Refusing to open \"{}\": only http and https addresses are opened", Printable(url));
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open \"{}\": {}", Printable(url), SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace Engine::Platform
