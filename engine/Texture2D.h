#pragma once
// A texture: the decoded pixels of an image, with its size in pixels and in points (pixels
// divided by the content scale factor).
//
// Pixels are kept as the renderer composites them: premultiplied alpha, one 32-bit word per
// pixel in native byte order with alpha in the top byte (cairo's ARGB32, pixman's
// a8r8g8b8), rows top to bottom. They are converted once, when the texture is made from an
// image, and freed with the texture. A render texture draws into its texture's pixels.
//
// Textures are reference counted; the texture cache holds one reference and every sprite
// or sprite frame that uses a texture holds one more. Engine thread only.
#include "engine/ContentScale.h"
#include "engine/Ref.h"
#include "engine/Types.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

class Image;

class Texture2D : public Ref {
public:
    Texture2D();

    // Copies the image's pixels (premultiplying them). False for an image without pixels;
    // the texture then stays as it was.
    bool initWithImage(const Image* image);
    // A transparent texture of that many pixels (1..Image::kMaxDimension each way).
    bool initWithSize(int pixelsWide, int pixelsHigh);

    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }
    Size getContentSizeInPixels() const;
    // In points, at the current content scale factor.
    Size getContentSize() const;
    // A number unique to this texture (its stand-in for a GPU texture name).
    unsigned int getName() const { return name_; }
    // The full path of the file it was loaded from; empty when made from an image in memory.
    const std::string& getFilePath() const { return filePath_; }

    // --- pixels -----------------------------------------------------------------------
    bool hasPixels() const { return !pixels_.empty(); }
    // pixelsWide x pixelsHigh words as described above; null without pixels.
    const uint32_t* getPixelData() const { return pixels_.empty() ? nullptr : pixels_.data(); }
    // For drawing into the texture; call markContentChanged() afterwards.
    uint32_t* getMutablePixelData() { return pixels_.empty() ? nullptr : pixels_.data(); }
    // Bytes from one row to the next.
    int getStride() const { return pixelsWide_ * 4; }
    // Whether every pixel is fully opaque (then drawing it is a copy, not a blend).
    bool isOpaque() const { return opaque_; }
    // The same for the pixels [x0, x1) x [y0, y1) (clamped to the texture): a sheet's opaque
    // frames are copies too. Answers are kept until the pixels change.
    bool isRegionOpaque(int x0, int y0, int x1, int y1) const;
    // The pixels were changed in place: they are no longer known to be opaque.
    void markContentChanged() {
        opaque_ = false;
        ++contentVersion_;
    }
    // Changes whenever the pixels do (pictures derived from them are then stale).
    unsigned getContentVersion() const { return contentVersion_; }
    // The pixel at column x, row y from the top, not premultiplied; transparent black
    // outside the texture.
    Color4B pixelAt(int x, int y) const;

    // Premultiplied word of a colour, and back.
    static uint32_t premultiply(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    static Color4B unpremultiply(uint32_t word);

private:
    friend class TextureCache;

    int pixelsWide_ = 0;
    int pixelsHigh_ = 0;
    unsigned int name_;
    std::string filePath_;
    std::vector<uint32_t> pixels_;
    bool opaque_ = false;
    unsigned contentVersion_ = 0;
    mutable std::map<std::tuple<int, int, int, int>, bool> opaqueRegions_;
    mutable unsigned opaqueRegionsVersion_ = 0;
};

}  // namespace engine
