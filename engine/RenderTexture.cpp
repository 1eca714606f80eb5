/*
 * Gives a node a texture of its own, held through a sprite, that other nodes can be painted into
 * and that can be read back or saved. begin() makes the texture the renderer's current target and
 * end() removes it again; drawing_ makes a repeated call of either do nothing. Reading goes
 * through pixelAt(), one pixel at a time, and both saveToFile() overloads end in write(), which
 * encodes a copy.
 */
#include "engine/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/ContentScale.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace engine {
namespace {
// Clamping before the cast keeps the value in range: 0.5 gives lround(127.5) = 128, and 1.5 gives
// 255.
uint8_t channel(float v) { return static_cast<uint8_t>(std::lround(std::min(1.0f, std::max(0.0f, v)) * 255.0f)); }
}  // namespace

RenderTexture::~RenderTexture() {
    // Ending first makes the renderer drop its target, which points into the texture's pixels,
    // before the sprite is released.
    if (drawing_) end();
    if (sprite_) sprite_->release();
}

RenderTexture* RenderTexture::create(int width, int height) {
    auto* rt = new RenderTexture();
    return autoreleaseIfInitialised(rt, rt->initWithSize(width, height));
}

bool RenderTexture::initWithSize(int width, int height) {
    const float factor = contentScaleFactor();
    // The floored sizes are checked as doubles, before the int casts: at factor 0.5 a width of 1
    // floors to 0 and is refused, while 3 gives 1 pixel.
    const double wide = std::floor(static_cast<double>(width) * factor);
    const double high = std::floor(static_cast<double>(height) * factor);
    if (width <= 0 || height <= 0 || wide < 1 || high < 1 || wide > Image::kMaxDimension ||
        high > Image::kMaxDimension) {
        log("RenderTexture: size %dx%d refused", width, height);
        return false;
    }
    pixelsWide_ = static_cast<int>(wide);
    pixelsHigh_ = static_cast<int>(high);
    auto* texture = new Texture2D();
    texture->initWithSize(pixelsWide_, pixelsHigh_);
    Sprite* sprite = Sprite::createWithTexture(texture);
    texture->release();  // the sprite holds it
    assignRetained(sprite_, sprite);
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    return true;
}

Texture2D* RenderTexture::getTexture() const { return sprite_ ? sprite_->getTexture() : nullptr; }

void RenderTexture::begin() {
    if (drawing_) return;
    drawing_ = true;
    Director& director = Director::instance();
    Renderer* renderer = director.getRenderer();
    if (!renderer) {
        renderer = &Renderer::offscreen();
        director.setRenderer(renderer);
        // Remembered so that end() detaches only a renderer that was attached here.
        attachedRenderer_ = true;
    }
    renderer->beginTexture(this);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    // begin() has to precede the fill: the renderer then puts down pending frame pictures, which
    // may still show the old pixels.
    begin();
    Texture2D* texture = getTexture();
    uint32_t* pixels = texture ? texture->getMutablePixelData() : nullptr;
    if (!pixels) return;
    const uint32_t word = Texture2D::premultiply(channel(r), channel(g), channel(b), channel(a));
    std::fill(pixels, pixels + static_cast<std::size_t>(pixelsWide_) * static_cast<std::size_t>(pixelsHigh_), word);
    texture->markContentChanged();
}

void RenderTexture::end() {
    if (!drawing_) return;
    drawing_ = false;
    if (!Director::exists()) return;
    Director& director = Director::instance();
    if (Renderer* renderer = director.getRenderer()) renderer->endTexture(this);
    if (attachedRenderer_) {
        // A different renderer set since begin() stays attached.
        if (director.getRenderer() == &Renderer::offscreen()) director.setRenderer(nullptr);
        attachedRenderer_ = false;
    }
}

void RenderTexture::clear(float r, float g, float b, float a) {
    beginWithClear(r, g, b, a);
    end();
}

std::vector<uint8_t> RenderTexture::getPixels() const {
    std::vector<uint8_t> rgba(static_cast<std::size_t>(pixelsWide_) * static_cast<std::size_t>(pixelsHigh_) * 4);
    std::size_t at = 0;
    for (int y = 0; y < pixelsHigh_; ++y) {
        for (int x = 0; x < pixelsWide_; ++x, at += 4) {
            const Color4B c = pixelAt(x, y);
            rgba[at] = c.r, rgba[at + 1] = c.g, rgba[at + 2] = c.b, rgba[at + 3] = c.a;
        }
    }
    return rgba;
}

Color4B RenderTexture::pixelAt(int x, int y) const {
    const Texture2D* texture = getTexture();
    return texture ? texture->pixelAt(x, y) : Color4B(0, 0, 0, 0);
}

bool RenderTexture::saveToFile(const std::string& fullPath) {
    return write(fullPath, Image::isJpegName(fullPath), true);
}

bool RenderTexture::saveToFile(const std::string& name, ImageFormat format, bool isRGBA) {
    // The format alone decides the encoding here; the extension in the name is not looked at.
    return write(FileUtils::getInstance()->getWritablePath() + name, format == ImageFormat::JPEG, isRGBA);
}

bool RenderTexture::write(const std::string& path, bool jpeg, bool keepAlpha) const {
    std::vector<uint8_t> pixels = getPixels();
    if (!keepAlpha || jpeg) {
        // The colours are not premultiplied, so they keep their full strength when made opaque:
        // (255, 0, 0, 128) becomes (255, 0, 0, 255).
        for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    }
    Image* image = new Image();
    std::vector<unsigned char> bytes;
    const bool encoded = image->initWithRawRGBA(pixels.data(), pixelsWide_, pixelsHigh_) &&
                         (jpeg ? image->encodeJpeg(&bytes) : image->encodePng(&bytes));
    // Released before the result is tested, so both outcomes free it; the encoded data lives on in
    // bytes.
    image->release();
    if (!encoded) {
        log("RenderTexture::saveToFile: cannot encode [%s]", path.c_str());
        return false;
    }
    return FileUtils::writeFileAtomically(path, bytes.data(), bytes.size());
}

void RenderTexture::draw() {
    // The renderer skips a texture that is currently a drawing target, so visiting this node
    // between its own begin() and end() draws nothing.
    if (Renderer* renderer = Director::instance().getRenderer()) renderer->drawRenderTexture(this);
}

std::string RenderTexture::describe() const {
    char buf[48];
    std::snprintf(buf, sizeof buf, "pixels=%dx%d", pixelsWide_, pixelsHigh_);
    return buf;
}

}  // namespace engine
