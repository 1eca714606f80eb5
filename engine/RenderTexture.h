#pragma once
// RenderTexture: an off-screen picture that nodes are drawn into and that can be saved.
//
// It keeps an RGBA8 pixel buffer (rows top to bottom) of width x height points times the
// content scale factor (truncated to whole pixels), transparent black at first. begin() ..
// end() bracket drawing: beginWithClear() and clear() fill the whole buffer with a colour.
// Headless: nodes visited between begin() and end() go to the director's renderer when one is
// attached, and leave the buffer as it is otherwise; only clear colours land in it.
//
// Saving writes a real PNG through the engine's PNG encoder and the atomic file writer:
//   saveToFile(fullPath): at that path, alpha kept;
//   saveToFile(name, format, isRGBA): in the writable folder; isRGBA false drops the alpha
//   channel (every pixel written opaque).
// There is no JPEG encoder: a JPEG request (the format, or a ".jpg"/".jpeg" path) writes the
// same PNG bytes under the requested name, logged, so the caller still gets a picture file
// that image readers recognise by its content. Each returns whether the file was written.
//
// getSprite() shows the texture (flipped vertically, as a drawn-into texture is); it is not a
// child. create() returns an autoreleased node, null for a size not above 0 or beyond
// Image::kMaxDimension pixels. Engine thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

class Sprite;
class Texture2D;

enum class ImageFormat { PNG, JPEG };

class RenderTexture : public Node {
public:
    ~RenderTexture() override;
    static RenderTexture* create(int width, int height);
    bool initWithSize(int width, int height);

    void begin();
    // begin(), then fill with the colour (channels 0..1, clamped).
    void beginWithClear(float r, float g, float b, float a);
    void end();
    // beginWithClear() and end() in one.
    void clear(float r, float g, float b, float a);
    bool isDrawing() const { return drawing_; }

    Sprite* getSprite() const { return sprite_; }
    Texture2D* getTexture() const;
    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }
    const std::vector<uint8_t>& getPixels() const { return pixels_; }
    // The pixel at column x, row y from the top; transparent black outside the buffer.
    Color4B pixelAt(int x, int y) const;

    bool saveToFile(const std::string& fullPath);
    bool saveToFile(const std::string& name, ImageFormat format, bool isRGBA = true);

    // pixels=WxH
    std::string describe() const override;

private:
    bool write(const std::string& path, bool jpegAsked, bool keepAlpha) const;

    int pixelsWide_ = 0, pixelsHigh_ = 0;
    std::vector<uint8_t> pixels_;
    Sprite* sprite_ = nullptr;  // one reference held
    bool drawing_ = false;
};

}  // namespace engine
