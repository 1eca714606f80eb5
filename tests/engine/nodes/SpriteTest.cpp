/*
 * Checks where a sprite gets its picture, how long it keeps that picture alive, and how frames,
 * flips and batches change what it shows. Textures come from a shared cache and named frames from
 * a sheet that loadSheet must load first. The lifetime tests drop references in a fixed order,
 * then call removeUnusedTextures and look the key up again to see whether the texture survived.
 */
#include <functional>

#include "NodesTestSupport.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

namespace {
using namespace engine;
using nodetest::NodesFixture;

class SpriteTest : public NodesFixture {};

TEST_F(SpriteTest, CreationFailsExactlyWhenTheImageOrFrameIsMissing) {
    loadSheet();
    struct Case {
        const char* what;
        // Held as a function so that the sprite is made inside the loop, after that case's log
        // capture has begun.
        std::function<Sprite*()> make;
        bool made;
        Size size;
        const char* description;
    };
    const Case cases[] = {
        {"file", [] { return Sprite::create("btn_normal.png"); }, true, Size(40, 20), ""},
        {"missing file", [] { return Sprite::create("no_such_image.png"); }, false, Size(), ""},
        {"empty file name", [] { return Sprite::create(""); }, false, Size(), ""},
        {"frame name", [] { return Sprite::createWithSpriteFrameName("btn_ok.png"); }, true, Size(8, 8),
         "frame=\"btn_ok.png\""},
        {"missing frame", [] { return Sprite::createWithSpriteFrameName("no_such_frame.png"); }, false, Size(), ""},
        {"texture rect",
         [] { return Sprite::createWithTexture(TextureCache::getInstance()->addImage("sheet.png"), Rect(2, 2, 4, 3)); },
         true, Size(4, 3), ""},
        {"null texture", [] { return Sprite::createWithTexture(nullptr); }, false, Size(), ""},
        {"null frame", [] { return Sprite::createWithSpriteFrame(nullptr); }, false, Size(), ""},
    };
    for (const Case& c : cases) {
        mediatest::LogCapture logs;
        Sprite* sprite = c.make();
        // Fatal in both directions: a sprite that should not exist stops the test just as a
        // missing one does.
        ASSERT_EQ(sprite != nullptr, c.made) << c.what;
        if (!sprite) {
            EXPECT_FALSE(logs.lines().empty()) << c.what << ": a failed creation is logged";
            continue;
        }
        EXPECT_EQ(sprite->getContentSize(), c.size) << c.what;
        EXPECT_EQ(sprite->describe(), c.description) << c.what;
        // A created sprite belongs to the autorelease pool; a caller that wants to keep it must
        // retain it or add it to a parent.
        EXPECT_TRUE(AutoreleasePool::instance().contains(sprite)) << c.what;
    }
}

TEST_F(SpriteTest, ASpriteKeepsItsTextureFromTheUnusedTextureReleaseUntilItGoes) {
    TextureCache* cache = TextureCache::getInstance();
    Sprite* sprite = Sprite::create("btn_normal.png");
    ASSERT_NE(sprite, nullptr);
    sprite->retain();
    // Clearing the pool leaves the test's retain as the only reference, so the release further
    // down destroys the sprite at once and frees its hold on the texture.
    AutoreleasePool::instance().clear();
    Texture2D* texture = sprite->getTexture();
    EXPECT_EQ(texture->getReferenceCount(), 2u);  // the cache and the sprite

    cache->removeUnusedTextures();
    EXPECT_EQ(cache->textureForKey("btn_normal.png"), texture);

    sprite->release();
    EXPECT_EQ(texture->getReferenceCount(), 1u);
    cache->removeUnusedTextures();
    // Looked up by key and not through the old pointer, which may no longer be valid once the
    // cache has dropped the texture.
    EXPECT_EQ(cache->textureForKey("btn_normal.png"), nullptr);
}

TEST_F(SpriteTest, ASpriteKeepsItsFrameAndTextureAfterTheSheetIsDropped) {
    loadSheet();
    TextureCache* cache = TextureCache::getInstance();
    Scene* scene = runScene();
    Sprite* sprite = Sprite::createWithSpriteFrameName("btn_ok.png");
    ASSERT_NE(sprite, nullptr);
    scene->addChild(sprite);
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("sheet.plist");
    // Lets the pool drain before references are counted; from here the scene alone keeps the
    // sprite.
    stepFrames(1);
    Texture2D* texture = cache->textureForKey("sheet.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getReferenceCount(), 3u);  // the cache, the sprite and the sprite's frame
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->textureForKey("sheet.png"), texture);
    EXPECT_EQ(sprite->describe(), "frame=\"btn_ok.png\"");

    sprite->removeFromParent();
    // The sprite must be gone before the next clean-up, or its references would still protect the
    // texture.
    stepFrames(1);
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->textureForKey("sheet.png"), nullptr);
}

TEST_F(SpriteTest, ATrimmedRotatedFrameSetsSizeRectAndOffsetAndFlipsMirrorTheOffset) {
    loadSheet();
    Sprite* sprite = Sprite::createWithSpriteFrameName("btn_ok.png");
    SpriteFrame* trimmed = SpriteFrameCache::getInstance()->spriteFrameByName("btn_no.png");
    sprite->setDisplayFrame(trimmed);
    EXPECT_TRUE(sprite->isFrameDisplayed(trimmed));
    EXPECT_FALSE(sprite->isFrameDisplayed(SpriteFrameCache::getInstance()->spriteFrameByName("btn_ok.png")));
    EXPECT_EQ(sprite->displayFrame(), trimmed);
    EXPECT_EQ(sprite->getContentSize(), Size(10, 10));  // the untrimmed size
    // The rect gives the upright size, 8 wide and 4 high, although the frame is stored turned in
    // the sheet.
    EXPECT_EQ(sprite->getTextureRect(), Rect(8, 0, 8, 4));
    EXPECT_TRUE(sprite->isTextureRectRotated());
    // Centre offset (1, -1) of an 8x4 rect in a 10x10 box.
    EXPECT_EQ(sprite->getOffsetPosition(), Vec2(2, 2));
    // The offset is half the free space plus the centre offset: x = (10 - 8) / 2 + 1 = 2 and y =
    // (10 - 4) / 2 - 1 = 2. A flip changes the sign of the centre offset on its axis, giving x = 1
    // - 1 = 0 and then y = 3 + 1 = 4.
    sprite->setFlipX(true);
    EXPECT_EQ(sprite->getOffsetPosition(), Vec2(0, 2));
    sprite->setFlipY(true);
    EXPECT_EQ(sprite->getOffsetPosition(), Vec2(0, 4));

    // A rect of its own: the frame is no longer shown and the description says so.
    sprite->setTextureRect(Rect(0, 0, 2, 2));
    EXPECT_FALSE(sprite->isFrameDisplayed(trimmed));
    EXPECT_EQ(sprite->describe(), "");
    // With no named frame set, displayFrame still returns one, describing the current rect, and
    // the sprite recognises it as displayed.
    SpriteFrame* shown = sprite->displayFrame();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getRect(), Rect(0, 0, 2, 2));
    EXPECT_TRUE(sprite->isFrameDisplayed(shown));
}

TEST_F(SpriteTest, TextureRectInPixelsFollowsTheContentScaleFactor) {
    setContentScaleFactor(2.0f);
    Sprite* sprite = Sprite::create("btn_normal.png");
    ASSERT_NE(sprite, nullptr);
    // The image is 40 x 20 pixels, so at factor 2 it measures 20 x 10 points; the rect in pixels
    // multiplies back to the full image.
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    EXPECT_EQ(sprite->getTextureRectInPixels(), Rect(0, 0, 40, 20));
}

TEST_F(SpriteTest, ABatchTakesOnlySpritesOfItsTexture) {
    loadSheet();
    SpriteBatchNode* batch = SpriteBatchNode::create("sheet.png", 50);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getCapacity(), 50u);
    Sprite* glyph = Sprite::createWithTexture(batch->getTexture(), Rect(0, 0, 4, 4));
    Sprite* stranger = Sprite::create("btn_normal.png");
    {
        mediatest::LogCapture logs;
        // A plain node and a sprite of another texture are both refused, with one log line each
        // and no exception or crash; the child count below confirms that neither got in.
        batch->addChild(Node::create());
        batch->addChild(stranger, 0, 1);
        EXPECT_EQ(logs.lines().size(), 2u);
    }
    batch->addChild(glyph, 0, 7);
    EXPECT_EQ(batch->getChildrenCount(), 1u);
    EXPECT_EQ(batch->getChildByTag(7), glyph);
    EXPECT_EQ(glyph->getBatchNode(), batch);

    // Inside the batch a sprite keeps the batch's texture; frames of that texture are fine.
    glyph->setTexture(stranger->getTexture());
    EXPECT_EQ(glyph->getTexture(), batch->getTexture());
    glyph->setDisplayFrameWithName("btn_ok.png");
    EXPECT_EQ(glyph->describe(), "frame=\"btn_ok.png\"");

    // Keeps the glyph alive once the batch lets go of it; the release below balances this.
    glyph->retain();
    glyph->removeFromParent();
    EXPECT_EQ(glyph->getBatchNode(), nullptr);
    // The same call was ignored inside the batch. It works now because removal cleared the batch
    // link.
    glyph->setTexture(stranger->getTexture());
    EXPECT_EQ(glyph->getTexture(), stranger->getTexture());
    glyph->release();
    EXPECT_EQ(SpriteBatchNode::create("no_such_image.png"), nullptr);
}

}  // namespace
