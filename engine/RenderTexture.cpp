#include "engine/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/ContentScale.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace engine {
namespace {
uint8_t channel(float v) { return static_cast<uint8_t>(std::lround(std::min(1.0f, std::max(0.0f, v)) * 255.0f)); }
}  // namespace

RenderTexture::~RenderTexture() {
    if (sprite_) sprite_->release();
}

RenderTexture* RenderTexture::create(int width, int height) {
    auto* rt = new RenderTexture();
    return autoreleaseIfInitialised(rt, rt->initWithSize(width, height));
}

bool RenderTexture::initWithSize(int width, int height) {
    const float factor = contentScaleFactor();
    const double wide = std::floor(static_cast<double>(width) * factor);
    const double high = std::floor(static_cast<double>(height) * factor);
    if (width <= 0 || height <= 0 || wide < 1 || high < 1 || wide > Image::kMaxDimension ||
        high > Image::kMaxDimension) {
        log("RenderTexture: size %dx%d refused", width, height);
        return false;
    }
    pixelsWide_ = static_cast<int>(wide);
    pixelsHigh_ = static_cast<int>(high);
    pixels_.assign(static_cast<std::size_t>(pixelsWide_) * static_cast<std::size_t>(pixelsHigh_) * 4, 0);

    Image* image = new Image();
    image->initWithRawRGBA(pixels_.data(), pixelsWide_, pixelsHigh_);
    auto* texture = new Texture2D();
    texture->initWithImage(image);
    image->release();
    Sprite* sprite = Sprite::createWithTexture(texture);
    texture->release();  // the sprite holds it
    sprite->setFlipY(true);
    assignRetained(sprite_, sprite);
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    return true;
}

Texture2D* RenderTexture::getTexture() const { return sprite_ ? sprite_->getTexture() : nullptr; }

void RenderTexture::begin() { drawing_ = true; }

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    const uint8_t rgba[4] = {channel(r), channel(g), channel(b), channel(a)};
    for (std::size_t i = 0; i < pixels_.size(); i += 4) std::copy(rgba, rgba + 4, pixels_.begin() + static_cast<std::ptrdiff_t>(i));
}

void RenderTexture::end() { drawing_ = false; }

void RenderTexture::clear(float r, float g, float b, float a) {
    beginWithClear(r, g, b, a);
    end();
}

Color4B RenderTexture::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= pixelsWide_ || y >= pixelsHigh_) return Color4B(0, 0, 0, 0);
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(pixelsWide_) + static_cast<std::size_t>(x)) * 4;
    return Color4B(pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]);
}

bool RenderTexture::saveToFile(const std::string& fullPath) {
    return write(fullPath, Image::isJpegName(fullPath), true);
}

bool RenderTexture::saveToFile(const std::string& name, ImageFormat format, bool isRGBA) {
    return write(FileUtils::getInstance()->getWritablePath() + name, format == ImageFormat::JPEG, isRGBA);
}

bool RenderTexture::write(const std::string& path, bool jpegAsked, bool keepAlpha) const {
    std::vector<uint8_t> pixels = pixels_;
    if (!keepAlpha) {
        for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    }
    Image* image = new Image();
    std::vector<unsigned char> png;
    const bool encoded = image->initWithRawRGBA(pixels.data(), pixelsWide_, pixelsHigh_) && image->encodePng(&png);
    image->release();
    if (!encoded) {
        log("RenderTexture::saveToFile: cannot encode [%s]", path.c_str());
        return false;
    }
    if (jpegAsked) log("RenderTexture::saveToFile: no JPEG encoder; [%s] is written as PNG", path.c_str());
    return FileUtils::writeFileAtomically(path, png.data(), png.size());
}

std::string RenderTexture::describe() const {
    char buf[48];
    std::snprintf(buf, sizeof buf, "pixels=%dx%d", pixelsWide_, pixelsHigh_);
    return buf;
}

}  // namespace engine
