#include "engine/Renderer.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/ClippingNode.h"
#include "engine/ContentScale.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Image.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/RenderTexture.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

namespace engine {
namespace {

constexpr float kEpsilon = 1e-4f;
// Pixels an opaque picture of the frame must cover to hide what lies under it.
constexpr int kMinHidingArea = 64 * 64;

// A rectangle of whole pixels, [x0, x1) x [y0, y1).
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
};

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    return PixelRect{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// Pixel bounds of a box of device coordinates: edges rounded for upright pictures (so
// neighbours tile without gaps or overlaps), widened to whole pixels otherwise.
PixelRect pixelBounds(float minX, float minY, float maxX, float maxY, bool snap) {
    auto clampInt = [](double v) { return static_cast<int>(std::max(-1e8, std::min(1e8, v))); };
    if (snap) {
        return PixelRect{clampInt(std::lround(minX)), clampInt(std::lround(minY)), clampInt(std::lround(maxX)),
                         clampInt(std::lround(maxY))};
    }
    return PixelRect{clampInt(std::floor(minX)), clampInt(std::floor(minY)), clampInt(std::ceil(maxX)),
                     clampInt(std::ceil(maxY))};
}

bool near(float v, float target) { return std::fabs(v - target) < kEpsilon; }

// Whether the linear part keeps a rectangle upright (scales, flips, quarter turns).
bool isUpright(const AffineTransform& t) {
    return (near(t.b, 0) && near(t.c, 0)) || (near(t.a, 0) && near(t.d, 0));
}

float determinant(const AffineTransform& t) { return t.a * t.d - t.b * t.c; }

pixman_color_t premultipliedColor(const Color3B& c, uint8_t opacity) {
    auto channel = [opacity](uint8_t v) {
        return static_cast<uint16_t>((static_cast<unsigned>(v) * opacity + 127) / 255 * 257);
    };
    return pixman_color_t{channel(c.r), channel(c.g), channel(c.b), static_cast<uint16_t>(opacity * 257)};
}

// Sets the transform from device pixels to the image's pixels; false when pixman's fixed
// point cannot hold it. Nearest sampling where the map is a whole-pixel one.
bool setImageTransform(pixman_image_t* image, const AffineTransform& deviceToImage) {
    pixman_f_transform f;
    pixman_f_transform_init_identity(&f);
    f.m[0][0] = deviceToImage.a;
    f.m[0][1] = deviceToImage.c;
    f.m[0][2] = deviceToImage.tx;
    f.m[1][0] = deviceToImage.b;
    f.m[1][1] = deviceToImage.d;
    f.m[1][2] = deviceToImage.ty;
    pixman_transform t;
    if (!pixman_transform_from_pixman_f_transform(&t, &f)) return false;
    pixman_image_set_transform(image, &t);
    auto unit = [](float v) { return near(v, 0) || near(std::fabs(v), 1); };
    const bool whole = unit(deviceToImage.a) && unit(deviceToImage.b) && unit(deviceToImage.c) &&
                       unit(deviceToImage.d) && near(deviceToImage.tx, std::round(deviceToImage.tx)) &&
                       near(deviceToImage.ty, std::round(deviceToImage.ty));
    pixman_image_set_filter(image, whole ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr, 0);
    return true;
}

pixman_point_fixed_t fixedPoint(const Vec2& p) {
    return pixman_point_fixed_t{pixman_double_to_fixed(p.x), pixman_double_to_fixed(p.y)};
}

struct ImageRef {
    pixman_image_t* image = nullptr;
    ImageRef() = default;
    explicit ImageRef(pixman_image_t* i) : image(i) {}
    ~ImageRef() {
        if (image) pixman_image_unref(image);
    }
    ImageRef(const ImageRef&) = delete;
    ImageRef& operator=(const ImageRef&) = delete;
    ImageRef& operator=(pixman_image_t* i) {
        if (image) pixman_image_unref(image);
        image = i;
        return *this;
    }
};

// The point where a ray from `c` (inside the box [0,w] x [0,h]) in direction `d` leaves it.
Vec2 rayExit(const Vec2& c, const Vec2& d, float w, float h) {
    float t = 1e30f;
    if (d.x > kEpsilon) t = std::min(t, (w - c.x) / d.x);
    if (d.x < -kEpsilon) t = std::min(t, -c.x / d.x);
    if (d.y > kEpsilon) t = std::min(t, (h - c.y) / d.y);
    if (d.y < -kEpsilon) t = std::min(t, -c.y / d.y);
    if (t > 1e29f) t = 0;
    return Vec2(c.x + d.x * t, c.y + d.y * t);
}

// The part of the box [0,w] x [0,h] swept from twelve o'clock around `c` by `degrees`
// (clockwise, or anticlockwise when `reverse`), as a fan around c.
std::vector<Vec2> sweptPolygon(const Vec2& c, float w, float h, float degrees, bool reverse) {
    const float side = reverse ? -1.0f : 1.0f;
    auto direction = [side](float deg) {
        const float r = deg * 3.14159265358979f / 180.0f;
        return Vec2(side * std::sin(r), std::cos(r));
    };
    auto angleOf = [&](const Vec2& p) {
        float a = std::atan2(side * (p.x - c.x), p.y - c.y) * 180.0f / 3.14159265358979f;
        if (a < 0) a += 360;
        return a;
    };
    std::vector<std::pair<float, Vec2>> corners;
    for (const Vec2& p : {Vec2(w, h), Vec2(w, 0), Vec2(0, 0), Vec2(0, h)}) {
        const float a = angleOf(p);
        if (a > kEpsilon && a < degrees) corners.emplace_back(a, p);
    }
    std::sort(corners.begin(), corners.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<Vec2> polygon{c, rayExit(c, direction(0), w, h)};
    for (const auto& corner : corners) polygon.push_back(corner.second);
    polygon.push_back(rayExit(c, direction(degrees), w, h));
    return polygon;
}

}  // namespace

// --- targets ------------------------------------------------------------------------------

// One composite of the frame, kept until the frame's pictures are put down together.
struct FrameOp {
    pixman_op_t op;
    pixman_image_t* src;   // one reference held
    pixman_image_t* mask;  // one reference held, or null
    int srcX, srcY, maskX, maskY;
    PixelRect dest;
    bool hides;  // covers all of dest with opaque pixels, and enough of them to count
};

// Where drawing lands: the frame, a render texture, the layer that collects a clipping
// node's children, or the coverage of its stencil.
struct Renderer::Target {
    enum class Kind { Frame, Texture, ClipLayer, Stencil };
    Kind kind = Kind::Frame;
    pixman_image_t* image = nullptr;  // over the pixels below, the frame's or a texture's
    std::vector<uint32_t> layerPixels;
    std::vector<uint8_t> stencilAlpha;
    int width = 0, height = 0, stride = 0;
    AffineTransform toDevice;  // the visit's base space (points) -> this image's pixels
    PixelRect clip;
    std::vector<PixelRect> savedClips;
    // The frame's pictures are composited together at the end (or before its pixels are
    // read): whatever opaque pictures later in the frame cover is not drawn, and only what
    // no opaque picture covers is cleared to opaque black.
    std::vector<FrameOp> ops;
    bool clearPending = false;
    int originX = 0, originY = 0;  // a clip layer's place in the target below it
    std::size_t transformDepth = 0;  // transforms_ size under a render texture's own base
    RenderTexture* texture = nullptr;
    bool geometryOnly = false;  // a stencil that counts shapes, not alpha

    ~Target() {
        for (const FrameOp& op : ops) {
            pixman_image_unref(op.src);
            if (op.mask) pixman_image_unref(op.mask);
        }
        if (image) pixman_image_unref(image);
    }
    float pixelsPerPoint() const { return std::sqrt(std::fabs(determinant(toDevice))); }
};

// One picture to composite: a rectangle (or a fan polygon) of a node, filled from a
// texture region, a text picture or a plain colour.
struct Renderer::Quad {
    AffineTransform toDevice;  // node space -> device pixels
    Rect rect;                 // node space
    const std::vector<Vec2>* polygon = nullptr;  // node space; inside `rect`
    const Texture2D* texture = nullptr;
    PixelRect region;               // texels of `texture`
    AffineTransform texelFromNode;  // node space -> texel of the region
    const TextRaster* raster = nullptr;
    AffineTransform rasterFromNode;
    const Texture2D* alphaMask = nullptr;
    AffineTransform maskFromNode;
    Color3B color;
    uint8_t opacity = 255;
    bool additive = false;
};

// Tinted copies of texture regions: a tint multiplies each channel, which pixman can only do
// through a component-alpha mask on its slow general path; a copy made once is then drawn
// like any picture. Copies not used for a while are dropped.
struct Renderer::TintCache {
    struct Key {
        unsigned texture, version;
        int x0, y0, x1, y1;
        uint32_t rgb;
        bool operator<(const Key& o) const {
            return std::tie(texture, version, x0, y0, x1, y1, rgb) <
                   std::tie(o.texture, o.version, o.x0, o.y0, o.x1, o.y1, o.rgb);
        }
    };
    struct Entry {
        std::vector<uint32_t> pixels;
        unsigned lastUsed = 0;
    };
    static constexpr std::size_t kMaxPixels = std::size_t(1) << 24;
    static constexpr unsigned kKeepFrames = 120;
    std::map<Key, Entry> entries;
    std::size_t pixels = 0;
    unsigned frame = 0;

    // Between frames only: the frame's pictures may point into the copies until then.
    void age() {
        if (pixels > kMaxPixels) {
            entries.clear();
            pixels = 0;
        }
        if (++frame % 60 != 0) return;
        for (auto it = entries.begin(); it != entries.end();) {
            if (it->second.lastUsed + kKeepFrames < frame) {
                pixels -= it->second.pixels.size();
                it = entries.erase(it);
            } else {
                ++it;
            }
        }
    }
    const uint32_t* get(const Texture2D* texture, const PixelRect& r, const Color3B& c) {
        const Key key{texture->getName(), texture->getContentVersion(), r.x0, r.y0, r.x1, r.y1,
                      static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b};
        auto it = entries.find(key);
        if (it == entries.end()) {
            const std::size_t count = static_cast<std::size_t>(r.width()) * static_cast<std::size_t>(r.height());
            Entry entry;
            entry.pixels.resize(count);
            const uint32_t* base = texture->getPixelData();
            auto scale = [](uint32_t v, uint32_t t) { return (v * t + 127) / 255; };
            std::size_t at = 0;
            for (int y = r.y0; y < r.y1; ++y) {
                const uint32_t* row = base + static_cast<std::size_t>(y) * static_cast<std::size_t>(texture->getPixelsWide());
                for (int x = r.x0; x < r.x1; ++x) {
                    const uint32_t p = row[x];
                    entry.pixels[at++] = (p & 0xFF000000u) | scale(p >> 16 & 255, c.r) << 16 |
                                         scale(p >> 8 & 255, c.g) << 8 | scale(p & 255, c.b);
                }
            }
            pixels += count;
            it = entries.emplace(key, std::move(entry)).first;
        }
        it->second.lastUsed = frame;
        return it->second.pixels.data();
    }
};

Renderer::Renderer() : transforms_{AffineTransform::identity()} {}

Renderer::~Renderer() = default;

Renderer& Renderer::offscreen() {
    static Renderer renderer;
    return renderer;
}

AffineTransform Renderer::nodeToDevice() const {
    // Outside a frame or a render texture nothing is drawn (composite() checks again).
    return targets_.empty() ? transforms_.back() : targets_.back()->toDevice * transforms_.back();
}

void Renderer::pushTarget(std::unique_ptr<Target> target) {
    target->clip = PixelRect{0, 0, target->width, target->height};
    targets_.push_back(std::move(target));
}

// --- frame --------------------------------------------------------------------------------

void Renderer::beginFrame(const GLView& view) {
    if (tints_) tints_->age();
    const int width = std::max(1, static_cast<int>(std::lround(view.getFrameSize().width)));
    const int height = std::max(1, static_cast<int>(std::lround(view.getFrameSize().height)));
    if (width != frameWidth_ || height != frameHeight_) {
        frame_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
        frameWidth_ = width;
        frameHeight_ = height;
    }
    targets_.clear();
    transforms_.assign(1, AffineTransform::identity());
    drawCount_ = 0;
    auto target = std::make_unique<Target>();
    target->kind = Target::Kind::Frame;
    target->width = width;
    target->height = height;
    target->stride = width * 4;
    target->image = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, frame_.data(), target->stride);
    // Design points (y up) -> frame pixels (y down) through the view's viewport.
    const Rect& viewport = view.getViewPortRect();
    target->toDevice = AffineTransform::make(view.getScaleX(), 0, 0, -view.getScaleY(), viewport.origin.x,
                                             static_cast<float>(height) - viewport.origin.y);
    target->clearPending = true;
    pushTarget(std::move(target));
}

void Renderer::flushFrame(Target& t) {
    if (t.kind != Target::Kind::Frame) return;
    const std::size_t n = t.ops.size();
    // Back to front: each picture shows only where no later opaque one covers it.
    std::vector<pixman_region32_t> shown(n);
    pixman_region32_t covered;
    pixman_region32_init(&covered);
    for (std::size_t i = n; i-- > 0;) {
        const FrameOp& op = t.ops[i];
        pixman_region32_init_rect(&shown[i], op.dest.x0, op.dest.y0, static_cast<unsigned>(op.dest.width()),
                                  static_cast<unsigned>(op.dest.height()));
        pixman_region32_subtract(&shown[i], &shown[i], &covered);
        if (op.hides) {
            pixman_region32_union_rect(&covered, &covered, op.dest.x0, op.dest.y0,
                                       static_cast<unsigned>(op.dest.width()), static_cast<unsigned>(op.dest.height()));
        }
    }
    if (t.clearPending) {
        t.clearPending = false;
        pixman_region32_t bare;
        pixman_region32_init_rect(&bare, 0, 0, static_cast<unsigned>(t.width), static_cast<unsigned>(t.height));
        pixman_region32_subtract(&bare, &bare, &covered);
        int count = 0;
        const pixman_box32_t* boxes = pixman_region32_rectangles(&bare, &count);
        for (int i = 0; i < count; ++i) {
            pixman_fill(frame_.data(), t.width, 32, boxes[i].x1, boxes[i].y1, boxes[i].x2 - boxes[i].x1,
                        boxes[i].y2 - boxes[i].y1, 0xFF000000u);
        }
        pixman_region32_fini(&bare);
    }
    pixman_region32_fini(&covered);
    for (std::size_t i = 0; i < n; ++i) {
        const FrameOp& op = t.ops[i];
        if (pixman_region32_not_empty(&shown[i])) {
            const bool whole = pixman_region32_n_rects(&shown[i]) == 1 &&
                               pixman_region32_extents(&shown[i])->x1 == op.dest.x0 &&
                               pixman_region32_extents(&shown[i])->y1 == op.dest.y0 &&
                               pixman_region32_extents(&shown[i])->x2 == op.dest.x1 &&
                               pixman_region32_extents(&shown[i])->y2 == op.dest.y1;
            if (!whole) pixman_image_set_clip_region32(t.image, &shown[i]);
            pixman_image_composite32(op.op, op.src, op.mask, t.image, op.srcX, op.srcY, op.maskX, op.maskY, op.dest.x0,
                                     op.dest.y0, op.dest.width(), op.dest.height());
            if (!whole) pixman_image_set_clip_region32(t.image, nullptr);
        }
        pixman_region32_fini(&shown[i]);
        pixman_image_unref(op.src);
        if (op.mask) pixman_image_unref(op.mask);
    }
    t.ops.clear();
}

void Renderer::endFrame() {
    if (!targets_.empty()) flushFrame(*targets_.front());
    targets_.clear();
    transforms_.assign(1, AffineTransform::identity());
}

Color4B Renderer::framePixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= frameWidth_ || y >= frameHeight_) return Color4B(0, 0, 0, 0);
    return Texture2D::unpremultiply(frame_[static_cast<std::size_t>(y) * static_cast<std::size_t>(frameWidth_) +
                                           static_cast<std::size_t>(x)]);
}

std::vector<uint8_t> Renderer::copyFrameRGBA() const {
    std::vector<uint8_t> rgba(frame_.size() * 4);
    for (std::size_t i = 0; i < frame_.size(); ++i) {
        const Color4B c = Texture2D::unpremultiply(frame_[i]);
        rgba[i * 4] = c.r;
        rgba[i * 4 + 1] = c.g;
        rgba[i * 4 + 2] = c.b;
        rgba[i * 4 + 3] = 255;
    }
    return rgba;
}

bool Renderer::saveFrame(const std::string& path) const {
    if (frame_.empty()) {
        log("Renderer::saveFrame: no frame drawn yet [%s]", path.c_str());
        return false;
    }
    const std::vector<uint8_t> rgba = copyFrameRGBA();
    Image* image = new Image();
    const bool saved = image->initWithRawRGBA(rgba.data(), frameWidth_, frameHeight_) && image->saveToFile(path);
    image->release();
    if (!saved) log("Renderer::saveFrame: cannot write [%s]", path.c_str());
    return saved;
}

// --- visit and scissor ----------------------------------------------------------------------

void Renderer::pushTransform(const AffineTransform& nodeToParent) {
    transforms_.push_back(transforms_.back() * nodeToParent);
}

void Renderer::popTransform() {
    if (transforms_.size() > 1) transforms_.pop_back();
}

void Renderer::pushScissor(const Rect& rect) {
    if (targets_.empty()) return;
    Target& t = target();
    t.savedClips.push_back(t.clip);
    const Rect box = nodeToDevice().apply(rect);
    t.clip = intersect(t.clip, pixelBounds(box.getMinX(), box.getMinY(), box.getMaxX(), box.getMaxY(), true));
}

void Renderer::popScissor() {
    if (targets_.empty() || target().savedClips.empty()) return;
    Target& t = target();
    t.clip = t.savedClips.back();
    t.savedClips.pop_back();
}

ScissorScope::ScissorScope(const Node* node, const Rect& rect) {
    if (!node || !Director::exists()) return;
    renderer_ = Director::instance().getRenderer();
    if (renderer_) renderer_->pushScissor(node->nodeToParentTransform().apply(rect));
}

ScissorScope::~ScissorScope() {
    if (renderer_) renderer_->popScissor();
}

// --- compositing ----------------------------------------------------------------------------

namespace {
// Whether a map is a plain shift by whole pixels (after rounding a sub-pixel one): then
// pixels are copied, not resampled.
bool isPixelShift(const AffineTransform& t) {
    return near(t.a, 1) && near(t.d, 1) && near(t.b, 0) && near(t.c, 0);
}
}  // namespace

void Renderer::composite(const Quad& q) {
    if (targets_.empty() || q.opacity == 0 || q.rect.size.width <= 0 || q.rect.size.height <= 0) return;
    if (!(std::fabs(determinant(q.toDevice)) > 1e-9f)) return;  // squashed to nothing
    Target& t = target();

    // Device bounds of the filled shape.
    std::vector<Vec2> corners;
    if (q.polygon) {
        for (const Vec2& p : *q.polygon) corners.push_back(q.toDevice.apply(p));
    } else {
        const Rect& r = q.rect;
        corners = {q.toDevice.apply(r.origin), q.toDevice.apply(Vec2(r.getMaxX(), r.getMinY())),
                   q.toDevice.apply(Vec2(r.getMaxX(), r.getMaxY())), q.toDevice.apply(Vec2(r.getMinX(), r.getMaxY()))};
    }
    if (corners.size() < 3) return;
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const bool upright = !q.polygon && isUpright(q.toDevice);
    const PixelRect dest = intersect(pixelBounds(minX, minY, maxX, maxY, upright), t.clip);
    if (dest.empty()) return;
    const AffineTransform deviceToNode = q.toDevice.inverse();

    // Stencils that count shapes fill every picture as a plain quad.
    const bool shapeOnly = t.geometryOnly;
    const Texture2D* texture = shapeOnly ? nullptr : q.texture;
    const TextRaster* raster = shapeOnly ? nullptr : q.raster;
    const Texture2D* alphaMask = shapeOnly ? nullptr : q.alphaMask;
    const Color3B color = shapeOnly ? Color3B::white() : q.color;
    const uint8_t opacity = shapeOnly ? 255 : q.opacity;

    // A mask multiplying the source: its image and the mask coordinates of dest's corner.
    struct Factor {
        pixman_image_t* image;
        int x, y;
    };
    std::vector<Factor> factors;
    ImageRef src, opacityMask, coverage, rasterMask, pictureMask;
    int srcX = dest.x0, srcY = dest.y0;
    bool needCoverage = !upright;
    bool opaqueSource = false;
    if (texture) {
        if (q.region.empty() || !texture->hasPixels()) return;
        const bool tinted = !(color == Color3B::white());
        uint32_t* start;
        int stride;
        if (tinted) {
            if (!tints_) tints_ = std::make_unique<TintCache>();
            start = const_cast<uint32_t*>(tints_->get(texture, q.region, color));
            stride = q.region.width() * 4;
        } else {
            start = const_cast<uint32_t*>(texture->getPixelData()) +
                    static_cast<std::size_t>(q.region.y0) * static_cast<std::size_t>(texture->getPixelsWide()) +
                    static_cast<std::size_t>(q.region.x0);
            stride = texture->getStride();
        }
        const bool opaque = texture->isRegionOpaque(q.region.x0, q.region.y0, q.region.x1, q.region.y1);
        src = pixman_image_create_bits(opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, q.region.width(), q.region.height(),
                                       start, stride);
        opaqueSource = opaque && upright;
        const AffineTransform deviceToTexel = q.texelFromNode * deviceToNode;
        // Upright pictures repeat their edge texels (they end on whole pixels); turned ones
        // fade into transparency at their edges, unless blown up so far that the fade would
        // show, when the shape's own coverage cuts them.
        const bool magnified = std::fabs(determinant(deviceToTexel)) < 0.25f;
        needCoverage = !upright && magnified;
        pixman_image_set_repeat(src.image, upright || magnified ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
        if (isPixelShift(deviceToTexel)) {
            srcX = dest.x0 + static_cast<int>(std::lround(deviceToTexel.tx));
            srcY = dest.y0 + static_cast<int>(std::lround(deviceToTexel.ty));
        } else if (!setImageTransform(src.image, deviceToTexel)) {
            return;
        }
        if (opacity != 255) {
            const pixman_color_t c = premultipliedColor(Color3B::white(), opacity);
            opacityMask = pixman_image_create_solid_fill(&c);
            factors.push_back({opacityMask.image, 0, 0});
        }
    } else {
        // A plain colour, or the colour of a text picture: tint and opacity go into it.
        const pixman_color_t c = premultipliedColor(color, opacity);
        src = pixman_image_create_solid_fill(&c);
    }
    if (!src.image) return;

    if (raster) {
        needCoverage = false;  // the text picture is transparent around its ink
        rasterMask = pixman_image_create_bits(PIXMAN_a8, raster->width, raster->height,
                                              reinterpret_cast<uint32_t*>(const_cast<uint8_t*>(raster->alpha.data())),
                                              raster->stride);
        const AffineTransform deviceToRaster = q.rasterFromNode * deviceToNode;
        if (isPixelShift(deviceToRaster)) {
            factors.push_back({rasterMask.image, dest.x0 + static_cast<int>(std::lround(deviceToRaster.tx)),
                               dest.y0 + static_cast<int>(std::lround(deviceToRaster.ty))});
        } else {
            if (!setImageTransform(rasterMask.image, deviceToRaster)) return;
            factors.push_back({rasterMask.image, dest.x0, dest.y0});
        }
    }
    if (needCoverage) {
        coverage = pixman_image_create_bits(PIXMAN_a8, dest.width(), dest.height(), nullptr, 0);
        std::vector<pixman_triangle_t> triangles;
        const std::vector<Vec2>& fan = corners;  // corners[0] is the fan's centre for polygons
        for (std::size_t i = 1; i + 1 < fan.size(); ++i)
            triangles.push_back({fixedPoint(fan[0]), fixedPoint(fan[i]), fixedPoint(fan[i + 1])});
        pixman_add_triangles(coverage.image, -dest.x0, -dest.y0, static_cast<int>(triangles.size()), triangles.data());
        factors.push_back({coverage.image, 0, 0});
    }
    if (alphaMask && alphaMask->hasPixels()) {
        pictureMask = pixman_image_create_bits(PIXMAN_a8r8g8b8, alphaMask->getPixelsWide(), alphaMask->getPixelsHigh(),
                                               const_cast<uint32_t*>(alphaMask->getPixelData()), alphaMask->getStride());
        if (!setImageTransform(pictureMask.image, q.maskFromNode * deviceToNode)) return;
        factors.push_back({pictureMask.image, dest.x0, dest.y0});
    }

    // One mask as it is; several multiplied into one picture of dest's size.
    ImageRef combined;
    pixman_image_t* mask = nullptr;
    int maskX = 0, maskY = 0;
    if (factors.size() == 1) {
        mask = factors[0].image;
        maskX = factors[0].x;
        maskY = factors[0].y;
    } else if (factors.size() > 1) {
        combined = pixman_image_create_bits(PIXMAN_a8, dest.width(), dest.height(), nullptr, 0);
        for (std::size_t i = 0; i < factors.size(); ++i) {
            // The first one is copied in; each further one multiplies it by its alpha.
            pixman_image_composite32(i == 0 ? PIXMAN_OP_SRC : PIXMAN_OP_IN_REVERSE, factors[i].image, nullptr,
                                     combined.image, factors[i].x, factors[i].y, 0, 0, 0, 0, dest.width(),
                                     dest.height());
        }
        mask = combined.image;
    }

    const pixman_op_t op = q.additive ? PIXMAN_OP_ADD : PIXMAN_OP_OVER;
    ++drawCount_;
    if (t.kind == Target::Kind::Frame) {
        // Only large pictures hide others: many small ones would make the covered region
        // costlier to keep than the pixels they save.
        const bool hides = opaqueSource && !mask && !q.additive && dest.width() * dest.height() >= kMinHidingArea;
        t.ops.push_back(FrameOp{op, pixman_image_ref(src.image), mask ? pixman_image_ref(mask) : nullptr, srcX, srcY,
                                maskX, maskY, dest, hides});
        return;
    }
    pixman_image_composite32(op, src.image, mask, t.image, srcX, srcY, maskX, maskY, dest.x0, dest.y0, dest.width(),
                             dest.height());
}

void Renderer::drawTextureRegion(const Node* node, const Texture2D* texture, const Rect& quad, const Rect& texels,
                                 bool rotated, bool flipX, bool flipY, const Texture2D* alphaMask,
                                 const std::vector<Vec2>* polygon, const Rect* fill) {
    if (!texture || quad.size.width <= 0 || quad.size.height <= 0 || texels.size.width <= 0 ||
        texels.size.height <= 0)
        return;
    Quad q;
    q.toDevice = nodeToDevice();
    q.rect = fill ? *fill : quad;
    q.polygon = polygon;
    q.texture = texture;
    q.color = node->getDisplayedColor();
    q.opacity = node->getDisplayedOpacity();
    q.additive = node->isBlendAdditive();

    // Node space -> (a, b) in 0..1 across the quad, flips applied.
    AffineTransform unit = AffineTransform::make(1 / quad.size.width, 0, 0, 1 / quad.size.height,
                                                 -quad.origin.x / quad.size.width, -quad.origin.y / quad.size.height);
    if (flipX) unit = AffineTransform::make(-1, 0, 0, 1, 1, 0) * unit;
    if (flipY) unit = AffineTransform::make(1, 0, 0, -1, 0, 1) * unit;
    // (a, b) -> texels. A frame turned in its sheet is stored a quarter turn clockwise:
    // the quad's bottom edge runs down the region's left column.
    const float w = texels.size.width, h = texels.size.height;
    const AffineTransform toTexel =
        rotated ? AffineTransform::make(0, w, h, 0, 0, 0) : AffineTransform::make(w, 0, 0, -h, 0, h);
    q.texelFromNode = toTexel * unit;
    const float regionW = rotated ? h : w, regionH = rotated ? w : h;
    const PixelRect region = pixelBounds(texels.origin.x, texels.origin.y, texels.origin.x + regionW,
                                         texels.origin.y + regionH, true);
    q.region = intersect(region, PixelRect{0, 0, texture->getPixelsWide(), texture->getPixelsHigh()});
    if (q.region.empty()) return;
    // Texels are counted from the rounded region; keep the map on the exact one.
    q.texelFromNode = AffineTransform::make(1, 0, 0, 1, texels.origin.x - static_cast<float>(q.region.x0),
                                            texels.origin.y - static_cast<float>(q.region.y0)) *
                      q.texelFromNode;
    if (alphaMask) {
        q.alphaMask = alphaMask;
        q.maskFromNode = AffineTransform::make(static_cast<float>(alphaMask->getPixelsWide()), 0, 0,
                                               -static_cast<float>(alphaMask->getPixelsHigh()), 0,
                                               static_cast<float>(alphaMask->getPixelsHigh())) *
                         unit;
    }
    composite(q);
}

// --- node kinds -----------------------------------------------------------------------------

void Renderer::drawSprite(const Sprite* sprite, const Texture2D* alphaMask) {
    if (!sprite || !sprite->getTexture()) return;
    const Rect quad(sprite->getOffsetPosition(), sprite->getTextureRect().size);
    drawTextureRegion(sprite, sprite->getTexture(), quad, sprite->getTextureRectInPixels(),
                      sprite->isTextureRectRotated(), sprite->isFlipX(), sprite->isFlipY(), alphaMask);
}

void Renderer::drawLayerColor(const LayerColor* layer) {
    if (!layer) return;
    Quad q;
    q.toDevice = nodeToDevice();
    q.rect = Rect(Vec2(), layer->getContentSize());
    q.color = layer->getDisplayedColor();
    q.opacity = layer->getDisplayedOpacity();
    q.additive = layer->isBlendAdditive();
    composite(q);
}

void Renderer::drawScale9Sprite(const Scale9Sprite* sprite) {
    SpriteFrame* frame = sprite ? sprite->getSpriteFrame() : nullptr;
    if (!frame || !frame->getTexture()) return;
    const float factor = contentScaleFactor();
    const Rect& region = frame->getRectInPixels();
    for (int i = 0; i < Scale9Sprite::kSliceCount; ++i) {
        const auto slice = static_cast<Scale9Sprite::Slice>(i);
        const Rect& source = sprite->getSourceRect(slice);  // points from the picture's top-left
        const Rect s(source.origin * factor, source.size * factor);
        // A frame turned in its sheet keeps its picture's rows in the region's columns.
        const Rect texels = frame->isRotated()
                                ? Rect(region.origin.x + region.size.height - s.getMaxY(), region.origin.y + s.origin.x,
                                       s.size.width, s.size.height)
                                : Rect(region.origin + s.origin, s.size);
        drawTextureRegion(sprite, frame->getTexture(), sprite->getDestRect(slice), texels, frame->isRotated(), false,
                          false);
    }
}

void Renderer::drawProgressTimer(const ProgressTimer* timer) {
    const Sprite* sprite = timer ? timer->getSprite() : nullptr;
    if (!sprite || !sprite->getTexture() || timer->getPercentage() <= 0) return;
    const Rect quad(sprite->getOffsetPosition(), sprite->getTextureRect().size);
    if (timer->getType() == ProgressTimerType::Bar) {
        // The bar is the part of the quad inside the shown rectangle, with the quad's
        // own texture mapping.
        const Rect bar = timer->getBarRect();
        const float x0 = std::max(bar.getMinX(), quad.getMinX()), x1 = std::min(bar.getMaxX(), quad.getMaxX());
        const float y0 = std::max(bar.getMinY(), quad.getMinY()), y1 = std::min(bar.getMaxY(), quad.getMaxY());
        if (x1 <= x0 || y1 <= y0) return;
        const Rect shown(x0, y0, x1 - x0, y1 - y0);
        drawTextureRegion(timer, sprite->getTexture(), quad, sprite->getTextureRectInPixels(),
                          sprite->isTextureRectRotated(), sprite->isFlipX(), sprite->isFlipY(), nullptr, nullptr,
                          &shown);
        return;
    }
    const Size& size = timer->getContentSize();
    const Vec2 centre(timer->getMidpoint().x * size.width, timer->getMidpoint().y * size.height);
    const std::vector<Vec2> sector =
        timer->getPercentage() >= 100
            ? std::vector<Vec2>{}
            : sweptPolygon(centre, size.width, size.height, timer->getSweepDegrees(), timer->isReverseDirection());
    drawTextureRegion(timer, sprite->getTexture(), quad, sprite->getTextureRectInPixels(),
                      sprite->isTextureRectRotated(), sprite->isFlipX(), sprite->isFlipY(), nullptr,
                      sector.empty() ? nullptr : &sector);
}

void Renderer::drawLabel(const LabelTTF* label) {
    if (!label || targets_.empty()) return;
    const float scale = target().pixelsPerPoint();
    const Size& size = label->getContentSize();
    Quad q;
    q.toDevice = nodeToDevice();
    q.rect = Rect(Vec2(), size);
    q.color = label->getDisplayedColor();
    q.opacity = label->getDisplayedOpacity();
    q.additive = label->isBlendAdditive();
    if (!target().geometryOnly) {
        q.raster = label->getTextRaster(scale);
        if (!q.raster) return;
        q.rasterFromNode = AffineTransform::make(scale, 0, 0, -scale, 0, size.height * scale);
    }
    composite(q);
}

void Renderer::drawBitmapLabel(const LabelBMFont* label) {
    if (!label) return;
    for (const BMFontGlyph& glyph : label->getGlyphs()) {
        drawTextureRegion(label, label->getTexture(glyph.page), glyph.box, glyph.textureRect, false, false, false);
    }
}

void Renderer::drawCharMapLabel(const LabelAtlas* label) {
    if (!label) return;
    const std::size_t count = label->getGlyphIndexes().size();
    for (std::size_t i = 0; i < count; ++i) {
        const Rect cell = label->getGlyphRect(i);
        if (cell.size.width <= 0) continue;
        const Rect box(static_cast<float>(i) * label->getItemWidth(), 0, label->getItemWidth(), label->getItemHeight());
        drawTextureRegion(label, label->getTexture(), box, cell, false, false, false);
    }
}

void Renderer::drawRenderTexture(RenderTexture* texture) {
    if (!texture || !texture->getSprite() || isDrawingInto(texture)) return;
    texture->getSprite()->visit();
}

// --- clipping nodes -------------------------------------------------------------------------

namespace {
// Device bounds of what a subtree can draw: the content boxes of its visible nodes.
void subtreeBounds(const Node* node, const AffineTransform& parentToDevice, float* box, bool* any) {
    if (!node->isVisible()) return;
    const AffineTransform t = parentToDevice * node->nodeToParentTransform();
    const Size& size = node->getContentSize();
    if (size.width > 0 && size.height > 0) {
        const Rect r = t.apply(Rect(Vec2(), size));
        if (!*any) {
            box[0] = r.getMinX(), box[1] = r.getMinY(), box[2] = r.getMaxX(), box[3] = r.getMaxY();
            *any = true;
        } else {
            box[0] = std::min(box[0], r.getMinX()), box[1] = std::min(box[1], r.getMinY());
            box[2] = std::max(box[2], r.getMaxX()), box[3] = std::max(box[3], r.getMaxY());
        }
    }
    for (const Node* child : node->getChildren()) subtreeBounds(child, t, box, any);
}
}  // namespace

Renderer::ClipPass Renderer::beginClip(const ClippingNode* clip) {
    if (targets_.empty()) return ClipPass::Unclipped;
    const Node* stencil = clip->getStencil();
    if (!stencil || !stencil->isVisible()) return clip->isInverted() ? ClipPass::Unclipped : ClipPass::Nothing;
    Target& below = target();
    PixelRect area = below.clip;
    if (!clip->isInverted()) {
        // Only the stencil's bounds can show anything: the layer covers no more.
        float box[4] = {0, 0, 0, 0};
        bool any = false;
        subtreeBounds(stencil, nodeToDevice() * clip->nodeToParentTransform(), box, &any);
        if (!any) return ClipPass::Nothing;
        area = intersect(area, pixelBounds(box[0], box[1], box[2], box[3], false));
    }
    if (area.empty()) return ClipPass::Nothing;

    // The children draw onto a copy of what lies below, so blending sees the real
    // background; endClip() puts the copy back through the stencil.
    auto layer = std::make_unique<Target>();
    layer->kind = Target::Kind::ClipLayer;
    layer->width = area.width();
    layer->height = area.height();
    layer->stride = layer->width * 4;
    layer->layerPixels.assign(static_cast<std::size_t>(layer->width) * static_cast<std::size_t>(layer->height), 0);
    layer->image = pixman_image_create_bits(PIXMAN_a8r8g8b8, layer->width, layer->height, layer->layerPixels.data(),
                                            layer->stride);
    flushFrame(below);
    pixman_image_composite32(PIXMAN_OP_SRC, below.image, nullptr, layer->image, area.x0, area.y0, 0, 0, 0, 0,
                             layer->width, layer->height);
    layer->originX = area.x0;
    layer->originY = area.y0;
    layer->toDevice = AffineTransform::make(1, 0, 0, 1, static_cast<float>(-area.x0), static_cast<float>(-area.y0)) *
                      below.toDevice;
    pushTarget(std::move(layer));
    return ClipPass::Masked;
}

void Renderer::endClip(const ClippingNode* clip) {
    if (targets_.size() < 2 || target().kind != Target::Kind::ClipLayer) return;
    std::unique_ptr<Target> layer = std::move(targets_.back());
    targets_.pop_back();

    auto stencil = std::make_unique<Target>();
    stencil->kind = Target::Kind::Stencil;
    stencil->width = layer->width;
    stencil->height = layer->height;
    stencil->stride = (layer->width + 3) / 4 * 4;
    stencil->stencilAlpha.assign(static_cast<std::size_t>(stencil->stride) * static_cast<std::size_t>(stencil->height),
                                 0);
    stencil->image = pixman_image_create_bits(PIXMAN_a8, stencil->width, stencil->height,
                                              reinterpret_cast<uint32_t*>(stencil->stencilAlpha.data()), stencil->stride);
    stencil->toDevice = layer->toDevice;
    const float threshold = clip->getAlphaThreshold();
    stencil->geometryOnly = threshold >= 1;
    pushTarget(std::move(stencil));
    pushTransform(clip->nodeToParentTransform());
    clip->getStencil()->visit();
    popTransform();
    std::unique_ptr<Target> mask = std::move(targets_.back());
    targets_.pop_back();

    const bool inverted = clip->isInverted();
    if (threshold < 1 || inverted) {
        const int cutoff = static_cast<int>(std::floor(threshold * 255.0f));
        for (int y = 0; y < mask->height; ++y) {
            uint8_t* row = mask->stencilAlpha.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(mask->stride);
            for (int x = 0; x < mask->width; ++x) {
                uint8_t a = row[x];
                if (threshold < 1) a = a > cutoff ? 255 : 0;
                row[x] = inverted ? static_cast<uint8_t>(255 - a) : a;
            }
        }
    }
    // below = below * (1 - mask) + layer * mask
    Target& below = target();
    pixman_image_composite32(PIXMAN_OP_OUT_REVERSE, mask->image, nullptr, below.image, 0, 0, 0, 0, layer->originX,
                             layer->originY, layer->width, layer->height);
    pixman_image_composite32(PIXMAN_OP_ADD, layer->image, mask->image, below.image, 0, 0, 0, 0, layer->originX,
                             layer->originY, layer->width, layer->height);
}

// --- render textures ------------------------------------------------------------------------

void Renderer::beginTexture(RenderTexture* texture) {
    Texture2D* pixels = texture ? texture->getTexture() : nullptr;
    if (!pixels || !pixels->hasPixels()) return;
    // The frame may already show this texture: put that down before its pixels change.
    if (!targets_.empty()) flushFrame(*targets_.front());
    auto target = std::make_unique<Target>();
    target->kind = Target::Kind::Texture;
    target->texture = texture;
    target->width = pixels->getPixelsWide();
    target->height = pixels->getPixelsHigh();
    target->stride = pixels->getStride();
    target->image = pixman_image_create_bits(PIXMAN_a8r8g8b8, target->width, target->height,
                                             pixels->getMutablePixelData(), target->stride);
    const float factor = contentScaleFactor();
    target->toDevice = AffineTransform::make(factor, 0, 0, -factor, 0, static_cast<float>(target->height));
    // Nodes visited into the texture start from the identity, whatever is being visited now.
    target->transformDepth = transforms_.size();
    transforms_.push_back(AffineTransform::identity());
    pushTarget(std::move(target));
}

void Renderer::endTexture(RenderTexture* texture) {
    for (std::size_t i = targets_.size(); i-- > 0;) {
        if (targets_[i]->kind != Target::Kind::Texture || targets_[i]->texture != texture) continue;
        transforms_.resize(std::max<std::size_t>(1, targets_[i]->transformDepth));
        targets_.erase(targets_.begin() + static_cast<std::ptrdiff_t>(i), targets_.end());
        texture->getTexture()->markContentChanged();
        if (tints_) tints_->age();  // the frame's pictures were put down at beginTexture()
        return;
    }
}

bool Renderer::isDrawingInto(const RenderTexture* texture) const {
    for (const auto& t : targets_) {
        if (t->kind == Target::Kind::Texture && t->texture == texture) return true;
    }
    return false;
}

}  // namespace engine
