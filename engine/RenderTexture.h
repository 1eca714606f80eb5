#pragma once
// RenderTexture: an off-screen picture that nodes are drawn into and that can be saved.
//
// Its texture holds width x height points times the content scale factor (truncated to
// whole pixels), transparent black at first, rows top to bottom. begin() .. end() bracket
// drawing: every node visited in between is drawn into the texture by the renderer
// (engine/Renderer.h) — the director's when one is attached, else the engine's off-screen
// one, attached for that time — starting from the identity transform, so a node lands
// where its own position puts it. beginWithClear() and clear() fill the whole texture with
// a colour first.
//
// Saving goes through the atomic file writer:
//   saveToFile(fullPath): at that path, alpha kept;
//   saveToFile(name, format, isRGBA): in the writable folder; isRGBA false drops the alpha
//   channel (every pixel written opaque).
// A ".jpg"/".jpeg" path or the JPEG format writes a real JPEG (libjpeg-turbo), which keeps
// the colour only; anything else a PNG. Each returns whether the file was written.
//
// getSprite() shows the texture upright; it is not a child. Drawn as a node, the render
// texture shows its sprite centred on its position. create() returns an autoreleased
// node, null for a size not above 0 or beyond Image::kMaxDimension pixels. Engine thread only.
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
    // RGBA8, not premultiplied, rows top to bottom: a copy of the texture made at the call.
    std::vector<uint8_t> getPixels() const;
    // The pixel at column x, row y from the top; transparent black outside the buffer.
    Color4B pixelAt(int x, int y) const;

    bool saveToFile(const std::string& fullPath);
    bool saveToFile(const std::string& name, ImageFormat format, bool isRGBA = true);

    void draw() override;
    // pixels=WxH
    std::string describe() const override;

private:
    bool write(const std::string& path, bool jpeg, bool keepAlpha) const;

    int pixelsWide_ = 0, pixelsHigh_ = 0;
    Sprite* sprite_ = nullptr;  // one reference held; it holds the texture
    bool drawing_ = false;
    bool attachedRenderer_ = false;  // begin() attached the off-screen renderer
};

}  // namespace engine
