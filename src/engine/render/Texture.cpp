#include "engine/render/Texture.h"

#include <cmath>

namespace Engine {

namespace {
// Never destroyed: textures held by other statics (font atlases, shared shapes) die at exit,
// possibly after this list would have, and still report their GPU ids here.
std::vector<Texture::Released>& ReleasedList() {
    static auto* released = new std::vector<Texture::Released>();
    return *released;
}

std::shared_ptr<Texture> Disc(int size, float inner) {
    size = std::max(size, 4);
    std::vector<uint8_t> px(static_cast<size_t>(size) * size * 4, 255);
    float r = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            float outerCover = Math::Clamp01(r - d);           // one pixel soft edge outside
            float innerCover = inner > 0.0f ? Math::Clamp01(d - inner * r) : 1.0f;
            px[(static_cast<size_t>(y) * size + x) * 4 + 3] = static_cast<uint8_t>(255.0f * outerCover * innerCover + 0.5f);
        }
    return std::make_shared<Texture>(size, size, std::move(px));
}
}  // namespace

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, bool smooth)
    : width(std::max(width, 1)), height(std::max(height, 1)), pixels(std::move(rgba)), smooth(smooth) {
    // A wrong-sized buffer would make the upload read past its end.
    size_t need = static_cast<size_t>(this->width) * this->height * 4;
    if (pixels.size() != need) pixels.assign(need, 255);
}

std::shared_ptr<Texture> Texture::AlphaOnly(int width, int height, std::vector<uint8_t> coverage) {
    auto t = std::make_shared<Texture>(1, 1, std::vector<uint8_t>(4, 255));
    t->width = std::max(width, 1);
    t->height = std::max(height, 1);
    size_t need = static_cast<size_t>(t->width) * t->height;
    if (coverage.size() != need) coverage.assign(need, 0);
    t->pixels = std::move(coverage);
    t->alphaOnly = true;
    return t;
}

Texture::~Texture() {
    if (gpuId) ReleasedList().push_back({gpuId, gpuContext});
}

std::vector<Texture::Released> Texture::TakeReleasedGpu() {
    std::vector<Released> out;
    out.swap(ReleasedList());
    return out;
}

std::shared_ptr<Texture> Texture::White() {
    static auto white = std::make_shared<Texture>(1, 1, std::vector<uint8_t>(4, 255), false);
    return white;
}

std::shared_ptr<Texture> Texture::SoftDisc(int size) {
    size = std::max(size, 4);
    std::vector<uint8_t> px(static_cast<size_t>(size) * size * 4, 255);
    float r = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float d = Math::Clamp01(std::hypot(x + 0.5f - r, y + 0.5f - r) / r);
            // Even under the middle, then a smoothstep falloff over the outer 60%: reads as a shadow
            // round an object's foot, with no visible rim.
            float t = Math::Clamp01((1.0f - d) / 0.6f);
            float cover = t * t * (3.0f - 2.0f * t);
            px[(static_cast<size_t>(y) * size + x) * 4 + 3] = static_cast<uint8_t>(255.0f * cover + 0.5f);
        }
    return std::make_shared<Texture>(size, size, std::move(px));
}

std::shared_ptr<Texture> Texture::Circle(int size) { return Disc(size, 0.0f); }
std::shared_ptr<Texture> Texture::Ring(int size, float thickness) { return Disc(size, 1.0f - Math::Clamp01(thickness)); }

}  // namespace Engine
