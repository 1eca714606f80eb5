#include "engine/Texture2D.h"

#include "engine/Image.h"

namespace engine {
namespace {
unsigned int g_nextName = 1;
}  // namespace

Texture2D::Texture2D() : name_(g_nextName++) {}

bool Texture2D::initWithImage(const Image* image) {
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) return false;
    pixelsWide_ = image->getWidth();
    pixelsHigh_ = image->getHeight();
    return true;
}

Size Texture2D::getContentSizeInPixels() const {
    return Size(static_cast<float>(pixelsWide_), static_cast<float>(pixelsHigh_));
}

Size Texture2D::getContentSize() const { return getContentSizeInPixels() / contentScaleFactor(); }

}  // namespace engine
