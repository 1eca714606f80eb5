#pragma once
// A sprite frame: a rectangle of a texture (retained), in points and in pixels, with the
// trim data of a sprite sheet (rotated flag, offset, original size) and its name.
// Points are pixels divided by the content scale factor at the time the value is set.
// Engine thread only.
#include "engine/Ref.h"
#include "engine/Types.h"

#include <string>

namespace engine {

class Texture2D;

class SpriteFrame : public Ref {
public:
    // Autoreleased frames; null (logged) for a null texture.
    // `rect` in points; untrimmed: original size = rect size, no offset.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    // All values in pixels, as a sheet gives them.
    static SpriteFrame* createWithPixels(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                         const Vec2& offsetInPixels, const Size& originalSizeInPixels);
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return texture_; }
    void setTexture(Texture2D* texture);  // retains the new, releases the old

    const Rect& getRect() const { return rect_; }
    const Rect& getRectInPixels() const { return rectInPixels_; }
    void setRect(const Rect& rect);                // points; updates pixels
    void setRectInPixels(const Rect& rectInPixels);  // pixels; updates points
    bool isRotated() const { return rotated_; }
    void setRotated(bool rotated) { rotated_ = rotated; }
    const Vec2& getOffset() const { return offset_; }
    const Vec2& getOffsetInPixels() const { return offsetInPixels_; }
    void setOffsetInPixels(const Vec2& offsetInPixels);
    const Size& getOriginalSize() const { return originalSize_; }
    const Size& getOriginalSizeInPixels() const { return originalSizeInPixels_; }
    void setOriginalSizeInPixels(const Size& sizeInPixels);

    // The name it was registered under in the frame cache (empty when it has none).
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

private:
    SpriteFrame() = default;

    Texture2D* texture_ = nullptr;
    Rect rect_, rectInPixels_;
    bool rotated_ = false;
    Vec2 offset_, offsetInPixels_;
    Size originalSize_, originalSizeInPixels_;
    std::string name_;
};

}  // namespace engine
