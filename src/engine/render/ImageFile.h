#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

// PNG output for screenshots.
class ImageFile {
public:
    // RGBA rows from the top. Alpha is written opaque (a screenshot is what the player saw).
    // False, with an error line naming the file, when it cannot be written.
    static bool WritePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba);
};

}  // namespace Engine
