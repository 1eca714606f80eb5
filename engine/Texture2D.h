#pragma once
// A texture: the pixel size of an image and its size in points (pixels divided by the
// content scale factor). Headless: no pixels are kept and nothing is uploaded.
// Textures are reference counted; the texture cache holds one reference and every sprite
// or sprite frame that uses a texture holds one more. Engine thread only.
#include "engine/ContentScale.h"
#include "engine/Ref.h"
#include "engine/Types.h"

#include <string>

namespace engine {

class Image;


class Texture2D : public Ref {
public:
    Texture2D();

    // Takes the size of a decoded image (pixels or size only). False for an empty image.
    bool initWithImage(const Image* image);

    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }
    Size getContentSizeInPixels() const;
    // In points, at the current content scale factor.
    Size getContentSize() const;
    // A number unique to this texture (its stand-in for a GPU texture name).
    unsigned int getName() const { return name_; }
    // The full path of the file it was loaded from; empty when made from an image in memory.
    const std::string& getFilePath() const { return filePath_; }

private:
    friend class TextureCache;

    int pixelsWide_ = 0;
    int pixelsHigh_ = 0;
    unsigned int name_;
    std::string filePath_;
};

}  // namespace engine
