#pragma once

#include <string>
#include <string_view>

namespace Engine::Platform {

// Opens web pages (privacy policy, store page) in the platform browser. Only http and https
// addresses: anything else (file:, javascript:, a custom app scheme) is refused with a warning.
class Browser {
public:
    // The check alone, without opening anything: a case-insensitive http:// or https:// scheme,
    // a host, and no spaces or control characters.
    static bool IsAllowedUrl(std::string_view url);
    // False with a warning line when refused or when the platform could not open it.
    static bool OpenUrl(const std::string& url);
};

}  // namespace Engine::Platform
