// Pixel checks of the software renderer: each test draws a small scene into an 80 x 60
// frame (design points = frame pixels, y up) or a render texture and reads pixels back.
#include <functional>
#include <string>

#include "engine/nodes/NodesTestSupport.h"
#include "engine/ClippingNode.h"
#include "engine/GLView.h"
#include "engine/Image.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/ProgressTimer.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace {
using namespace engine;

const Color4B kBlack(0, 0, 0, 255), kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255),
    kWhite(255, 255, 255, 255);

class RendererTest : public nodetest::NodesFixture {
protected:
    static constexpr int kWidth = 80, kHeight = 60;

    void SetUp() override {
        NodesFixture::SetUp();
        GLView::instance().setFrameSize(kWidth, kHeight);
        scene = runScene();
        Director::instance().setRenderer(&renderer);
    }
    void TearDown() override {
        Director::instance().setRenderer(nullptr);
        NodesFixture::TearDown();
    }

    // A texture of w x h pixels coloured by `paint(x, y)` (y from the top).
    static Texture2D* texture(int w, int h, const std::function<Color4B(int, int)>& paint) {
        std::vector<unsigned char> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const Color4B c = paint(x, y);
                unsigned char* p = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4];
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        }
        Image* image = new Image();
        image->initWithRawRGBA(rgba.data(), w, h);
        Texture2D* t = TextureCache::getInstance()->addImage(image, "test" + std::to_string(++textures_));
        image->release();
        return t;
    }
    static Texture2D* solid(int w, int h, Color4B c) {
        return texture(w, h, [c](int, int) { return c; });
    }
    static Sprite* sprite(Texture2D* t, float x, float y) {
        Sprite* s = Sprite::createWithTexture(t);
        s->setPosition(x, y);
        return s;
    }

    // Draws one frame; pixels are then read at design points (x, y up).
    void draw() { stepFrames(1); }
    Color4B at(int x, int y) const { return renderer.framePixelAt(x, kHeight - 1 - y); }
    // The design points of the frame whose pixel matches.
    std::vector<std::pair<int, int>> where(const std::function<bool(Color4B)>& match) const {
        std::vector<std::pair<int, int>> points;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (match(at(x, y))) points.emplace_back(x, y);
            }
        }
        return points;
    }
    struct Probe {
        int x, y;
        Color4B colour;
    };
    void expectPixels(std::initializer_list<Probe> probes) const {
        for (const Probe& p : probes) EXPECT_EQ(at(p.x, p.y), p.colour) << "at " << p.x << "," << p.y;
    }
    // The matching pixels inside a node's bounding box, and whether none lies outside it.
    std::size_t inkInside(const Node* node, const std::function<bool(Color4B)>& match, bool* allInside) const {
        const Rect box = node->boundingBox();
        return countInside(match, static_cast<int>(box.getMinX()), static_cast<int>(box.getMinY()),
                           static_cast<int>(std::ceil(box.getMaxX())), static_cast<int>(std::ceil(box.getMaxY())),
                           allInside);
    }
    // Whether every matching point lies in [x0, x1) x [y0, y1) and their number.
    std::size_t countInside(const std::function<bool(Color4B)>& match, int x0, int y0, int x1, int y1,
                            bool* allInside) const {
        const auto points = where(match);
        *allInside = true;
        for (const auto& p : points) {
            if (p.first < x0 || p.first >= x1 || p.second < y0 || p.second >= y1) *allInside = false;
        }
        return points.size();
    }

    Renderer renderer;
    Scene* scene = nullptr;
    static int textures_;
};
int RendererTest::textures_ = 0;

bool isRed(Color4B c) { return c.r > 200 && c.g < 50 && c.b < 50; }

TEST_F(RendererTest, SolidSpriteTurnedAQuarterCoversExactlyTheTurnedRectangle) {
    Sprite* bar = sprite(solid(20, 10, kRed), 40, 30);
    bar->setRotation(90);
    scene->addChild(bar);
    draw();
    bool inside = false;
    EXPECT_EQ(countInside(isRed, 35, 20, 45, 40, &inside), 200u);
    EXPECT_TRUE(inside);
    expectPixels({{34, 30, kBlack}, {35, 30, kRed}, {44, 39, kRed}, {45, 30, kBlack}});

    // At 30 degrees the sprite covers about its own area, within its turned bounds.
    bar->setRotation(30);
    draw();
    const std::size_t turned = countInside([](Color4B c) { return c.r > 127; }, 26, 21, 55, 40, &inside);
    EXPECT_NEAR(static_cast<double>(turned), 200.0, 12.0);
    EXPECT_TRUE(inside);
}

TEST_F(RendererTest, FrameTurnedInItsSheetShowsUprightAndFlipsMirrorIt) {
    // The picture is 20 x 10, red on its left half and blue on its right; the sheet stores it
    // a quarter turn clockwise in a 10 x 20 region, so the picture's left half is the top.
    Texture2D* sheet = texture(10, 20, [](int, int y) { return y < 10 ? kRed : kBlue; });
    SpriteFrame* frame = SpriteFrame::createWithPixels(sheet, Rect(0, 0, 20, 10), true, Vec2(), Size(20, 10));
    Sprite* s = Sprite::createWithSpriteFrame(frame);
    s->setPosition(40, 30);
    scene->addChild(s);
    draw();
    EXPECT_EQ(s->getContentSize(), Size(20, 10));
    expectPixels({{30, 25, kRed}, {39, 34, kRed}, {40, 25, kBlue}, {49, 34, kBlue}, {40, 35, kBlack}});
    s->setFlipX(true);
    draw();
    EXPECT_EQ(at(30, 25), kBlue);
    EXPECT_EQ(at(49, 34), kRed);

    // An upright picture, top half green over a red bottom, flipped upside down.
    Sprite* halves = sprite(texture(10, 10, [](int, int y) { return y < 5 ? kGreen : kRed; }), 10, 10);
    scene->addChild(halves);
    draw();
    EXPECT_EQ(at(10, 13), kGreen);
    EXPECT_EQ(at(10, 6), kRed);
    halves->setFlipY(true);
    draw();
    EXPECT_EQ(at(10, 13), kRed);
    EXPECT_EQ(at(10, 6), kGreen);
}

TEST_F(RendererTest, ColourAndOpacityBlendAsTheCascadeFlagsSay) {
    struct Case {
        const char* what;
        uint8_t opacity, parentOpacity;
        bool cascade;
        Color3B color;
        Color4B expected;
    };
    const Case cases[] = {
        {"half-opaque white over black", 128, 255, false, Color3B::white(), Color4B(128, 128, 128, 255)},
        {"parent fades a cascading child", 255, 128, true, Color3B::white(), Color4B(128, 128, 128, 255)},
        {"parent leaves a child alone", 255, 128, false, Color3B::white(), kWhite},
        {"tinted red", 255, 255, false, Color3B(255, 0, 0), kRed},
        {"tinted grey at half", 128, 255, false, Color3B(128, 128, 128), Color4B(64, 64, 64, 255)},
    };
    for (const Case& c : cases) {
        Node* parent = Node::create();
        parent->setCascadeOpacityEnabled(c.cascade);
        Sprite* s = sprite(solid(10, 10, kWhite), 40, 30);
        parent->addChild(s);
        s->setOpacity(c.opacity);
        s->setColor(c.color);
        parent->setOpacity(c.parentOpacity);
        scene->addChild(parent);
        draw();
        const Color4B got = at(40, 30);
        EXPECT_NEAR(got.r, c.expected.r, 1) << c.what;
        EXPECT_NEAR(got.g, c.expected.g, 1) << c.what;
        EXPECT_NEAR(got.b, c.expected.b, 1) << c.what;
        EXPECT_EQ(at(30, 30), kBlack) << c.what;
        parent->removeFromParent();
    }
}

TEST_F(RendererTest, AdditiveBlendingAddsToWhatIsBelow) {
    scene->addChild(LayerColor::create(Color4B(0, 0, 200, 255)));
    Sprite* plain = sprite(solid(10, 10, Color4B(200, 0, 100, 255)), 20, 30);
    Sprite* added = sprite(solid(10, 10, Color4B(200, 0, 100, 255)), 60, 30);
    added->setBlendAdditive(true);
    scene->addChild(plain);
    scene->addChild(added);
    draw();
    EXPECT_EQ(at(20, 30), Color4B(200, 0, 100, 255));
    EXPECT_EQ(at(60, 30), Color4B(200, 0, 255, 255));  // blue saturates
    EXPECT_EQ(at(40, 30), Color4B(0, 0, 200, 255));
}

TEST_F(RendererTest, ChildrenBelowZeroAreDrawnUnderTheirParent) {
    Sprite* parent = sprite(solid(20, 20, kRed), 40, 30);
    Sprite* under = sprite(solid(10, 10, kGreen), 10, 10);  // centred on the parent
    Sprite* over = sprite(solid(4, 4, kBlue), 2, 2);        // the parent's bottom-left corner
    parent->addChild(over, 1);
    parent->addChild(under, -1);
    scene->addChild(parent);
    draw();
    EXPECT_EQ(at(40, 30), kRed) << "the parent covers its z -1 child";
    EXPECT_EQ(at(31, 21), kBlue) << "the z 1 child covers the parent";
    under->setZOrder(2);
    draw();
    EXPECT_EQ(at(40, 30), kGreen);
}

TEST_F(RendererTest, ClippingNodeShowsItsChildrenOnlyWhereTheStencilCovers) {
    // The stencil's right half is transparent: an alpha threshold below 1 leaves it out, at
    // 1 the whole stencil shape counts.
    Texture2D* half = texture(20, 20, [](int x, int) { return x < 10 ? kWhite : Color4B(255, 255, 255, 0); });
    struct Case {
        const char* what;
        bool inverted;
        float threshold;
        int shownX0, shownX1;  // columns of the stencil where the child shows
    };
    const Case cases[] = {
        {"shape counts", false, 1, 30, 50},
        {"alpha counts", false, 0.5f, 30, 40},
        {"inverted shape", true, 1, -1, -1},
        {"inverted alpha", true, 0.5f, 40, 50},
    };
    for (const Case& c : cases) {
        scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));  // what lies below
        ClippingNode* clip = ClippingNode::create(sprite(half, 40, 30));
        clip->setInverted(c.inverted);
        clip->setAlphaThreshold(c.threshold);
        clip->addChild(LayerColor::create(Color4B(0, 255, 0, 255)));
        scene->addChild(clip);
        draw();
        for (int x = 30; x < 50; ++x) {
            const bool shown = x >= c.shownX0 && x < c.shownX1;
            EXPECT_EQ(at(x, 30), shown ? kGreen : kBlue) << c.what << " x " << x;
        }
        EXPECT_EQ(at(5, 5), c.inverted ? kGreen : kBlue) << c.what << ": outside the stencil";
        EXPECT_EQ(at(40, 19), c.inverted ? kGreen : kBlue) << c.what << ": below the stencil";
        scene->removeAllChildren();
    }
}

TEST_F(RendererTest, NineSliceKeepsItsCornersUnscaled) {
    // 30 x 30: 10-pixel corners red, edges green, the centre blue.
    Texture2D* panel = texture(30, 30, [](int x, int y) {
        const bool midX = x >= 10 && x < 20, midY = y >= 10 && y < 20;
        return midX && midY ? kBlue : (midX || midY ? kGreen : kRed);
    });
    Scale9Sprite* nine = Scale9Sprite::createWithSpriteFrame(SpriteFrame::create(panel, Rect(0, 0, 30, 30)),
                                                             Rect(10, 10, 10, 10));
    nine->setPreferredSize(Size(70, 50));
    nine->setAnchorPoint(Vec2(0, 0));
    nine->setPosition(5, 5);
    scene->addChild(nine);
    draw();
    // Corners stay 10 x 10; edges and centre stretch.
    for (int x : {5, 14, 65, 74}) {
        for (int y : {5, 14, 45, 54}) EXPECT_EQ(at(x, y), kRed) << x << "," << y;
    }
    expectPixels({{15, 5, kGreen}, {64, 54, kGreen}, {5, 15, kGreen}, {15, 15, kBlue}, {64, 44, kBlue},
                  {4, 5, kBlack}, {75, 55, kBlack}});
}

TEST_F(RendererTest, LabelInkLiesInsideItsContentSizeAndChineseTextDrawsInk) {
    const std::pair<const char*, std::string> cases[] = {
        {"latin", "Hgj|"},
        {"chinese", "\xe4\xb8\xad\xe6\x96\x87"},
    };
    for (const auto& c : cases) {
        LabelTTF* label = LabelTTF::create(c.second, "Arial", 20);
        label->setPosition(40, 30);
        scene->addChild(label);
        draw();
        bool inside = false;
        const std::size_t ink = inkInside(label, [](Color4B p) { return p.r > 0; }, &inside);
        EXPECT_GT(ink, 40u) << c.first;
        EXPECT_TRUE(inside) << c.first;
        // The picture of an unchanged label is kept; a new text makes a new one.
        const TextRaster* raster = label->getTextRaster(1);
        draw();
        EXPECT_EQ(label->getTextRaster(1), raster) << c.first;
        label->removeFromParent();
    }

    // The label's colour tints its ink.
    LabelTTF* red = LabelTTF::create("\xe4\xb8\xad", "Arial", 30);
    red->setColor(Color3B(255, 0, 0));
    red->setPosition(40, 30);
    scene->addChild(red);
    draw();
    EXPECT_FALSE(where(isRed).empty());
    EXPECT_TRUE(where([](Color4B p) { return p.g > 0; }).empty());
}

TEST_F(RendererTest, ProgressTimersShowTheBarAndTheSweptPart) {
    ProgressTimer* bar = ProgressTimer::create(sprite(solid(20, 20, kRed), 0, 0));
    bar->setType(ProgressTimerType::Bar);
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPercentage(50);
    bar->setPosition(20, 30);
    ProgressTimer* radial = ProgressTimer::create(sprite(solid(20, 20, kGreen), 0, 0));
    radial->setPercentage(25);
    radial->setPosition(60, 30);
    scene->addChild(bar);
    scene->addChild(radial);
    draw();
    // The bar: the left half, from x 10 to 20.
    expectPixels({{10, 30, kRed}, {19, 21, kRed}, {20, 30, kBlack}});
    // A quarter sweep clockwise from twelve o'clock: the top-right quarter.
    expectPixels({{65, 35, kGreen}, {55, 35, kBlack}, {65, 25, kBlack}, {55, 25, kBlack}});
    radial->setReverseDirection(true);
    draw();
    EXPECT_EQ(at(55, 35), kGreen);
    EXPECT_EQ(at(65, 35), kBlack);
}

// A picture shown through a stencil picture, as the round head icons are.
class MaskedSprite : public Sprite {
public:
    static MaskedSprite* create(Texture2D* picture, Texture2D* mask) {
        auto* s = new MaskedSprite();
        s->mask_ = mask;
        return autoreleaseIfInitialised(s, s->initWithTexture(picture));
    }
    void draw() override {
        if (Renderer* r = Director::instance().getRenderer()) r->drawSprite(this, mask_);
    }

private:
    Texture2D* mask_ = nullptr;
};

TEST_F(RendererTest, AlphaMaskStretchedOverTheSpriteCutsItsPicture) {
    // A 4 x 4 mask, opaque on its left half, over a 20 x 20 picture.
    Texture2D* mask = texture(4, 4, [](int x, int) { return x < 2 ? kWhite : Color4B(0, 0, 0, 0); });
    MaskedSprite* s = MaskedSprite::create(solid(20, 20, kRed), mask);
    s->setPosition(40, 30);
    scene->addChild(s);
    draw();
    for (int x : {32, 36}) EXPECT_GT(at(x, 30).r, 245) << x;  // the stretched mask is filtered
    for (int x : {43, 48}) EXPECT_EQ(at(x, 30), kBlack) << x;
}

TEST_F(RendererTest, BitmapFontLabelDrawsItsGlyphsInsideItsBox) {
    LabelBMFont* label = LabelBMFont::create("AB", "font.fnt");
    ASSERT_NE(label, nullptr);
    label->setPosition(40, 30);
    scene->addChild(label);
    draw();
    bool inside = false;
    const std::size_t ink = inkInside(label, [](Color4B p) { return p.r > 0; }, &inside);
    EXPECT_GT(ink, 150u);  // the two glyphs' cells, 10 x 14 and 9 x 14, minus their clear corner
    EXPECT_TRUE(inside);
}

TEST_F(RendererTest, CharMapLabelDrawsEachCharactersCell) {
    // Two cells of 6 x 8: "0" red, "1" green.
    Texture2D* digits = texture(12, 8, [](int x, int) { return x < 6 ? kRed : kGreen; });
    LabelAtlas* label = new LabelAtlas();
    ASSERT_TRUE(label->initWithString("101", digits, 6, 8, '0'));
    label->autorelease();
    label->setPosition(10, 10);
    scene->addChild(label);
    draw();
    expectPixels({{12, 14, kGreen}, {18, 14, kRed}, {24, 14, kGreen}, {28, 14, kBlack}});
}

// A node that cuts its children to its content box, as list widgets do.
class ClippedPanel : public Node {
public:
    static ClippedPanel* create() { return createNode<ClippedPanel>(); }
    void visit() override {
        ScissorScope scissor(this, Rect(Vec2(), getContentSize()));
        Node::visit();
    }
};

TEST_F(RendererTest, ScissorCutsTheSubtreeToTheRectangleAndNests) {
    ClippedPanel* outer = ClippedPanel::create();
    outer->setContentSize(Size(40, 30));
    outer->setPosition(10, 10);
    ClippedPanel* inner = ClippedPanel::create();
    inner->setContentSize(Size(60, 10));
    inner->setPosition(20, 0);
    inner->addChild(LayerColor::create(Color4B(0, 255, 0, 255)));
    outer->addChild(inner);
    scene->addChild(outer);
    Sprite* after = sprite(solid(4, 4, kRed), 2, 2);
    scene->addChild(after);
    draw();
    EXPECT_EQ(at(30, 10), kGreen);
    EXPECT_EQ(at(49, 19), kGreen);
    EXPECT_EQ(at(50, 15), kBlack) << "cut to the outer panel";
    EXPECT_EQ(at(30, 20), kBlack) << "cut to the inner panel";
    EXPECT_EQ(at(29, 15), kBlack);
    EXPECT_EQ(at(2, 2), kRed) << "the scissors end with their nodes";
}

TEST_F(RendererTest, ContentScaleFactorTwoDoublesThePixels) {
    for (float factor : {1.0f, 2.0f}) {
        setContentScaleFactor(factor);
        RenderTexture* rt = RenderTexture::create(30, 20);
        LayerColor* layer = LayerColor::create(Color4B(255, 0, 0, 255), 10, 5);
        layer->setPosition(5, 5);
        // A texture of 8 x 8 pixels is 8 / factor points, so it covers 8 x 8 pixels either way.
        Sprite* s = Sprite::createWithTexture(solid(8, 8, kGreen));
        s->setAnchorPoint(Vec2(0, 0));
        s->setPosition(20, 10);
        rt->begin();
        layer->visit();
        s->visit();
        rt->end();
        const int n = static_cast<int>(factor);
        int red = 0, green = 0;
        for (int y = 0; y < rt->getPixelsHigh(); ++y) {
            for (int x = 0; x < rt->getPixelsWide(); ++x) {
                const Color4B p = rt->pixelAt(x, y);
                red += p == kRed;
                green += p == kGreen;
            }
        }
        EXPECT_EQ(rt->getPixelsWide(), 30 * n);
        EXPECT_EQ(red, 50 * n * n) << factor;
        EXPECT_EQ(green, 64) << factor;
        EXPECT_EQ(rt->pixelAt(5 * n, rt->getPixelsHigh() - 5 * n - 1), kRed) << "rows run top to bottom";
    }

    // A frame twice the design size shows twice the pixels too.
    setContentScaleFactor(1);
    GLView::instance().setFrameSize(160, 120);
    GLView::instance().setDesignResolutionSize(80, 60, ResolutionPolicy::ShowAll);
    scene->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 10, 10));
    draw();
    EXPECT_EQ(renderer.getFrameWidth(), 160);
    EXPECT_EQ(renderer.framePixelAt(19, 119), kRed);
    EXPECT_EQ(renderer.framePixelAt(20, 119), kBlack);
    EXPECT_EQ(renderer.framePixelAt(0, 100), kRed);
    EXPECT_EQ(renderer.framePixelAt(0, 99), kBlack);
}

TEST_F(RendererTest, PicturesHiddenByLargerOpaqueOnesAreLeftOutWithoutChangingAPixel) {
    // The frame leaves out what later opaque pictures hide; a render texture draws every
    // picture as it comes. Both must show the same.
    auto gradient = [](int w, int h, uint8_t alpha) {
        return texture(w, h, [alpha](int x, int y) {
            return Color4B(static_cast<uint8_t>(x * 3), static_cast<uint8_t>(y * 3), 90, alpha);
        });
    };
    Node* root = Node::create();
    const struct {
        int w, h;
        uint8_t alpha;
        float x, y;
        bool additive;
    } pictures[] = {
        {80, 60, 255, 40, 30, false},   // the background
        {30, 30, 128, 20, 20, false},   // half hidden by the next
        {70, 66, 255, 40, 36, false},   // hides most of the background
        {12, 12, 255, 10, 50, false},   // too small to hide anything
        {20, 20, 200, 60, 10, true},    // added onto what is below
        {66, 66, 255, 75, 55, false},   // partly outside the frame
    };
    for (const auto& p : pictures) {
        Sprite* s = sprite(gradient(p.w, p.h, p.alpha), p.x, p.y);
        s->setBlendAdditive(p.additive);
        root->addChild(s);
    }
    LabelTTF* label = LabelTTF::create("\xe4\xb8\xad A", "Arial", 18);
    label->setPosition(30, 20);
    root->addChild(label);
    scene->addChild(root);
    draw();

    RenderTexture* rt = RenderTexture::create(kWidth, kHeight);
    rt->beginWithClear(0, 0, 0, 1);
    root->visit();
    rt->end();
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) differing += renderer.framePixelAt(x, y) == rt->pixelAt(x, y) ? 0 : 1;
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(RendererTest, NodeDrawnIntoARenderTextureLandsAtItsOwnPosition) {
    // The parent's offset applies on screen, not inside the texture.
    Node* parent = Node::create();
    parent->setPosition(30, 30);
    Sprite* s = sprite(solid(4, 4, kRed), 2, 2);
    parent->addChild(s);
    scene->addChild(parent);
    RenderTexture* rt = RenderTexture::create(10, 10);
    rt->setVisible(false);
    scene->addChild(rt);
    rt->beginWithClear(0, 0, 1, 1);
    s->visit();
    rt->end();
    EXPECT_EQ(rt->pixelAt(0, 9), kRed);
    EXPECT_EQ(rt->pixelAt(3, 6), kRed);
    EXPECT_EQ(rt->pixelAt(4, 5), kBlue);
    s->visit();  // outside a frame and a render texture: nowhere to draw
    EXPECT_EQ(rt->pixelAt(4, 5), kBlue);
    draw();
    EXPECT_EQ(at(32, 32), kRed);
    // Drawn as a node, the texture shows upright, centred on its position.
    rt->setPosition(60, 30);
    rt->setVisible(true);
    draw();
    expectPixels({{56, 26, kRed}, {56, 34, kBlue}, {64, 26, kBlue}, {54, 30, kBlack}});
}

}  // namespace
