// Nine-slice sprites, progress timers, clipping nodes, render textures and the dump lines of
// the node kinds.
#include <functional>

#include "NodesTestSupport.h"
#include "engine/ClippingNode.h"
#include "engine/DumpTree.h"
#include "engine/Image.h"
#include "engine/IntervalActions.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/ProgressActions.h"
#include "engine/ProgressTimer.h"
#include "engine/Director.h"
#include "engine/RenderTexture.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"

namespace {
using namespace engine;
using nodetest::NodesFixture;

class NodeKindsTest : public NodesFixture {};

// Source rectangles count y from the top of the picture, destination rectangles from the bottom of
// the node, so the top slices have source y 0 but the highest destination y.
TEST_F(NodeKindsTest, NineSliceKeepsTheCornersAndStretchesEdgesAndCentre) {
    // panel.png is 30x30; the centre starts 5 from the left and 8 from the top, 15 x 10.
    Scale9Sprite* panel = Scale9Sprite::create("panel.png", Rect(5, 8, 15, 10));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getOriginalSize(), Size(30, 30));
    EXPECT_EQ(panel->getContentSize(), Size(30, 30));
    panel->setPreferredSize(Size(100, 50));
    EXPECT_EQ(panel->getContentSize(), Size(100, 50));
    struct Case {
        Scale9Sprite::Slice slice;
        Rect source, dest;
    };
    // The insets leave caps of 5 left, 30 - 5 - 15 = 10 right, 8 at the top and 30 - 8 - 10 = 12
    // at the bottom. At 100 x 50 the caps keep these sizes, the centre becomes 100 - 15 = 85 by 50
    // - 20 = 30, and the top row starts at 50 - 8 = 42.
    const Case cases[] = {
        {Scale9Sprite::TopLeft, Rect(0, 0, 5, 8), Rect(0, 42, 5, 8)},
        {Scale9Sprite::Top, Rect(5, 0, 15, 8), Rect(5, 42, 85, 8)},
        {Scale9Sprite::TopRight, Rect(20, 0, 10, 8), Rect(90, 42, 10, 8)},
        {Scale9Sprite::Left, Rect(0, 8, 5, 10), Rect(0, 12, 5, 30)},
        {Scale9Sprite::Centre, Rect(5, 8, 15, 10), Rect(5, 12, 85, 30)},
        {Scale9Sprite::Right, Rect(20, 8, 10, 10), Rect(90, 12, 10, 30)},
        {Scale9Sprite::BottomLeft, Rect(0, 18, 5, 12), Rect(0, 0, 5, 12)},
        {Scale9Sprite::Bottom, Rect(5, 18, 15, 12), Rect(5, 0, 85, 12)},
        {Scale9Sprite::BottomRight, Rect(20, 18, 10, 12), Rect(90, 0, 10, 12)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(panel->getSourceRect(c.slice), c.source) << c.slice;
        EXPECT_EQ(panel->getDestRect(c.slice), c.dest) << c.slice;
    }

    // Smaller than the caps: they shrink in proportion and the centre vanishes.
    panel->setPreferredSize(Size(6, 10));
    // Across, caps of 5 and 10 share a width of 6 as 2 and 4; upwards, 8 and 12 share a height of
    // 10 as 4 and 6. The top row therefore starts at y 6, and nothing is left for the centre.
    EXPECT_EQ(panel->getDestRect(Scale9Sprite::TopLeft), Rect(0, 6, 2, 4));
    EXPECT_EQ(panel->getDestRect(Scale9Sprite::Centre), Rect(2, 6, 0, 0));
    EXPECT_EQ(panel->getDestRect(Scale9Sprite::BottomRight), Rect(2, 0, 4, 6));
}

TEST_F(NodeKindsTest, NineSliceWithoutInsetsTakesTheCentreThirdAndNamesItsFrame) {
    loadSheet();
    Scale9Sprite* thirds = Scale9Sprite::create("panel.png");
    // A third of 30 on each axis, starting one third in.
    EXPECT_EQ(thirds->getCapInsets(), Rect(10, 10, 10, 10));
    Scale9Sprite* framed = Scale9Sprite::createWithSpriteFrameName("btn_ok.png", Rect(2, 2, 4, 4));
    ASSERT_NE(framed, nullptr);
    EXPECT_EQ(framed->getOriginalSize(), Size(8, 8));
    EXPECT_EQ(framed->describe(), "frame=\"btn_ok.png\"");
    // Insets reaching out of the picture are clamped into it.
    framed->setCapInsets(Rect(6, -1, 10, 4));
    // The frame is 8 x 8, so from x 6 only a width of 2 fits. The y of -1 moves up to 0, and the
    // height of 4 stays whole because it still fits from there.
    EXPECT_EQ(framed->getCapInsets(), Rect(6, 0, 2, 4));
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("no_such_frame.png"), nullptr);
    EXPECT_EQ(Scale9Sprite::create("no_such_image.png"), nullptr);
}

TEST_F(NodeKindsTest, ProgressToFillsTheTimerAndARepeatedRunFillsItAgain) {
    Scene* scene = runScene();
    ProgressTimer* timer = ProgressTimer::create(Sprite::create("btn_normal.png"));
    ASSERT_NE(timer, nullptr);
    scene->addChild(timer);
    // With the midpoint on the left edge and a change rate of 1 across and 0 upwards, the bar
    // grows from left to right at full height.
    timer->setType(ProgressTimerType::Bar);
    timer->setMidpoint(Vec2(0, 0.5f));
    timer->setBarChangeRate(Vec2(1, 0));
    EXPECT_EQ(timer->getContentSize(), Size(40, 20));

    timer->runAction(ProgressTo::create(1.0f, 100));
    // Frames last 1/60 s, so 15 of them are a quarter of the one-second action: 25 percent, or 10
    // of the 40 points of width.
    stepFrames(15);
    EXPECT_NEAR(timer->getPercentage(), 25, 1e-3);
    EXPECT_EQ(timer->getBarRect(), Rect(0, 0, 10, 20));
    stepFrames(45);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 100);
    EXPECT_EQ(timer->numberOfRunningActions(), 0u);

    // The timer already stands at its target of 100. Reading 50 halfway shows that the action
    // starts again from 0 instead of running from 100 to 100.
    timer->runAction(ProgressTo::create(1.0f, 100));
    stepFrames(30);
    EXPECT_NEAR(timer->getPercentage(), 50, 1e-3);
    // The half-finished action has to go, or it would write the percentage alongside the sequence
    // below.
    timer->stopAllActions();

    // Falls from 100 to 0 in half a second, then the reversed action climbs back. After 15 frames
    // the value is 50 on the way down, after 45 it is 50 on the way up, and after 60 it is 100.
    timer->runAction(Sequence::create(ProgressFromTo::create(0.5f, 100, 0), ProgressFromTo::create(0.5f, 100, 0)->reverse()));
    stepFrames(15);
    EXPECT_NEAR(timer->getPercentage(), 50, 1e-3);
    stepFrames(30);
    EXPECT_NEAR(timer->getPercentage(), 50, 1e-3);
    stepFrames(15);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 100);
    EXPECT_EQ(timer->describe(), "type=bar percentage=100");
}

TEST_F(NodeKindsTest, ProgressTimerClampsItsValuesAndPassesColourToItsSprite) {
    ProgressTimer* timer = ProgressTimer::create(Sprite::create("btn_normal.png"));
    timer->setPercentage(150);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 100);
    timer->setPercentage(-5);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 0);
    // Each component of the midpoint is clamped to 0..1 on its own, so (2, -1) becomes (1, 0).
    timer->setMidpoint(Vec2(2, -1));
    EXPECT_EQ(timer->getMidpoint(), Vec2(1, 0));
    // A bar growing both ways from the centre.
    timer->setType(ProgressTimerType::Bar);
    timer->setMidpoint(Vec2(0.5f, 0.5f));
    timer->setPercentage(50);
    // The change rate was left at its default, and both axes shrink: half of 40 x 20 is 20 x 10,
    // and centring it leaves margins of 10 and 5.
    EXPECT_EQ(timer->getBarRect(), Rect(10, 5, 20, 10));
    timer->setType(ProgressTimerType::Radial);
    // The percentage survives the change of type; 50 percent of a full turn is 180 degrees.
    EXPECT_FLOAT_EQ(timer->getSweepDegrees(), 180);
    timer->setColor(Color3B(1, 2, 3));
    timer->setOpacity(7);
    EXPECT_EQ(timer->getSprite()->getColor(), Color3B(1, 2, 3));
    EXPECT_EQ(timer->getSprite()->getOpacity(), 7);
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}

TEST_F(NodeKindsTest, AClippingNodesStencilFollowsItOntoAndOffTheStage) {
    Scene* scene = runScene();
    Node* stencil = Node::create();
    ClippingNode* clip = ClippingNode::create(stencil);
    // Above the upper limit on purpose: the description below shows the threshold held at 1.
    clip->setAlphaThreshold(2);
    clip->setInverted(true);
    EXPECT_EQ(clip->describe(), "alphaThreshold=1 inverted=1");
    EXPECT_EQ(clip->getStencil(), stencil);
    // The stencil is not among the clip's children, so the clipping node itself must pass entering
    // and leaving the stage on to it.
    EXPECT_FALSE(stencil->isRunning());
    scene->addChild(clip);
    EXPECT_TRUE(stencil->isRunning());
    Node* other = Node::create();
    // Swapping stencils on stage must take the old one off and bring the new one on in the same
    // call.
    clip->setStencil(other);
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_TRUE(other->isRunning());
    clip->removeFromParent();
    EXPECT_FALSE(other->isRunning());
    EXPECT_TRUE(clip->getChildren().empty());
}

// A JPEG request used to write PNG bytes under the ".jpg" name and report success.
TEST_F(NodeKindsTest, ARenderTextureHoldsWhatWasVisitedAndSavesRealPngAndJpegFiles) {
    mediatest::ScratchDir dir;
    // Bare file names such as "shot.png" are resolved against the writable path, which puts them
    // in the scratch folder.
    FileUtils::getInstance()->setWritablePath(dir.path());
    Scene* scene = runScene();
    // Must precede the creation of the texture: at scale 2 its 30 x 20 points become 60 x 40
    // pixels of four bytes each. The fixture's TearDown sets the scale back to 1.
    setContentScaleFactor(2.0f);
    RenderTexture* rt = RenderTexture::create(30, 20);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->getPixelsWide(), 60);
    EXPECT_EQ(rt->getPixelsHigh(), 40);
    EXPECT_EQ(rt->getPixels().size(), 60u * 40u * 4u);
    EXPECT_EQ(rt->pixelAt(0, 0), Color4B(0, 0, 0, 0));

    // A green strip of 10 points over the left third, on half-transparent red.
    scene->addChild(LayerColor::create(Color4B(0, 255, 0, 255), 10, 20));
    // Clear colours are given as 0..1 floats; an alpha of 0.5 is stored as 128.
    rt->beginWithClear(1, 0, 0, 0.5f);
    EXPECT_TRUE(rt->isDrawing());
    scene->visit();
    rt->end();
    EXPECT_EQ(Director::instance().getRenderer(), nullptr) << "the off-screen renderer is attached only meanwhile";
    EXPECT_EQ(rt->pixelAt(5, 5), Color4B(0, 255, 0, 255));
    // The strip's 10 points cover pixel columns 0 to 19, so column 19 is the last green one and
    // column 20 the first red one.
    EXPECT_EQ(rt->pixelAt(19, 39), Color4B(0, 255, 0, 255));
    EXPECT_EQ(rt->pixelAt(20, 0), Color4B(255, 0, 0, 128));
    EXPECT_EQ(rt->pixelAt(59, 39), Color4B(255, 0, 0, 128));

    struct Case {
        const char* what;
        std::function<bool()> save;
        std::string path;
        Image::Format format;
        uint8_t alpha;  // of the red part
        int tolerance;  // of every channel
    };
    // JPEG has no alpha channel, so the red part reads back as 255 there, and its lossy
    // compression needs a tolerance. The last case passes no format: the upper-case ".JPG" ending
    // alone must select JPEG.
    const Case cases[] = {
        {"png with alpha", [rt] { return rt->saveToFile("shot.png", ImageFormat::PNG); }, dir / "shot.png",
         Image::Format::Png, 128, 0},
        {"png colour only", [rt] { return rt->saveToFile("opaque.png", ImageFormat::PNG, false); },
         dir / "opaque.png", Image::Format::Png, 255, 0},
        {"jpeg by format", [rt] { return rt->saveToFile("photo.jpg", ImageFormat::JPEG); }, dir / "photo.jpg",
         Image::Format::Jpeg, 255, 8},
        {"jpeg by path", [rt, &dir] { return rt->saveToFile(dir / "album.JPG"); }, dir / "album.JPG",
         Image::Format::Jpeg, 255, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.save());
        // The file is read back and decoded from its bytes, so the format reported comes from the
        // content and not from the file name.
        const std::string bytes = mediatest::readFile(c.path);
        Image* image = new Image();
        ASSERT_TRUE(image->initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
        EXPECT_EQ(image->getFormat(), c.format);
        EXPECT_EQ(image->getWidth(), 60);
        EXPECT_EQ(image->getHeight(), 40);
        const std::vector<unsigned char>& px = image->getPixels();
        auto expectPixel = [&](int x, int y, Color4B want) {
            // Pixels lie row by row, four bytes each: (45, 20) starts at (20 * 60 + 45) * 4 =
            // 4980.
            const std::size_t at = (static_cast<std::size_t>(y) * 60 + static_cast<std::size_t>(x)) * 4;
            EXPECT_NEAR(px[at], want.r, c.tolerance) << x << "," << y;
            EXPECT_NEAR(px[at + 1], want.g, c.tolerance) << x << "," << y;
            EXPECT_NEAR(px[at + 2], want.b, c.tolerance) << x << "," << y;
            EXPECT_EQ(px[at + 3], want.a) << x << "," << y;
        };
        // Both sample points lie well away from the colour edge at column 20, where JPEG
        // compression mixes the neighbouring colours.
        expectPixel(5, 20, Color4B(0, 255, 0, 255));
        expectPixel(45, 20, Color4B(255, 0, 0, c.alpha));
        image->release();
    }
    EXPECT_FALSE(rt->saveToFile(dir / "no_such_folder/x.png"));
    // Clearing works outside a begin and end pair too, and replaces all that was drawn before.
    rt->clear(0, 0, 1, 1);
    EXPECT_EQ(rt->pixelAt(0, 0), Color4B(0, 0, 255, 255));
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
}

TEST_F(NodeKindsTest, DumpTreeShowsALabelsTextAndASpritesFrame) {
    loadSheet();
    Scene* scene = Scene::create();
    // The quotes in the text check the escaping in the dump. The explicit box of 80 x 24 fixes the
    // label's size, so the expected line does not depend on font metrics.
    LabelTTF* label = LabelTTF::create("Room \"1\"", "Arial", 20, Size(80, 24), TextAlignment::Left);
    label->setPosition(100, 50);
    scene->addChild(label);
    // The arguments after the node are its z order, 1, and its tag, 3.
    scene->addChild(Sprite::createWithSpriteFrameName("btn_ok.png"), 1, 3);
    const char* expected =
        "Scene tag=-1 z=0 pos=(0,0) anchor=(0.5,0.5) size=(1280,720) scale=1 visible=1 opacity=255\n"
        "  LabelTTF tag=-1 z=0 pos=(100,50) anchor=(0.5,0.5) size=(80,24) scale=1 visible=1 opacity=255 "
        "text=\"Room \\\"1\\\"\"\n"
        "  Sprite tag=3 z=1 pos=(0,0) anchor=(0.5,0.5) size=(8,8) scale=1 visible=1 opacity=255 frame=\"btn_ok.png\"\n";
    EXPECT_EQ(dumpTree(scene), expected);
}

}  // namespace
