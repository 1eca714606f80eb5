#pragma once
// Sprite: a node showing a rectangle of a texture: texture, texture rect in points and
// pixels, rotated flag, trim offset, flips, colour and opacity, drawn by the renderer.
//
// Ownership: a sprite holds one reference on its texture and one on the sprite frame it
// was last given, so the texture's reference count shows every sprite still using it (the
// application's unused-texture release relies on that). create() functions return
// autoreleased sprites, or null: from a file when the texture cache cannot load the image,
// from a frame name when the frame cache has no such frame, from a null texture or frame.
//
// Geometry: the content size is the untrimmed size of the frame (the rect's size for a
// texture rect). The offset position is where the trimmed rect sits inside the content box,
// flips included. Inside a SpriteBatchNode a sprite keeps the batch's texture: a different
// one is refused (logged). Engine thread only.
#include <string>

#include "engine/Node.h"

namespace engine {

class SpriteBatchNode;
class SpriteFrame;
class Texture2D;

class Sprite : public Node {
public:
    Sprite();
    ~Sprite() override;

    // A sprite without texture (size 0).
    static Sprite* create();
    // The whole image of the file, or the rect (points) of it.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& name);

    // --- texture ----------------------------------------------------------------------
    Texture2D* getTexture() const { return texture_; }
    // Retains the new texture, releases the old; the rect is left as it is.
    virtual void setTexture(Texture2D* texture);
    // Rect in points; untrimmed size = rect size.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    const Rect& getTextureRectInPixels() const { return rectInPixels_; }
    bool isTextureRectRotated() const { return rotated_; }
    // Where the trimmed rect's bottom-left corner sits in the content box (points).
    const Vec2& getOffsetPosition() const { return offsetPosition_; }

    // --- frames -----------------------------------------------------------------------
    // Shows the frame: its texture, rect, rotation, trim offset and original size. Null is
    // ignored.
    virtual void setDisplayFrame(SpriteFrame* frame);
    void setSpriteFrame(SpriteFrame* frame) { setDisplayFrame(frame); }
    // By name from the frame cache; false (logged, nothing changed) when missing.
    bool setDisplayFrameWithName(const std::string& name);
    // Whether the sprite shows exactly that frame's texture and rect.
    bool isFrameDisplayed(const SpriteFrame* frame) const;
    // The frame shown now: the frame last set while the sprite still shows it, else a new
    // autoreleased frame of the texture and rect; null without a texture.
    SpriteFrame* displayFrame() const;

    // --- flips ------------------------------------------------------------------------
    void setFlipX(bool flip);
    void setFlipY(bool flip);
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    // The batch the sprite draws through, or null.
    SpriteBatchNode* getBatchNode() const { return batchNode_; }

    void draw() override;
    // frame="name" while a named frame is displayed.
    std::string describe() const override;

private:
    friend class SpriteBatchNode;
    void updateOffsetPosition();

    Texture2D* texture_ = nullptr;     // one reference held
    SpriteFrame* frame_ = nullptr;     // one reference held: the frame last set
    Rect rect_, rectInPixels_;
    bool rotated_ = false;
    Vec2 unflippedOffset_;             // the frame's trim offset, points
    Vec2 offsetPosition_;
    bool flipX_ = false, flipY_ = false;
    SpriteBatchNode* batchNode_ = nullptr;
};

}  // namespace engine
