/*
 * Checks an RGBA image, makes a copy of it opaque and writes that as a PNG, creating the parent
 * folder if needed.
 */
#include "engine/render/ImageFile.h"

#include "engine/core/Log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBIW_WINDOWS_UTF8
#include <stb/stb_image_write.h>

namespace Engine {

bool ImageFile::WritePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba) {
    // Widening before the multiplication keeps large sizes from overflowing int; a 2x2 image needs
    // exactly 16 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        Log::Error("Screenshot {} not written: image of {}x{} has {} bytes", file.string(), width, height, rgba.size());
        return false;
    }
    std::vector<uint8_t> opaque(rgba);
    for (size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
    // A folder error is not reported here; the write below then fails and logs it.
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (!stbi_write_png(file.string().c_str(), width, height, 4, opaque.data(), width * 4)) {
        Log::Error("Screenshot {} could not be written", file.string());
        return false;
    }
    return true;
}

}  // namespace Engine
