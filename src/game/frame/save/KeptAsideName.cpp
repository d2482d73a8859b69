/*
 * Stamps the current local time to the second, so two calls within one second return the same
 * suffix.
 */
#include "game/frame/save/KeptAsideName.h"

#include <ctime>

namespace Content::Scripts::Save {

std::string KeptAsideName::Suffix() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, ".broken-%Y%m%d-%H%M%S", &local);
    return buffer;
}

}  // namespace Content::Scripts::Save
