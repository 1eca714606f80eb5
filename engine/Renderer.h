#pragma once
// Renderer: the engine's software renderer. It draws the scene tree into RGBA pixels: the
// frame (the GL view's frame, when the director has the renderer attached) or a render
// texture's buffer (between RenderTexture::begin() and end()). Compositing goes through
// pixman (premultiplied alpha, bilinear filtering for scaled and turned pictures, exact
// pixel copies for upright ones); text is rasterised by cairo's FreeType back end
// (engine/TtfFont.h). Nothing is rasterised by hand.
//
// Order: exactly the engine's visit order. Node::visit pushes the node's transform, visits
// the children of z < 0, calls draw(), visits the other children and pops the transform;
// each kind that shows something hands itself to the renderer from its draw():
//   Sprite            texture rect (sheet frames turned in the texture included), trim
//                     offset, flips, anchor, the node's full transform, colour and opacity
//                     (displayed values, so the cascade flags apply), additive blending;
//                     sprites in a sprite batch node draw the same way, in visit order;
//   LayerColor        its content box in its colour and opacity;
//   Scale9Sprite      the nine slices of its frame, corners unscaled;
//   ProgressTimer     its sprite cut to the bar rectangle or the radial sweep;
//   LabelTTF          the text picture of the label (made once per text and scale);
//   LabelBMFont, LabelAtlas   their glyphs from the glyph textures;
//   RenderTexture     its texture, centred on its position;
//   ClippingNode      (its visit) the children only where the stencil covers, or only where
//                     it does not when inverted; with an alpha threshold below 1 a stencil
//                     pixel counts when its alpha is above the threshold, at 1 every drawn
//                     part of the stencil counts (its shape, whatever its alpha).
// Particle systems and skeleton animations draw nothing: the engine models their timing,
// not their particles or bones. Invisible nodes and their subtrees are skipped.
//
// Spaces: nodes are in points (y up). The frame maps design points onto the frame's pixels
// by the view's scale and viewport (content scale factor 2 on a frame twice the design
// size gives twice the pixels); a render texture maps its points to pixels by the content
// scale factor. Visiting starts from the identity, so a node drawn into a render texture
// lands where its own position (not its parents') puts it.
//
// The frame's pictures are put down together when the frame ends (or before its pixels are
// needed): a picture shows only where no later, larger opaque picture covers it, and the
// frame is cleared to opaque black only where no opaque picture lands. Render textures,
// clipped children and stencils are drawn picture by picture.
//
// Scissor: a node may limit what its subtree draws to a rectangle: ScissorScope (below), in
// the node's visit() around Node::visit. Scissors nest (each one is cut to the one
// outside it) and belong to the target they were set on.
//
// Ownership: the caller owns the renderer and detaches it from the director before it goes.
// Not thread safe: engine thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/AffineTransform.h"
#include "engine/Types.h"

namespace engine {

class ClippingNode;
class GLView;
class LabelAtlas;
class LabelBMFont;
class LabelTTF;
class LayerColor;
class Node;
class ProgressTimer;
class RenderTexture;
class Scale9Sprite;
class Sprite;
class Texture2D;

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer a render texture draws with while the director has none attached (it is
    // attached for the time between begin() and end()).
    static Renderer& offscreen();

    // --- the frame (Director::mainLoop) ---------------------------------------------------
    // Sizes the frame to the view's frame size (whole pixels) and clears it to opaque black.
    void beginFrame(const GLView& view);
    void endFrame();
    int getFrameWidth() const { return frameWidth_; }
    int getFrameHeight() const { return frameHeight_; }
    // A pixel of the frame (column x, row y from the top), not premultiplied; transparent
    // black outside it or before the first frame.
    Color4B framePixelAt(int x, int y) const;
    // The frame as RGBA8 rows top to bottom (alpha opaque); empty before the first frame.
    std::vector<uint8_t> copyFrameRGBA() const;
    // Writes the frame as PNG (or JPEG, by the name's extension) through the atomic file
    // writer; false (logged) before the first frame or when writing fails.
    bool saveFrame(const std::string& path) const;
    // Pictures composited since the frame (or the render texture) began.
    unsigned getDrawCount() const { return drawCount_; }

    // --- the visit (Node::visit) ----------------------------------------------------------
    void pushTransform(const AffineTransform& nodeToParent);
    void popTransform();
    // The visited node's transform to the space the visit started in.
    const AffineTransform& currentTransform() const { return transforms_.back(); }

    // --- scissor --------------------------------------------------------------------------
    // Cuts drawing to `rect`, given in the current space (see currentTransform()), until the
    // matching popScissor(). A turned rectangle cuts to its upright bounding box.
    void pushScissor(const Rect& rect);
    void popScissor();

    // --- node kinds (from their draw()) ---------------------------------------------------
    // `alphaMask`, when given, is stretched over the sprite's quad and multiplies its alpha
    // (a picture shown through a stencil picture).
    void drawSprite(const Sprite* sprite, const Texture2D* alphaMask = nullptr);
    void drawLayerColor(const LayerColor* layer);
    void drawScale9Sprite(const Scale9Sprite* sprite);
    void drawProgressTimer(const ProgressTimer* timer);
    void drawLabel(const LabelTTF* label);
    void drawBitmapLabel(const LabelBMFont* label);
    void drawCharMapLabel(const LabelAtlas* label);
    void drawRenderTexture(RenderTexture* texture);

    // --- clipping nodes (ClippingNode::visit) ---------------------------------------------
    enum class ClipPass {
        Nothing,    // nothing of the node can show: skip its visit
        Unclipped,  // visit it as any node (inverted without a stencil)
        Masked,     // visit it, then call endClip()
    };
    ClipPass beginClip(const ClippingNode* clip);
    void endClip(const ClippingNode* clip);

    // --- render textures (RenderTexture::begin/end) ---------------------------------------
    void beginTexture(RenderTexture* texture);
    void endTexture(RenderTexture* texture);
    // Whether `texture` is being drawn into now.
    bool isDrawingInto(const RenderTexture* texture) const;

private:
    struct Target;
    struct Quad;
    struct TintCache;
    Target& target() { return *targets_.back(); }
    AffineTransform nodeToDevice() const;
    void pushTarget(std::unique_ptr<Target> target);
    void flushFrame(Target& target);
    void composite(const Quad& quad);
    void drawTextureRegion(const Node* node, const Texture2D* texture, const Rect& quad, const Rect& texels,
                           bool rotated, bool flipX, bool flipY, const Texture2D* alphaMask = nullptr,
                           const std::vector<Vec2>* polygon = nullptr, const Rect* fill = nullptr);

    int frameWidth_ = 0, frameHeight_ = 0;
    std::vector<uint32_t> frame_;
    std::vector<std::unique_ptr<Target>> targets_;
    std::vector<AffineTransform> transforms_;
    unsigned drawCount_ = 0;
    std::unique_ptr<TintCache> tints_;
};

// Cuts what a node's subtree draws to `rect` in the node's own space while alive. Made in
// the node's visit() before Node::visit(); without a renderer attached it does nothing.
//     void MyList::visit() { engine::ScissorScope scissor(this, Rect(Vec2(), getContentSize())); Node::visit(); }
class ScissorScope {
public:
    ScissorScope(const Node* node, const Rect& rect);
    ~ScissorScope();
    ScissorScope(const ScissorScope&) = delete;
    ScissorScope& operator=(const ScissorScope&) = delete;

private:
    Renderer* renderer_ = nullptr;
};

}  // namespace engine
