#pragma once
// Scale9Sprite: a nine-slice sprite. The cap insets name the centre rectangle of the
// original picture (points, x from its left edge, y from its top edge); the four corners
// keep their size, the edges stretch along one axis and the centre along both when the
// preferred (content) size changes. Insets of zero size take the centre third; insets are
// clamped into the picture. When the content is narrower (lower) than the two caps together,
// the caps shrink in proportion and the centre vanishes.
// The nine source rects (in the picture: points from its top-left corner, y down) and the
// nine destination rects (in the node's space, y up) are what the renderer draws.
// The frame, and through it the texture, is retained. create() returns an autoreleased
// node, null (logged) when the image or the frame is missing. Engine thread only.
#include <array>
#include <string>

#include "engine/Node.h"

namespace engine {

class SpriteFrame;

class Scale9Sprite : public Node {
public:
    enum Slice { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight, kSliceCount };

    Scale9Sprite();
    ~Scale9Sprite() override;
    // The whole image of the file, or the rect (points) of it.
    static Scale9Sprite* create(const std::string& file, const Rect& capInsets = Rect());
    static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect());
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    SpriteFrame* getSpriteFrame() const { return frame_; }
    // The untrimmed size of the picture.
    const Size& getOriginalSize() const { return originalSize_; }

    void setCapInsets(const Rect& capInsets);
    // The insets in use (zero insets already turned into the centre third).
    const Rect& getCapInsets() const { return capInsets_; }
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }
    void setContentSize(const Size& size) override;

    const Rect& getSourceRect(Slice slice) const { return source_[slice]; }
    const Rect& getDestRect(Slice slice) const { return dest_[slice]; }

    void draw() override;
    // frame="name" when the frame has a name.
    std::string describe() const override;

private:
    void layout();

    SpriteFrame* frame_ = nullptr;  // one reference held
    Size originalSize_;
    Rect capInsets_;
    std::array<Rect, kSliceCount> source_{};
    std::array<Rect, kSliceCount> dest_{};
};

}  // namespace engine
