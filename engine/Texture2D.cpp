#include "engine/Texture2D.h"

#include <algorithm>

#include "engine/Image.h"

namespace engine {
namespace {
unsigned int g_nextName = 1;

uint32_t scaleChannel(uint32_t c, uint32_t a) { return (c * a + 127) / 255; }
}  // namespace

Texture2D::Texture2D() : name_(g_nextName++) {}

uint32_t Texture2D::premultiply(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return static_cast<uint32_t>(a) << 24 | scaleChannel(r, a) << 16 | scaleChannel(g, a) << 8 | scaleChannel(b, a);
}

Color4B Texture2D::unpremultiply(uint32_t word) {
    const uint32_t a = word >> 24;
    if (a == 0) return Color4B(0, 0, 0, 0);
    auto back = [a](uint32_t c) { return static_cast<uint8_t>(c >= a ? 255 : (c * 255 + a / 2) / a); };
    return Color4B(back(word >> 16 & 255), back(word >> 8 & 255), back(word & 255), static_cast<uint8_t>(a));
}

bool Texture2D::initWithImage(const Image* image) {
    if (!image || !image->hasPixels() || image->getWidth() <= 0 || image->getHeight() <= 0) return false;
    const std::size_t count = static_cast<std::size_t>(image->getWidth()) * static_cast<std::size_t>(image->getHeight());
    const std::vector<unsigned char>& rgba = image->getPixels();
    if (rgba.size() < count * 4) return false;
    std::vector<uint32_t> pixels(count);
    bool opaque = true;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* p = &rgba[i * 4];
        pixels[i] = premultiply(p[0], p[1], p[2], p[3]);
        opaque = opaque && p[3] == 255;
    }
    pixels_.swap(pixels);
    pixelsWide_ = image->getWidth();
    pixelsHigh_ = image->getHeight();
    opaque_ = opaque;
    ++contentVersion_;
    return true;
}

bool Texture2D::initWithSize(int pixelsWide, int pixelsHigh) {
    if (pixelsWide <= 0 || pixelsHigh <= 0 || pixelsWide > Image::kMaxDimension || pixelsHigh > Image::kMaxDimension)
        return false;
    pixels_.assign(static_cast<std::size_t>(pixelsWide) * static_cast<std::size_t>(pixelsHigh), 0);
    pixelsWide_ = pixelsWide;
    pixelsHigh_ = pixelsHigh;
    opaque_ = false;
    ++contentVersion_;
    return true;
}

bool Texture2D::isRegionOpaque(int x0, int y0, int x1, int y1) const {
    if (opaque_) return true;
    x0 = std::max(0, x0), y0 = std::max(0, y0);
    x1 = std::min(pixelsWide_, x1), y1 = std::min(pixelsHigh_, y1);
    if (pixels_.empty() || x1 <= x0 || y1 <= y0) return false;
    if (opaqueRegionsVersion_ != contentVersion_) {
        opaqueRegions_.clear();
        opaqueRegionsVersion_ = contentVersion_;
    }
    const auto key = std::make_tuple(x0, y0, x1, y1);
    auto it = opaqueRegions_.find(key);
    if (it != opaqueRegions_.end()) return it->second;
    bool opaque = true;
    for (int y = y0; y < y1 && opaque; ++y) {
        const uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(pixelsWide_);
        for (int x = x0; x < x1; ++x) {
            if (row[x] < 0xFF000000u) {
                opaque = false;
                break;
            }
        }
    }
    if (opaqueRegions_.size() > 4096) opaqueRegions_.clear();
    opaqueRegions_.emplace(key, opaque);
    return opaque;
}

Color4B Texture2D::pixelAt(int x, int y) const {
    if (pixels_.empty() || x < 0 || y < 0 || x >= pixelsWide_ || y >= pixelsHigh_) return Color4B(0, 0, 0, 0);
    return unpremultiply(pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(pixelsWide_) +
                                 static_cast<std::size_t>(x)]);
}

Size Texture2D::getContentSizeInPixels() const {
    return Size(static_cast<float>(pixelsWide_), static_cast<float>(pixelsHigh_));
}

Size Texture2D::getContentSize() const { return getContentSizeInPixels() / contentScaleFactor(); }

}  // namespace engine
